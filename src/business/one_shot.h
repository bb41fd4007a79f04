#pragma once

#include "engine/node.h"

namespace business {

// For a node that is made for one effect: runs the action, then takes the node off again.
template <typename T>
std::shared_ptr<T> runOnce(std::shared_ptr<T> node, Action action) {
    node->run(sequence(std::move(action), call([shown = node.get()] { shown->removeFromParent(); })));
    return node;
}

} // namespace business

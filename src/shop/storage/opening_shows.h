#pragma once

#include "engine/node.h"
#include "shop/storage/opening_rules.h"

namespace shop {

// Each builds its show on the stage, plays it, and calls when it is over. They only show what has already been granted.
void playGiftShow(Node& stage, int packageKind, const std::function<void()>& onEnd);
void playCardShow(Node& stage, const Opening& opening, const std::function<void()>& onEnd);

} // namespace shop

#pragma once

#include "engine/node.h"
#include "ui/scene_feature.h"

class InfoMom;

namespace business {

class ViewBusinessGame;

// The business day is one scene made of many features. Each is a struct that derives from Feature<itself>, keeps its own
// members and functions, and reaches the others through scene(). Its source file includes view_business_game.h.
template <typename Self>
class Feature : public SceneFeature<ViewBusinessGame, Self> {
protected:
    InfoMom& mom() const;
    void playEffect(int number) const;
};

} // namespace business

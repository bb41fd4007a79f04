#pragma once

#include "engine/menu.h"

// The OK and cancel buttons of every popup.
struct PopupButtonSpec {
    float captionSize = 40;
    Point at{};
    int z = 0;
    bool visible = true;
    std::function<void()> onPress{};
};

MenuPtr addOkButton(Node& parent, const PopupButtonSpec& spec);
MenuPtr addCancelButton(Node& parent, const PopupButtonSpec& spec);

// The press of a button that is a plain sprite: its pressed look for two beats, its normal look for one, then the call.
Action pressFrames(const std::string& pressed, const std::string& normal, std::function<void()> then = {}, double beat = 0.1);

// The press of a button painted into its background: the transparent pressed look fades in, stays and fades out, then the call.
Action pressFlash(double fadeInSeconds, double staySeconds, double fadeOutSeconds, std::function<void()> then = {});

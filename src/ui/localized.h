#pragma once

#include "engine/menu.h"

#include <string>
#include <string_view>

// In Korean a picture carries its own words. Every other language shows its blank "f_" twin with a caption over it.

bool isKorean();

// The Korean value, or that of every other language: byLanguage(32, 40).
template <typename T>
T byLanguage(T korean, std::type_identity_t<T> other) {
    return isKorean() ? korean : other;
}

// "menuShop.png" in Korean, otherwise "f_menuShop.png".
std::string localFrame(std::string_view koreanFrame);

// Adds the label in every language but Korean, where the result is null.
LabelPtr addCaption(Node& picture, const LabelSpec& caption);

// These take the Korean frame names.
SpritePtr addCaptionedSprite(Node& parent, SpriteSpec sprite, const LabelSpec& caption);
MenuPtr addCaptionedMenu(Node& parent, MenuSpec menu, const LabelSpec& caption);

// 1234567 as "1,234,567", whatever the machine's locale.
std::string groupThousands(long long number);

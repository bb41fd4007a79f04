/*
 * Chooses frames and captions by the display language and groups the digits of numbers. Frame
 * names and captions go through the same isKorean test, so a prefixed picture gets its caption and
 * a Korean one does not.
 */
#include "ui/localized.h"

#include "engine/text.h"

bool isKorean() {
    return displayLanguage() == "ko";
}

std::string localFrame(std::string_view koreanFrame) {
    return (isKorean() ? "" : "f_") + std::string(koreanFrame);
}

LabelPtr addCaption(Node& picture, const LabelSpec& caption) {
    return isKorean() ? nullptr : picture.addLabel(caption);
}

SpritePtr addCaptionedSprite(Node& parent, SpriteSpec sprite, const LabelSpec& caption) {
    sprite.frame = localFrame(sprite.frame);
    SpritePtr picture = parent.addSprite(sprite);
    addCaption(*picture, caption);
    return picture;
}

MenuPtr addCaptionedMenu(Node& parent, MenuSpec menu, const LabelSpec& caption) {
    menu.normal = localFrame(menu.normal);
    menu.pressed = localFrame(menu.pressed);
    MenuPtr button = parent.addMenu(menu);
    addCaption(*button->normalImage(), caption);
    addCaption(*button->pressedImage(), caption);
    button->setOpacity(menu.opacity);
    return button;
}

std::string groupThousands(long long number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the places still to come unshifted: 1234567 gets a comma at 4,
    // then at 1. Counting from the first digit leaves -123 whole.
    for (std::size_t at = text.size(); at > firstDigit + 3;)
        text.insert(at -= 3, ",");
    return text;
}

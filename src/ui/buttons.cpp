/*
 * Builds the OK and cancel buttons from one helper, which differs only in frame stem and caption
 * key, and composes the press animations as actions that end by calling the given function.
 */
#include "ui/buttons.h"

#include "services/lala.h"
#include "ui/localized.h"

namespace {

MenuPtr addPopupButton(Node& parent, const std::string& stem, const char* captionKey, const PopupButtonSpec& spec) {
    return addCaptionedMenu(
        parent,
        {.normal = stem + "0.png",
         .pressed = stem + "1.png",
         .at = spec.at,
         .z = spec.z,
         .visible = spec.visible,
         .onPress = spec.onPress},
        {.text = lala::getString(captionKey), .size = spec.captionSize, .box = {196, 64}, .outline = {2}, .at = {12, 16}});
}

} // namespace

MenuPtr addOkButton(Node& parent, const PopupButtonSpec& spec) {
    return addPopupButton(parent, "gOk", "POPUP_OK", spec);
}

MenuPtr addCancelButton(Node& parent, const PopupButtonSpec& spec) {
    return addPopupButton(parent, "gCancel", "POPUP_CANCEL", spec);
}

Action pressFrames(const std::string& pressed, const std::string& normal, std::function<void()> then, double beat) {
    // At the default beat of 0.1 s the call comes 0.3 s after the press.
    return sequence(animate({pressed, pressed, normal}, beat), call(std::move(then)));
}

Action pressFlash(double fadeInSeconds, double staySeconds, double fadeOutSeconds, std::function<void()> then) {
    return sequence(fadeIn(fadeInSeconds), delay(staySeconds), fadeOut(fadeOutSeconds), call(std::move(then)));
}

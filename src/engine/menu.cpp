/*
 * Shows one of two sprites and calls the stored callback when a touch ends on the button. The
 * visibility of m_pressed doubles as the touch state: a touch is claimed exactly when that sprite
 * is shown. Sliding off and back on switches it without giving up the touch.
 */
#include "engine/menu.h"

Menu::Menu(const MenuSpec& spec)
    : m_normal(addSprite({.frame = spec.normal, .opacity = spec.opacity})),
      m_pressed(addSprite({.frame = spec.pressed, .opacity = spec.opacity, .visible = false})), m_onPress(spec.onPress),
      m_enabled(spec.enabled) {
    placeAs(spec);
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled)
        showPressed(false);
}

void Menu::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const SpritePtr& image : {m_normal, m_pressed}) {
        image->setOpacity(opacity);
        for (const NodePtr& caption : image->children())
            caption->setOpacity(opacity);
    }
}

bool Menu::onTouchBegan(Point point) {
    showPressed(m_enabled && hit(point));
    return m_pressed->visible();
}

void Menu::onTouchMoved(Point point) {
    showPressed(m_enabled && hit(point));
}

void Menu::onTouchEnded(Point point) {
    showPressed(false);
    // The button may have been disabled, hidden or removed since the touch began, so everything is
    // checked again.
    if (m_enabled && onScreen() && hit(point) && m_onPress) {
        const auto onPress = m_onPress; // It may replace itself.
        onPress();
    }
}

void Menu::onTouchCancelled() {
    showPressed(false);
}

void Menu::showPressed(bool pressed) {
    m_normal->setVisible(!pressed);
    m_pressed->setVisible(pressed);
}

#pragma once

#include "engine/sprite.h"

// A button of two pictures. It swallows a touch on itself and fires when the finger is lifted inside.
class Menu : public Node {
public:
    explicit Menu(const MenuSpec& spec);

    // Captions are children of these.
    const SpritePtr& normalImage() const { return m_normal; }
    const SpritePtr& pressedImage() const { return m_pressed; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setOnPress(std::function<void()> onPress) { m_onPress = std::move(onPress); }

    Size size() const override { return m_normal->size(); }
    // Reaches both images and their captions.
    void setOpacity(int opacity) override;

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;
    void onTouchCancelled() override;

private:
    void showPressed(bool pressed);

    SpritePtr m_normal;
    SpritePtr m_pressed;
    std::function<void()> m_onPress;
    bool m_enabled;
};

#pragma once

#include "engine/label.h"

// One line of typed text. A touch gives it the keyboard.
class EditBox : public Node {
public:
    explicit EditBox(const EditBoxSpec& spec);

    const std::string& text() const { return m_text; }
    // Does not call onChanged.
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool masked() const { return m_spec.masked; }

    // What the keyboard does.
    void insert(std::string_view typed);
    void eraseLast();
    // The syllable or word that an input method is still putting together.
    void setComposition(std::string composition);
    void setFocused(bool focused);

    bool onTouchBegan(Point point) override;

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    void edited();
    void refresh();

    EditBoxSpec m_spec;
    FramePtr m_background;
    LabelPtr m_label;
    LabelPtr m_caret;
    std::string m_text;
    std::string m_composition;
    bool m_enabled = true;
    bool m_focused = false;
};

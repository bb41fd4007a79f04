#pragma once

#include "engine/node.h"

namespace business {

// Where the cat's dialog stands, and the three runs of pages that were written for those places.
enum class Side { Left, Centre, Right };

// The tutorial's props: the cat's dialog with its "next" arrow, the pointing hand and the highlights.
class TutorialGuide {
public:
    enum class Pointing { Up = 1, Down = 4 }; // The number of the hand's pictures.

    TutorialGuide(Node& scene, std::function<void()> onSkip);

    // Pops the dialog up at another place, except at the left, where it is simply back.
    void moveTo(Side side);
    // Shows the dialog, wherever it stands, with a page.
    void changeTutoF(Side pages, int page);
    void hideDialog();
    // Whether the touch is on the arrow, which then flashes.
    bool pressNext(Point point);

    void pointAt(Point at, Pointing pointing);
    void highlight(const std::string& frame, Point at);

    SpritePtr m_sprTutoTouch;
    SpritePtr m_sprTutoSel;
    SpritePtr m_sprTutoSel2;    // Around one of the two ways to cook.
    SpritePtr m_sprTutoSpecial; // The three troubles, over the whole screen.
    MenuPtr m_menuTutoSkip;

private:
    SpritePtr m_sprTutoDialog;
    SpritePtr m_sprTutoText;
    LabelPtr m_lbTuto;
    SpritePtr m_sprTutoNext;
};

} // namespace business

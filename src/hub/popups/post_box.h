#pragma once

#include "core/data_common.h"
#include "hub/feature.h"
#include "ui/message_popup.h"

namespace hub {

// The posts that the server keeps for the player, on two pages of four.
struct PostBox : Feature<PostBox> {
    void initPBox();
    void touchPBox(Point point);

private:
    static constexpr int Rows = 4;

    struct Row {
        NodePtr root;
        SpritePtr icon, take, takeFlash;
        LabelPtr title, award, state;
    };

    Row addPostRow(int row);
    PostEntry& postInRow(int row);
    void drawPbox();
    void turnPostPage(int page);
    void selectPbox(int row);
    void showPopupPbox(const char* firstKey, const char* secondKey);
    void endPBox();

    SpritePtr m_sprPbox, m_sprPboxClose, m_sprPboxScroll;
    std::array<Row, Rows> m_postRows;
    MessagePopupPtr m_sprPboxPopup; // null unless it shows
    int m_intPboxLine = 0;          // the page
    bool m_postTaken = false;
};

} // namespace hub

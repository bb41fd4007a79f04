#pragma once

#include "regulars/rules.h"
#include "ui/game_scene.h"
#include "ui/regulars_list.h"

#include <array>

namespace regulars {

// The special customers and their cards: who is a regular, and how satisfied. Nothing is saved here.
class ViewReg : public GameScene {
public:
    bool onTouchBegan(Point point) override;

private:
    // A sprite and the two looks of its press.
    struct Button {
        SpritePtr sprite;
        std::string normal, pressed;

        bool hit(Point point) const { return sprite->visible() && sprite->hit(point); }
        void press(std::function<void()> then = {}) const { sprite->restart(pressFrames(pressed, normal, std::move(then))); }
    };

    struct Row {
        SpritePtr art, mark, percent, regularIcon;
        LabelPtr name, hint;
        ProgressPtr bar;
        DigitsPtr number;
    };

    struct Card {
        SpritePtr picture, badge;
        LabelPtr name, effect;
        NodePtr missing; // How to get the card, shown in its place.
    };

    static Button addButton(Node& parent, std::string normal, std::string pressed, Point at);

    void onEnter() override;
    void createFile();
    void initRegular();
    void initHeadings();
    void initButtons();
    void touchRegular(Point point);
    void pressClose();
    void turnPage(int step);
    void pressTreat();
    void pressRegister();
    void cancelRegular();

    // customer_list.cpp
    void initCustomerList();
    void drawRegularLeft1();
    void drawSatisfaction(int row);
    void drawSelection();
    bool touchRows(Point point);
    void selectRgLeftChar(int row);

    // card_panel.cpp
    void initCardPanel();
    void drawRightTopRg();
    void explainMissingCard(int level);
    void touchCards(Point point);
    void chooseCard(int level);
    void forgetChosenCard();

    // popups.cpp
    void drawLeftRg();
    void touchList(Point point);
    void drawPopupRg(Message message);
    void touchMessage(Point point);
    void closeMessage(bool confirmed);

    int m_intRgPage = 0;
    int m_intRgSelKind = 0;
    int m_intRgSelCard = 0; // The chosen card's level, or 0.
    bool m_intRgInfoOpen = false;
    bool m_intRgLeave = false;

    SpritePtr m_sprRoot, m_sprClose;
    Button m_btnPrevious, m_btnNext, m_btnTreat, m_btnList, m_sprBtnRB, m_btnCancel;

    std::array<Row, RowCount> m_rows;
    SpritePtr m_sprHighlight, m_sprInfoIcon, m_sprInfo;

    std::array<Card, CardLevels> m_cards;
    LabelPtr m_lbSetBonus;
    SpritePtr m_sprCardFrame;

    RegularsListPtr m_list;                  // While it is open.
    std::optional<Message> m_intRgPopupKind; // Until the press that answers it has ended.
    bool m_answered = false;
    SpritePtr m_sprDim;
    Button m_btnOk, m_btnNo;
};

} // namespace regulars

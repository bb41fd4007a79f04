/*
 * Declares one scene whose nodes are built once and then updated in place. The init methods create
 * the nodes on entry, and the draw methods reread the model after a change. Input comes in through
 * onTouchBegan and is passed to the touch methods, which report whether they took it. The level
 * popup has no state of its own beyond the visibility of its veil.
 */
#pragma once

#include "mother/info/wardrobe.h"
#include "ui/game_scene.h"

#include <array>
#include <optional>

namespace mother {

// The mother's information: her level, her stats, her skills and what she wears. Leaving it saves the game.
class ViewMamaInfo : public GameScene {
public:
    bool onTouchBegan(Point point) override;

private:
    // These size the node arrays below; SkillCount must also agree with the rows of the skill
    // table.
    static constexpr int SlotCount = 4, CellCount = 12, SkillCount = 3;

    void onEnter() override;
    void createFile();
    void initMamaInfo();
    void initStats();
    void initHeadings();
    void drawStats();
    bool touchClose(Point point);

    // level_up.cpp
    void initLevel();
    void initLevelPopup();
    void drawLevel();
    bool touchLevel(Point point);
    // Takes the result of mamaLevelUpCheck.
    void miLevelPopup(int verdict);
    void confirmLevelPopup();
    void cancelLevelPopup();
    void levelUp();
    void showBanner(int level);
    // Reads the veil itself, so there is no separate flag to keep in step. It needs initLevelPopup
    // to have run.
    bool levelPopupShown() const { return m_sprMiDark->visible(); }

    // equipment.cpp
    void initEquipment();
    bool touchEquipment(Point point);
    void drawMiSetLeft();
    void miMamaSet();
    void drawMiSetRight(Slot slot);
    void closeMiSetRight();
    void miRightItemSel(int cell);
    void takeOffChosen();
    void markCell(int cell);
    void describe(int item, int cell);

    // skills.cpp
    void initSkills();
    void drawSkillLocks();
    bool touchSkills(Point point);
    void describeSkill(int skill);

    // The background, and the parent of the level, stat, skill and popup nodes; it is created
    // before them.
    SpritePtr m_sprMiBg;
    SpritePtr m_sprMiClose;
    // Set by the first touch on the close button and not reset, since the scene is then on its way
    // out.
    bool m_intMiCloseLock = false;
    LabelPtr m_lbMiStamina, m_lbMiMental;

    DigitsPtr m_lbMiLevel;
    LabelPtr m_lbMiLevelCost;
    SpritePtr m_sprMiLevelBtn, m_sprMiLevelEff;
    SpritePtr m_sprMiDark, m_sprMiPopText;
    MessagePopupPtr m_sprMiLevelPopup;
    LabelPtr m_lbMiPopTitle, m_lbMiPopMsg, m_lbMiPopCost;
    SpritePtr m_sprMiBanner, m_sprMiBannerEff, m_sprMiBannerNum;

    std::optional<Slot> m_intSet; // The slot whose choices the right-hand panel lists.
    std::vector<int> m_choices;   // By cell.
    std::array<SpritePtr, SlotCount> m_sprMiSlot;
    std::array<SpritePtr, CellCount> m_sprMiRightItem;
    SpritePtr m_sprMiSlotCursor, m_sprMiRightBg, m_sprMiRightClose, m_sprMiSelMark;
    NodePtr m_figure;
    SpritePtr m_sprMiBubble;

    std::array<SpritePtr, SkillCount> m_sprMiSkillLock;
    SpritePtr m_sprMiSkillText;                  // Korean only.
    LabelPtr m_lbMiSkillText1, m_lbMiSkillText2; // All other languages.
};

} // namespace mother

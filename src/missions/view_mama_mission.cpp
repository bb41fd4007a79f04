#include "missions/view_mama_mission.h"

namespace missions {

void ViewMamaMission::onEnter() {
    m_sprMMLoading = addSprite({.frame = "gPopup1.png", .at = {690, 408}, .z = LoadingZ});
    m_sprMMLoading->addLabel({.text = lala::getString("F_MM_FIRST"),
                              .koreanFont = Font37T,
                              .size = byLanguage(30.f, 25),
                              .box = {504, 106},
                              .outline = {2},
                              .lineSpacing = 17,
                              .at = {20, 104}});
    createFile();
    if (showsCollection())
        initCbox();
    else
        initMMission();
}

void ViewMamaMission::onExit() {
    m_DataCommon->m_intBgmStarted = 0; // A story's music may be playing; the hub starts its own again.
}

void ViewMamaMission::createFile() {
    loadSheets({"res/New/mmission/MMStoryMText.plist"});
    if (showsCollection()) {
        loadSheets({"res/New/cbox/cbUi.plist", "res/New/cbox/cbPage1.plist", "res/New/cbox/cbPage2.plist",
                    "res/local/local_cbox.plist"});
    } else {
        loadSheets(numbered("res/New/mmission/MMStoryUi{}.plist", 1, 2));
        loadSheets(numbered("res/New/mmission/MMEpi{}.plist", 0, 5));
        loadSheets(numbered("res/local/local_mmEpi{}.plist", 1, 3));
        // A story opens with its skip button at once.
        sheets().keepFile("res/New/skipNor.png");
    }
    run(after(0.01, [this] { createFile2(); }));
}

bool ViewMamaMission::onTouchBegan(Point point) {
    if (showsCollection())
        touchCbox(point);
    else
        touchMMission(point);
    return true;
}

void ViewMamaMission::pressClose(Sprite& button) {
    if (m_intKeyMain1 == 1)
        return;
    m_intKeyMain1 = 1;
    playEffect(sfx::Close);
    button.restart(pressFlash(0.05, 0, 0.05, [this] { returnToHub(); }));
}

} // namespace missions

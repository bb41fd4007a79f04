#pragma once

#include "engine/engine.h"

#include <array>

class DataCommon;
class SettingsPopup;

// The interface toolkit: the sheets, overlays and settings popup that outlive the scenes which show them.
class GspriteView {
public:
    // The first call loads the sheet of the common buttons and popup frames.
    static GspriteView* getInstance();
    // Forgets everything, as a restart does.
    static void reset();

    // Loads the common sheets and builds both overlays; later calls do nothing.
    void commonFile2();

    // Restarts the spinner of the wait overlay, which the caller then attaches.
    void netProgressStart();

    // Builds the settings popup under m_sprEnv, which the caller attaches and, in its callback, hands to closeEnv.
    void initEnv(DataCommon* data, std::function<void(int)> onClose);
    // The settings popup's whole touch handling.
    void touchEnv(Point point);
    // Removes the popup and unloads its sheets.
    void closeEnv();

    SpritePtr m_sprNetWait;

    // The ready overlay, which the business day shows while it loads.
    SpritePtr m_sprReady;
    SpritePtr m_sprReadyAni;
    LabelPtr m_lbReadyTip;
    Action m_actReady;
    std::array<SpritePtr, 6> m_sprReadyRank;  // None, then the five tiers.
    std::array<SpritePtr, 6> m_sprReadyGrade; // E to S.
    SpritePtr m_sprReadyT3;                   // The titles of hell gate, chaos and infinity, in the current language.
    SpritePtr m_sprReadyT4;
    SpritePtr m_sprReadyT5;

    SpritePtr m_sprEnv;
    int m_intPopupOpen = 0; // 1 while the settings popup or the business day's leave question is open.

private:
    GspriteView();

    void progressView();
    void buildReadyOverlay();

    SpritePtr m_sprNetIcon;
    Action m_actNetWait;
    std::weak_ptr<SettingsPopup> m_settings; // m_sprEnv, as what it is.
};

#pragma once

#include "core/data_common.h"
#include "engine/engine.h"
#include "services/lala.h"
#include "ui/buttons.h"
#include "ui/fonts.h"
#include "ui/localized.h"
#include "ui/message_popup.h"

// How a scene's quit popup sets its texts in languages other than Korean.
struct QuitPopupStyle {
    float titleSize = 40;
    float questionSize = 30;
    float lineSpacing = 0;
};

// What every scene of the game has: the shared records, sound, the back key's quit popup and the way back to the hub.
class GameScene : public Scene {
public:
    explicit GameScene(QuitPopupStyle quitStyle = {}) : m_quitStyle(quitStyle) {}

    // Opens the quit popup, or closes it again. It pauses and blocks nothing by itself.
    void onKeyReleased(Key key) override;
    bool quitPopupShown() const { return m_intKeyBack == 1; }

    void playEffect(int number) const { m_DataCommon->playEff1(number); }
    void playMusic(int number) const { m_DataCommon->playBgm1(number); }
    void returnToHub() const;

    DataCommon* const m_DataCommon = DataCommon::getInstance();
    InfoMom* const m_infoMom = m_DataCommon->m_infoMom;
    InfoVisitorN* const m_infoVisitorN = m_DataCommon->m_infoVisitorN;

protected:
    // The quit popup's OK; the popup is already hidden.
    virtual void onQuitConfirmed() { director().end(); }
    // Where the game says goodbye before it goes, it ends a tenth of a second after the OK.
    void endShortly() {
        run(after(0.1, [] { director().end(); }));
    }
    void hideQuitPopup();

    int m_intKeyBack = 0; // 1 while the quit popup shows.

private:
    void backPopupBg();

    QuitPopupStyle m_quitStyle;
    MessagePopupPtr m_sprBackPopup;
};

/*
 * Builds a settings page of three on/off switches and reacts to touches on it. initSound walks the
 * Rows table and stores, for each row, a pointer to the setting and its two buttons in
 * m_sprSoundSw. touchSound and checkSound work from those entries, so initSound has to run first.
 * The integers read the other way round from the buttons: nonzero means off.
 */
#include "core/data_common.h"
#include "services/lala.h"
#include "ui/fonts.h"
#include "ui/localized.h"
#include "ui/settings/settings_popup.h"

namespace {

// The setting is a pointer to member, so the table can be constant and is bound to m_data in
// initSound.
struct SwitchRow {
    const char* key;
    int DataCommon::*setting;
    int labelY, frameY, buttonsY;
};

constexpr std::array<SwitchRow, 3> Rows{{
    {"SOUND_BGM", &DataCommon::m_int_bgSound, 553, 560, 547},
    {"SOUND_EFFECT", &DataCommon::m_int_effSound, 359, 365, 351},
    {"SOUND_VIBRATION", &DataCommon::m_int_vibration, 165, 171, 153},
}};

} // namespace

void SettingsPopup::initSound() {
    m_soundPage = addGroup({.visible = false});
    m_soundPage->addSprite({.frame = "envSoundTitle.png", .at = {848, 671}});
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const SwitchRow& row = Rows[i];
        m_soundPage->addLabel({.text = lala::getString(row.key),
                               .koreanFont = Font1,
                               .size = byLanguage(40.f, 25),
                               .box = {200, byLanguage(80, 82)},
                               .color = {241, 239, 222},
                               .outline = {2},
                               .lineSpacing = byLanguage(0.f, -8),
                               .at = {587, row.labelY}});
        m_soundPage->addSprite({.frame = "envSdBtnNor.png", .at = {795, row.frameY}});
        m_sprSoundSw[i] = {.off = &(m_data.*row.setting),
                           .onButton = m_soundPage->addSprite({.frame = "envSdNorOn.png", .at = {978, row.buttonsY}}),
                           .offButton = m_soundPage->addSprite({.frame = "envSdNorOff.png", .at = {1147, row.buttonsY}})};
    }
    // Loading comes first because checkSound also saves what m_data holds.
    m_data.loadEnv();
    checkSound();
}

void SettingsPopup::touchSound(Point point) {
    if (m_sprEnvTab2->hit(point)) {
        setState(State::Main);
        return press(*m_sprEnvTab2, sfx::Tab, [this] { replaceMainPage(*m_soundPage, false); });
    }
    for (const SoundSwitch& row : m_sprSoundSw) {
        // The off button is tested first, so it wins should both be hit.
        const bool off = row.offButton->hit(point);
        if (!off && !row.onButton->hit(point))
            continue;
        if (row.off != &m_data.m_int_vibration)
            m_data.resumeSoundAll();
        m_data.playEff1(sfx::Select);
        *row.off = off;
        checkSound();
        // Addresses tell the rows apart; the music is stopped after the flag has been stored as 1.
        if (off && row.off == &m_data.m_int_bgSound)
            m_data.stopBgm1();
    }
}

void SettingsPopup::checkSound() {
    for (const SoundSwitch& row : m_sprSoundSw) {
        row.onButton->setFrame(*row.off ? "envSdNorOn.png" : "envSdTouOn.png");
        row.offButton->setFrame(*row.off ? "envSdTouOff.png" : "envSdNorOff.png");
    }
    m_data.saveEnv();
}

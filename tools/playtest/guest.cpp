#include "playtest/players.h"

#include "core/data_common.h"
#include "core/store_keys.h"
#include "engine/http.h"
#include "playtest/screen.h"
#include "services/net_http.h"
#include "ui/intro_class.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

constexpr double SettleSeconds = 0.5; // for the menu bars to slide and a popup to fade

void tapWhenShown(Driver& driver, const std::string& frame) {
    driver.waitUntil([&] { return showsFrame(frame); }, frame);
    driver.tap(frame);
}

void closeGreetings(Driver& driver) {
    // From the front: the attendance board, the news, the new-item notice and the briefing.
    constexpr std::array CloseButtons{"dailyExitNor.png", "gOk0.png", "f_gOk0.png", "mainNoticeItemClose1.png",
                                      "mainSetCloseTou.png"};
    for (;;) {
        driver.wait(SettleSeconds);
        const auto button = std::ranges::find_if(CloseButtons, [](const char* frame) { return findSprite(frame).has_value(); });
        if (button == CloseButtons.end())
            return;
        driver.tap(*button);
    }
}

} // namespace

void storeGuest(const std::vector<Store::Entry>& entries) {
    DataCommon& data = *DataCommon::getInstance();
    data.guestData();
    data.guestSave();
    // A save never holds fewer than one day of attendance, but a guest who has not yet reached the hub has none:
    // keep only the mission's state, so that her first day is counted once, as the title's new guest has it.
    const int missionState = data.m_intDailyMM2 % 10;
    DataCommon::destroyInstance();
    store().setInt("GDATA_MMISSION_10", missionState);
    store().setInt(store_key::Tutorial, 1);
    store().setInt(store_key::BriefWeek, 20);
    for (const auto& [key, value] : entries)
        store().set(key, value);
}

// The game's own client uploads the save, so the server holds what a real member's would.
void storeMember(const std::string& shopName, const std::vector<Store::Entry>& entries) {
    storeGuest(entries);
    DataCommon& data = *DataCommon::getInstance();
    data.guestLoad();
    data.m_intGuest = 0;
    data.m_strUid = shopName;
    NetHttp& client = *NetHttp::getInstance();
    client.netLogin(shopName, "", "", "", "", data.m_lang, "E", {});
    client.netShopName(shopName, shopName, {});
    client.serverSaveData();
    http().waitIdle();
    DataCommon::destroyInstance();
    store().setInt(store_key::Guest, 0);
    store().setString(store_key::LoginUid, shopName);
}

void walkToHub(Driver& driver) {
    driver.launch();
    tapWhenShown(driver, "f_titleMTouchT1.png");
    driver.waitUntil([&] { return driver.scene() == G_MENU_READY; }, "the hub");

    const bool tutorialPending = DataCommon::getInstance()->m_intTuto == 0;
    if (tutorialPending) {
        const IntroClass& intro = *IntroClass::getInstance();
        driver.waitUntil([&] { return intro.m_sprSkip && intro.m_sprSkip->visible(); }, "the intro's skip button");
        driver.tap(intro.m_sprSkip->screenBox().centre());
    }
    driver.waitUntil([] { return showsFrame("mCartR1.png"); }, "the entry cut-scene");
    driver.tap("res/New/skipNor.png");
    if (tutorialPending)
        return;

    closeGreetings(driver);
    if (!showsFrame("menuOptionN.png")) {
        driver.tap(ScreenCentre);
        driver.wait(SettleSeconds);
    }
}

std::string guestWithEverything() {
    std::string line = "guest GDATA_POP=400 GDATA_LEVEL=60 GDATA_WEEK=30 GDATA_ITEMCARD_COUNT=3 GDATA_ITEMSTAMINA=30 CAT_BRIEF=5";
    for (int i = 0; i < 10; ++i)
        line += fmt::format(" GDATA_SAVEMAIN_{}=1", i);
    for (int i = 0; i < 8; ++i)
        line += fmt::format(" GDATA_MMISSION_{}=3", i);
    for (int i = 0; i < 3; ++i)
        line += fmt::format(" GDATA_ITEMCARD_CHKIND_{0}={1} GDATA_ITEMCARD_RATINGKIND_{0}=3 GDATA_INSTALL_SATISFACTION_{0}=100",
                            i, 3 * i + 1);
    // Missions 9 to 11 are done, and every attendance reward is claimed.
    return line +
           " GDATA_MMISSION_8=13 GDATA_MMISSION_9=77777773 GDATA_MMISSION_10=303 GDATA_INSTALL_SET0=1 GDATA_INSTALL_SET1=7";
}

} // namespace playtest

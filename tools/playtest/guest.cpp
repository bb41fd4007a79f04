#include "playtest/players.h"

#include "core/data_common.h"
#include "core/store_keys.h"

namespace playtest {

void storeGuest(const std::vector<Store::Entry>& entries) {
    DataCommon::getInstance()->guestData();
    DataCommon::getInstance()->guestSave();
    DataCommon::destroyInstance();
    store().setInt(store_key::Tutorial, 1);
    store().setInt(store_key::BriefWeek, 20);
    for (const auto& [key, value] : entries)
        store().set(key, value);
}

void walkToHub(Driver& driver) {
    driver.launch();
    driver.wait(3.5);
    DataCommon::getInstance()->checkGuestId();
    DataCommon::getInstance()->guestLoad();
    AppShell::selectView(G_MENU_READY);
    driver.step();
}

} // namespace playtest

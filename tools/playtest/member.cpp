#include "playtest/players.h"

#include "core/data_common.h"
#include "core/store_keys.h"
#include "engine/http.h"
#include "services/net_http.h"

namespace playtest {

// The game's own client uploads the save, so the server holds exactly what a real member's would.
std::string uploadMember(const std::vector<Store::Entry>& entries) {
    storeGuest(entries);
    DataCommon& data = *DataCommon::getInstance();
    data.guestLoad();
    const std::string shopName = data.m_infoMom->m_strSName;
    const std::string uid = "member of " + shopName;
    data.m_intGuest = 0;
    data.m_strUid = uid;

    NetHttp& client = *NetHttp::getInstance();
    client.netLogin(uid, "", "", "", "", data.m_lang, "E", {});
    client.netShopName(uid, shopName, {});
    client.serverSaveData();
    http().waitIdle();
    DataCommon::destroyInstance();
    store().setInt(store_key::Guest, 0);
    return uid;
}

} // namespace playtest

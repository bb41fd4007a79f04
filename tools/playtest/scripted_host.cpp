/*
 * Notes the key or event of each call in the caller's list, then leaves the answer to DesktopHost,
 * except for the network state and for advertisements whose results were set beforehand.
 */
#include "playtest/scripted_host.h"

#include <utility>

namespace playtest {

std::string ScriptedHost::getInfo(const std::string& key) {
    m_calls.push_back(key);
    if (key == host_key::Network)
        return m_network;
    const bool advertisement =
        key == host_key::Interstitial || key == host_key::RewardedVideo || key == host_key::OtherAdvertisement;
    if (!advertisement || !m_adResults)
        return DesktopHost::getInfo(key);
    // Emptied before the codes are reported, so one list answers one advertisement; the next goes
    // to DesktopHost unless new results are set.
    const std::vector<int> codes = *std::exchange(m_adResults, std::nullopt);
    for (const int code : codes)
        host_result::advertisement(code);
    return {};
}

std::string ScriptedHost::appsFlyer(const std::string& event, const std::string& value) {
    m_calls.push_back(event);
    return DesktopHost::appsFlyer(event, value);
}

std::string ScriptedHost::emailSign(const std::string& key, const std::string& email, const std::string& password) {
    m_calls.push_back(key);
    return DesktopHost::emailSign(key, email, password);
}

} // namespace playtest

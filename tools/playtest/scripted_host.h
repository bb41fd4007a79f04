#pragma once

#include "platform/host/desktop_host.h"

#include <optional>
#include <vector>

namespace playtest {

// The desktop host, with the network state and the advertisements' results in the script's hands.
class ScriptedHost : public DesktopHost {
public:
    ScriptedHost(DesktopHostOptions options, std::vector<std::string>& calls) : DesktopHost(std::move(options)), m_calls(calls) {}

    void setNetwork(std::string state) { m_network = std::move(state); }
    // None at all: the next advertisement never answers.
    void setNextAdResults(std::vector<int> codes) { m_adResults = std::move(codes); }
    void answerAdsAsUsual() { m_adResults.reset(); }

    std::string getInfo(const std::string& key) override;
    std::string appsFlyer(const std::string& event, const std::string& value) override;
    std::string emailSign(const std::string& key, const std::string& email, const std::string& password) override;

private:
    std::vector<std::string>& m_calls;
    std::string m_network = "1";
    std::optional<std::vector<int>> m_adResults;
};

} // namespace playtest

#pragma once

#include "platform/host/accounts.h"
#include "services/host.h"

#include <functional>
#include <string>
#include <string_view>

struct DesktopHostOptions {
    std::string dataDir{};  // holds the e-mail accounts
    std::string language{}; // in place of the locale's, when not empty
    std::string version{};
    /// Plays the rewarded video and calls `done` once with REWARD_CLOSE_SUCC or REWARD_CLOSE_FAIL.
    /// Without it no video is ever ready.
    std::function<void(std::function<void(int code)> done)> showVideo{};
    /// Saves, and replaces the process by a fresh one.
    std::function<void()> restart{};
    /// Told of an accounts file that could not be used.
    AccountsTrouble accountsTrouble{};
};

/// The host on a desktop: e-mail accounts on this machine, no other providers, analytics to the log.
/// Every request gets exactly one result, never inside the call.
class DesktopHost : public Host {
public:
    explicit DesktopHost(DesktopHostOptions options);

    // Once the game may use its data folder: a damaged accounts file would refuse every password, so it is set aside at
    // once, and one that cannot be set aside is told of.
    void checkAccounts() const;

    std::string getInfo(const std::string& key) override;
    std::string appsFlyer(const std::string& event, const std::string& value) override;
    std::string emailSign(const std::string& key, const std::string& email, const std::string& password) override;

private:
    void playVideo() const;
    std::string accountsFile() const { return m_options.dataDir + "/accounts.db"; }

    DesktopHostOptions m_options;
};

/// One of the game's language codes for a locale name such as "pt_BR.UTF-8"; "en" when it has none.
std::string languageOfLocale(std::string_view locale);

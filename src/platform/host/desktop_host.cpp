/*
 * Answers the game's requests to its host on a desktop. Plain facts, such as the language or the
 * version, are returned from getInfo as strings; requests with an outcome, such as sign-ins,
 * advertisements and permissions, report through host_result and return an empty string. E-mail
 * sign-in goes to the accounts file, while the other providers are refused with a translated
 * message.
 */
#include "platform/host/desktop_host.h"

#include "core/languages.h"
#include "engine/log.h"
#include "services/lala.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace {

std::string systemLanguage() {
    // The first variable that is set and not empty decides alone: with LC_ALL=de_DE and LANG=fr_FR
    // the answer is for "de_DE". If that locale has no language of the game, the result is "en",
    // and the later variables are not tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return languageOfLocale(locale);
    return "en";
}

utsname machine() {
    // Zeroed first, so that a failing uname leaves empty strings.
    utsname names{};
    uname(&names);
    return names;
}

/// The title menu shows a failure's mail text in place of its own message.
void refuseSignIn(std::string_view provider, int failureCode) {
    std::string message = lala::getString("HOST_NO_PROVIDER");
    // A translation without the mark is shown as it stands.
    if (const auto gap = message.find("%s"); gap != std::string::npos)
        message.replace(gap, 2, provider);
    host_result::signIn(failureCode, message, "", "");
}

// When her password is not to blame; the title menu shows it in place of its own message.
std::string accountsFailure(const Store::Trouble& trouble) {
    switch (trouble.kind) {
    case Store::Trouble::Kind::None: return "";
    case Store::Trouble::Kind::FullAtStart: return lala::getString("HOST_ACCOUNTS_FULL");
    default: return lala::getString("HOST_ACCOUNTS_NOT_WRITTEN");
    }
}

} // namespace

std::string languageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the underscore to "pt"; a locale without any of these marks is taken
    // whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "zh") {
        // Looked for in the whole locale, since the region was cut off above: "zh_TW.UTF-8" gives
        // "tw", while "zh_CN" and a bare "zh" give "cn".
        for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"})
            if (locale.find(traditional) != std::string_view::npos)
                return "tw";
        return "cn";
    }
    // As a locale, "tw" is Twi.
    return languageIndex(language) >= 0 && language != "tw" ? std::string(language) : "en";
}

DesktopHost::DesktopHost(DesktopHostOptions options) : m_options(std::move(options)) {}

// The leading colons in the body pick the free function; without them the name would find this
// method.
void DesktopHost::checkAccounts() const {
    ::checkAccounts(accountsFile(), m_options.accountsTrouble);
}

std::string DesktopHost::getInfo(const std::string& key) {
    using namespace host_key;
    if (key == host_key::Language)
        return m_options.language.empty() ? systemLanguage() : m_options.language;
    if (key == OsVersion)
        return machine().release;
    // The unary plus turns the char arrays of utsname into pointers, which fmt reads as C strings.
    if (key == DeviceModel)
        return fmt::format("{} {}", +machine().sysname, +machine().machine);
    if (key == AppVersion)
        return m_options.version;
    if (key == Network)
        return "1"; // The server may well be on this machine; one that is not reachable fails the request instead.

    // From here on the keys ask for an action, and the string returned is empty, as it is for an
    // unknown key.
    if (key == CheckPermission)
        host_result::permission(PERMISSION_GRANTED);
    else if (key == GoogleLogin)
        refuseSignIn("Google", SIGN_IN_GOOGLE_FAILED);
    else if (key == FacebookLogin)
        refuseSignIn("Facebook", SIGN_IN_FACEBOOK_FAILED);
    else if (key == AppleLogin)
        refuseSignIn("Apple", SIGN_IN_APPLE_FAILED);
    else if (key == Interstitial || key == OtherAdvertisement)
        host_result::advertisement(REWARD_CLOSE);
    else if (key == RewardedVideo)
        playVideo();
    else if (key == Restart && m_options.restart)
        m_options.restart();
    return "";
}

std::string DesktopHost::appsFlyer(const std::string& event, const std::string& value) {
    logInfo("Analytics event {} = {}", event, value);
    return "";
}

std::string DesktopHost::emailSign(const std::string&, const std::string& email, const std::string& password) {
    const EmailSignIn signIn = signInByEmail(accountsFile(), email, password, m_options.accountsTrouble);
    if (!signIn.uid.empty())
        host_result::signIn(SIGN_IN_EMAIL_OK, email, signIn.uid, email.substr(0, email.find('@')));
    else
        host_result::signIn(SIGN_IN_EMAIL_FAILED, accountsFailure(signIn.trouble), "", "");
    return "";
}

void DesktopHost::playVideo() const {
    // The player of the video is handed the reporting function itself, so its code reaches the
    // game unchanged.
    if (m_options.showVideo)
        m_options.showVideo(host_result::advertisement);
    else
        host_result::advertisement(REWARD_READY_FAIL);
}

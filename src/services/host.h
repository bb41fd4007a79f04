#pragma once

#include <string>

/// What the platform does for the game: sign-in, advertisements, analytics, device facts, restarting.
/// Called on the main thread. Whatever takes time is answered later through host_result.
class Host {
public:
    virtual ~Host() = default;
    /// A query or a command, by a host_key.
    virtual std::string getInfo(const std::string& key) = 0;
    virtual std::string appsFlyer(const std::string& event, const std::string& value) = 0;
    virtual std::string emailSign(const std::string& key, const std::string& email, const std::string& password) = 0;
};

/// The host is not owned, and is installed before the shared data is created. Without one every answer is empty.
void installHost(Host* host);

/// The host's results. Callable on any thread; they take effect on the main thread, in the order of the calls.
namespace host_result {
void signIn(int code, std::string mail, std::string uid, std::string name);
void advertisement(int code);
void extension(int kind, std::string folder);
void permission(int check);
} // namespace host_result

namespace host_key {
inline constexpr const char* Language = "NA_APP_LANG";
inline constexpr const char* OsVersion = "NA_VER";
inline constexpr const char* DeviceModel = "NA_OS_MODEL";
inline constexpr const char* AppVersion = "NA_APP_VER";
inline constexpr const char* Network = "NETWORK_CHECK";
inline constexpr const char* CheckExtension = "CHECK_EXTENSION";
inline constexpr const char* CheckPermission = "CHECK_PERMISSION";
inline constexpr const char* Restart = "RESTART_APP";
inline constexpr const char* GoogleLogin = "NA_GOOGLE_LOGIN";
inline constexpr const char* FacebookLogin = "NA_FACEBOOK_LOGIN";
inline constexpr const char* AppleLogin = "NA_APPLE_LOGIN";
inline constexpr const char* EmailLogin = "NA_EMAIL_LOGIN";
inline constexpr const char* Interstitial = "NA_SHOWREWARD_1";
inline constexpr const char* RewardedVideo = "NA_SHOWREWARD_2";
inline constexpr const char* OtherAdvertisement = "NA_SHOWREWARD_3";
} // namespace host_key

// Advertisement kinds and results.
inline constexpr int AD_INTERSTITIAL = 0;
inline constexpr int AD_REWARDED_VIDEO = 1;

inline constexpr int REWARD_READY_FAIL = 0;
inline constexpr int REWARD_SUCC = 1;
inline constexpr int REWARD_LOAD_FAIL = 2;
inline constexpr int REWARD_SEE_STOP = 3;
inline constexpr int REWARD_CLOSE = 4;
inline constexpr int REWARD_CLOSE_SUCC = 6;
inline constexpr int REWARD_CLOSE_FAIL = 7;

// Sign-in kinds and results. A provider's failure is its success + 1.
inline constexpr int LOGIN_GOOGLE = 1;
inline constexpr int LOGIN_FACEBOOK = 2;
inline constexpr int LOGIN_EMAIL = 3;
inline constexpr int LOGIN_APPLE = 4;

inline constexpr int SIGN_IN_GOOGLE_OK = 1;
inline constexpr int SIGN_IN_GOOGLE_FAILED = 2;
inline constexpr int SIGN_IN_EMAIL_OK = 3;
inline constexpr int SIGN_IN_EMAIL_FAILED = 4;
inline constexpr int SIGN_IN_FACEBOOK_OK = 5;
inline constexpr int SIGN_IN_FACEBOOK_FAILED = 6;
inline constexpr int SIGN_IN_APPLE_OK = 7;
inline constexpr int SIGN_IN_APPLE_FAILED = 8;

inline constexpr int PERMISSION_GRANTED = 1;
inline constexpr int EXTENSION_FOUND = 1; // comes with the folder of the expansion content

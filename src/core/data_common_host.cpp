// What the game asks of the host, and what the host's results do.
#include "core/data_common.h"

#include "core/store_keys.h"
#include "engine/files.h"
#include "engine/store.h"
#include "services/native_call.h"

namespace {

// The answer is kept in the caller's own member, so the host is asked once and later calls read
// the member. An empty answer is not treated as kept: the next call asks again.
const std::string& askOnce(std::string& answer, const char* key) {
    if (answer.empty())
        answer = NativeCall::nativeInfo(key);
    return answer;
}

bool isSignInSuccess(int code) {
    return code == SIGN_IN_GOOGLE_OK || code == SIGN_IN_EMAIL_OK || code == SIGN_IN_FACEBOOK_OK || code == SIGN_IN_APPLE_OK;
}

} // namespace

std::string DataCommon::getNativeOsver() {
    return askOnce(m_strOsVer, host_key::OsVersion);
}
std::string DataCommon::getNativeOsmodel() {
    return askOnce(m_strOsModel, host_key::DeviceModel);
}
std::string DataCommon::getNativeAppVer() {
    return askOnce(m_strAppVer, host_key::AppVersion);
}
// Unlike the getters above, this asks the host on each call, because the network can change while
// the game runs; the member only holds the latest answer.
std::string DataCommon::getNetWorkState() {
    return m_strCheckNetWork = NativeCall::nativeInfo(host_key::Network);
}

void DataCommon::nativeLogin(Callback callback, int kind, const std::string& email, const std::string& password) {
    // Stored before the host is asked, so that a result arriving during the call already finds its
    // callback.
    m_callbackLogin = std::move(callback);
    switch (kind) {
    case LOGIN_GOOGLE: NativeCall::nativeInfo(host_key::GoogleLogin); break;
    case LOGIN_FACEBOOK: NativeCall::nativeInfo(host_key::FacebookLogin); break;
    case LOGIN_APPLE: NativeCall::nativeInfo(host_key::AppleLogin); break;
    case LOGIN_EMAIL: NativeCall::nativeInfo3(host_key::EmailLogin, email, password); break;
    }
}

void DataCommon::showReward(Callback callback, int kind) {
    callbackViewCom = std::move(callback);
    switch (kind) {
    case AD_INTERSTITIAL: NativeCall::nativeInfo(host_key::Interstitial); break;
    case AD_REWARDED_VIDEO: NativeCall::nativeInfo(host_key::RewardedVideo); break;
    default: NativeCall::nativeInfo(host_key::OtherAdvertisement);
    }
}

void DataCommon::checkPermission(Callback callback) {
    m_callbackPermission = std::move(callback);
    NativeCall::nativeInfo(host_key::CheckPermission);
}

void DataCommon::sendEventAppsFlyer(const std::string& event, int value) {
    NativeCall::nativeAppsFlyer(event, std::to_string(value));
}

void DataCommon::reStartApp() {
    m_strAppVer = NativeCall::nativeInfo(host_key::Restart);
}

void DataCommon::returnCall(int code, const std::string& mail, const std::string& uid, const std::string& name) {
    m_strUid = uid;
    m_strMail = mail;
    // A success without a uid is turned into a failure before the second test, so nothing of it
    // reaches the store and the callback gets the failure code.
    if (isSignInSuccess(code) && uid.empty())
        ++code; // the same provider's failure
    if (isSignInSuccess(code)) {
        m_strEmail = mail;
        m_strName = name;
        // An Apple sign-in leaves m_strLoginStyle as it was. "F" needs no test of its own, since
        // Facebook is the one success code left.
        if (code != SIGN_IN_APPLE_OK)
            m_strLoginStyle = code == SIGN_IN_GOOGLE_OK ? "G" : code == SIGN_IN_EMAIL_OK ? "E" : "F";
        store().setString(store_key::LoginUid, m_strUid);
        store().setString(store_key::LoginEmail, m_strEmail);
    }
    // Last, so that the callback finds the members and the store already updated.
    deliver(m_callbackLogin, code);
}

void DataCommon::callbackExtension(int kind, const std::string& folder) {
    // The kind is recorded whatever it is; the folder counts only when the extension was found.
    m_intExtensionFile = kind;
    if (kind == EXTENSION_FOUND)
        files::addFallbackFolder(folder);
}

// The slot is taken by value: a callback may start another request that replaces the stored one,
// and the copy keeps the running function alive. The member is not cleared, so a second result
// calls it again.
void DataCommon::deliver(Callback slot, int result) { // NOLINT(performance-unnecessary-value-param)
    if (slot)
        slot(result);
}

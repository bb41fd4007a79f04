// Both directions of the host bridge.
#include "services/native_call.h"

#include "core/data_common.h"
#include "engine/director.h"
#include "services/host.h"

namespace {
Host* installed = nullptr;
}

void installHost(Host* host) {
    // A null host is accepted and puts the calls below back to empty answers.
    installed = host;
}

std::string NativeCall::nativeInfo(const std::string& key) {
    return installed ? installed->getInfo(key) : "";
}

std::string NativeCall::nativeAppsFlyer(const std::string& event, const std::string& value) {
    return installed ? installed->appsFlyer(event, value) : "";
}

std::string NativeCall::nativeInfo3(const std::string& key, const std::string& email, const std::string& password) {
    return installed ? installed->emailSign(key, email, password) : "";
}

void host_result::signIn(int code, std::string mail, std::string uid, std::string name) {
    // The task owns its texts, because the caller's arguments are gone by the time it runs. The
    // shared data is also looked up inside the task, so it is not touched on the calling thread.
    director().post([code, mail = std::move(mail), uid = std::move(uid), name = std::move(name)] {
        DataCommon::getInstance()->returnCall(code, mail, uid, name);
    });
}

void host_result::advertisement(int code) {
    // The callback is read when the task runs: the result goes to the one set at that moment, not
    // to the one set when the host reported.
    director().post([code] { DataCommon::deliver(DataCommon::getInstance()->callbackViewCom, code); });
}

void host_result::extension(int kind, std::string folder) {
    director().post([kind, folder = std::move(folder)] { DataCommon::getInstance()->callbackExtension(kind, folder); });
}

void host_result::permission(int check) {
    director().post([check] { DataCommon::deliver(DataCommon::getInstance()->m_callbackPermission, check); });
}

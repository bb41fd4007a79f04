// The bridge to a Java host. Loading the library from org.tabbernook.HostActivity installs that class as the host:
//
//     static String native_getInfo(String key)
//     static String native_appsFlyer(String event, String value)
//     static String native_emailSign(String key, String email, String password)
//
// and the class reports its results, from any thread, through the four native methods at the end of this file.
#include "engine/log.h"
#include "services/host.h"

#include <jni.h>

#include <vector>

namespace {

constexpr const char* HostClass = "org/tabbernook/HostActivity";
constexpr jint JniVersion = JNI_VERSION_1_6;

/// Releases the local references made during its life: the game's thread never returns to Java to have it done.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { env->PushLocalFrame(16); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
};

bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

// Texts cross as bytes, because JNI's own "UTF" is not UTF-8 for characters such as emoji.

jobject toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env->FindClass("java/lang/String");
    const jobject result =
        env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : result;
}

std::string fromJava(JNIEnv* env, jobject text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env))
        return {};
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

/// Called on the game's main thread, which is one of the host's Java threads.
class JavaHost final : public Host {
public:
    JavaHost(JavaVM* vm, jclass activity) : m_vm(vm), m_activity(activity) {}

    std::string getInfo(const std::string& key) override { return call("native_getInfo", {key}); }
    std::string appsFlyer(const std::string& event, const std::string& value) override {
        return call("native_appsFlyer", {event, value});
    }
    std::string emailSign(const std::string& key, const std::string& email, const std::string& password) override {
        return call("native_emailSign", {key, email, password});
    }

private:
    /// A host that lacks the method, or throws, answers with an empty text.
    std::string call(const char* name, std::initializer_list<std::string> texts) const {
        JNIEnv* env = nullptr;
        if (m_vm->GetEnv(reinterpret_cast<void**>(&env), JniVersion) != JNI_OK) {
            logWarning("The host's {} was called on a thread that Java does not know", name);
            return {};
        }
        const LocalFrame frame(env);
        std::string parameters;
        std::vector<jvalue> arguments;
        for (const std::string& text : texts) {
            parameters += "Ljava/lang/String;";
            arguments.push_back({.l = toJava(env, text)});
        }

        const jmethodID method = env->GetStaticMethodID(m_activity, name, ("(" + parameters + ")Ljava/lang/String;").c_str());
        const jobject answer = method ? env->CallStaticObjectMethodA(m_activity, method, arguments.data()) : nullptr;
        if (clearException(env))
            logWarning("The host's {} {}", name, method ? "threw an exception" : "does not exist");
        return fromJava(env, answer);
    }

    JavaVM* m_vm;
    jclass m_activity;
};

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JniVersion) != JNI_OK)
        return JNI_ERR;
    // Looked up now, while the application's class loader is at hand.
    const jclass activity = env->FindClass(HostClass);
    if (!activity)
        return JNI_ERR;
    static JavaHost host(vm, static_cast<jclass>(env->NewGlobalRef(activity)));
    installHost(&host);
    return JniVersion;
}

JNIEXPORT void JNICALL Java_org_tabbernook_HostActivity_callbackCppFunction(JNIEnv* env, jclass, jint code, jstring mail,
                                                                            jstring uid, jstring name) {
    host_result::signIn(code, fromJava(env, mail), fromJava(env, uid), fromJava(env, name));
}

JNIEXPORT void JNICALL Java_org_tabbernook_HostActivity_nativeCallBackSuccessRewardedVideoAd(JNIEnv*, jclass, jstring /*type*/,
                                                                                             jint /*amount*/, jint code) {
    host_result::advertisement(code);
}

JNIEXPORT void JNICALL Java_org_tabbernook_HostActivity_callbackExtension(JNIEnv* env, jclass, jint kind, jstring folder, jstring,
                                                                          jstring, jstring, jstring, jstring) {
    host_result::extension(kind, fromJava(env, folder));
}

JNIEXPORT void JNICALL Java_org_tabbernook_HostActivity_callbackPermission(JNIEnv*, jclass, jint check) {
    host_result::permission(check);
}
}

// Runs inside a JVM, against HostActivity.java.
#include "core/data_common.h"
#include "engine/director.h"
#include "services/native_call.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

TEST(JavaHost, AnswersCrossAsUtf8AndFaultsAnswerNothing) {
    DataCommon& data = *DataCommon::getInstance();
    EXPECT_EQ(data.m_lang, "de");
    // The emoji lies outside the basic plane. JNI's modified UTF-8 would spell it as two
    // surrogates in six bytes, so this holds only if the text is converted to real UTF-8.
    EXPECT_EQ(data.m_strOsModel, "분식 🍢");
    EXPECT_EQ(data.m_strOsVer, "");                       // threw
    EXPECT_EQ(data.m_strAppVer, "");                      // null
    EXPECT_EQ(NativeCall::nativeAppsFlyer("a", "1"), ""); // no such method
    for (int i = 0; i < 1000; ++i)                        // leaked references would make the JVM complain
        ASSERT_EQ(NativeCall::nativeInfo(host_key::Language), "de");
}

TEST(JavaHost, ResultsFromAnotherThreadTakeEffectOnTheMainThreadInOrder) {
    DataCommon& data = *DataCommon::getInstance();
    std::vector<int> results;
    // Remembers the thread that runs the test, so a callback arriving on another one is caught.
    const auto note = [&results, main = std::this_thread::get_id()](int result) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        results.push_back(result);
    };
    data.nativeLogin(note, LOGIN_EMAIL, "mom@example.com", "wrong");
    data.nativeLogin(note, LOGIN_EMAIL, "mom@example.com", "비밀🔑");
    data.showReward(note, AD_REWARDED_VIDEO);
    data.checkPermission(note);
    // The answers may not touch the data before a frame runs.
    EXPECT_EQ(data.m_strUid, "");
    EXPECT_THAT(results, testing::IsEmpty());

    // One frame has to hand over everything. Four requests give five results, because the video
    // reports both its reward and its closing.
    director().frame(FrameSeconds);
    EXPECT_THAT(results,
                testing::ElementsAre(SIGN_IN_EMAIL_FAILED, SIGN_IN_EMAIL_OK, REWARD_SUCC, REWARD_CLOSE_SUCC, PERMISSION_GRANTED));
    EXPECT_EQ(data.m_strUid, "id-1");
    EXPECT_EQ(data.m_strEmail, "mom@example.com");
    EXPECT_EQ(data.m_strName, "엄마 🍢");
    EXPECT_EQ(data.m_intExtensionFile, 3);
}

// The JVM finds this function by its name, built from package, class and method, so renaming any
// of them breaks the link. It returns 0 when all tests pass.
extern "C" JNIEXPORT jint JNICALL Java_org_tabbernook_HostActivity_runTests(JNIEnv*, jclass) {
    testing::InitGoogleTest();
    return RUN_ALL_TESTS();
}

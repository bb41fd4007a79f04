/*
 * Checks the shared data object against a scripted host: what it asks at start, what it keeps over
 * a restart, and how it handles sign-in, advertisement, extension and post box results. Tests put
 * replies into host.answers and read requests from host.calls. Results sent through host_result
 * are delivered by settle, so nothing is checked before that call.
 */
#include "engine/files.h"
#include "services/lala.h"
#include "support/core_test.h"
#include "support/temp_folder.h"

using SharedData = CoreTest;
using testing::ElementsAre;

TEST_F(SharedData, StartsByAskingTheHostAndRemembersTheSettings) {
    // The answers have to be in place before the first data() call, which is when the host is
    // asked.
    host.answers = {{"NA_APP_LANG", "de"}, {"NA_VER", "13.1"}, {"NA_APP_VER", "1.0"}};
    EXPECT_EQ(data().m_intLang, 6);
    EXPECT_THAT(host.calls,
                ElementsAre("NA_APP_LANG", "CHECK_EXTENSION", "NA_VER", "NA_OS_MODEL", "NA_APP_VER", "NETWORK_CHECK"));

    // The addresses are taken afresh on each call, so the comparison after restart reads the
    // object that is current then.
    const auto settings = [] {
        DataCommon& d = data();
        return std::array{&d.m_int_bgSound,   &d.m_int_effSound, &d.m_int_vibration, &d.m_intTuto,
                          &d.m_intBriefWeek,  &d.m_intBriefInfo, &d.m_intBriefMM,    &d.m_intBriefReg,
                          &d.m_intBriefCrack, &d.m_intItemWeek,  &d.m_intCatBrief};
    };
    // The settings get the different values 1 to 11, so two that were stored under each other's
    // key would be noticed.
    for (int value = 1; int* setting : settings())
        *setting = value++;
    data().saveEnv();
    data().saveTuto();
    data().setBriefData();
    data().setItemData();
    data().setCatBriefData();
    data().changeLang(5);
    EXPECT_EQ(data().m_intLangChange, 1);

    restart();
    host.answers["CHECK_EXTENSION"] = "2.0";
    data().getCatBriefData();
    for (int value = 1; const int* setting : settings())
        EXPECT_EQ(*setting, value++);
    // The language chosen through changeLang wins over the host's "de", and the version given by
    // CHECK_EXTENSION wins over NA_APP_VER.
    EXPECT_EQ(std::pair(data().m_lang, data().m_strAppVer), (std::pair<std::string, std::string>("ru", "2.0")));
}

TEST_F(SharedData, AnUnknownLanguageSpeaksEnglishWithoutBeingStoredSo) {
    host.answers[host_key::Language] = "es";
    EXPECT_EQ(data().m_lang, "es");
    // The fallback affects only the looked-up text; m_lang and the stored key both keep "es".
    EXPECT_EQ(lala::getString("POPUP_CANCEL"), "Cancel");
    EXPECT_EQ(store().getString("KEY_LANG"), "es");
}

TEST_F(SharedData, OnlyASuccessWithAUserIdIsRemembered) {
    struct Step {
        int code;
        std::string uid;
        int delivered;
        std::string stored, style;
    };
    int delivered = 0;
    data().nativeLogin([&](int code) { delivered = code; }, LOGIN_EMAIL, "a@b.c", "secret");
    EXPECT_EQ(host.calls.back(), "NA_EMAIL_LOGIN a@b.c secret");
    // The steps share one object, so each row also shows what earlier ones left behind. An empty
    // uid turns code 1 into 2 and 7 into 8 and leaves the stored uid alone. Code 7 with "a"
    // replaces the stored uid but keeps style "G". m_strUid follows each answer, even one that is
    // not stored.
    for (const Step& step : {Step{1, "", 2, "", ""},
                             {4, "x", 4, "", ""},
                             {1, "g", 1, "g", "G"},
                             {7, "a", 7, "a", "G"},
                             {7, "", 8, "a", "G"},
                             {3, "e", 3, "e", "E"},
                             {5, "f", 5, "f", "F"},
                             {9, "y", 9, "f", "F"}}) {
        host_result::signIn(step.code, "mail", step.uid, "name");
        settle();
        EXPECT_EQ(std::tuple(delivered, data().m_strUid, store().getString("LOGIN_UID"), data().m_strLoginStyle),
                  std::tuple(step.delivered, step.uid, step.stored, step.style));
    }
}

TEST_F(SharedData, AResultGoesToTheLatestCallbackWhichMayAskAgain) {
    host_result::advertisement(REWARD_SUCC); // nobody asked
    settle();
    std::vector<std::string> heard;
    data().showReward([&](int) { heard.push_back("replaced"); }, AD_INTERSTITIAL);
    data().showReward(
        [&, name = std::string("a name long enough to be on the heap")](int) {
            // Asking again replaces the stored callback while it is still running. The captured
            // name is read afterwards, so the running callback has to stay alive until it returns.
            data().showReward([&](int) { heard.push_back("next"); }, AD_REWARDED_VIDEO);
            heard.push_back(name.substr(2, 4));
        },
        AD_REWARDED_VIDEO);
    // The three results are queued before any is delivered. The first reaches the named callback,
    // and the other two find the one it put in its place, which stays registered after its first
    // use.
    for (int i = 0; i < 3; ++i)
        host_result::advertisement(REWARD_CLOSE);
    settle();
    EXPECT_THAT(heard, ElementsAre("name", "next", "next"));
}

TEST_F(SharedData, TheExpansionFolderIsSearchedLast) {
    const TempFolder installed, expansion;
    installed.write("both.txt", "installed");
    expansion.write("both.txt", "expansion");
    expansion.write("extra.txt", "extra");
    files::addSearchFolder(installed.path());
    host_result::extension(EXTENSION_FOUND, expansion.path());
    settle();
    // Both folders hold this file, so its text proves the search order; extra.txt proves that the
    // expansion folder is searched at all.
    EXPECT_EQ(files::read("both.txt"), "installed");
    EXPECT_EQ(files::read("extra.txt"), "extra");
}

TEST_F(SharedData, ThePostBoxHoldsAtMostEightPosts) {
    EXPECT_EQ(data().postData[0].postId, "0");
    // Numbers arrive as text, with a leading space allowed. The key post1 fills postData[0], and a
    // size of 12 is cut to 8.
    data().parsingPostBox(
        R"({"postSize": "12", "postRec1": "1", "post1": {"postId": "5", "postAwardKind": "41", "postAwardNum": " 70"}})");
    const PostEntry& first = data().postData[0];
    EXPECT_EQ(std::tuple(first.postId, first.postAwardKind, first.postAwardNum, first.postReceive), std::tuple("5", 41, 70, 1));
    EXPECT_EQ(std::pair(data().m_intPostCount, data().m_intPostNew), std::pair(8, 1));
    // Text that cannot be parsed resets the entry to "0" but leaves the count at 8. first is a
    // reference into postData, so it shows the change.
    data().parsingPostBox("garbage");
    EXPECT_EQ(std::pair(first.postId, data().m_intPostCount), (std::pair<std::string, int>("0", 8)));
    data().parsingPostBox(R"({"postSize": "-3"})");
    EXPECT_EQ(data().m_intPostCount, 0);
}

#include "platform/host/desktop_host.h"

#include "support/core_test.h"
#include "support/temp_folder.h"

#include <sstream>

namespace {

using testing::ElementsAre;

class Desktop : public CoreTest {
protected:
    Desktop() { installHost(&desktop); }
    std::string signIn(const std::string& email, const std::string& password) {
        data().nativeLogin(note, LOGIN_EMAIL, email, password);
        settle();
        return data().m_strUid;
    }

    TempFolder folder;
    std::vector<std::string> setAside;
    DesktopHost desktop{{.dataDir = folder.path(),
                         .showVideo = [](const auto& done) { done(REWARD_CLOSE_SUCC); },
                         .setAside = [this](const auto& keptAs) { setAside.push_back(keptAs); }}};
    std::vector<int> results;
    DataCommon::Callback note = [this](int result) { results.push_back(result); };
};

TEST_F(Desktop, AnAccountIsCreatedThenCheckedAndItsPasswordNotKept) {
    const std::string uid = signIn("mom@example.com", "fishcake");
    EXPECT_EQ(uid.size(), 32);
    EXPECT_EQ(signIn("mom@example.com", "filefish"), "");
    EXPECT_EQ(signIn("MOM@example.com", "fishcake"), uid);
    EXPECT_NE(signIn("son@example.com", "fishcake"), uid);
    EXPECT_THAT(results, ElementsAre(SIGN_IN_EMAIL_OK, SIGN_IN_EMAIL_FAILED, SIGN_IN_EMAIL_OK, SIGN_IN_EMAIL_OK));

    std::ostringstream file;
    file << std::ifstream(folder / "accounts.db").rdbuf();
    EXPECT_NE(file.str().find("$argon2id$"), std::string::npos);
    EXPECT_EQ(file.str().find("fishcake"), std::string::npos);

    // A damaged file would refuse her for ever: it is kept aside, and she starts afresh.
    folder.write("accounts.db", std::string(4096, 'x'));
    const std::string fresh = signIn("mom@example.com", "filefish");
    EXPECT_EQ(fresh.size(), 32);
    EXPECT_NE(fresh, uid);
    EXPECT_EQ(signIn("mom@example.com", "filefish"), fresh);
    EXPECT_THAT(setAside, ElementsAre(folder / "accounts.db.damaged"));
    EXPECT_EQ(std::filesystem::file_size(folder / "accounts.db.damaged"), 4096);
}

TEST_F(Desktop, EveryRequestGetsOneResultAfterTheCall) {
    data().checkPermission(note);
    for (const int kind : {LOGIN_GOOGLE, LOGIN_FACEBOOK, LOGIN_APPLE})
        data().nativeLogin(note, kind);
    data().showReward(note, AD_INTERSTITIAL);
    data().showReward(note, AD_REWARDED_VIDEO);
    EXPECT_THAT(results, testing::IsEmpty());
    settle();
    EXPECT_THAT(results, ElementsAre(PERMISSION_GRANTED, SIGN_IN_GOOGLE_FAILED, SIGN_IN_FACEBOOK_FAILED, SIGN_IN_APPLE_FAILED,
                                     REWARD_CLOSE, REWARD_CLOSE_SUCC));
}

TEST(Locale, MapsOntoTheGamesLanguages) {
    for (const auto& [locale, code] : {std::pair{"ko_KR.UTF-8", "ko"},
                                       {"gl_ES@euro", "gl"},
                                       {"zh_CN.UTF-8", "cn"},
                                       {"zh_HK", "tw"},
                                       {"es_ES", "en"},
                                       {"kok_IN", "en"},
                                       {"C.UTF-8", "en"},
                                       {"", "en"}})
        EXPECT_EQ(languageOfLocale(locale), code) << locale;
}

} // namespace

/*
 * Exercises the desktop host through the data() requests, with its accounts kept in a temporary
 * folder. A request gets its answer when settle() runs: the note callback appends the result code
 * to results, and a sign-in also leaves its outcome in m_strUid and m_strMail. The tests look at
 * the files in the folder as well as at the answers. The locale test at the end needs neither the
 * fixture nor a host.
 */
#include "platform/host/desktop_host.h"

#include "services/lala.h"
#include "support/core_test.h"
#include "support/disasters.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <optional>
#include <sstream>

namespace {

using testing::ElementsAre;

class Desktop : public CoreTest {
protected:
    Desktop() { installHost(&desktop); }
    // Signs in and waits for the answer. A refused sign-in returns "", even right after a
    // successful one, so an id left over from an earlier call cannot pass for a new one.
    std::string signIn(const std::string& email, const std::string& password) {
        data().nativeLogin(note, LOGIN_EMAIL, email, password);
        settle();
        return data().m_strUid;
    }

    // Must stay above desktop, which takes its path while being constructed; setAside likewise has
    // to exist before the callback that fills it.
    TempFolder folder;
    std::vector<std::string> setAside;
    DesktopHost desktop{{.dataDir = folder.path(),
                         .showVideo = [](const auto& done) { done(REWARD_CLOSE_SUCC); },
                         .accountsTrouble =
                             [this](const Store::Trouble& trouble) {
                                 EXPECT_EQ(trouble.kind, Store::Trouble::Kind::AccountsSetAside);
                                 setAside.push_back(trouble.detail);
                             }}};
    std::vector<int> results;
    DataCommon::Callback note = [this](int result) { results.push_back(result); };
};

TEST_F(Desktop, AnAccountIsCreatedThenCheckedAndItsPasswordNotKept) {
    const std::string uid = signIn("mom@example.com", "fishcake");
    EXPECT_EQ(uid.size(), 32);
    // The address is known by now, so another password is refused instead of making a second
    // account.
    EXPECT_EQ(signIn("mom@example.com", "filefish"), "");
    EXPECT_EQ(data().m_strMail, "") << "a wrong password leaves the game its own message";
    // The address is compared without regard to case, so this finds the first account and its id.
    EXPECT_EQ(signIn("MOM@example.com", "fishcake"), uid);
    EXPECT_NE(signIn("son@example.com", "fishcake"), uid);
    EXPECT_THAT(results, ElementsAre(SIGN_IN_EMAIL_OK, SIGN_IN_EMAIL_FAILED, SIGN_IN_EMAIL_OK, SIGN_IN_EMAIL_OK));

    std::ostringstream file;
    file << std::ifstream(folder / "accounts.db").rdbuf();
    // The file holds an Argon2id hash string, and the password in clear is nowhere in it.
    EXPECT_NE(file.str().find("$argon2id$"), std::string::npos);
    EXPECT_EQ(file.str().find("fishcake"), std::string::npos);

    // A damaged file would refuse her for ever: it is kept aside, and she starts afresh.
    folder.write("accounts.db", std::string(4096, 'x'));
    // This password was refused above. It works now because the old account went away with the
    // damaged file, so the call is a new sign-up with a new id.
    const std::string fresh = signIn("mom@example.com", "filefish");
    EXPECT_EQ(fresh.size(), 32);
    EXPECT_NE(fresh, uid);
    EXPECT_EQ(signIn("mom@example.com", "filefish"), fresh);
    EXPECT_THAT(setAside, ElementsAre(folder / "accounts.db.damaged"));
    // The full 4096 bytes show that the damaged file was moved as it stood, not rewritten or cut
    // short.
    EXPECT_EQ(std::filesystem::file_size(folder / "accounts.db.damaged"), 4096);
}

// Where her accounts cannot be written, she is told why, and not to check her password; nothing is left half-made, so
// the same sign-up makes her account once the folder takes it.
TEST_F(Desktop, ASignUpThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    enum class Cause { ReadOnly, FullDisk };
    for (const auto& [called, cause, told] : {std::tuple{"a read-only folder", Cause::ReadOnly, "HOST_ACCOUNTS_NOT_WRITTEN"},
                                              {"a full disk", Cause::FullDisk, "HOST_ACCOUNTS_FULL"}}) {
        SCOPED_TRACE(called);
        results.clear();
        {
            // One of the two optionals is filled in each round. Its obstacle lasts until the inner
            // scope closes, so the second sign-up below runs without it.
            const std::optional<ReadOnlyFolder> readOnly =
                cause == Cause::ReadOnly ? std::make_optional<ReadOnlyFolder>(folder.path()) : std::nullopt;
            const std::optional<FullDisk> full = cause == Cause::FullDisk ? std::make_optional<FullDisk>(0) : std::nullopt;
            EXPECT_EQ(signIn("mom@example.com", "fishcake"), "");
            EXPECT_EQ(data().m_strMail, lala::getString(told));
            // Neither an accounts file nor a temporary one may be left behind by the failed write.
            EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
        }
        EXPECT_EQ(signIn("mom@example.com", "fishcake").size(), 32);
        EXPECT_THAT(results, ElementsAre(SIGN_IN_EMAIL_FAILED, SIGN_IN_EMAIL_OK));
        // The next round has to begin with a sign-up in an empty folder; with this account still
        // there, its check for emptiness would fail.
        std::filesystem::remove(folder / "accounts.db");
    }
}

TEST_F(Desktop, EveryRequestGetsOneResultAfterTheCall) {
    data().checkPermission(note);
    for (const int kind : {LOGIN_GOOGLE, LOGIN_FACEBOOK, LOGIN_APPLE})
        data().nativeLogin(note, kind);
    data().showReward(note, AD_INTERSTITIAL);
    data().showReward(note, AD_REWARDED_VIDEO);
    // No callback may run inside the request itself, so callers can finish their own work first.
    EXPECT_THAT(results, testing::IsEmpty());
    settle();
    // Results come in the order of the requests. The interstitial ends with a plain close, while
    // the rewarded video passes on what showVideo reported.
    EXPECT_THAT(results, ElementsAre(PERMISSION_GRANTED, SIGN_IN_GOOGLE_FAILED, SIGN_IN_FACEBOOK_FAILED, SIGN_IN_APPLE_FAILED,
                                     REWARD_CLOSE, REWARD_CLOSE_SUCC));
}

// The language part must match as a whole: "kok" does not count as "ko". Encoding and modifier are
// ignored, the region decides between the two Chinese codes, and an unknown or empty locale falls
// back to "en".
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

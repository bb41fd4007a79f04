// The real client against the real server, over loopback.
#include "server/game_server.h"

#include "core/server_record.h"
#include "server/members.h"
#include "services/json.h"
#include "services/net_http.h"
#include "support/core_test.h"
#include "support/temp_folder.h"
#include "support/whole_game.h"

#include <httplib.h>

namespace {

using namespace std::chrono_literals;

class Online : public CoreTest {
protected:
    void start(server::Options options = {}) {
        options.database = folder / "server.db";
        gameServer.emplace(options);
        net.setBaseAddress(gameServer->address());
    }
    bool signIn(const std::string& uid) {
        bool restored = false;
        data().m_strUid = uid;
        net.netLogin(uid, "", "", "", "", "en", "E", [&](Reply reply) { restored = restoreFromLoginReply(data(), reply); });
        settle();
        return restored;
    }
    HttpResponse send(const std::string& path, const std::string& body) const {
        return networkTransport()({gameServer->address() + "/api/" + path, body}, false);
    }

    TempFolder folder;
    std::optional<server::GameServer> gameServer;
    NetHttp& net = *NetHttp::getInstance();
};

TEST_F(Online, ANewMemberStartsAsANewGuestDoes) {
    start();
    data().guestData();
    mom().m_strSName.clear();
    mom().checkMMission();
    const auto guest = snapshot(data());
    restart();
    ASSERT_TRUE(signIn("mom"));
    EXPECT_EQ(snapshot(data()), guest);
}

TEST_F(Online, AWholeGameSurvivesARestartOfBothSides) {
    start();
    ASSERT_TRUE(signIn("mom's id"));
    playWholeGame(data());
    const auto played = snapshot(data());
    net.netShopName("mom's id", mom().m_strSName, {});
    data().saveGame();
    ASSERT_TRUE(http().drain());

    restart();
    start();
    ASSERT_TRUE(signIn("someone else"));
    EXPECT_EQ(mom().m_intWeek, 1);
    ASSERT_TRUE(signIn("mom's id"));
    EXPECT_EQ(snapshot(data()), played);
}

TEST_F(Online, ABadRequestIsRefusedAndChangesNothing) {
    start();
    ASSERT_TRUE(signIn("mom"));
    const std::string before = send("loginFirst", "uid=mom").body;
    mom().m_intWeek = 2;
    const std::string form = serverSaveForm(data());
    const std::string allButLast = form.substr(0, form.rfind('=') + 1);
    for (const std::string& body : {form.substr(0, form.rfind('&')), allButLast, allButLast + "1x", allButLast + "2147483648",
                                    "uid=" + form.substr(form.find('&'))})
        EXPECT_EQ(send("saveData", body).status, 400) << body.substr(body.size() - 30);
    for (const char* path : {"loginFirst", "SName", "SavePostData", "LoadPostData", "rankingMy", "rankingTop"})
        EXPECT_EQ(send(path, "uid=&SName=a&postId=1&rankPoint=1").status, 400) << path;
    EXPECT_EQ(send("SName", "uid=' OR ''%3D'&SName=a").status, 404);
    EXPECT_FALSE(send("saveData", form + "&padding=" + std::string(20'000, 'x')).succeeded());
    EXPECT_EQ(send("loginFirst", "uid=mom").body, before);
}

TEST_F(Online, PostsAreTakenByTheirOwnerAndWaitingOnesComeFirst) {
    start();
    ASSERT_TRUE(signIn("mom"));
    server::Members(folder / "server.db").addPost("mom", {.title = "\"Gift\"", .awardKind = AWARD_BRAVE, .awardNum = 3});
    net.loadPostData();
    settle();
    ASSERT_EQ(data().m_intPostCount, 2);
    const PostEntry gift = data().postData[0], welcome = data().postData[1];
    EXPECT_EQ(std::tuple(gift.postTitle, gift.postAwardKind, gift.postAwardNum), std::tuple("\"Gift\"", AWARD_BRAVE, 3));

    send("loginFirst", "uid=thief");
    send("SavePostData", "uid=thief&postId=" + welcome.postId);
    net.savePostData(gift.postId);
    net.loadPostData();
    settle();
    const auto& box = data().postData;
    EXPECT_EQ(std::tuple(box[0].postId, box[0].postReceive, box[1].postReceive), std::tuple(welcome.postId, 0, 1));
}

TEST_F(Online, TheOwnPlaceAgreesWithTheTopList) {
    start();
    for (const auto& [uid, points, place] : {std::tuple{"a", 500, 1}, {"b", 900, 1}, {"c", 500, 3}, {"d", 0, 0}}) {
        ASSERT_TRUE(signIn(uid));
        net.netShopName(uid, uid, {});
        mom().m_intRankPoint = points;
        Json reply;
        net.serverRankingMy([&](Reply text) { reply = Json::parse(text.value_or("")); });
        settle();
        EXPECT_EQ(reply["result"].text() == "NoData", place == 0);
        EXPECT_EQ(reply["rankNumber"].integer(), place);
    }
    std::string top;
    for (const RankEntry& entry : std::span(mom().m_stuRankTop).first(4))
        top += std::to_string(entry.number) + entry.name + std::to_string(entry.point) + " ";
    EXPECT_EQ(top, "1b900 2a500 3c500 40 ");
}

TEST_F(Online, HttpsNeedsATrustedCertificateForTheRightHost) {
    const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
    const std::string makeCertificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test"
        " -addext subjectAltName=IP:127.0.0.1 -out " +
        certificate + " -keyout " + key + " 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    start({.certificate = certificate, .key = key});
    EXPECT_FALSE(signIn("mom"));
    http().setTransport(networkTransport({.trustedCertificates = certificate}));
    EXPECT_TRUE(signIn("mom"));
    start({.listen = "127.0.0.2", .certificate = certificate, .key = key});
    EXPECT_FALSE(signIn("mom"));
}

TEST_F(Online, PlainHttpStaysOnThisMachine) {
    for (const char* url :
         {"http://example.invalid/", "http://127.0.0.1.invalid/", "http://127.0.0.1@example.invalid/", "file:///dev/null"})
        EXPECT_EQ(networkTransport()({url, ""}, false).error, "Unsupported protocol") << url;
    for (const auto& [url, reachable] : {std::pair{"https://example.org/", true},
                                         {"http://127.0.0.2:8080", true},
                                         {"http://localhost", true},
                                         {"http://example.org", false},
                                         {"http://127.0.0.1@example.invalid/", false},
                                         {"ftp://127.0.0.1/", false},
                                         {"example.org", false}})
        EXPECT_EQ(reachableAddress(url), reachable) << url;
}

TEST_F(Online, AServerThatMisbehavesOrIsDownChangesNoRecord) {
    const std::string savedGame = R"({"MLevel": "1"})";
    std::atomic<int> fault = 0;
    httplib::Server faulty;
    faulty.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        response.body = savedGame;
        switch (fault) {
        case 0: response.status = 500; break;
        case 1: response.body = "\xff<html>"; break;
        case 2: response.body += std::string(2'000, ' '); break;
        case 3: std::this_thread::sleep_for(400ms); break;
        }
    });
    net.setBaseAddress("http://127.0.0.1:" + std::to_string(faulty.bind_to_any_port("127.0.0.1")));
    std::thread listening([&] { faulty.listen_after_bind(); });
    http().setTransport(networkTransport({.timeout = 100ms, .maxReplyBytes = 1'000}));

    playWholeGame(data());
    mom().m_stuRankTop[0].name = "first";
    const auto before = snapshot(data());
    for (; fault < 5; ++fault) {
        if (fault == 4) {
            faulty.stop();
            listening.join();
        }
        EXPECT_FALSE(signIn("mom")) << fault;
        data().saveGame();
        net.loadPostData();
        net.serverRankingMy({});
        settle();
        EXPECT_EQ(snapshot(data()), before) << fault;
        EXPECT_EQ(mom().m_stuRankTop[0].name, "first") << fault;
    }
}

} // namespace

// The real client against the real server, over loopback.
#include "server/game_server.h"

#include "core/server_record.h"
#include "server/api.h"
#include "server/listener.h"
#include "server/members.h"
#include "services/json.h"
#include "services/net_http.h"
#include "support/core_test.h"
#include "support/temp_folder.h"
#include "support/whole_game.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <deque>
#include <regex>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using server::Endpoint;
using namespace std::string_literals;

/// A connection that never finishes its request: it opens with a few bytes and then drips one more now and then, or
/// says nothing at all.
class Stalling {
public:
    Stalling(int port, const std::string& opening) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            drip(opening);
    }
    ~Stalling() { close(m_socket); }
    Stalling(const Stalling&) = delete;
    Stalling& operator=(const Stalling&) = delete;

    void drip(const std::string& bytes) const { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

    /// Whether the server has closed the connection by then, with a last word or without.
    bool droppedBy(Clock::time_point deadline) const {
        char buffer[512];
        for (pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
             poll(&waiting, 1, millisecondsUntil(deadline)) > 0;) {
            const ssize_t got = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return true;
        }
        return false;
    }

    /// What the server sent until it closed the connection, or until then.
    std::string received(Clock::time_point deadline) const {
        std::string bytes;
        char buffer[512];
        for (pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
             poll(&waiting, 1, millisecondsUntil(deadline)) > 0;) {
            const ssize_t got = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got <= 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }

private:
    static int millisecondsUntil(Clock::time_point deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return static_cast<int>(std::max<std::int64_t>(0, left));
    }

    int m_socket;
};

class Online : public CoreTest {
protected:
    void start(server::Options options = {}) {
        options.database = folder / "server.db";
        gameServer.emplace(options);
        net.setBaseAddress(gameServer->address(), gameServer->gameHeader());
    }
    bool signIn(const std::string& uid) {
        bool restored = false;
        data().m_strUid = uid;
        net.netLogin(uid, "", "", "", "", "en", "E", [&](Reply reply) { restored = restoreFromLoginReply(data(), reply); });
        settle();
        return restored;
    }
    HttpResponse send(const std::string& path, const std::string& body, std::vector<std::string> headers = {}) const {
        return networkTransport()({gameServer->address() + "/api/" + path, body, std::move(headers)}, false);
    }

    int port() const { return std::stoi(gameServer->address().substr(gameServer->address().rfind(':') + 1)); }

    /// A certificate for 127.0.0.1 and its key.
    std::pair<std::string, std::string> makeCertificate() const {
        const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                                    " -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out " +
                                    certificate + " -keyout " + key + " 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return {certificate, key};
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

TEST_F(Online, AGameWhoseValuesComeAsNumbersIsRestoredWhole) {
    start();
    ASSERT_TRUE(signIn("mom"));
    playWholeGame(data());
    net.netShopName("mom", mom().m_strSName, {});
    data().saveGame();
    ASSERT_TRUE(http().drain());
    const auto played = snapshot(data());
    const std::string texts = send("loginFirst", "uid=mom").body;
    const std::string numbers = std::regex_replace(texts, std::regex(R"re("(-?)0*([0-9]+)")re"), "$1$2");
    ASSERT_THAT(numbers, testing::HasSubstr(R"("MMoney":12345678901,)"));

    restart();
    ASSERT_TRUE(restoreFromLoginReply(data(), numbers));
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
    // Two lengths that differ, or one that is not a plain run of digits, leave it open where the body ends; the same
    // length twice is that length. The member is named in the address as well, so that a body read as nothing would
    // still sign her in.
    const auto signInSaying = [this](const std::string& lengths, const char* who) {
        // An answer that the server's deadline for the connection forced, rather than the lengths, would come later.
        const Clock::time_point deadline = Clock::now() + server::RequestDeadline;
        const Stalling client(port(), "POST /api/loginFirst?uid="s + who +
                                          " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                          "Content-Length: " +
                                          lengths + "\r\n\r\nuid=" + who);
        return client.received(deadline).substr(0, 13);
    };
    for (const char* lengths : {"7\r\nContent-Length: 5", "5\r\nContent-Length: 7", "7, 3", "+7", "-7", "0x7", "7 7", "7.0", "",
                                ",7", ", 7", " ,7", ",7, 7", "7\r\nContent-Length: ,7"})
        EXPECT_EQ(signInSaying(lengths, "eve"), "HTTP/1.1 400 ") << lengths;
    EXPECT_FALSE(server::Members(folder / "server.db").known("eve") || server::Members(folder / "server.db").known("e"));
    for (const char* lengths : {"7, 7", "7\r\nContent-Length: 7", " 7 ", "7,, 7"})
        EXPECT_EQ(signInSaying(lengths, "amy"), "HTTP/1.1 200 ") << lengths;
    EXPECT_TRUE(server::Members(folder / "server.db").known("amy"));
    EXPECT_EQ(send("loginFirst", "uid=mom").body, before);
}

TEST_F(Online, UserIdsAndShopNamesThatNoPlayerHasAreRefused) {
    start();
    ASSERT_TRUE(signIn("mom"));
    ASSERT_EQ(send("SName", "uid=mom&SName=Mom's").status, 200);
    const std::string before = send("loginFirst", "uid=mom").body;
    const std::string longest(128, 'u');
    // Sent as they stand, and as the server reads them.
    const std::pair<std::string, std::string> badIds[] = {
        {longest + "u", longest + "u"},
        {"%ff%fe%80", "\xff\xfe\x80"},
        {"%C0%AF", "\xC0\xAF"},        // an overlong slash
        {"%ED%A0%80", "\xED\xA0\x80"}, // half of a surrogate pair
        {"%E2%82", "\xE2\x82"},        // cut short
        {"a%00b", std::string("a\0b", 3)},
        {"a%0Ab", "a\nb"},
        {"%7F", "\x7F"},
        {"%C2%80", "\xC2\x80"}, // the first and the last of the second set of control characters
        {"a%C2%9F", "a\xC2\x9F"},
    };
    for (const auto& [sent, read] : badIds) {
        for (const Endpoint& endpoint : server::endpoints())
            EXPECT_EQ(send(std::string(endpoint.path).substr(5), "uid=" + sent + "&SName=a&postId=1&rankPoint=1").status, 400)
                << endpoint.path << " " << sent;
        EXPECT_FALSE(server::Members(folder / "server.db").known(read)) << sent;
    }
    for (const char* uid : {"%EB%A7%88%EB%A7%88", "%20%20", "%C2%A0"})
        EXPECT_EQ(send("loginFirst", "uid="s + uid).status, 200) << uid;
    EXPECT_EQ(send("loginFirst", "uid=" + longest).status, 200);

    // Twelve characters fit the game's name field, whatever their bytes.
    const std::string twelve = "%EA%B0%80%EA%B0%80%EA%B0%80%EA%B0%80%EA%B0%80%EA%B0%80abcdef";
    for (const std::string& name : {twelve + "g", "a%09b"s, "a%00"s, "%ff"s, "a%C2%85"s, ""s})
        EXPECT_EQ(send("SName", "uid=mom&SName=" + name).status, 400) << name;
    EXPECT_EQ(send("loginFirst", "uid=mom").body, before);
    EXPECT_EQ(send("SName", "uid=mom&SName=" + twelve).status, 200);
    EXPECT_EQ(Json::parse(send("loginFirst", "uid=mom").body)["SName"].text(), "가가가가가가abcdef");
}

// Any user of the machine can reach its port, but only the game knows the key of this start.
TEST_F(Online, AServerInsideTheGameAnswersTheGameAndNobodyElse) {
    start({.inGame = true});
    const std::string earlier = gameServer->gameHeader();
    start({.inGame = true});
    const std::string header = gameServer->gameHeader();
    ASSERT_THAT(header, testing::StartsWith("X-Tabbernook-Key: "));
    ASSERT_NE(header, earlier);
    ASSERT_TRUE(signIn("mom"));
    const std::string before = send("loginFirst", "uid=mom", {header}).body;

    mom().m_intWeek = 7;
    const std::pair<const char*, std::string> requests[] = {
        {"loginFirst", "uid=stranger"}, {"saveData", serverSaveForm(data())}, {"SName", "uid=mom&SName=Eve's"}};
    for (const std::string& sent : {""s, earlier, header.substr(0, header.size() - 1), header + "0", "X-Tabbernook-Key: "s}) {
        for (const auto& [path, body] : requests)
            EXPECT_EQ(send(path, body, sent.empty() ? std::vector<std::string>{} : std::vector{sent}).status, 403)
                << path << sent;
    }
    EXPECT_FALSE(server::Members(folder / "server.db").known("stranger"));
    EXPECT_EQ(send("loginFirst", "uid=mom", {header}).body, before);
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
    EXPECT_EQ(send("rankingMy", "uid=stranger&rankPoint=5000").status, 404);
    EXPECT_FALSE(server::Members(folder / "server.db").known("stranger"));
    std::string top;
    for (const RankEntry& entry : std::span(mom().m_stuRankTop).first(4))
        top += std::to_string(entry.number) + entry.name + std::to_string(entry.point) + " ";
    EXPECT_EQ(top, "1b900 2a500 3c500 40 ");
}

TEST_F(Online, HttpsNeedsATrustedCertificateForTheRightHost) {
    const auto [certificate, key] = makeCertificate();
    start({.certificate = certificate, .key = key});
    EXPECT_FALSE(signIn("mom"));
    http().setTransport(networkTransport({.trustedCertificates = certificate}));
    EXPECT_TRUE(signIn("mom"));
    start({.listen = "127.0.0.2", .certificate = certificate, .key = key});
    EXPECT_FALSE(signIn("mom"));
}

// Fifty connections that say nothing and fifty that drip a byte every half second, over HTTP and over HTTPS. A request
// that waited for a worker held by one of them would be answered only after the server had dropped it at its deadline;
// a deadline that each dripped byte put off would never drop those that drip.
TEST_F(Online, StallingClientsHoldUpNoOneAndAreDroppedInAFewSeconds) {
    constexpr auto DripEvery = 500ms;
    // Well past the deadline, however busy the machine; those that drip go on dripping until then.
    constexpr auto Patience = 3 * server::RequestDeadline;
    const auto [certificate, key] = makeCertificate();
    for (const bool https : {false, true}) {
        if (https)
            start({.certificate = certificate, .key = key});
        else
            start();
        // A request line and then header lines; or a handshake record that announces sixteen kilobytes.
        const std::string opening = https ? std::string("\x16\x03\x01\x40\x00", 5) : "POST /api/loginFirst HTTP/1.1\r\n";
        const std::string drop = https ? std::string(1, '\0') : "X: y\r\n";

        const Clock::time_point opened = Clock::now();
        std::deque<Stalling> stalling;
        for (int n = 0; n < 100; ++n)
            stalling.emplace_back(port(), n % 2 == 0 ? "" : opening);
        std::atomic<bool> done = false;
        std::thread dripping([&] {
            for (; !done && Clock::now() < opened + Patience + DripEvery; std::this_thread::sleep_for(DripEvery))
                for (std::size_t n = 1; n < stalling.size(); n += 2)
                    stalling[n].drip(drop);
        });

        const HttpTransport transport = networkTransport({.timeout = Patience, .trustedCertificates = https ? certificate : ""});
        // Spread over a round of drips, and all long before the deadline.
        for (int request = 0; request < 5; ++request) {
            EXPECT_EQ(transport({gameServer->address() + "/api/loginFirst", "uid=mom"}, false).status, 200) << https;
            const auto dropped =
                std::ranges::count_if(stalling, [](const Stalling& client) { return client.droppedBy(Clock::now()); });
            EXPECT_EQ(dropped, 0) << https << " answered only once some of them had been dropped";
            std::this_thread::sleep_for(DripEvery / 5);
        }
        for (std::size_t n = 0; n < stalling.size(); ++n)
            EXPECT_TRUE(stalling[n].droppedBy(opened + Patience)) << https << " " << n;
        done = true;
        dripping.join();
    }
}

// Each time on a fresh server with one idle worker, as after its first request: a burst of stalling connections must
// each find a worker of its own, and the next request too. One that queued behind them would be answered only after
// the server had dropped one of them at its deadline, seconds later, however fast or slow the machine.
TEST_F(Online, ABurstOfStallingClientsHoldsUpNoOne) {
    const auto [certificate, key] = makeCertificate();
    constexpr int Trials = 20;
    for (const bool https : {false, true}) {
        // Long enough for a request that was held up to come back all the same, and tell how.
        const HttpTransport transport =
            networkTransport({.timeout = 3 * server::RequestDeadline, .trustedCertificates = https ? certificate : ""});
        const auto request = [&] { return transport({gameServer->address() + "/api/loginFirst", "uid=mom"}, false); };
        for (const int burst : {5, 50}) {
            for (int trial = 0; trial < Trials; ++trial) {
                start(https ? server::Options{.certificate = certificate, .key = key} : server::Options{});
                ASSERT_EQ(request().status, 200);
                std::deque<Stalling> stalling;
                for (int n = 0; n < burst; ++n)
                    stalling.emplace_back(port(), "");
                const HttpResponse reply = request();
                const auto dropped =
                    std::ranges::count_if(stalling, [](const Stalling& client) { return client.droppedBy(Clock::now()); });
                const bool heldUp = reply.status != 200 || dropped > 0;
                EXPECT_FALSE(heldUp) << (https ? "HTTPS, " : "HTTP, ") << burst << " stalling, trial " << trial + 1 << ": "
                                     << (reply.status == 0 ? "no answer, " + reply.error
                                                           : "status " + std::to_string(reply.status) + " once " +
                                                                 std::to_string(dropped) + " of them had been dropped");
                if (heldUp)
                    break;
            }
        }
    }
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
    constexpr auto Slow = 400ms;
    std::atomic<int> fault = 0;
    httplib::Server faulty;
    faulty.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        response.body = savedGame;
        switch (fault) {
        case 0: response.status = 500; break;
        case 1: response.body = "\xff<html>"; break;
        case 2: response.body += std::string(2'000, ' '); break;
        case 3: std::this_thread::sleep_for(Slow); break;
        }
    });
    net.setBaseAddress("http://127.0.0.1:" + std::to_string(faulty.bind_to_any_port("127.0.0.1")));
    std::thread listening([&] { faulty.listen_after_bind(); });

    playWholeGame(data());
    mom().m_stuRankTop[0].name = "first";
    const auto before = snapshot(data());
    for (; fault < 5; ++fault) {
        // Only the slow server runs out the client's time, which its answer can never beat; the others are heard out,
        // however busy the machine, so that each is refused for what it says.
        const auto patience = fault == 3 ? Slow / 4 : HttpLimits{}.timeout;
        http().setTransport(networkTransport({.timeout = patience, .maxReplyBytes = 1'000}));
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

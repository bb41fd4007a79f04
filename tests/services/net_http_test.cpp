#include "services/net_http.h"

#include "support/core_test.h"

namespace {

using testing::ElementsAre;

class Client : public CoreTest {
protected:
    Client() { answerWith(200, "{}"); }
    static void answerWith(int status, const std::string& body) {
        http().setTransport([=](const HttpRequest&, const auto&) { return HttpResponse{.status = status, .body = body}; });
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> lines;
        lines.reserve(requests.size());
        for (const HttpRequest& request : requests)
            lines.push_back(std::string(request.path()) + " " + request.body);
        return lines;
    }
    NetHttp& net = *NetHttp::getInstance();
};

TEST_F(Client, OnlyStatusesOf2xxCarryAReply) {
    std::vector<std::string> replies;
    for (const int status : {200, 299, 0, 302, 404, 411, 500}) {
        answerWith(status, std::string("text\0tail", 9));
        net.netShopName("id", "name", [&](Reply reply) { replies.emplace_back(reply.value_or("none")); });
    }
    settle();
    EXPECT_THAT(replies, ElementsAre("text", "text", "none", "none", "none", "none", "none"));
}

TEST_F(Client, NothingIsSentForAGuestOrWithoutAUserIdOrOffline) {
    net.serverSaveData();
    net.loadPostData();
    data().m_strUid = "id";
    host.answers[host_key::Network] = "0";
    data().saveGame();
    data().m_intGuest = 1;
    net.serverSaveData();
    EXPECT_THAT(requests, testing::IsEmpty());
    data().m_intGuest = 0;
    data().saveGameOnLeaving();
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(Client, TheTopListFollowsThePostsAndTheOwnPlace) {
    store().setString("LOGIN_UID", "é+1");
    mom().m_intRankPoint = 12;
    net.loadPostData();
    settle();
    net.serverRankingMy([this](Reply) { EXPECT_EQ(requests.size(), 4) << "the top list is already asked for"; });
    settle();
    answerWith(500, "{}");
    net.loadPostData();
    settle();
    EXPECT_THAT(sent(), ElementsAre("/api/LoadPostData uid=%C3%A9%2B1", "/api/rankingTop uid=%C3%A9%2B1",
                                    "/api/rankingMy uid=%C3%A9%2B1&rankPoint=12", "/api/rankingTop uid=%C3%A9%2B1",
                                    "/api/LoadPostData uid=%C3%A9%2B1"));
}

} // namespace

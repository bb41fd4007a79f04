/*
 * Checks that Http delivers replies in posting order from the director's frame, and that it can
 * abandon a request that hangs.
 */
#include "engine/http.h"

#include "engine/director.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

TEST(Http, CompletesOnTheMainThreadInOrder) {
    Http client;
    client.setTransport([](const HttpRequest& request, const auto&) {
        std::this_thread::sleep_for(request.body == "slow" ? 20ms : 0ms);
        return HttpResponse{.status = 200, .body = request.body};
    });
    std::vector<std::string> replies;
    for (const char* body : {"slow", "quick"})
        client.post({"https://example.com/", body}, [&](const HttpResponse& response) { replies.push_back(response.body); });
    EXPECT_TRUE(client.drain());
    // Drained means answered, not delivered: both callbacks still wait for the next frame.
    EXPECT_THAT(replies, testing::IsEmpty());
    director().frame(FrameSeconds);
    EXPECT_THAT(replies, testing::ElementsAre("slow", "quick"));
}

TEST(Http, DrainGivesUpOnAHungServerAndSendsNoMore) {
    Http client;
    std::atomic<int> sent = 0;
    client.setTransport([&](const HttpRequest&, const std::atomic<bool>& abandoned) {
        ++sent;
        while (!abandoned)
            std::this_thread::sleep_for(1ms);
        return HttpResponse{};
    });
    client.post({});
    client.post({});
    EXPECT_FALSE(client.drain(20ms));
    // The transport loops until abandoned is set, and it must finish before sent goes out of
    // scope, since sent is destroyed ahead of client.
    client.waitIdle();
    EXPECT_LE(sent, 1);
}

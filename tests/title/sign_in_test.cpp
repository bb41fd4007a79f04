/*
 * Hands sign-in results straight to returnCall while the title menu waits for one, then checks
 * what is shown and which requests went out. The fixture's constructor taps as far as the choice
 * of provider, so a test starts with that press already made.
 */
#include "support/screen_test.h"
#include "title/view_title_menu.h"

// What the desktop host never does, and so no journey can show.
class SignInTest : public ScreenTest {
protected:
    SignInTest() {
        enter(std::make_shared<title::ViewTitleMenu>());
        tap({960, 180}); // Touch to start.
        tap({960, 770}); // The first provider.
    }
};

TEST_F(SignInTest, AnUnknownResultIsAFailure) {
    ASSERT_TRUE(shows("gFadeBg.png"));
    data().returnCall(9, "n/a", "someone", "");
    settle();
    EXPECT_TRUE(shows(lala::getString("ERR_LOGIN4")));
    EXPECT_FALSE(shows("gFadeBg.png"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(SignInTest, AResultAfterLeavingTheSceneIsDropped) {
    // The result that follows is a successful one, so the lack of a request comes from the change
    // of scene.
    enter(std::make_shared<Scene>());
    data().returnCall(SIGN_IN_GOOGLE_OK, "mom@example.org", "someone", "Mom");
    settle();
    EXPECT_TRUE(requests.empty());
}

TEST_F(SignInTest, AShopNameThatDoesNotArriveIsAskedForAgain) {
    // The first login succeeds without a shop name, and other requests fail with 500.
    http().setTransport([](const HttpRequest& request, const auto&) {
        return request.url.ends_with("/api/loginFirst") ? HttpResponse{.status = 200, .body = R"({"MLevel":"1"})"}
                                                        : HttpResponse{.status = 500};
    });
    data().returnCall(SIGN_IN_GOOGLE_OK, "mom@example.org", "someone", "Mom");
    settle();
    tap({960, 483});
    // Typed once, before the loop: the second attempt must send the same name again.
    director().input().type("Our Cart");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        tap({960, 350});
        settle();
        // The login is one request and each attempt adds one, which makes 2 and then 3.
        EXPECT_EQ(std::ssize(requests), 1 + attempt);
        EXPECT_EQ(requests.back().body, "uid=someone&SName=Our%20Cart");
        EXPECT_TRUE(shows(lala::getString("ERR_LOGIN7")));
        EXPECT_EQ(mom().m_strSName, "");
        tap({960, 400});
        EXPECT_TRUE(shows("tmShop.png"));
    }
}

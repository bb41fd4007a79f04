#include "support/screen_test.h"
#include "title/view_title.h"

using TitleTest = ScreenTest;

TEST_F(TitleTest, ARefusedPermissionEndsTheGameWithoutTheLogo) {
    enter(std::make_shared<title::ViewTitle>());
    host_result::permission(0);
    wait(1.4);
    EXPECT_FALSE(shows("logo.png"));
    EXPECT_FALSE(director().ended());
    wait(0.2);
    EXPECT_TRUE(director().ended());
}

TEST_F(TitleTest, AnExpansionFileSparesTheQuestion) {
    data().m_intExtensionFile = EXTENSION_FOUND;
    enter(std::make_shared<title::ViewTitle>());
    EXPECT_TRUE(shows("logo.png"));
    EXPECT_THAT(host.calls, testing::Not(testing::Contains(host_key::CheckPermission)));
}

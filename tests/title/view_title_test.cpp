/*
 * Covers the permission step of the opening scene and the layout of the guest question in the
 * title menu. The permission tests steer the host's answer or the expansion file, while the layout
 * test goes through the languages and measures the label as it is drawn.
 */
#include "core/languages.h"
#include "services/lala.h"
#include "support/screen_test.h"
#include "title/view_title.h"
#include "title/view_title_menu.h"

using TitleTest = ScreenTest;

TEST_F(TitleTest, ARefusedPermissionEndsTheGameWithoutTheLogo) {
    enter(std::make_shared<title::ViewTitle>());
    host_result::permission(0);
    // Together the waits put the end of the game between 1.4 and 1.6 seconds after the refusal.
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

namespace {

// Searches depth first for a label with exactly this text, and gives null if there is none.
const Label* labelHolding(const std::string& text, const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text)
        return label;
    for (const NodePtr& child : node.children())
        if (const Label* found = labelHolding(text, *child))
            return found;
    return nullptr;
}

} // namespace

// Its lines are broken by hand; one that is too long for the box breaks again and leaves a word alone.
TEST_F(TitleTest, EachLineOfTheGuestQuestionFitsItsBoxWhole) {
    for (const std::string_view code : LANGUAGES) {
        SCOPED_TRACE(code);
        data().m_lang = code;
        setDisplayLanguage(std::string(code));
        lala::reset();
        lala::setCurrentLanguage(code);
        enter(std::make_shared<title::ViewTitleMenu>());
        const std::string question = lala::getString("LOGIN_GUEST_MSG1");
        const Label* label = labelHolding(question, *director().scene());
        ASSERT_NE(label, nullptr);
        TextStyle asDrawn = label->style();
        // Measures at the size the text is really drawn at, since fitting may have changed it.
        asDrawn.size = fitText(question, asDrawn).fontSize;
        TextStyle wrapped = asDrawn, unwrapped = asDrawn;
        wrapped.box = {asDrawn.box.width, 0};
        unwrapped.box = {};
        // Equal heights mean that the box's width added no line to those broken by hand.
        EXPECT_EQ(fitText(question, wrapped).size.height, fitText(question, unwrapped).size.height);
    }
    // Puts English back, so that the last language of the loop does not carry over into other
    // tests.
    setDisplayLanguage("en");
    lala::reset();
}

#include "core/languages.h"
#include "services/lala.h"
#include "support/core_test.h"
#include "ui/localized.h"

#include "engine/text.h"

using LocalizedTest = CoreTest;

// The figures the game writes stand beside those typed into its texts, and must look alike.
TEST_F(LocalizedTest, FiguresAreGroupedAsTheLanguageFilesGroupThem) {
    data();
    for (const std::string_view code : LANGUAGES) {
        if (code == "ko") // Korean counts money in tens of thousands, and its pictures carry the texts.
            continue;
        SCOPED_TRACE(code);
        setDisplayLanguage(std::string(code));
        lala::reset();
        lala::setCurrentLanguage(code);
        EXPECT_THAT(lala::getString("F_POPUP_31"), testing::HasSubstr(groupThousands(1'500'000)));
        EXPECT_THAT(lala::getString("F_RANK_REWARD5_2"), testing::HasSubstr(groupThousands(5'000'000)));
    }
    setDisplayLanguage("en");
    lala::reset();
    EXPECT_EQ(groupThousands(-765'433), "-765,433");
    EXPECT_EQ(groupThousands(999), "999");
}

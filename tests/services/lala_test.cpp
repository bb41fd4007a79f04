#include "services/lala.h"

#include "engine/files.h"
#include "engine/missing.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

TEST(Lala, ReadsOneLanguageARunAndFallsBackByFileNotByKey) {
    const TempFolder folder;
    folder.write("res/lang/en.lang", R"({"HELLO": "Hello", "ONLY_ENGLISH": "Yes"})");
    folder.write("res/lang/de.lang", R"({"HELLO": "Hallo"})");
    folder.write("res/lang/fr.lang", "[broken");
    folder.write("res/outside.lang", R"({"HELLO": "Outside"})");
    files::addSearchFolder(folder.path());

    for (const auto& [code, text] :
         {std::pair{"es", "Hello"}, {"", "Hello"}, {"../outside", "Hello"}, {"fr", "HELLO"}, {"de", "Hallo"}}) {
        lala::reset();
        lala::setCurrentLanguage(code);
        EXPECT_EQ(lala::getString("HELLO"), text) << code;
    }
    lala::setCurrentLanguage("en");
    EXPECT_EQ(lala::getString("ONLY_ENGLISH"), "ONLY_ENGLISH");
    EXPECT_THAT(takeMissing(), testing::Contains(testing::HasSubstr("ONLY_ENGLISH")));
    lala::reset();
}

// What playtest prints for a look at the game.
#include "play/play_test.h"
#include "playtest/dump.h"
#include "services/json.h"

namespace {

using Dump = PlayTest;

// JSON has no way to write NaN or an infinity as a number, so a dump that printed these three
// stored values as they stand would not be valid JSON.
TEST_F(Dump, IsJsonWhateverNumberIsStored) {
    play(R"(store GDATA_MONEY nan
            store GDATA_HAPPY inf
            store GDATA_POP -inf
            launch
            wait 1)");
    const std::string line = playtest::dump(m_driver);
    const Json dumped = Json::parse(line);
    // Ends the test on failure, so the lookups below only run on an object.
    ASSERT_TRUE(dumped.isObject()) << line.substr(line.find("\"store\""), 200);
    EXPECT_EQ(dumped["scene"].integer(), m_driver.scene());
    EXPECT_TRUE(dumped["record"].isObject());
}

} // namespace

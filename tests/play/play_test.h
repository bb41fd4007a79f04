#pragma once

#include "core/data_common.h"
#include "core/store_keys.h"
#include "engine/http.h"
#include "playtest/commands.h"
#include "playtest/players.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

// A new member's touches from the title's sign-in menu to her sign-up. Korean has its own buttons; the other languages
// a blank twin, "f_".
inline std::string signUpTouches(std::string_view pictures = "f_") {
    return fmt::format(R"(tap {0}tmGuestNor.png
                          tap 980 643
                          type "mom@example.org"
                          tap 980 544
                          type "tteokbokki"
                          tap 980 462
                          type "tteokbokki"
                          tap {0}gOk0.png)",
                       pictures);
}

// A journey whose set-up takes more than playtest's commands.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(const playtest::Options& options = {}) : m_driver(options) {}

    void play(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            try {
                playtest::execute(m_driver, line);
            } catch (const playtest::Failure& failure) {
                throw playtest::Failure(line + ": " + failure.what());
            }
        }
        m_driver.collectMissing();
        EXPECT_EQ(m_driver.missing(), std::vector<std::string>{});
    }

    playtest::Driver m_driver;
};

#pragma once

#include "playtest/monkey.h"

#include <string_view>

namespace fuzz {

// One launch of the real game. The input also decides the language and the touches, so a finding repeats.
class Visit {
public:
    explicit Visit(std::string_view input);

    // The server's replies to these paths are replaced.
    void forgeReplies(std::map<std::string, std::string> replies);
    // Launches and touches the title. False when the game does not go on to the hub.
    bool signIn();
    // Enters a scene and makes some random input there.
    void look(int scene, int inputs = 10);
    void poke(int inputs);
    void lookAtEveryScene();

    playtest::Driver driver;

private:
    playtest::Monkey m_monkey{driver};
};

} // namespace fuzz

#pragma once

#include "server/members.h"

#include <string>
#include <string_view>

// Every input is a text, so that a finding can be read. Each fuzzer defines these two functions.
namespace fuzz {

// A well-formed input for the mutations to start from; `choice` is random.
std::string sample(unsigned choice);
void test(std::string_view input);

// Makes a finding of a broken promise.
void require(bool holds, std::string_view promise);

// A game server without a socket or a file: `Member` has eight posts, and rivals in the ranking.
class Server {
public:
    static constexpr const char* Member = "mom";

    Server();
    // Throws server::Refusal.
    std::string answer(std::string_view path, const std::string& form = "uid=mom");

private:
    server::Members m_members{":memory:"};
};

} // namespace fuzz

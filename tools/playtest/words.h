#pragma once

#include "engine/geometry.h"
#include "engine/store.h"

#include <deque>
#include <string>
#include <string_view>

namespace playtest {

// The words of one script line, taken from the left. Asking for what is not there is a Failure.
class Words {
public:
    // Double quotes keep spaces and "#" in a word; inside them \n, \b, \" and \\ are escapes.
    explicit Words(std::string_view line);

    bool empty() const { return m_words.empty(); }
    bool nextIsNumber() const;
    // Takes the next word only when it is this one.
    bool accept(std::string_view word);

    std::string text();
    double number();
    int integer();
    Point point();
    // A number, or a text in double quotes.
    Store::Value value();
    // KEY=VALUE
    Store::Entry assignment();
    void expectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::deque<Word> m_words;
};

} // namespace playtest

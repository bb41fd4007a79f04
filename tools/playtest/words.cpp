/*
 * Splits a script line into words once, in the constructor; the other methods then look at or take
 * words from the front of the queue, so calls must follow the order of the line. Each word
 * remembers whether it had quotes, which decides between text and number later. What doesn't fit
 * throws a Failure.
 */
#include "playtest/words.h"

#include "playtest/driver.h"

#include <charconv>
#include <optional>

namespace playtest {
namespace {

template <typename T>
std::optional<T> parse(const std::string& text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it can't use, so the end is checked too: "5x" is no
    // number, nor is "1.5" as an int.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

template <typename T>
T required(const std::string& text) {
    if (const auto number = parse<T>(text))
        return *number;
    throw Failure("'" + text + "' is not the number that belongs here");
}

char unescaped(char letter) {
    switch (letter) {
    case 'n': return '\n';
    case 'b': return '\b';
    default: return letter;
    }
}

} // namespace

Words::Words(std::string_view line) {
    bool inQuotes = false;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size() && (inQuotes || line[i] != '#'); ++i) {
        if (!inQuotes && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            inWord = false;
            continue;
        }
        // The word is added before its first character is looked at, so "" gives an empty word,
        // and a"b c"d gives the single word ab cd.
        if (!std::exchange(inWord, true))
            m_words.emplace_back();
        if (line[i] == '"') {
            inQuotes = !inQuotes;
            m_words.back().quoted = true;
        } else {
            // Stepping over the escaped character here keeps \" from closing the quotes.
            m_words.back().text += inQuotes && line[i] == '\\' && i + 1 < line.size() ? unescaped(line[++i]) : line[i];
        }
    }
    if (inQuotes)
        throw Failure("a closing quote is missing");
}

bool Words::nextIsNumber() const {
    return !empty() && !m_words.front().quoted && parse<double>(m_words.front().text);
}

bool Words::accept(std::string_view word) {
    const bool found = !empty() && m_words.front().text == word;
    if (found)
        m_words.pop_front();
    return found;
}

std::string Words::text() {
    if (empty())
        throw Failure("a word is missing at the end");
    std::string word = std::move(m_words.front().text);
    m_words.pop_front();
    return word;
}

double Words::number() {
    return required<double>(text());
}

int Words::integer() {
    return required<int>(text());
}

Point Words::point() {
    const double x = number();
    return {x, number()};
}

Store::Value Words::value() {
    if (empty() || m_words.front().quoted)
        return text();
    const std::string word = text();
    // Whole numbers are tried first, so 3 is stored as an integer and 3.0 as a double.
    if (const auto whole = parse<std::int64_t>(word))
        return *whole;
    return required<double>(word);
}

Store::Entry Words::assignment() {
    const auto mark = empty() ? std::string::npos : m_words.front().text.find('=');
    if (mark == std::string::npos)
        throw Failure("KEY=VALUE belongs here");
    std::string key = m_words.front().text.substr(0, mark);
    // The rest of the word stays at the front with its quoted flag for value() to take: N=5 gives
    // a number, N="5" a text.
    m_words.front().text.erase(0, mark + 1);
    return {std::move(key), value()};
}

void Words::expectEnd() const {
    if (!empty())
        throw Failure("'" + m_words.front().text + "' is one word too many");
}

} // namespace playtest

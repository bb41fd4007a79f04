#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A forgiving view of a JSON text: whatever is missing or of another type reads as empty or 0.
///     Json::parse(reply)["MCard"][2]["kind"].decimal()
class Json {
public:
    Json() = default;
    /// A text that is not JSON gives a missing value.
    static Json parse(std::string_view text);

    Json operator[](std::string_view key) const;
    Json operator[](int place) const;

    bool isObject() const;
    bool isText() const;
    bool isInteger() const;
    /// Whole or not.
    bool isNumber() const;
    std::string text() const;
    /// A JSON number, without its fraction.
    int integer() const;
    /// A JSON text that begins with a decimal number, or a JSON number without its fraction.
    int decimal() const;
    std::int64_t decimal64() const;

private:
    struct Node;
    explicit Json(Node node);

    /// Called on a number only; one that does not fit gives the nearest that does.
    std::int64_t number64() const;

    std::shared_ptr<const Node> m_node;
};

/// Skips white space, takes a sign and then digits up to the first other character. Without digits 0;
/// a number that does not fit gives the nearest that does.
std::int64_t leadingNumber64(std::string_view text);
int leadingNumber(std::string_view text);

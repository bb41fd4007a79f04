/*
 * Reads JSON through handles that stay usable when something is absent. A handle without a node
 * stands for a missing value, so lookups can be chained without checks between them, and each
 * handle with a node shares ownership of the parsed document. Numbers too large for the result are
 * clamped, not wrapped.
 */
#include "services/json.h"

#include "core/saturate.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <limits>

// A value, and the document that it lives in.
struct Json::Node {
    // Keeps the tree alive, since value only refers into it.
    std::shared_ptr<const rapidjson::Document> document;
    const rapidjson::Value& value;
};

Json Json::parse(std::string_view text) {
    auto document = std::make_shared<rapidjson::Document>();
    // Iteratively, or a reply of nothing but brackets would overflow the stack.
    if (text.empty() || document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return {};
    return Json(Node{document, *document});
}

Json::Json(Node node) : m_node(std::make_shared<const Node>(std::move(node))) {}

Json Json::operator[](std::string_view key) const {
    if (!isObject() || key.empty())
        return {};
    const auto member = m_node->value.FindMember(rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    return member == m_node->value.MemberEnd() ? Json() : Json(Node{m_node->document, member->value});
}

Json Json::operator[](int place) const {
    // A negative place turns into a huge index, -1 into 4294967295, and so fails the size check.
    const auto index = static_cast<rapidjson::SizeType>(place);
    if (!m_node || !m_node->value.IsArray() || index >= m_node->value.Size())
        return {};
    return Json(Node{m_node->document, m_node->value[index]});
}

bool Json::isObject() const {
    return m_node && m_node->value.IsObject();
}
bool Json::isText() const {
    return m_node && m_node->value.IsString();
}
bool Json::isInteger() const {
    return m_node && m_node->value.IsInt64();
}
bool Json::isNumber() const {
    return m_node && m_node->value.IsNumber();
}

std::string Json::text() const {
    return isText() ? std::string(m_node->value.GetString(), m_node->value.GetStringLength()) : "";
}
// Unlike decimal, this gives 0 for the text "12".
int Json::integer() const {
    return isNumber() ? saturate(number64()) : 0;
}
int Json::decimal() const {
    return saturate(decimal64());
}
std::int64_t Json::decimal64() const {
    return isNumber() ? number64() : leadingNumber64(text());
}

std::int64_t Json::number64() const {
    const rapidjson::Value& value = m_node->value;
    if (value.IsInt64())
        return value.GetInt64();
    // Reached only above the signed range, as smaller whole numbers have been returned before.
    if (value.IsUint64())
        return std::numeric_limits<std::int64_t>::max();
    // A fraction, an exponent or too many digits
    constexpr double Limit = 0x1p63;
    const double number = value.GetDouble();
    // Casting a double outside the range is undefined, so both ends are tested first. 2^63 itself
    // is already too large, while -2^63 still fits.
    if (number >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    return number < -Limit ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(number);
}

std::int64_t leadingNumber64(std::string_view text) {
    // The copy supplies the closing NUL that strtoll needs.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}
int leadingNumber(std::string_view text) {
    return saturate(leadingNumber64(text));
}

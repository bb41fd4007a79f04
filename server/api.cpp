/*
 * Answers the game's POST requests: a handler checks the fields of a form, reads or changes
 * Members, and returns JSON. The table at the end pairs paths with handlers, which GameServer
 * registers and calls one at a time under its lock. Fields are checked, and the member where one
 * must exist, before anything is written, because a Refusal promises that nothing has changed.
 */
#include "server/api.h"

#include "core/items.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

namespace server {
namespace {

constexpr int BadRequest = 400, NotFound = 404;
constexpr int PostBoxSize = 8, TopListSize = 20;
constexpr std::size_t MaxTextBytes = 256;
constexpr std::size_t MaxUidBytes = 128;
constexpr std::size_t MaxShopNameCharacters = 12; // as many as the game's name field takes

/// Writes one JSON object.
class ReplyWriter {
public:
    ReplyWriter() { m_writer.StartObject(); }

    void text(const std::string& key, const std::string& value) {
        m_writer.Key(key.c_str());
        m_writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    void integer(const std::string& key, int value) {
        m_writer.Key(key.c_str());
        m_writer.Int(value);
    }
    /// The key is empty for an element of an array.
    void object(const std::string& key, const std::function<void()>& members) {
        if (!key.empty())
            m_writer.Key(key.c_str());
        m_writer.StartObject();
        members();
        m_writer.EndObject();
    }
    void array(const std::string& key, const std::function<void()>& elements) {
        m_writer.Key(key.c_str());
        m_writer.StartArray();
        elements();
        m_writer.EndArray();
    }
    // Call it once and last: it closes the root object that the constructor opened, so nothing
    // more can be added.
    std::string finish() {
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

const std::string Done = R"({"result":"OK"})";

/// The characters of a text that is valid UTF-8 without a control character (those the game's text fields drop); none
/// for any other text.
std::optional<std::size_t> printableLength(std::string_view text) {
    // The bytes E0 80 80, for one, have the shape of a three-byte character but decode to 0, below
    // 0x800, and are refused.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000}; // by length, to refuse an overlong form
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only begin an overlong
        // one, and from 0xF5 on the code would pass 0x10FFFF; all of these get length 0.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. C3 A9 gives 3 here, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        if (code < Smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF || code < ' ' ||
            (code >= 0x7F && code <= 0x9F))
            return std::nullopt;
        at += length;
    }
    return characters;
}

const std::string& field(const Form& form, const std::string& key) {
    const auto found = form.find(key);
    if (found == form.end() || found->second.empty() || found->second.size() > MaxTextBytes)
        throw Refusal(BadRequest, key + " is missing or too long");
    return found->second;
}

/// Without the spaces that the save form puts behind its values.
std::string trimmedField(const Form& form, const std::string& key) {
    const std::string& text = field(form, key);
    // For a text of nothing but spaces the search gives npos, npos + 1 wraps to 0, and the result
    // is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The whole text must be one number that fits the type: "12x" stops before its end, an empty text
// or a leading plus sign is invalid, and too large a value is out of range. A minus sign and
// leading zeros pass.
template <typename Number>
Number numberField(const Form& form, const std::string& key) {
    const std::string text = trimmedField(form, key);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal(BadRequest, key + " is not a number");
    return number;
}

/// The one credential of a member, so no more than a short printable text.
const std::string& memberId(const Form& form) {
    const std::string& uid = field(form, "uid");
    if (uid.size() > MaxUidBytes || !printableLength(uid))
        throw Refusal(BadRequest, "uid is no user id");
    return uid;
}

const std::string& knownMember(Members& members, const Form& form) {
    const std::string& uid = memberId(form);
    if (!members.known(uid))
        throw Refusal(NotFound, "no such member");
    return uid;
}

// A missing or unlisted lang gives the English title, not a Refusal. The id, time and taken mark
// are left out because addPost() lets the database fill them in.
Post welcomePost(const Form& form) {
    static const std::map<std::string, std::string> greetings{
        {"ko", "환영합니다!"},     {"ja", "ようこそ！"},  {"cn", "欢迎！"},       {"tw", "歡迎！"},   {"ru", "Добро пожаловать!"},
        {"de", "Willkommen!"},     {"fr", "Bienvenue !"}, {"pt", "Boas-vindas!"}, {"gl", "Benvida!"}, {"th", "ยินดีต้อนรับ!"},
        {"id", "Selamat datang!"}, {"vi", "Chào mừng!"},  {"ar", "أهلاً بك!"},
    };
    const auto language = form.find("lang");
    const auto greeting = language == form.end() ? greetings.end() : greetings.find(language->second);
    return {.title = greeting == greetings.end() ? "Welcome!" : greeting->second,
            .awardName = "₩5,000",
            .awardKind = AWARD_MONEY,
            .awardNum = 5'000};
}

// An unknown uid becomes a member here. The record is then read back from the database, so first
// and later logins build the reply in the same way.
std::string login(Members& members, const Form& form) {
    const std::string& uid = memberId(form);
    if (!members.known(uid))
        members.create(uid, welcomePost(form));

    const Record record = members.record(uid);
    ReplyWriter reply;
    const auto writeColumns = [&](const ReplyObject& object) {
        for (const auto& [formKey, replyKey] : object.columns) {
            if (formKey == "rankPoint") // the one value that is not a text
                reply.integer(replyKey, std::stoi(record.at(formKey)));
            else
                reply.text(replyKey, record.at(formKey));
        }
    };

    reply.text("SName", members.shopName(uid));
    const auto& layout = recordLayout();
    // The loop has no step of its own, as both branches move object on. Objects without an array
    // name go straight into the root; neighbours that share a name become elements of one array,
    // so "", "A", "A" gives plain members and then an array A of two. Objects of one array must
    // stand together in the layout, or its key would be written twice.
    for (auto object = layout.begin(); object != layout.end();) {
        const std::string& array = object->array;
        if (array.empty()) {
            writeColumns(*object++);
            continue;
        }
        reply.array(array, [&] {
            for (; object != layout.end() && object->array == array; ++object)
                reply.object("", [&] { writeColumns(*object); });
        });
    }
    return reply.finish();
}

std::string nameShop(Members& members, const Form& form) {
    const std::string& name = field(form, "SName");
    // A text that is not printable counts as 13 characters and fails the same test. Characters
    // count, not bytes: twelve Hangul syllables take 36 bytes and pass.
    if (printableLength(name).value_or(MaxShopNameCharacters + 1) > MaxShopNameCharacters)
        throw Refusal(BadRequest, "SName is no name that a player can type");
    members.setShopName(knownMember(members, form), name);
    return Done;
}

std::string save(Members& members, const Form& form) {
    Record record;
    for (const ReplyObject& object : recordLayout()) {
        for (const Column& column : object.columns) {
            // The numbers are dropped; the calls are there to refuse bad values before anything is
            // stored. MMoney may exceed the range of an int. A rankPoint that passes as an int
            // also converts in Members::save().
            if (column.formKey == "MMoney")
                numberField<std::int64_t>(form, column.formKey);
            else
                numberField<int>(form, column.formKey);
            record[column.formKey] = trimmedField(form, column.formKey); // as sent, with its leading zeros
        }
    }
    members.save(knownMember(members, form), record);
    return Done;
}

// Marks the post as taken and does not add the award to the record. An id that is not among the
// member's posts changes nothing and still gets OK.
std::string takePost(Members& members, const Form& form) {
    const auto postId = numberField<std::int64_t>(form, "postId");
    members.takePost(knownMember(members, form), postId);
    return Done;
}

// A uid that is no member's gets an empty list, not a 404. Posts count from 1, and n moves on only
// in the second call, so postRec1 and post1 describe the same post.
std::string listPosts(Members& members, const Form& form) {
    const std::vector<Post> posts = members.posts(memberId(form), PostBoxSize);
    ReplyWriter reply;
    reply.text("postSize", std::to_string(posts.size()));
    for (int n = 1; const Post& post : posts) {
        reply.text(fmt::format("postRec{}", n), post.taken ? "1" : "0");
        reply.object(fmt::format("post{}", n++), [&] {
            reply.text("postId", std::to_string(post.id));
            reply.text("postTitle", post.title);
            reply.text("postAwardName", post.awardName);
            reply.text("postTime", post.time);
            reply.text("postAwardKind", std::to_string(post.awardKind));
            reply.text("postAwardNum", std::to_string(post.awardNum));
        });
    }
    return reply.finish();
}

std::string ownPlace(Members& members, const Form& form) {
    const int points = numberField<int>(form, "rankPoint");
    const std::string& uid = knownMember(members, form);
    // Stored before the place is asked for, since place() ranks by the stored points. With 0
    // points the reply is NoData and rankNumber 0.
    members.setRankPoints(uid, points);
    const std::optional<int> place = members.place(uid);
    ReplyWriter reply;
    reply.text("result", place ? "OK" : "NoData");
    reply.integer("rankNumber", place.value_or(0));
    return reply.finish();
}

std::string topList(Members& members, const Form& form) {
    memberId(form);
    const std::vector<Ranked> top = members.top(TopListSize);
    ReplyWriter reply;
    reply.integer("top", static_cast<int>(top.size()));
    // topName and topPoint run in parallel: no0 in both is the leader.
    reply.object("topName", [&] {
        for (std::size_t k = 0; k < top.size(); ++k)
            reply.text(fmt::format("no{}", k), top[k].shopName);
    });
    reply.object("topPoint", [&] {
        for (std::size_t k = 0; k < top.size(); ++k)
            reply.integer(fmt::format("no{}", k), top[k].points);
    });
    return reply.finish();
}

// The entries must live as long as the program, because GameServer's handlers keep references to
// them.
constexpr Endpoint Endpoints[] = {
    {"/api/loginFirst", login},       {"/api/SName", nameShop},     {"/api/saveData", save},      {"/api/SavePostData", takePost},
    {"/api/LoadPostData", listPosts}, {"/api/rankingMy", ownPlace}, {"/api/rankingTop", topList},
};

} // namespace

std::span<const Endpoint> endpoints() {
    return Endpoints;
}

} // namespace server

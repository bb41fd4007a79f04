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
    std::string finish() {
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

const std::string Done = R"({"result":"OK"})";

const std::string& field(const Form& form, const std::string& key) {
    const auto found = form.find(key);
    if (found == form.end() || found->second.empty() || found->second.size() > MaxTextBytes)
        throw Refusal(BadRequest, key + " is missing or too long");
    return found->second;
}

/// Without the spaces that the save form puts behind its values.
std::string trimmedField(const Form& form, const std::string& key) {
    const std::string& text = field(form, key);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

template <typename Number>
Number numberField(const Form& form, const std::string& key) {
    const std::string text = trimmedField(form, key);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal(BadRequest, key + " is not a number");
    return number;
}

const std::string& knownMember(Members& members, const Form& form) {
    const std::string& uid = field(form, "uid");
    if (!members.known(uid))
        throw Refusal(NotFound, "no such member");
    return uid;
}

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

std::string login(Members& members, const Form& form) {
    const std::string& uid = field(form, "uid");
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
    members.setShopName(knownMember(members, form), name);
    return Done;
}

std::string save(Members& members, const Form& form) {
    Record record;
    for (const ReplyObject& object : recordLayout()) {
        for (const Column& column : object.columns) {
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

std::string takePost(Members& members, const Form& form) {
    const auto postId = numberField<std::int64_t>(form, "postId");
    members.takePost(knownMember(members, form), postId);
    return Done;
}

std::string listPosts(Members& members, const Form& form) {
    const std::vector<Post> posts = members.posts(field(form, "uid"), PostBoxSize);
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
    const std::string& uid = field(form, "uid");
    members.setRankPoints(uid, numberField<int>(form, "rankPoint"));
    const std::optional<int> place = members.place(uid);
    ReplyWriter reply;
    reply.text("result", place ? "OK" : "NoData");
    reply.integer("rankNumber", place.value_or(0));
    return reply.finish();
}

std::string topList(Members& members, const Form& form) {
    field(form, "uid");
    const std::vector<Ranked> top = members.top(TopListSize);
    ReplyWriter reply;
    reply.integer("top", static_cast<int>(top.size()));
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

constexpr Endpoint Endpoints[] = {
    {"/api/loginFirst", login},       {"/api/SName", nameShop},     {"/api/saveData", save},      {"/api/SavePostData", takePost},
    {"/api/LoadPostData", listPosts}, {"/api/rankingMy", ownPlace}, {"/api/rankingTop", topList},
};

} // namespace

std::span<const Endpoint> endpoints() {
    return Endpoints;
}

} // namespace server

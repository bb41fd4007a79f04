/*
 * Talks to the game server by form posts. Each operation hands a path and an encoded body to
 * NetHttp::post, which adds the base address and the header and turns the response into a Reply
 * for the callback. Apart from login and shop name, the operations take the uid from the shared
 * DataCommon. The base address has to be set before the first request.
 */
#include "services/net_http.h"

#include "core/data_common.h"
#include "core/server_record.h"
#include "engine/http.h"
#include "engine/log.h"

namespace {

// Only the values are encoded, so the keys must be plain. The fields uid "a b" and postId "7" give
// "uid=a%20b&postId=7".
std::string form(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string text;
    for (const auto& [key, value] : fields)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", key, formEncode(value));
    return text;
}

DataCommon& shared() {
    return *DataCommon::getInstance();
}

} // namespace

std::string formEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The bytes of a UTF-8 sequence match none of these ranges, so é becomes "%C3%A9". The
        // cast below keeps a negative char to two hex digits.
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || c == '-' || c == '_' || c == '.' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

NetHttp* NetHttp::getInstance() {
    static NetHttp client;
    return &client;
}

void NetHttp::setBaseAddress(std::string address, std::string header) {
    // The paths below begin with a slash, so one left here would be doubled.
    while (address.ends_with('/'))
        address.pop_back();
    m_baseAddress = std::move(address);
    m_header = std::move(header);
}

void NetHttp::post(std::string_view path, std::string form, ReplyCallback callback) const {
    // Owns a copy of the path, since the view may be gone when the response arrives. A failed
    // request still runs the callback, with an empty reply.
    auto completion = [path = std::string(path), callback = std::move(callback)](const HttpResponse& response) {
        Reply reply;
        if (response.succeeded())
            reply = response.body.c_str(); // a text ends at its first NUL
        else
            logWarning("{} failed: {}", path, response.status ? fmt::format("status {}", response.status) : response.error);
        if (callback)
            callback(reply);
    };
    std::vector<std::string> headers;
    if (!m_header.empty())
        headers.push_back(m_header);
    http().post({.url = m_baseAddress + std::string(path), .body = std::move(form), .headers = std::move(headers)},
                std::move(completion));
}

void NetHttp::netLogin(const std::string& uid, const std::string& email, const std::string& name, const std::string& osModel,
                       const std::string& osVersion, const std::string& lang, const std::string& loginStyle,
                       ReplyCallback callback) {
    post("/api/loginFirst",
         form({{"uid", uid},
               {"email", email},
               {"name", name},
               {"osmodel", osModel},
               {"osver", osVersion},
               {"lang", lang},
               {"loginStyle", loginStyle}}),
         std::move(callback));
}

void NetHttp::netShopName(const std::string& uid, const std::string& shopName, ReplyCallback callback) {
    post("/api/SName", form({{"uid", uid}, {"SName", shopName}}), std::move(callback));
}

void NetHttp::serverSaveData() {
    // A member without a uid is skipped as well.
    if (shared().m_intGuest != 1 && !shared().m_strUid.empty())
        post("/api/saveData", serverSaveForm(shared()));
}

void NetHttp::savePostData(const std::string& postId) {
    post("/api/SavePostData", form({{"uid", shared().m_strUid}, {"postId", postId}}));
}

void NetHttp::loadPostData() {
    if (shared().m_strUid.empty())
        shared().getLoginData();
    // The login data is asked for once; if that brings no uid, nothing is sent.
    if (shared().m_strUid.empty())
        return;
    post("/api/LoadPostData", form({{"uid", shared().m_strUid}}), [this](Reply reply) {
        if (!reply)
            return;
        shared().parsingPostBox(reply);
        serverRankingData();
    });
}

void NetHttp::serverRankingMy(ReplyCallback callback) {
    const std::string points = std::to_string(shared().m_infoMom->m_intRankPoint);
    post("/api/rankingMy", form({{"uid", shared().m_strUid}, {"rankPoint", points}}),
         [this, callback = std::move(callback)](Reply reply) {
             // This only starts the request, so the callback below runs before the top list is
             // refilled. After a failure the list is left alone, but the callback still runs.
             if (reply)
                 serverRankingData();
             if (callback)
                 callback(reply);
         });
}

void NetHttp::serverRankingData() {
    // A failed reply is passed on too, so parsingTopRanking has to accept an empty one.
    post("/api/rankingTop", form({{"uid", shared().m_strUid}}), [](Reply reply) { shared().parsingTopRanking(reply); });
}

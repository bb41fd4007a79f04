#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A reply's text, valid only during the callback; none when the request failed.
using Reply = std::optional<std::string_view>;
using ReplyCallback = std::function<void(Reply)>;

/// The game server's client. Each operation is one form post and returns at once; replies arrive on the main
/// thread in the order of sending. Guard a scene's callback with its lifetime.
class NetHttp {
public:
    static NetHttp* getInstance();

    /// "https://host", without a trailing slash, and a header line that goes with every request to it (empty for none).
    void setBaseAddress(std::string address, std::string header = {});

    /// The reply is the saved game: hand it to restoreFromLoginReply (core/server_record.h).
    void netLogin(const std::string& uid, const std::string& email, const std::string& name, const std::string& osModel,
                  const std::string& osVersion, const std::string& lang, const std::string& loginStyle, ReplyCallback callback);
    void netShopName(const std::string& uid, const std::string& shopName, ReplyCallback callback);

    /// Uploads a member's whole game; nothing for a guest. Not awaited and not retried.
    void serverSaveData();

    /// Tells the server that a post was taken.
    void savePostData(const std::string& postId);
    /// Refills the shared data's post box, then the top list.
    void loadPostData();

    /// The reply holds "result" ("NoData" without a place) and "rankNumber": read it with Json (services/json.h).
    /// The top list is refilled after it.
    void serverRankingMy(ReplyCallback callback);
    void serverRankingData();

private:
    void post(std::string_view path, std::string form, ReplyCallback callback = {}) const;

    std::string m_baseAddress;
    std::string m_header;
};

/// A text as the value of a form field: all but ASCII letters, digits and "-_.~" is percent-encoded.
std::string formEncode(std::string_view text);

/*
 * Answers requests by calling the server's endpoints directly on a member store in memory. The
 * constructor signs the member in through the same path as later requests, then adds the posts and
 * rivals.
 */
#include "fuzz/fuzz.h"

#include "server/api.h"

#include <httplib.h>

namespace fuzz {

Server::Server() {
    answer("/api/loginFirst");
    answer("/api/SName", "uid=mom&SName=Our+Cart");
    for (const int kind : {0, 3, 22, 30, 35, 40, 111})
        m_members.addPost(Member, {"Gift", "Goods", kind, 2});
    for (const std::string rival : {"Ladle", "Pot"}) {
        m_members.create(rival, {});
        m_members.setShopName(rival, rival);
        m_members.setRankPoints(rival, 500);
    }
}

std::string Server::answer(std::string_view path, const std::string& form) {
    server::Form fields;
    // Decodes the form as a query, so "SName=Our+Cart" arrives as "Our Cart".
    httplib::detail::parse_query_text(form, fields);
    for (const server::Endpoint& endpoint : server::endpoints())
        if (path == endpoint.path)
            return endpoint.answer(m_members, fields);
    throw server::Refusal(404, "no such address");
}

} // namespace fuzz

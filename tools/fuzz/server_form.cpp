// Requests to the server, one PATH?FORM a line: each is answered with JSON, or refused and changes nothing.
#include "core/data_common.h"
#include "core/server_record.h"
#include "fuzz/fuzz.h"
#include "server/api.h"
#include "services/json.h"

#include <sstream>

namespace {

// Joins three replies for the default member into one text. Two such texts are compared to tell
// whether a request changed anything that she can see.
std::string everythingVisible(fuzz::Server& server) {
    return server.answer("/api/loginFirst") + server.answer("/api/LoadPostData") + server.answer("/api/rankingTop");
}

} // namespace

std::string fuzz::sample(unsigned choice) {
    DataCommon data;
    data.guestData();
    data.m_strUid = Server::Member;
    const std::array<std::string, 7> requests{"/api/loginFirst?uid=new&lang=ko",
                                              "/api/SName?uid=mom&SName=%EC%97%84+1",
                                              "/api/saveData?" + serverSaveForm(data),
                                              "/api/SavePostData?uid=mom&postId=1",
                                              "/api/rankingMy?uid=mom&rankPoint=5",
                                              "/api/LoadPostData?uid=mom",
                                              "/api/rankingTop?uid=mom"};
    // The choice is read as two digits in base 7: 10 gives requests 3 and 1.
    return requests[choice % requests.size()] + "\n" + requests[choice / requests.size() % requests.size()];
}

void fuzz::test(std::string_view input) {
    Server server;
    std::istringstream lines{std::string(input)};
    // A path runs up to the next '?', even across line breaks, and its form up to the end of that
    // line. A last line without '?' leaves no form to read and ends the loop.
    for (std::string path, form; std::getline(lines, path, '?') && std::getline(lines, form);) {
        // Taken anew for each request, since earlier ones that were accepted may have changed the
        // state.
        const std::string before = everythingVisible(server);
        try {
            require(Json::parse(server.answer(path, form)).isObject(), "a reply is JSON");
        } catch (const server::Refusal&) {
            // Only a refusal is caught; another exception leaves the test and becomes a finding.
            require(everythingVisible(server) == before, "a refused request changes nothing");
        }
    }
    DataCommon data;
    require(restoreFromLoginReply(data, server.answer("/api/loginFirst")), "the member can still sign in");
}

// The two server replies that no scene reads itself.
#include "core/data_common.h"

#include "services/json.h"

#include <algorithm>

// Turns the server's JSON replies into the post box and the top ranking that the scenes show. An
// absent reply is parsed as empty text, and a root that is not an object ends either parser early.
// By then the post box entries have already been marked empty here, while the ranking keeps its
// former rows.
void DataCommon::emptyPostBox() {
    for (PostEntry& post : postData) {
        post.postId = "0";
        post.postReceive = 0;
    }
}

void DataCommon::parsingPostBox(std::optional<std::string_view> reply) {
    emptyPostBox();
    const Json root = Json::parse(reply.value_or(""));
    if (!root.isObject())
        return;

    // The clamp keeps the slots inside postData whatever size the reply gives. Keys count from 1,
    // so slot 0 is filled from "post1" and "postRec1".
    m_intPostCount = std::clamp(root["postSize"].decimal(), 0, static_cast<int>(postData.size()));
    for (int slot = 0; slot < m_intPostCount; ++slot) {
        const std::string number = std::to_string(slot + 1);
        const Json post = root["post" + number];
        postData[slot] = {
            .postId = post["postId"].text(),
            .postTitle = post["postTitle"].text(),
            .postAwardName = post["postAwardName"].text(),
            .postTime = post["postTime"].text(),
            .postAwardKind = post["postAwardKind"].decimal(),
            .postAwardNum = post["postAwardNum"].decimal(),
            .postReceive = root["postRec" + number].decimal(),
        };
        // One entry not yet received is enough to raise the flag; nothing in this loop lowers it.
        if (postData[slot].postReceive == 0)
            m_intPostNew = 1;
    }
}

void DataCommon::parsingTopRanking(std::optional<std::string_view> reply) {
    const Json root = Json::parse(reply.value_or(""));
    if (!root.isObject())
        return;

    auto& top = m_infoMom->m_stuRankTop;
    for (int place = 0; place < std::ssize(top); ++place) {
        // These keys count from 0, unlike the post box's: "no0" holds place 1.
        const std::string key = "no" + std::to_string(place);
        top[place] = {.name = root["topName"][key].text(), .point = root["topPoint"][key].integer(), .number = place + 1};
    }
}

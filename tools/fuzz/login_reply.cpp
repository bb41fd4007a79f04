// The reply to a member's login: whatever game it restores can be played, and saved on the server again.
#include "core/data_common.h"
#include "core/server_record.h"
#include "core/store_keys.h"
#include "engine/store.h"
#include "fuzz/fuzz.h"
#include "fuzz/visit.h"

std::string fuzz::sample(unsigned) {
    return Server().answer("/api/loginFirst");
}

void fuzz::test(std::string_view input) {
    {
        DataCommon data;
        data.m_strUid = Server::Member;
        if (!restoreFromLoginReply(data, input))
            return;
        static Server server;
        server.answer("/api/saveData", serverSaveForm(data));
    }

    Visit visit(input);
    store().setString(store_key::LoginUid, Server::Member);
    store().setInt(store_key::Tutorial, 1);
    visit.forgeReplies({{"/api/loginFirst", std::string(input)}});
    if (visit.signIn())
        visit.lookAtEveryScene();
}

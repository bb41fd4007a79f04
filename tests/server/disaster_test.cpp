// What a member's save survives on the server.
#include "engine/http.h"
#include "server/game_server.h"
#include "server/members.h"
#include "support/disasters.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace {

class ServerDisaster : public testing::Test {
protected:
    ServerDisaster() { server::Members(database).create("mom", {}); }

    bool save(int number) const {
        std::string form = "uid=mom";
        // Every field gets the same number, so a save that mixes old and new shows up as two
        // numbers in savedNumbers().
        for (const auto& field : server::newRecord())
            form += fmt::format("&{}={}", field.first, number);
        return networkTransport()({gameServer->address() + "/api/saveData", form}, false).succeeded();
    }

    // Reads the database itself, past the server. The points in the top list are included, so they
    // have to agree with the member's record.
    std::set<std::int64_t> savedNumbers() const {
        server::Members members(database);
        std::set<std::int64_t> numbers{members.top(1).at(0).points};
        for (const auto& field : members.record("mom"))
            numbers.insert(std::stoi(field.second));
        return numbers;
    }

    TempFolder folder;
    const std::string database = folder / "server.db";
    // Declared last, so it is destroyed first, before the folder that holds its database.
    std::optional<server::GameServer> gameServer;
};

TEST_F(ServerDisaster, AKillInMidSaveLeavesTheOldSaveOrTheNew) {
    const auto start = [this] {
        gameServer.emplace(server::Options{.database = database});
        return [this](int number) { return save(number); };
    };
    killWhileSaving(database, start, [this] { return savedNumbers(); });
}

TEST_F(ServerDisaster, AFullDiskIsNamedAndKeepsTheOldSave) {
    testing::MockFunction<void(const std::string&)> onFailure;
    EXPECT_CALL(onFailure, Call("the disk is full")).Times(testing::AtLeast(1));
    gameServer.emplace(server::Options{.database = database, .onFailure = onFailure.AsStdFunction()});
    ASSERT_TRUE(save(1));
    // Each round leaves 2048 bytes more room, so the save runs out of space at a later point each
    // time until it fits. The FullDisk lives only as long as the if, so the old save is checked
    // with the disk usable again.
    for (std::size_t room = 0;; room += 2048) {
        if (const FullDisk disk(room); save(2))
            break;
        ASSERT_EQ(savedNumbers(), std::set<std::int64_t>{1}) << room;
    }
    EXPECT_EQ(savedNumbers(), std::set<std::int64_t>{2});
}

} // namespace

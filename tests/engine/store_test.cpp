#include "engine/store.h"

#include "engine/sql.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <thread>

namespace {

class StoreFile : public testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder / "save.db";
    Store saved;
};

TEST_F(StoreFile, KeepsWhatWasCommittedWithItsType) {
    ASSERT_EQ(saved.open(path), Store::Opened::Ok);
    saved.setInt("wide", 1LL << 40);
    saved.setDouble("money", 12'345'678'901.0);
    saved.setDouble("huge", -1e300);
    saved.setString("name", "007 '분식'");
    saved.setString("empty", "");
    ASSERT_TRUE(saved.commit());
    const Store::Entries committed = saved.entries();
    saved.setInt("late", 1);

    ASSERT_EQ(saved.open(path), Store::Opened::Ok);
    EXPECT_EQ(saved.entries(), committed);
    EXPECT_EQ(saved.getInt("wide"), INT_MAX);
    EXPECT_EQ(saved.getInt64("money"), 12'345'678'901);
    EXPECT_EQ(toText(saved.entries().at("money")), "12345678901");
    EXPECT_EQ(saved.getInt64("huge"), INT64_MIN);
    EXPECT_EQ(saved.getInt("name"), 0);
    EXPECT_EQ(saved.getString("late"), "");
}

TEST_F(StoreFile, SetsEachDamagedFileAside) {
    for (const std::string name : {"save.db.damaged", "save.db.damaged2"}) {
        folder.write("save.db", std::string(4096, 'x'));
        EXPECT_EQ(saved.open(path), Store::Opened::SetAside);
        EXPECT_EQ(std::filesystem::file_size(folder / name), 4096);
        saved.setInt("key", 1);
        EXPECT_TRUE(saved.commit());
    }
}

TEST_F(StoreFile, ReportsAFailedWriteOnceKeepsNoneOfItAndCatchesUp) {
    ASSERT_EQ(saved.open(path), Store::Opened::Ok);
    sql::Database other(path);
    other.run("CREATE TRIGGER full BEFORE INSERT ON entries WHEN new.key = 'b' BEGIN SELECT raise(ABORT, 'full'); END");
    saved.setInt("a", 1);
    saved.setInt("b", 2);
    EXPECT_FALSE(saved.commit());
    EXPECT_TRUE(saved.commit());
    EXPECT_TRUE(other.run("SELECT * FROM entries").empty());

    other.run("DROP TRIGGER full");
    saved.setInt("a", 1); // the same game saved again
    EXPECT_TRUE(saved.commit());
    EXPECT_EQ(other.run("SELECT * FROM entries").size(), 2);
}

TEST_F(StoreFile, NeverClaimsToSaveWithoutItsFile) {
    EXPECT_EQ(saved.open(folder / "nowhere/save.db"), Store::Opened::Failed);
    saved.setInt("key", 1);
    EXPECT_FALSE(saved.commit());
}

TEST_F(StoreFile, AProcessKilledInMidSaveLeavesOneWholeSave) {
    constexpr int Keys = 142;
    for (int round = 0; round < 12; ++round) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store game;
            game.open(path);
            for (int save = 0;; ++save) {
                const int next = game.getInt("0") + 1;
                for (int key = 0; key < Keys; ++key)
                    game.setInt(std::to_string(key), next);
                if (!game.commit() || (save == 0 && write(saving[1], "!", 1) != 1))
                    _exit(1);
            }
        }
        close(saving[1]);
        char started = 0;
        ASSERT_EQ(read(saving[0], &started, 1), 1);
        close(saving[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(370 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        ASSERT_EQ(saved.open(path), Store::Opened::Ok);
        ASSERT_GT(saved.getInt("0"), round);
        for (int key = 1; key < Keys; ++key)
            ASSERT_EQ(saved.getInt(std::to_string(key)), saved.getInt("0"));
        saved.close();
    }
}

} // namespace

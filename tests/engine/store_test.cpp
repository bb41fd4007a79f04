/*
 * Tests that Store keeps typed values across reopening, and that a save which fails or is cut
 * short leaves the previous one whole. The tests read results back through a reopened Store or a
 * second database connection, so they judge the file and not what Store holds in memory. Damaged
 * files, a refused insert, a missing folder, a kill and a full disk each stand in for a way that
 * saving goes wrong.
 */
#include "engine/store.h"

#include "engine/sql.h"
#include "support/disasters.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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
    // Set after the commit, so reopening must drop it.
    saved.setInt("late", 1);

    ASSERT_EQ(saved.open(path), Store::Opened::Ok);
    EXPECT_EQ(saved.entries(), committed);
    // 2 to the power 40 does not fit an int, so the read is clamped instead of wrapping; "huge" is
    // clamped the same way below.
    EXPECT_EQ(saved.getInt("wide"), INT_MAX);
    EXPECT_EQ(saved.getInt64("money"), 12'345'678'901);
    EXPECT_EQ(toText(saved.entries().at("money")), "12345678901");
    EXPECT_EQ(saved.getInt64("huge"), INT64_MIN);
    // Text reads as 0 even when it begins with digits.
    EXPECT_EQ(saved.getInt("name"), 0);
    EXPECT_EQ(saved.getString("late"), "");
}

TEST_F(StoreFile, SetsEachDamagedFileAside) {
    for (const std::string name : {"save.db.damaged", "save.db.damaged2"}) {
        // This junk replaces the good save committed in the previous pass, while save.db.damaged
        // stays, so the second file needs a new name.
        folder.write("save.db", std::string(4096, 'x'));
        EXPECT_EQ(saved.open(path), Store::Opened::SetAside);
        EXPECT_EQ(std::filesystem::file_size(folder / name), 4096);
        EXPECT_EQ(saved.trouble().kind, Store::Trouble::Kind::SetAside);
        EXPECT_EQ(saved.trouble().detail, folder / name);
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
    EXPECT_EQ(saved.trouble().kind, Store::Trouble::Kind::NotSaved);
    EXPECT_EQ(saved.trouble().detail, "full");
    // True here means there is no new failure to report, not that anything was written: the table
    // is still empty, without even the row for "a".
    EXPECT_TRUE(saved.commit());
    EXPECT_TRUE(other.run("SELECT * FROM entries").empty());

    other.run("DROP TRIGGER full");
    // Setting a value again, even an unchanged one, makes the next commit try once more, and "b"
    // is written along with it.
    saved.setInt("a", 1); // the same game saved again
    EXPECT_TRUE(saved.commit());
    EXPECT_EQ(other.run("SELECT * FROM entries").size(), 2);
}

TEST_F(StoreFile, NeverClaimsToSaveWithoutItsFile) {
    EXPECT_EQ(saved.open(folder / "nowhere/save.db"), Store::Opened::Failed);
    saved.setInt("key", 1);
    EXPECT_FALSE(saved.commit());
}

// Gives all the keys the same number, so a save mixed from two rounds shows up as two numbers in
// savedNumbers.
void saveNumber(Store& game, int number) {
    constexpr int Keys = 142;
    for (int key = 0; key < Keys; ++key)
        game.setInt(fmt::format("GDATA_A_KEY_OF_THE_USUAL_LENGTH_{}", key), number);
}

std::set<std::int64_t> savedNumbers(const std::string& path) {
    Store game;
    EXPECT_EQ(game.open(path), Store::Opened::Ok);
    std::set<std::int64_t> numbers;
    for (const auto& entry : game.entries())
        numbers.insert(game.getInt64(entry.first));
    return numbers;
}

TEST_F(StoreFile, AKillInMidSaveLeavesTheOldSaveOrTheNew) {
    const auto start = [this] {
        saved.open(path);
        return [this](int number) {
            saveNumber(saved, number);
            return saved.commit();
        };
    };
    killWhileSaving(path, start, [this] { return savedNumbers(path); });
}

TEST_F(StoreFile, AFullDiskIsNamedAndKeepsTheOldSave) {
    ASSERT_EQ(saved.open(path), Store::Opened::Ok);
    saveNumber(saved, 1);
    ASSERT_TRUE(saved.commit());
    // The disk runs out at every stage: in the journal, in the file, and as the file grows.
    for (std::size_t room = 0;; room += 1024) {
        saveNumber(saved, 2);
        saved.setString("GDATA_SNAME", std::string(30'000, 'x'));
        // The disk is full only within this if statement, so the checks below read the old save
        // under normal conditions.
        if (const FullDisk disk(room); saved.commit())
            break;
        ASSERT_EQ(saved.error(), "The game could not be saved: the disk is full. The previous save is kept.") << room;
        ASSERT_EQ(saved.trouble().kind, Store::Trouble::Kind::DiskFull) << room;
        // The long string would read as 0, so a set of just 1 also proves that no part of the new
        // save got in.
        ASSERT_EQ(savedNumbers(path), std::set<std::int64_t>{1}) << room;
    }
    EXPECT_TRUE(savedNumbers(path).contains(2));
}

} // namespace

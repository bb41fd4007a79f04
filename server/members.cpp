/*
 * Keeps members, their saved records and their posts in SQLite, and derives the ranking from them.
 * A record is stored as one row per key, while the shop name and the ranking points are columns of
 * the member's own row. Nothing here locks, so callers on several threads must take turns, as
 * GameServer does with its mutex. Most updates pass silently over an unknown uid, so callers check
 * known() first.
 */
#include "server/members.h"

namespace server {

using sql::integer;
using sql::text;

namespace {

// An existing table is left as it is, so a column changed here does not reach older files. The
// member's number, given out in rising order, settles ties in the ranking.
constexpr const char* Layout[] = {
    "CREATE TABLE IF NOT EXISTS members (number INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE,"
    " shop_name TEXT NOT NULL DEFAULT '', points INTEGER NOT NULL DEFAULT 0) STRICT",
    "CREATE TABLE IF NOT EXISTS records (uid TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (uid, key)) STRICT, WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS posts (id INTEGER PRIMARY KEY, uid TEXT NOT NULL, title TEXT NOT NULL,"
    " award_name TEXT NOT NULL, award_kind INTEGER NOT NULL, award_num INTEGER NOT NULL,"
    " time TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, taken INTEGER NOT NULL DEFAULT 0) STRICT",
    "CREATE INDEX IF NOT EXISTS posts_by_member ON posts (uid)",
};

} // namespace

Members::Members(const std::string& databaseFile) : Members(sql::openKept(databaseFile, Layout)) {}

// Takes the result of one opening by value, so that both of its parts can be moved into the
// fields.
Members::Members(sql::Kept kept) : m_database(std::move(kept.database)), m_setAsideAs(std::move(kept.setAsideAs)) {}

bool Members::known(const std::string& uid) {
    return !m_database.run("SELECT 1 FROM members WHERE uid = ?", {uid}).empty();
}

// One transaction, because a member row left without its record would count as known, and login()
// would not create the rest later.
void Members::create(const std::string& uid, const Post& welcome) {
    m_database.transaction([&] {
        m_database.run("INSERT INTO members (uid) VALUES (?)", {uid});
        writeRecord(uid, newRecord());
        addPost(uid, welcome);
    });
}

// The uid must be a member's: with no row, at(0) throws.
std::string Members::shopName(const std::string& uid) {
    return text(m_database.run("SELECT shop_name FROM members WHERE uid = ?", {uid}).at(0)[0]);
}

void Members::setShopName(const std::string& uid, const std::string& name) {
    m_database.run("UPDATE members SET shop_name = ? WHERE uid = ?", {name, uid});
}

Record Members::record(const std::string& uid) {
    Record record;
    for (const sql::Row& row : m_database.run("SELECT key, value FROM records WHERE uid = ?", {uid}))
        record[text(row[0])] = text(row[1]);
    return record;
}

// The points are kept twice, in the record and in the member's row, and the ranking reads only the
// row. Both change together here. The record must hold a rankPoint that converts to an int, or
// this throws.
void Members::save(const std::string& uid, const Record& record) {
    m_database.transaction([&] {
        writeRecord(uid, record);
        setRankPoints(uid, std::stoi(record.at("rankPoint")));
    });
}

// Replaces the values of the keys given and leaves the member's other keys alone.
void Members::writeRecord(const std::string& uid, const Record& record) {
    for (const auto& [key, value] : record)
        m_database.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {uid, key, value});
}

void Members::addPost(const std::string& uid, const Post& post) {
    m_database.run("INSERT INTO posts (uid, title, award_name, award_kind, award_num) VALUES (?, ?, ?, ?, ?)",
                   {uid, post.title, post.awardName, post.awardKind, post.awardNum});
}

void Members::takePost(const std::string& uid, std::int64_t postId) {
    m_database.run("UPDATE posts SET taken = 1 WHERE uid = ? AND id = ?", {uid, postId});
}

// Posts not yet taken come first, and the newest first within each group: with 1 and 2 open and 3
// taken, the order is 2, 1, 3. The limit therefore drops old taken posts before any open one.
std::vector<Post> Members::posts(const std::string& uid, int atMost) {
    std::vector<Post> posts;
    for (const sql::Row& row : m_database.run("SELECT title, award_name, award_kind, award_num, id, time, taken FROM posts"
                                              " WHERE uid = ? ORDER BY taken, id DESC LIMIT ?",
                                              {uid, atMost}))
        posts.push_back({.title = text(row[0]),
                         .awardName = text(row[1]),
                         .awardKind = static_cast<int>(integer(row[2])),
                         .awardNum = static_cast<int>(integer(row[3])),
                         .id = integer(row[4]),
                         .time = text(row[5]),
                         .taken = integer(row[6]) != 0});
    return posts;
}

void Members::setRankPoints(const std::string& uid, int points) {
    m_database.run("UPDATE members SET points = ? WHERE uid = ?", {points, uid});
}

// The places are numbered over all ranked members before the uid is picked; filtering inside would
// leave one row, always in place 1. Points of 50, 50 and 30 give places 1, 2 and 3, the earlier
// member ahead in the tie. A member without points has no place.
std::optional<int> Members::place(const std::string& uid) {
    const auto rows = m_database.run("SELECT place FROM (SELECT uid, row_number() OVER (ORDER BY points DESC, number) AS place"
                                     " FROM members WHERE points > 0) WHERE uid = ?",
                                     {uid});
    return rows.empty() ? std::nullopt : std::optional(static_cast<int>(integer(rows[0][0])));
}

// Must keep the same filter and order as place(), so that a member's position in this list agrees
// with the place reported to them.
std::vector<Ranked> Members::top(int atMost) {
    std::vector<Ranked> top;
    for (const sql::Row& row :
         m_database.run("SELECT shop_name, points FROM members WHERE points > 0 ORDER BY points DESC, number LIMIT ?", {atMost}))
        top.push_back({text(row[0]), static_cast<int>(integer(row[1]))});
    return top;
}

} // namespace server

#pragma once

#include "engine/sql.h"
#include "server/record_layout.h"

#include <optional>

namespace server {

struct Post {
    std::string title{};
    std::string awardName{};
    int awardKind = 0;
    int awardNum = 0;
    // Filled in by the server.
    std::int64_t id = 0;
    std::string time{};
    bool taken = false;
};

struct Ranked {
    std::string shopName;
    int points;
};

/// Everything that the server keeps. For one thread at a time; throws sql::Error.
class Members {
public:
    /// A file that cannot be used is set aside, and a fresh one started.
    explicit Members(const std::string& databaseFile);
    /// The name now of the file that was set aside; empty when there was none.
    const std::string& setAsideAs() const { return m_setAsideAs; }

    bool known(const std::string& uid);
    void create(const std::string& uid, const Post& welcome);

    std::string shopName(const std::string& uid);
    void setShopName(const std::string& uid, const std::string& name);

    Record record(const std::string& uid);
    void save(const std::string& uid, const Record& record);

    void addPost(const std::string& uid, const Post& post);
    void takePost(const std::string& uid, std::int64_t postId);
    /// Those not yet taken first, the newest first among each.
    std::vector<Post> posts(const std::string& uid, int atMost);

    /// The ranking has its own copy of the points, because they are also reported between saves.
    void setRankPoints(const std::string& uid, int points);
    /// From 1; none without points. The longer-standing member wins a tie.
    std::optional<int> place(const std::string& uid);
    std::vector<Ranked> top(int atMost);

private:
    explicit Members(sql::Kept kept);
    void writeRecord(const std::string& uid, const Record& record);

    sql::Database m_database;
    std::string m_setAsideAs;
};

} // namespace server

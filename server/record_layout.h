#pragma once

#include <map>
#include <string>
#include <vector>

namespace server {

/// A saved game: the values of the save form by their keys, as decimal texts.
using Record = std::map<std::string, std::string>;

struct Column {
    std::string formKey;
    std::string replyKey;
};

/// One object of the login reply. Consecutive objects of one array stand in that array; no array is the top level.
struct ReplyObject {
    std::string array;
    std::vector<Column> columns;
};

/// Every value of the save form, and where the login reply returns it.
const std::vector<ReplyObject>& recordLayout();

/// The game of a member who has never saved: the same as a new guest's.
Record newRecord();

} // namespace server

#pragma once

#include <optional>
#include <string>
#include <string_view>

class DataCommon;

// A member's game as it is exchanged with the game server.

/// The body of the save request.
std::string serverSaveForm(DataCommon& data);

/// Restores the whole game and the shop name (empty while there is none) from the login reply.
/// False, with the records untouched, when there is no reply or it is not a saved game.
[[nodiscard]] bool restoreFromLoginReply(DataCommon& data, std::optional<std::string_view> reply);

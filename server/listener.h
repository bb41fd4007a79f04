#pragma once

#include "server/game_server.h"

#include <httplib.h>

#include <chrono>

namespace server {

/// From the connection to the last byte of the reply. A client that has not sent its whole request by then is dropped,
/// so that slow and silent connections hold no one else up.
inline constexpr std::chrono::seconds RequestDeadline{3};

/// Where a request to a server inside the game carries the key of this start.
inline constexpr char GameKeyHeader[] = "X-Tabbernook-Key";

/// Plain HTTP, or HTTPS with the options' certificate; one request a connection, each on a worker of its own.
/// With a game key, any request without it in GameKeyHeader is refused with 403 before it is read further.
/// Throws std::runtime_error when the certificate cannot be used.
std::unique_ptr<httplib::Server> makeListener(const Options& options, const std::string& gameKey);

} // namespace server

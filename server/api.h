#pragma once

#include "server/members.h"

#include <span>

namespace server {

using Form = std::multimap<std::string, std::string>;

/// A request that is not acted on, and the HTTP status that says why.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

struct Endpoint {
    const char* path;
    /// Returns the JSON reply. Throws Refusal before it has changed anything.
    std::string (*answer)(Members&, const Form&);
};

std::span<const Endpoint> endpoints();

} // namespace server

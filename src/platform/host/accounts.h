#pragma once

#include <optional>
#include <string>

/// The user id of an e-mail account kept in the given file. An unknown address becomes a new account;
/// a known one needs its password. None when that is wrong or the file cannot be used.
std::optional<std::string> signInByEmail(const std::string& accountsFile, const std::string& email, const std::string& password);

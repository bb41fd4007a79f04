#pragma once

#include <functional>
#include <optional>
#include <string>

/// Told the name that an accounts file which could not be used now has; a fresh one has taken its place.
using SetAside = std::function<void(const std::string& keptAs)>;

/// Sets the accounts file aside, if there is one and it cannot be used.
void checkAccounts(const std::string& accountsFile, const SetAside& setAside);

/// The user id of an e-mail account kept in the given file. An unknown address becomes a new account;
/// a known one needs its password. None when that is wrong or the file cannot be had.
std::optional<std::string> signInByEmail(const std::string& accountsFile, const std::string& email, const std::string& password,
                                         const SetAside& setAside = {});

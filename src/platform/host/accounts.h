#pragma once

#include "engine/store.h"

#include <functional>
#include <string>

/// Told of an accounts file that could not be used: the name it now has, a fresh one having taken its place
/// (AccountsSetAside), or the file itself, left as it was because it can be neither used nor set aside nor made
/// (one of `Store::cannotOpen`'s).
using AccountsTrouble = std::function<void(const Store::Trouble& trouble)>;

/// Sets the accounts file aside, if there is one and it cannot be used; tells of one that cannot be opened at all.
void checkAccounts(const std::string& accountsFile, const AccountsTrouble& tell);

/// What an e-mail sign-in came to.
struct EmailSignIn {
    std::string uid{}; // her account's; empty when she is not signed in
    // Why not, when her password is not to blame: the accounts file could not be opened or written (the kinds of
    // `Store::cannotOpen`, with the file). None otherwise.
    Store::Trouble trouble{};
};

/// Signs in with an e-mail account kept in the given file. An unknown address becomes a new account; a known one
/// needs its password. A sign-in that fails leaves no file begun for it.
EmailSignIn signInByEmail(const std::string& accountsFile, const std::string& email, const std::string& password,
                          const AccountsTrouble& tell = {});

/*
 * Keeps e-mail accounts in a single SQL table and signs a player in against it, making an account
 * for an address not seen before. Both checkAccounts and signInByEmail go through openAccounts,
 * which lays out the table if need be and tells of a file that was set aside. No connection
 * outlives a call. Database errors are logged and handed on as a Trouble instead of leaving as
 * exceptions.
 */
#include "platform/host/accounts.h"

#include "engine/log.h"
#include "engine/sql.h"

#include <sodium.h>

#include <filesystem>

namespace {

std::string randomUserId() {
    unsigned char bytes[16];
    // 16 random bytes give 32 hex digits, and the 33rd place takes the terminating zero that
    // sodium_bin2hex writes.
    char hex[2 * sizeof bytes + 1];
    randombytes_buf(bytes, sizeof bytes);
    return sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
}

std::string hashOf(const std::string& password) {
    // The resulting string carries its own salt and cost settings, so crypto_pwhash_str_verify
    // needs nothing else, and hashes already stored still verify if the limits here change.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash the password");
    return hash;
}

constexpr const char* Layout[] = {
    "CREATE TABLE IF NOT EXISTS accounts (email TEXT PRIMARY KEY COLLATE NOCASE, hash TEXT, uid TEXT) STRICT"};

sql::Kept openAccounts(const std::string& accountsFile, const AccountsTrouble& tell) {
    sql::Kept kept = sql::openKept(accountsFile, Layout);
    if (!kept.setAsideAs.empty() && tell)
        tell({Store::Trouble::Kind::AccountsSetAside, kept.setAsideAs});
    return kept;
}

// A file in a folder that may not be searched is not there for us.
bool exists(const std::string& file) {
    std::error_code unknown;
    // symlink_status looks at a link itself, so a link that leads nowhere still counts as there.
    return std::filesystem::exists(std::filesystem::symlink_status(file, unknown));
}

// Else the next start would take what was begun for her accounts.
void removeBegun(const std::string& accountsFile) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal"})
        std::filesystem::remove(accountsFile + suffix, ignored);
}

} // namespace

void checkAccounts(const std::string& accountsFile, const AccountsTrouble& tell) {
    if (!exists(accountsFile))
        return;
    try {
        openAccounts(accountsFile, tell);
    } catch (const sql::Error& error) {
        logWarning("The accounts in {} cannot be used: {}", accountsFile, error.what());
        if (tell)
            tell(Store::cannotOpen(accountsFile, error));
    } catch (const std::exception& error) {
        logWarning("The accounts in {} cannot be used: {}", accountsFile, error.what());
    }
}

EmailSignIn signInByEmail(const std::string& accountsFile, const std::string& email, const std::string& password,
                          const AccountsTrouble& tell) {
    if (email.empty() || password.empty() || sodium_init() < 0)
        return {};
    // Asked before openAccounts, which makes a missing file; afterwards a new file could not be
    // told from an old one.
    const bool wasThere = exists(accountsFile);
    Store::Trouble trouble;
    try {
        sql::Database accounts = openAccounts(accountsFile, tell).database;

        const auto known = accounts.run("SELECT hash, uid FROM accounts WHERE email = ?", {email});
        if (known.empty()) {
            std::string uid = randomUserId();
            accounts.run("INSERT INTO accounts VALUES (?, ?, ?)", {email, hashOf(password), uid});
            return {.uid = std::move(uid)};
        }
        // Zero means that the password matches. A wrong one gives an empty uid and no trouble.
        if (crypto_pwhash_str_verify(sql::text(known[0][0]).c_str(), password.data(), password.size()) == 0)
            return {.uid = sql::text(known[0][1])};
        return {};
    } catch (const sql::Error& error) {
        logWarning("The accounts in {} cannot be used: {}", accountsFile, error.what());
        trouble = Store::cannotOpen(accountsFile, error);
    } catch (const std::exception& error) {
        logWarning("No e-mail sign-in: {}", error.what());
    }
    // Reached only after an exception. A file that was there before may hold accounts, so it is
    // never removed.
    if (!wasThere)
        removeBegun(accountsFile);
    return {.trouble = std::move(trouble)};
}

#include "platform/host/accounts.h"

#include "engine/log.h"
#include "engine/sql.h"

#include <sodium.h>

#include <filesystem>

namespace {

std::string randomUserId() {
    unsigned char bytes[16];
    char hex[2 * sizeof bytes + 1];
    randombytes_buf(bytes, sizeof bytes);
    return sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
}

std::string hashOf(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash the password");
    return hash;
}

constexpr const char* Layout[] = {
    "CREATE TABLE IF NOT EXISTS accounts (email TEXT PRIMARY KEY COLLATE NOCASE, hash TEXT, uid TEXT) STRICT"};

sql::Kept openAccounts(const std::string& accountsFile, const SetAside& setAside) {
    sql::Kept kept = sql::openKept(accountsFile, Layout);
    if (!kept.setAsideAs.empty() && setAside)
        setAside(kept.setAsideAs);
    return kept;
}

} // namespace

void checkAccounts(const std::string& accountsFile, const SetAside& setAside) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(accountsFile)))
        return;
    try {
        openAccounts(accountsFile, setAside);
    } catch (const std::exception& error) {
        logWarning("The accounts in {} cannot be used: {}", accountsFile, error.what());
    }
}

std::optional<std::string> signInByEmail(const std::string& accountsFile, const std::string& email, const std::string& password,
                                         const SetAside& setAside) {
    if (email.empty() || password.empty() || sodium_init() < 0)
        return std::nullopt;
    try {
        sql::Database accounts = openAccounts(accountsFile, setAside).database;

        const auto known = accounts.run("SELECT hash, uid FROM accounts WHERE email = ?", {email});
        if (known.empty()) {
            std::string uid = randomUserId();
            accounts.run("INSERT INTO accounts VALUES (?, ?, ?)", {email, hashOf(password), uid});
            return uid;
        }
        if (crypto_pwhash_str_verify(sql::text(known[0][0]).c_str(), password.data(), password.size()) == 0)
            return sql::text(known[0][1]);
    } catch (const std::exception& error) {
        logWarning("The accounts in {} cannot be used: {}", accountsFile, error.what());
    }
    return std::nullopt;
}

/*
 * Checks the sign-up entries in a fixed order, address, password length, repetition, so one fault
 * is reported at a time.
 */
#include "title/sign_up_rules.h"

namespace title {

bool IsValidEmail(std::string_view address) {
    std::size_t afterAt = 0;
    std::size_t afterDot = 0;
    for (std::size_t i = 1; i < address.size(); ++i) {
        if (address[i] == '@')
            afterAt = i + 1;
        else if (address[i] == '.' && afterAt > 0 && i > afterAt)
            afterDot = i + 1;
    }
    return afterDot > 0 && afterDot < address.size();
}

std::optional<SignUpFault> checkSignUp(std::string_view email, std::string_view password, std::string_view repeated) {
    if (!IsValidEmail(email))
        return SignUpFault::Email;
    if (std::ssize(password) < MinPasswordLength || std::ssize(password) > MaxPasswordLength)
        return SignUpFault::PasswordLength;
    if (password != repeated)
        return SignUpFault::Repetition;
    return std::nullopt;
}

} // namespace title

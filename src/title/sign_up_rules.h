#pragma once

#include <optional>
#include <string_view>

namespace title {

inline constexpr int MaxEmailLength = 30;
inline constexpr int MinPasswordLength = 6;
inline constexpr int MaxPasswordLength = 20;

enum class SignUpFault { Email, PasswordLength, Repetition };

// Something, an at sign, something, and a full stop that is not the last character.
bool IsValidEmail(std::string_view address);

// The first thing wrong with the sign-up form, if any.
std::optional<SignUpFault> checkSignUp(std::string_view email, std::string_view password, std::string_view repeated);

} // namespace title

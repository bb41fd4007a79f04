/*
 * Pins down which addresses pass, and in what order checkSignUp reports an address, a password
 * length and a repetition that do not match its rules.
 */
#include "title/sign_up_rules.h"

#include <gtest/gtest.h>

using namespace title;

TEST(SignUp, AnAddressNeedsANameAHostAndAnEnding) {
    // A second @ after the ending is accepted.
    for (const char* address : {"a@b.c", "first.last@mail.example.org", "a@b.c@d"})
        EXPECT_TRUE(IsValidEmail(address)) << address;
    for (const char* address : {"", "mom", "@b.c", "a@.c", "a@b.", "a@b.c.", "a.b@c"})
        EXPECT_FALSE(IsValidEmail(address)) << address;
}

TEST(SignUp, ReportsTheFirstFault) {
    const auto withLength = [](std::size_t length) {
        const std::string password(length, 'x');
        return checkSignUp("a@b.c", password, password);
    };
    // Lengths 6 and 20 are the inclusive limits, tested from both sides.
    EXPECT_EQ(withLength(5), SignUpFault::PasswordLength);
    EXPECT_EQ(withLength(6), std::nullopt);
    EXPECT_EQ(withLength(20), std::nullopt);
    EXPECT_EQ(withLength(21), SignUpFault::PasswordLength);
    // Address, length and repetition are all wrong here, and the address is reported.
    EXPECT_EQ(checkSignUp("mom", "x", "y"), SignUpFault::Email);
    EXPECT_EQ(checkSignUp("a@b.c", "x", "y"), SignUpFault::PasswordLength);
    EXPECT_EQ(checkSignUp("a@b.c", "secret", "secret!"), SignUpFault::Repetition);
}

/*
 * Checks PrefsCipher in both directions: text is padded, enciphered under an 8-byte key and
 * written as Base64, and reading undoes those steps or refuses with a reason. The key is static
 * state shared by the whole process, so the fixture sets it before a test and resets it
 * afterwards. Fixed vectors pin the stored format, which round trips alone could not do.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/progress/PrefsCipher.h"

namespace game {
namespace {

class PrefsCipherTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without its key.
    void SetUp() override { ASSERT_TRUE(PrefsCipher::SetKey("12345678")); }
    void TearDown() override { PrefsCipher::ResetKey(); }
};

TEST_F(PrefsCipherTest, EmptyTextIsOnePaddingBlock)
{
    const std::string cipher = PrefsCipher::Encrypt("");
    // The padding fills one 8-byte block, and Base64 turns 8 bytes into 12 characters.
    EXPECT_EQ(cipher.size(), 12u);
    EXPECT_EQ(PrefsCipher::Decrypt(cipher), "");
}

// Vectors computed outside this code base, e.g.
//   printf 'Coin 1250|True' | openssl enc -des-cbc -K 3132333435363738 -iv 3132333435363738
//       -nosalt -provider legacy -provider default | base64
TEST_F(PrefsCipherTest, MatchesIndependentlyComputedVectors)
{
    struct Case {
        const char* plain;
        const char* base64;
    };
    const Case cases[] = {
        {"", "RDHMAmeVSGY="},
        {"Coin 1250|True", "PfQKA/PMHlfYesUC4Jfhug=="},
        {"Grüße, 狙击手", "kIJytepEfA/Or9xAJALy0ZbQjxjvKfan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrefsCipher::Encrypt(c.plain), c.base64) << c.plain;
        EXPECT_EQ(PrefsCipher::Decrypt(c.base64), c.plain) << c.base64;
    }
}

TEST_F(PrefsCipherTest, RoundTripsTexts)
{
    // Texts of exactly 8 or 16 bytes matter because they gain a whole extra block of padding; the
    // one with | and * holds the marks that saved records use.
    const std::string texts[] = {
        "",
        "0",
        "12345680",
        "exactly8",
        "sixteen bytes!!!",
        "a|b*c|d",
        "  leading and trailing  ",
        "line\nbreak\ttab",
        "Grüße aus Köln",
        "狙击手 🎯",
        std::string(1000, 'x'),
    };
    for (const auto& text : texts) {
        EXPECT_EQ(PrefsCipher::Decrypt(PrefsCipher::Encrypt(text)), text) << text;
    }
}

TEST_F(PrefsCipherTest, UnreadableCiphersAreRefusedWithAReason)
{
    const std::string good = PrefsCipher::Encrypt("Coin 1250|True");
    std::string damaged = good;
    damaged[3] = damaged[3] == 'A' ? 'B' : 'A';  // a changed block breaks the padding or the text
    struct Case {
        std::string input;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not Base64"},          {"not base64!", "not Base64"},   {"RDHM AmeVSGY=", "not Base64"},
        {"RDHMAme", "not Base64"},   {"QUJD", "whole cipher blocks"},  // "ABC": three bytes
        {"PfQKA/PMHlc=", "padding"},  // first block of the vector below only: "Coin 125" ends in no padding
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(PrefsCipher::TryDecrypt(c.input, &reason)) << c.input;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.input << ": " << reason;
        // Decrypt answers a refusal with the same empty string that a stored empty text gives;
        // TryDecrypt tells the two apart.
        EXPECT_EQ(PrefsCipher::Decrypt(c.input), "");
    }
    // Only inequality is checked, since the padding survives: the changed character alters the
    // third byte of block one, which garbles that block but touches just the T in the second
    // block, "0|True" plus two padding bytes.
    EXPECT_NE(PrefsCipher::Decrypt(damaged), "Coin 1250|True");
}

TEST_F(PrefsCipherTest, AnotherKeyCannotReadTheValue)
{
    const std::string cipher = PrefsCipher::Encrypt("Coin 1250");
    ASSERT_TRUE(PrefsCipher::SetKey("87654321"));
    EXPECT_FALSE(PrefsCipher::TryDecrypt(cipher).has_value());
}

TEST(PrefsCipherKey, OnlyEightUtf8BytesAreAccepted)
{
    struct Case {
        const char* key;
        bool accepted;
    };
    // The last key has the right length, 2 + 6 bytes, but is not valid UTF-8. Its literal is split
    // because a hex escape would otherwise swallow the digits after it.
    const Case cases[] = {
        {"12345678", true},
        {"Köln_12", true},  // 7 characters, 8 bytes
        {"1234567", false},
        {"123456789", false},
        {"", false},
        {"Kölnerin", false},  // 8 characters, 9 bytes
        {"\xff\xfe"
         "345678",
         false},
    };
    for (const auto& c : cases) {
        // Without this reset, HasKey could report a key accepted in an earlier case.
        PrefsCipher::ResetKey();
        std::string error;
        EXPECT_EQ(PrefsCipher::SetKey(c.key, &error), c.accepted) << c.key;
        EXPECT_EQ(PrefsCipher::HasKey(), c.accepted) << c.key;
        EXPECT_EQ(error.empty(), c.accepted) << c.key << ": " << error;
    }
    PrefsCipher::ResetKey();
    EXPECT_EQ(PrefsCipher::Encrypt("x"), "");
}

}  // namespace
}  // namespace game

#pragma once
// The cipher of every saved progress value: DES in CBC mode with PKCS#7 padding, the 8 key bytes
// serving as key and as initialisation vector, stored as standard Base64 with padding.
//
// The key comes from the game's configuration and is set once at start, before the first use;
// changing it orphans every save made with the old one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PrefsCipher {
public:
    static constexpr std::size_t KEY_SIZE = 8;

    // Takes the key text. Refused (false, with the reason in `error`) unless its UTF-8 encoding is
    // exactly 8 bytes; the previous key, if any, stays.
    static bool SetKey(std::string_view keyText, std::string* error = nullptr);
    static bool HasKey();
    // Forgets the key (tests).
    static void ResetKey();

    // UTF-8 bytes of the text, enciphered, as Base64. Empty without a key.
    static std::string Encrypt(std::string_view text);
    // The text of a Base64 cipher, or empty when it cannot be read (see TryDecrypt).
    static std::string Decrypt(std::string_view base64);
    // The text, or nothing with the reason in `error`: not Base64, not whole cipher blocks, broken
    // padding (usually a wrong key) or bytes that are not UTF-8 text.
    static std::optional<std::string> TryDecrypt(std::string_view base64, std::string* error = nullptr);

private:
    static std::array<std::uint8_t, KEY_SIZE> s_Key;
    static bool s_HasKey;
};

}  // namespace game

/*
 * Enciphers a text to Base64 and reads it back, with one key shared by the whole process. SetKey
 * has to succeed before the other calls are of use: without a key Encrypt gives an empty text and
 * TryDecrypt gives nothing. Reading goes through a chain of checks on Base64 form, block size,
 * padding and UTF-8, and the first that fails ends it with a reason. Decrypt is the short form
 * that drops the reason.
 */
#include "game/data/progress/PrefsCipher.h"

#include <cryptopp/base64.h>
#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include <algorithm>

namespace game {

std::array<std::uint8_t, PrefsCipher::KEY_SIZE> PrefsCipher::s_Key{};
// This flag alone says whether a key is set; the key bytes themselves are never tested.
bool PrefsCipher::s_HasKey = false;

namespace {

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) *error = std::move(text);
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, at most U+10FFFF.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // The high bits of the lead byte give the sequence length and the remaining low bits
            // start the code point.
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text, which also keeps text[i + k] below in
        // range.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Smallest code point that needs the given length, indexed by length; the first two
        // entries only fill the places of 0 and 1. C0 80 decodes to 0, below 0x80, and is refused
        // as overlong.
        static constexpr std::uint32_t MIN_CODE[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < MIN_CODE[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Crypto++'s decoder skips characters outside the alphabet, which would let damage pass unseen;
// a stored value is only ever canonical padded Base64, so anything else is refused up front.
bool IsBase64(std::string_view text)
{
    if (text.empty() || text.size() % 4 != 0) return false;
    // At most two closing '=' are set aside. Any other '=' meets the alphabet check below and
    // fails, so "QQ==" passes and "Q=Q=" does not.
    const std::size_t padding = text.ends_with("==") ? 2 : (text.ends_with('=') ? 1 : 0);
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const char c = text[i];
        const bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!alphabet) return false;
    }
    return true;
}

}  // namespace

bool PrefsCipher::SetKey(std::string_view keyText, std::string* error)
{
    if (!IsUtf8(keyText)) {
        SetError(error, "the progress cipher key is not UTF-8 text");
        return false;
    }
    // The size counts bytes, not characters: eight ASCII letters fit, and so do four letters of
    // two bytes each.
    if (keyText.size() != KEY_SIZE) {
        SetError(error, "the progress cipher key must be 8 bytes in UTF-8, it is " + std::to_string(keyText.size()));
        return false;
    }
    // Reached only after both checks, so a refused key leaves the earlier one in force.
    std::copy(keyText.begin(), keyText.end(), s_Key.begin());
    s_HasKey = true;
    return true;
}

bool PrefsCipher::HasKey() { return s_HasKey; }

void PrefsCipher::ResetKey()
{
    s_Key.fill(0);
    s_HasKey = false;
}

std::string PrefsCipher::Encrypt(std::string_view text)
{
    // Empty output can only mean a missing key. With a key, even an empty text becomes one full
    // block of padding, 8 bytes or 12 Base64 characters.
    if (!s_HasKey) return {};
    CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption des(s_Key.data(), s_Key.size(), s_Key.data());
    // With no attached target the filter keeps its output in a queue of its own, which
    // MaxRetrievable and Get read below.
    CryptoPP::StreamTransformationFilter cipher(des, nullptr, CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING);
    cipher.Put(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
    // Pads and flushes the last block; before this call the output is incomplete. A text of 20
    // bytes ends up as 24.
    cipher.MessageEnd();

    // Line breaks must stay off, because IsBase64 refuses them when the value is read.
    CryptoPP::Base64Encoder base64(nullptr, /*insertLineBreaks=*/false);
    std::string block(static_cast<std::size_t>(cipher.MaxRetrievable()), '\0');
    cipher.Get(reinterpret_cast<CryptoPP::byte*>(block.data()), block.size());
    base64.Put(reinterpret_cast<const CryptoPP::byte*>(block.data()), block.size());
    base64.MessageEnd();

    std::string out(static_cast<std::size_t>(base64.MaxRetrievable()), '\0');
    base64.Get(reinterpret_cast<CryptoPP::byte*>(out.data()), out.size());
    return out;
}

// A failure and a stored empty text look the same here; use TryDecrypt where the difference
// matters.
std::string PrefsCipher::Decrypt(std::string_view base64) { return TryDecrypt(base64).value_or(std::string{}); }

std::optional<std::string> PrefsCipher::TryDecrypt(std::string_view base64, std::string* error)
{
    if (!s_HasKey) {
        SetError(error, "no progress cipher key");
        return std::nullopt;
    }
    if (!IsBase64(base64)) {
        SetError(error, "not Base64");
        return std::nullopt;
    }
    CryptoPP::Base64Decoder decoder;
    decoder.Put(reinterpret_cast<const CryptoPP::byte*>(base64.data()), base64.size());
    decoder.MessageEnd();
    std::string bytes(static_cast<std::size_t>(decoder.MaxRetrievable()), '\0');
    decoder.Get(reinterpret_cast<CryptoPP::byte*>(bytes.data()), bytes.size());
    // Padding makes every enciphered text at least one block long. The check also gives
    // ProcessData whole blocks and makes plain.back() valid.
    if (bytes.empty() || bytes.size() % CryptoPP::DES::BLOCKSIZE != 0) {
        SetError(error, "not whole cipher blocks");
        return std::nullopt;
    }

    // Padding is checked here rather than by the filter so that a bad record is an answer, not
    // an exception: every one of the last n bytes must hold n, 1 <= n <= 8.
    CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption des(s_Key.data(), s_Key.size(), s_Key.data());
    std::string plain(bytes.size(), '\0');
    des.ProcessData(reinterpret_cast<CryptoPP::byte*>(plain.data()),
                    reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
    const auto pad = static_cast<unsigned char>(plain.back());
    // The upper bound is tested before the range is formed, so plain.end() - pad stays inside the
    // text. A last byte of 3 requires three bytes of 3, and one such block leaves 5 bytes of text.
    if (pad == 0 || pad > CryptoPP::DES::BLOCKSIZE ||
        !std::all_of(plain.end() - pad, plain.end(), [pad](char c) { return static_cast<unsigned char>(c) == pad; })) {
        SetError(error, "broken padding (wrong key or damaged value)");
        return std::nullopt;
    }
    plain.resize(plain.size() - pad);
    // A wrong key can still produce valid padding by chance, so the text itself is tested as well.
    if (!IsUtf8(plain)) {
        SetError(error, "deciphered bytes are not UTF-8 text (wrong key or damaged value)");
        return std::nullopt;
    }
    return plain;
}

}  // namespace game

/*
 * Turns bytes into Base64 and back through OpenSSL's block functions, and into hexadecimal through
 * fmt. Decoding checks the padding itself before it calls the library, then cuts off the bytes
 * that the padding stood for.
 */
#include "platform/base64.h"

#include <cctype>
#include <fmt/format.h>
#include <openssl/evp.h>

namespace platform {

std::string base64Encode(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The library also writes a final zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    // The library takes "=" for a zero anywhere, and counts it among the bytes.
    const std::size_t firstPad = std::min(digits.find('='), digits.size());
    // Without "=" this is 0. For "QQ==" firstPad is 2 and the padding 2.
    const std::size_t padding = digits.size() - firstPad;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', firstPad) != std::string::npos)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int count =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    // The library returns -1 for a foreign character. "QQ==" counts as 3 bytes, of which 1 is left
    // after the padding is removed.
    if (count != static_cast<int>(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string hexEncode(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace platform

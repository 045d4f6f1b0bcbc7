#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t aesKeySize = 32;
inline constexpr std::size_t aesBlockSize = 16;

/// AES-256-CBC with PKCS#7 padding. Nothing unless the key has 32 bytes and the initialisation vector 16.
std::optional<std::string> aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Also nothing if the length or the padding is wrong.
std::optional<std::string> aesDecrypt(std::string_view ciphered, std::string_view key, std::string_view iv);

/// Digests, as raw bytes.
std::string sha1(std::string_view bytes);
std::string sha256(std::string_view bytes);

/// Unpredictable lower-case hexadecimal digits, for keys and tokens.
std::string secureRandomHex(std::size_t digits);
/// Takes as long wherever the two differ.
bool secretsEqual(std::string_view a, std::string_view b);

} // namespace platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The cipher of the profile's aim-booster count: AES-256-CBC as Base64, with one key and vector for every text.
/// They come from the build settings or, failing that, from a file made at the first start beside the profile.
class UserProfile {
public:
    static constexpr std::string_view keyFileName = "profile_cipher.json";

    static std::string Encrypt(std::string_view plainText);
    static std::optional<std::string> Decrypt(std::string_view cipherText);
};

} // namespace game

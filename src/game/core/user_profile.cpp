/*
 * Encrypts and decrypts short texts with one key and vector, and converts the bytes to and from
 * Base64. Both directions get their keys from `cipherKeys`, which tries the build settings, then
 * the key file, and finally makes a new pair. A text can be read back only with the pair that
 * encrypted it, so a new pair is written to the file and reused.
 */
#include "game/core/user_profile.h"

#include "platform/base64.h"
#include "platform/build_settings.h"
#include "platform/cipher.h"
#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/text.h"

namespace game {
namespace {

struct CipherKeys {
    // The sizes count characters, because the strings are handed to the cipher as they are,
    // without decoding any hex.
    bool isUsable() const { return key.size() == platform::aesKeySize && iv.size() == platform::aesBlockSize; }

    std::string key;
    std::string iv;
};

CipherKeys storedOrNewKeys(platform::DataFolder& folder) {
    if (const auto text = folder.read(UserProfile::keyFileName)) {
        const auto stored = platform::Json::parse(*text);
        const CipherKeys keys{stored["key"].asString(), stored["iv"].asString()};
        if (keys.isUsable())
            return keys;
        // The unusable file is put aside before new keys are written under the same name.
        folder.setAside(UserProfile::keyFileName);
    }
    const CipherKeys keys{platform::toUpper(platform::secureRandomHex(platform::aesKeySize)),
                          platform::secureRandomHex(platform::aesBlockSize)};
    // Without this write, the next start would make other keys and could not read this run's
    // texts.
    folder.write(UserProfile::keyFileName, platform::Json::object({{"key", keys.key}, {"iv", keys.iv}}).dump());
    return keys;
}

// Keys that were made here become the settings, so the file is read once a run.
CipherKeys cipherKeys() {
    auto& settings = platform::buildSettings();
    CipherKeys keys{settings.profileCipherKey, settings.profileCipherIv};
    // Key and vector are taken as a pair: if either has the wrong size, both are replaced.
    if (!keys.isUsable()) {
        keys = storedOrNewKeys(platform::dataFolder());
        settings.profileCipherKey = keys.key;
        settings.profileCipherIv = keys.iv;
    }
    return keys;
}

} // namespace

std::string UserProfile::Encrypt(std::string_view plainText) {
    const CipherKeys keys = cipherKeys();
    return platform::base64Encode(platform::aesEncrypt(plainText, keys.key, keys.iv).value());
}

std::optional<std::string> UserProfile::Decrypt(std::string_view cipherText) {
    const auto bytes = platform::base64Decode(cipherText);
    // Tested before the keys are fetched, so text that is not Base64 never causes a key file to be
    // made.
    if (!bytes)
        return std::nullopt;
    const CipherKeys keys = cipherKeys();
    return platform::aesDecrypt(*bytes, keys.key, keys.iv);
}

} // namespace game

/*
 * Wraps OpenSSL for AES, digests, random digits and the comparison of secrets. Both AES directions
 * share one routine, which reports failure as nothing, while the digests and the random source
 * throw. No state is kept between calls.
 */
#include "platform/cipher.h"

#include "platform/base64.h"

#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace platform {

namespace {

// The values are the ones EVP_CipherInit_ex expects for its direction argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> aes(Direction direction, std::string_view bytes, std::string_view key, std::string_view iv) {
    // OpenSSL gets the key and the vector as bare pointers and reads 32 and 16 bytes from them, so
    // shorter ones must be turned away first.
    if (key.size() != aesKeySize || iv.size() != aesBlockSize)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so a full extra block is needed: 16 plain bytes become 32.
    std::string result(bytes.size() + aesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, input(key), input(iv), direction) ||
        !EVP_CipherUpdate(context.get(), output(result), &body, input(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), output(result) + body, &tail))
        return std::nullopt;
    // For 20 plain bytes body is 16 and tail is 16, so 32 remain of the 36 reserved.
    result.resize(static_cast<std::size_t>(body + tail));
    return result;
}

std::string digest(const EVP_MD* algorithm, std::string_view bytes) {
    // The algorithm sets the length: 20 bytes for SHA-1, 32 for SHA-256.
    std::string result(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), output(result), nullptr, algorithm, nullptr))
        throw std::runtime_error("the system's digest library failed");
    return result;
}

} // namespace

std::optional<std::string> aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return aes(Encrypt, plain, key, iv);
}

std::optional<std::string> aesDecrypt(std::string_view ciphered, std::string_view key, std::string_view iv) {
    return aes(Decrypt, ciphered, key, iv);
}

std::string sha1(std::string_view bytes) {
    return digest(EVP_sha1(), bytes);
}

std::string sha256(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

std::string secureRandomHex(std::size_t digits) {
    // An odd count is rounded up and the surplus digit cut off below: 5 digits take 3 bytes, which
    // give 6.
    std::string bytes((digits + 1) / 2, '\0');
    if (RAND_bytes(output(bytes), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system has no source of random numbers");
    return hexEncode(bytes).substr(0, digits);
}

bool secretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match before the memory is compared, since CRYPTO_memcmp reads the same
    // length from both. Only the contents are compared in constant time; different sizes return at
    // once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace platform

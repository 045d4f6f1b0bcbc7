/*
 * Makes a self-signed certificate with a fresh P-256 key through OpenSSL, and reads one back from
 * PEM. make() fills the certificate, signs it once complete, and writes it and the key out as
 * text. The readers parse that text anew at each call, so no OpenSSL object is kept in between. A
 * failed step in making throws, while text that cannot be read gives null.
 */
#include "services/backend/certificate.h"

#include "platform/cipher.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace services {

namespace {

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate for the services");
}

bool isAddress(const std::string& host) {
    in6_addr parsed{};
    return inet_pton(AF_INET, host.c_str(), &parsed) == 1 || inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
}

// The buffer reads the text in place, without a copy, so the text must outlive it.
Buffer reading(const std::string& text) {
    return {BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), &BIO_free};
}

template <class Write>
std::string written(Write write) {
    const Buffer buffer(BIO_new(BIO_s_mem()), &BIO_free);
    check(buffer && write(buffer.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(buffer.get(), &text);
    // The bytes belong to the buffer and end without a null, so they are copied by length before
    // it is freed.
    return {text, static_cast<std::size_t>(length)};
}

void nameSubject(X509* certificate, const std::string& host) {
    // Each certificate made here has serial number 1, so the random part of the name tells them
    // apart.
    const std::string commonName = "Tarnwick services " + platform::secureRandomHex(8);
    X509_NAME* name = X509_get_subject_name(certificate);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0));
    check(X509_set_issuer_name(certificate, name));

    // An address must be listed under IP, as the address check in covers() looks at no DNS entry.
    const std::string hosts = std::string("DNS:localhost,IP:127.0.0.1,") + (isAddress(host) ? "IP:" : "DNS:") + host;
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hosts.c_str()), &X509_EXTENSION_free);
    check(extension && X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

Certificate Certificate::make(const std::string& host) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::shared_ptr<X509> owned(X509_new(), &X509_free);
    X509* certificate = owned.get();
    check(key && certificate);

    check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    check(ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "20000101000000Z"));
    check(ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z"));
    nameSubject(certificate, host);
    // The signature covers the fields set above, so a change after it would make it invalid.
    check(X509_set_pubkey(certificate, key.get()) && X509_sign(certificate, key.get(), EVP_sha256()));

    return {written([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), written([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

bool Certificate::covers(const std::string& host) const {
    const auto certificate = parsed();
    if (!certificate)
        return false;
    // OpenSSL answers 1 for a match, 0 for none and a negative number for an error, which must not
    // count as true.
    return (isAddress(host) ? X509_check_ip_asc(certificate.get(), host.c_str(), 0)
                            : X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr)) == 1;
}

std::shared_ptr<X509> Certificate::parsed() const {
    return {PEM_read_bio_X509(reading(pem).get(), nullptr, nullptr, nullptr), &X509_free};
}

std::shared_ptr<EVP_PKEY> Certificate::parsedKey() const {
    return {PEM_read_bio_PrivateKey(reading(privateKeyPem).get(), nullptr, nullptr, nullptr), &EVP_PKEY_free};
}

} // namespace services

#pragma once

#include <memory>
#include <string>

struct x509_st;
struct evp_pkey_st;

namespace services {

/// A server's certificate and private key, both in PEM.
struct Certificate {
    std::string pem;
    std::string privateKeyPem;

    /// Self-signed, for loopback and for `host` (a name or an address). It never expires: devices trust it by value.
    static Certificate make(const std::string& host);

    /// False also if the texts cannot be read.
    bool covers(const std::string& host) const;

    /// OpenSSL's objects, or null.
    std::shared_ptr<x509_st> parsed() const;
    std::shared_ptr<evp_pkey_st> parsedKey() const;
};

} // namespace services

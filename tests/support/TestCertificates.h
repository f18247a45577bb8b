/*
 * Builds a P-256 key and an X.509 certificate in memory and can write the certificate out as PEM.
 * MakeTestIdentity does the work; the authority and server helpers only choose its arguments. An
 * authority is made first, and its identity is then passed as the issuer of server certificates,
 * which take its name, key identifier and signature. The main OpenSSL failures end in
 * std::runtime_error.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Keys and certificates made at test time with OpenSSL: an authority, and server
// certificates that it or another authority signs.
struct TestIdentity {
    // Each pointer owns its OpenSSL object, so an identity can be moved but not copied.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_Key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> m_Cert{nullptr, X509_free};
};

// Signed by `issuer`, or by itself without one. `altNames` is a subjectAltName in
// OpenSSL's notation ("IP:127.0.0.1,DNS:localhost"); validity is in seconds from now.
inline TestIdentity MakeTestIdentity(const std::string& commonName, bool authority,
                                     const std::string& altNames, long notBefore, long notAfter,
                                     const TestIdentity* issuer) {
    // Shared by all calls, so that certificates of one issuer differ in their serial number.
    static long serial = 1;
    TestIdentity identity;
    identity.m_Key.reset(EVP_EC_gen("P-256"));
    identity.m_Cert.reset(X509_new());
    X509* cert = identity.m_Cert.get();
    if (!identity.m_Key || cert == nullptr) {
        throw std::runtime_error("OpenSSL could not make a key or a certificate");
    }
    // The field counts from zero: 2 means X.509 version 3, the one that has extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), notBefore);
    X509_gmtime_adj(X509_getm_notAfter(cert), notAfter);
    X509_set_pubkey(cert, identity.m_Key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Without an issuer the certificate stands in as its own, so its subject name has to be set
    // before this point.
    X509* issuerCert = issuer != nullptr ? issuer->m_Cert.get() : cert;
    EVP_PKEY* issuerKey = issuer != nullptr ? issuer->m_Key.get() : identity.m_Key.get();
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuerCert, cert, nullptr, nullptr, 0);
    const auto add = [&](int nid, const std::string& value) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        if (extension == nullptr || X509_add_ext(cert, extension, -1) != 1) {
            throw std::runtime_error("OpenSSL refused the extension " + value);
        }
        // X509_add_ext stores a copy, so the extension made here is freed.
        X509_EXTENSION_free(extension);
    };
    // The order matters for a self-signed certificate: the authority identifier is copied from the
    // issuer's subject identifier, which is then the one added just before. The hash itself needs
    // the public key set above.
    add(NID_subject_key_identifier, "hash");
    add(NID_authority_key_identifier, "keyid:always");
    if (authority) {
        add(NID_basic_constraints, "critical,CA:TRUE");
        add(NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        add(NID_basic_constraints, "critical,CA:FALSE");
        add(NID_key_usage, "critical,digitalSignature");
        add(NID_ext_key_usage, "serverAuth");
    }
    if (!altNames.empty()) {
        add(NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers every field and extension.
    if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) {
        throw std::runtime_error("OpenSSL could not sign the certificate");
    }
    return identity;
}

// Self-signed, and valid from an hour ago until a day from now.
inline TestIdentity MakeTestAuthority(const std::string& name) {
    return MakeTestIdentity(name, true, "", -3600, 24 * 3600, nullptr);
}

// A server certificate for the names given, valid for a day unless told otherwise.
inline TestIdentity MakeTestServerIdentity(const TestIdentity& issuer, const std::string& commonName,
                                           const std::string& altNames, long notBefore = -3600,
                                           long notAfter = 24 * 3600) {
    return MakeTestIdentity(commonName, false, altNames, notBefore, notAfter, &issuer);
}

// Only the certificate is written, not the key. The file is closed on the error path too.
inline void WriteCertificatePem(const TestIdentity& identity, const std::filesystem::path& path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), std::fclose);
    if (!file || PEM_write_X509(file.get(), identity.m_Cert.get()) != 1) {
        throw std::runtime_error("could not write " + path.string());
    }
}

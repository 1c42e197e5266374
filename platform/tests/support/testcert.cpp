/*
 * Makes a short-lived certificate authority and a localhost server certificate signed by it, and
 * leaves them as PEM files in a fresh temporary folder for as long as the object lives. The
 * constructor makes the folder, then the keys, then the certificates, the authority first because
 * it signs the server's. The authority's private key is never written out. Failures caught by
 * check() surface as exceptions.
 */
#include "platform/tests/support/testcert.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace plat::testsupport {

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key newKey() {
  Key k(EVP_EC_gen("P-256"));
  check(k != nullptr, "key generation");
  return k;
}

// The context carries both certificates because some values are computed: "hash" from the
// subject's public key, "keyid" from the issuer's identifier. X509_add_ext stores a copy, so the
// extension is freed here.
void addExt(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  check(ext != nullptr, "extension");
  check(X509_add_ext(cert, ext, -1) == 1, "adding an extension");
  X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (self-signed when `issuer` is null).
Cert makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial, bool ca) {
  Cert c(X509_new());
  check(c != nullptr, "X509_new");
  X509* x = c.get();
  // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 7L * 24 * 3600);
  check(X509_set_pubkey(x, key) == 1, "public key");
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zelto tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  // A self-signed certificate is its own signer, so its subject name must be filled in before
  // being copied as issuer, and its subject key identifier added before the authority one that
  // refers to it.
  X509* signer = issuer ? issuer : x;
  check(X509_set_issuer_name(x, X509_get_subject_name(signer)) == 1, "issuer name");
  addExt(x, signer, NID_subject_key_identifier, "hash");
  addExt(x, signer, NID_authority_key_identifier, "keyid:always");
  if (ca) {
    addExt(x, signer, NID_basic_constraints, "critical,CA:TRUE");
    addExt(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExt(x, signer, NID_basic_constraints, "critical,CA:FALSE");
    addExt(x, signer, NID_key_usage, "critical,digitalSignature");
    addExt(x, signer, NID_ext_key_usage, "serverAuth");
    addExt(x, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  }
  // Signing comes last: the signature covers all the fields above, and a later change would
  // invalidate it.
  check(X509_sign(x, issuerKey, EVP_sha256()) > 0, "signing");
  return c;
}

void writeFile(const std::string& path, bool (*write)(FILE*, const void*), const void* obj) {
  FILE* f = std::fopen(path.c_str(), "wb");
  check(f != nullptr, "opening a PEM file");
  bool ok = write(f, obj);
  // fclose runs first so the file is closed even after a failed write, and it reports errors in
  // flushing buffered data.
  check(std::fclose(f) == 0 && ok, "writing a PEM file");
}

}  // namespace

TestCert::TestCert() {
  auto tmp = std::filesystem::temp_directory_path() / "zelto-cert-XXXXXX";
  std::string templ = tmp.string();
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  check(mkdtemp(buf.data()) != nullptr, "temporary folder");
  dir_ = buf.data();
  caFile_ = dir_ + "/ca.pem";
  certFile_ = dir_ + "/server.pem";
  keyFile_ = dir_ + "/server-key.pem";

  Key caKey = newKey();
  Cert ca = makeCert(caKey.get(), "Zelto test CA", nullptr, caKey.get(), 1, true);
  Key serverKey = newKey();
  Cert server = makeCert(serverKey.get(), "localhost", ca.get(), caKey.get(), 2, false);

  auto writeCert = [](FILE* f, const void* c) {
    return PEM_write_X509(f, static_cast<X509*>(const_cast<void*>(c))) == 1;
  };
  auto writeKey = [](FILE* f, const void* k) {
    // With no cipher given the key is stored unencrypted, so loading it takes no passphrase.
    return PEM_write_PrivateKey(f, static_cast<EVP_PKEY*>(const_cast<void*>(k)), nullptr, nullptr, 0, nullptr,
                                nullptr) == 1;
  };
  writeFile(caFile_, writeCert, ca.get());
  writeFile(certFile_, writeCert, server.get());
  writeFile(keyFile_, writeKey, serverKey.get());
}

TestCert::~TestCert() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace plat::testsupport

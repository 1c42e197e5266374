/*
 * Builds a small certificate chain with OpenSSL and writes it as PEM files: a self-signed
 * authority first, then a server certificate signed with the authority's key. Each certificate is
 * filled in, given its issuer and extensions, and signed last. OpenSSL objects and files sit in
 * unique_ptrs, so a failed check can throw at any step without leaking them. The authority's
 * private key stays in memory, so nothing more can be signed with it after the call returns.
 */
#include "platform/net/tls_certs.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace plat {
namespace {

// One deleter for all the OpenSSL types and FILE; the overload is picked by the pointer type.
struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
  void operator()(BIGNUM* p) const { BN_free(p); }
  // The result of fclose is lost here, so writers flush and check before the file closes.
  void operator()(FILE* p) const { std::fclose(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("certificate: ") + what + " failed");
}

Key newKey() {
  Key k(EVP_EC_gen("P-256"));
  check(k != nullptr, "key generation");
  return k;
}

// The context tells OpenSSL both certificates, from which it works out values such as "hash" and
// "keyid:always". The subject's public key must therefore be set before this is called.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, Free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  check(ext != nullptr, "extension");
  check(X509_add_ext(cert, ext.get(), -1) == 1, "adding an extension");
}

// The result still lacks issuer, extensions and signature; the caller adds them in that order.
Cert newCert(EVP_PKEY* key, const char* commonName, long days) {
  Cert cert(X509_new());
  check(cert != nullptr, "certificate allocation");
  // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
  check(X509_set_version(cert.get(), 2) == 1, "version");
  unsigned char serial[16];
  check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  serial[0] &= 0x7f;  // positive
  std::unique_ptr<BIGNUM, Free> bn(BN_bin2bn(serial, sizeof serial, nullptr));
  // Writes straight into the serial number owned by the certificate, so nothing has to be set or
  // freed afterwards.
  check(bn && BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get())) != nullptr, "serial");
  // Starts a day in the past, so that a clock running slightly behind does not find the
  // certificate not yet valid.
  check(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600) != nullptr, "validity");
  check(X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24L * 3600) != nullptr, "validity");
  check(X509_set_pubkey(cert.get(), key) == 1, "public key");
  X509_NAME* name = X509_get_subject_name(cert.get());
  check(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zelto stand-in"),
                                   -1, -1, 0) == 1,
        "subject");
  check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                                   -1, 0) == 1,
        "subject");
  return cert;
}

// Opens or truncates a file with exactly the given mode. Until fdopen succeeds the descriptor is
// closed by hand on failure; from then on the FILE owns it.
std::unique_ptr<FILE, Free> openFile(const std::filesystem::path& p, mode_t mode) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) throw std::runtime_error("cannot write " + p.string());
  // The mode passed to open() is reduced by the umask and ignored for a file that already exists,
  // so it is set again before anything is written.
  if (::fchmod(fd, mode) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot set the mode of " + p.string());
  }
  FILE* f = ::fdopen(fd, "w");
  if (!f) {
    ::close(fd);
    throw std::runtime_error("cannot write " + p.string());
  }
  return std::unique_ptr<FILE, Free>(f);
}

void writeCert(const std::filesystem::path& p, X509* cert) {
  auto f = openFile(p, 0644);
  check(PEM_write_X509(f.get(), cert) == 1, "writing a certificate");
  // Buffered data may fail to reach the disk only now, for instance when it is full.
  check(std::fflush(f.get()) == 0, "writing a certificate");
}

}  // namespace

void makeLocalCertificates(const std::string& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);

  Key caKey = newKey();
  Cert ca = newCert(caKey.get(), "Zelto stand-in CA", 3650);
  // Issuer and subject are the same name, which makes this a self-signed root.
  check(X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get())) == 1, "issuer");
  // pathlen:0 lets this authority sign server certificates but no further authorities.
  addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
  addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
  // Reads the issuer's subject key identifier, here the authority's own, so that extension has to
  // be added first.
  addExtension(ca.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
  // The signature covers everything set above, so it comes last. X509_sign returns the signature's
  // length, hence the test for more than zero.
  check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "signing the authority");

  Key key = newKey();
  Cert server = newCert(key.get(), "localhost", 825);
  check(X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get())) == 1, "issuer");
  addExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
  addExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
  addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
  // Clients match the host against this list, so a connection by name and one by IP address both
  // need their entry.
  addExtension(server.get(), ca.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  addExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
  addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
  // Signed with the authority's key, not with the server's own.
  check(X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0, "signing the server certificate");

  fs::path d(dir);
  writeCert(d / "ca.pem", ca.get());
  writeCert(d / "server.pem", server.get());
  auto f = openFile(d / "server.key", 0600);
  check(PEM_write_PrivateKey(f.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "writing the key");
  check(std::fflush(f.get()) == 0, "writing the key");
}

}  // namespace plat

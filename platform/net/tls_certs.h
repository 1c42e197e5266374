#pragma once
// Certificates for HTTPS on loopback (the stand-in school service, local runs and tests): writes
// into `dir` a certificate authority `ca.pem`, a server certificate `server.pem` for 127.0.0.1 and
// localhost signed by it, and the server's key `server.key` (mode 0600). Clients trust `ca.pem`.
// Throws std::runtime_error when a file cannot be written or OpenSSL fails.
#include <string>

namespace plat {

void makeLocalCertificates(const std::string& dir);

}  // namespace plat

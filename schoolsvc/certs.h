#pragma once
#include <string>

namespace schoolsvc {

// Writes into `dir` (created when missing): ca.pem, a self-signed certificate authority;
// server.pem, a certificate for 127.0.0.1 and localhost (subject alternative names) signed by it;
// server.key, the server's private key (mode 0600). Existing files are replaced.
// Throws std::runtime_error on failure.
void makeCertificates(const std::string& dir);

}  // namespace schoolsvc

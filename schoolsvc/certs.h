#pragma once
// `schoolsvc make-cert DIR`: ca.pem, server.pem (127.0.0.1 and localhost) and server.key (0600).
#include <string>

#include "platform/net/tls_certs.h"

namespace schoolsvc {

inline void makeCertificates(const std::string& dir) { plat::makeLocalCertificates(dir); }

}  // namespace schoolsvc

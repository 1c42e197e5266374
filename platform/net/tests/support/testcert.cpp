/*
 * Creates certificates in a randomly named temporary folder on construction and removes the folder
 * on destruction, dropping any removal error because a destructor must not throw.
 */
#include "platform/net/tests/support/testcert.h"

#include <filesystem>
#include <random>

#include "platform/net/tls_certs.h"

namespace plat::testsupport {

TestCert::TestCert() {
  std::random_device rd;
  dir_ = (std::filesystem::temp_directory_path() / ("zelto-cert-" + std::to_string(rd()))).string();
  makeLocalCertificates(dir_);
  caFile_ = dir_ + "/ca.pem";
  certFile_ = dir_ + "/server.pem";
  keyFile_ = dir_ + "/server.key";
}

TestCert::~TestCert() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace plat::testsupport

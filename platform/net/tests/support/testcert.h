#pragma once
// A throwaway certificate authority and a server certificate for "localhost" and 127.0.0.1 signed
// by it, written as PEM files into a fresh temporary folder (removed again on destruction). For
// local TLS servers in tests and benchmarks.
#include <string>

namespace plat::testsupport {

class TestCert {
 public:
  TestCert();  // throws std::runtime_error when OpenSSL fails
  ~TestCert();
  TestCert(const TestCert&) = delete;
  TestCert& operator=(const TestCert&) = delete;

  const std::string& dir() const { return dir_; }
  const std::string& caFile() const { return caFile_; }      // the CA certificate, to trust
  const std::string& certFile() const { return certFile_; }  // the server certificate
  const std::string& keyFile() const { return keyFile_; }    // the server's private key

 private:
  std::string dir_, caFile_, certFile_, keyFile_;
};

}  // namespace plat::testsupport

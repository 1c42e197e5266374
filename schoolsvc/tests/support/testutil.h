#pragma once
// Helpers shared by the service's tests.
#include <string>

namespace schoolsvc::testutil {

// The demo seed folder.
std::string seedDir();
// The payload of a reply page, "<no marker>" when the page lacks the marker.
std::string payloadOf(const std::string& page);
// A fresh folder under the system's temporary folder; `tag` goes into its name.
std::string tempDir(const std::string& tag);

}  // namespace schoolsvc::testutil

#include <cstdio>
#include <memory>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace schoolsvc::testutil {

// A TLS client on a plain socket that does what a well-behaved client library would not: sends a
// request byte by byte, stops half-way through a body, half-closes, and reads what comes back.
class RawTls {
 public:
  // Connects to 127.0.0.1:port and completes the handshake (trusting `caFile`); ok() tells.
  RawTls(int port, const std::string& caFile);
  ~RawTls();
  RawTls(const RawTls&) = delete;
  RawTls& operator=(const RawTls&) = delete;
  bool ok() const { return ssl_ != nullptr; }
  bool send(const std::string& bytes);
  // Ends the sending side: with `tls` a TLS close (the server can still answer), else the socket's
  // sending side alone (the server sees the connection broken).
  void shutdownWrite(bool tls);
  // Reads until the server closes or `seconds` pass.
  std::string readAll(double seconds);
  // True when the server has closed the connection (reads end) within `seconds`.
  bool closedWithin(double seconds);

 private:
  int fd_ = -1;
  SSL_CTX* ctx_ = nullptr;
  SSL* ssl_ = nullptr;
};

// The status code of an HTTP answer ("HTTP/1.1 413 ..."), 0 when there is none.
int statusOf(const std::string& answer);

// The schoolsvc executable `exe` serving `dataDir` with the certificates of `certDir` on a free
// port, as a child process; port() is 0 when it did not start. The destructor ends it (SIGTERM)
// if still up.
class Program {
 public:
  Program(const std::string& exe, const std::string& dataDir, const std::string& certDir);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  int port() const { return port_; }
  // Sends the signal and waits for the end: the exit status (as waitpid gives it).
  int stop(int signal);
  // What the program printed after its first line, once it has ended.
  std::string rest();

 private:
  int pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

}  // namespace schoolsvc::testutil

/*
 * Gives tests a seed path, temporary folders, parsers for replies, a hand-driven TLS client and a
 * server run as a child process. Program reads the port from the child's first output line; RawTls
 * can connect to it, and what readAll returns can go to statusOf or payloadOf. Failures in RawTls
 * and Program show as state (a null session, port 0) instead of exceptions.
 */
#include "schoolsvc/tests/support/testutil.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace schoolsvc::testutil {

std::string seedDir() { return std::string(ZELTO_SOURCE_DIR) + "/schoolsvc/seed"; }

std::string payloadOf(const std::string& page) {
  size_t at = page.find("\"Label1\">");
  if (at == std::string::npos) return "<no marker>";
  // Skips the 9 characters of the marker: "Label1">abc</span> gives abc. With no '<' after it, the
  // count is huge and substr takes the rest of the page.
  at += 9;
  return page.substr(at, page.find('<', at) - at);
}

std::string tempDir(const std::string& tag) {
  std::string t = (std::filesystem::temp_directory_path() / ("schoolsvc-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the six X in place, so t then holds the real name.
  if (!::mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
  return t;
}

}  // namespace schoolsvc::testutil

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>

namespace schoolsvc::testutil {

RawTls::RawTls(int port, const std::string& caFile) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
  ctx_ = SSL_CTX_new(TLS_client_method());
  SSL_CTX_load_verify_locations(ctx_, caFile.c_str(), nullptr);
  SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
  SSL* ssl = SSL_new(ctx_);
  SSL_set_fd(ssl, fd_);
  SSL_set_tlsext_host_name(ssl, "localhost");
  // ssl_ is set only after a complete handshake, so the other methods take non-null as connected.
  // On failure the destructor still frees ctx_ and fd_.
  if (SSL_connect(ssl) != 1) {
    SSL_free(ssl);
    return;
  }
  ssl_ = ssl;
}

RawTls::~RawTls() {
  if (ssl_) SSL_free(ssl_);
  if (ctx_) SSL_CTX_free(ctx_);
  if (fd_ >= 0) ::close(fd_);
}

bool RawTls::send(const std::string& bytes) {
  if (!ssl_) return false;
  return bytes.empty() || SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

void RawTls::shutdownWrite(bool tls) {
  if (tls && ssl_)
    SSL_shutdown(ssl_);
  else
    ::shutdown(fd_, SHUT_WR);
}

std::string RawTls::readAll(double seconds) {
  std::string out;
  if (!ssl_) return out;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  char buf[16384];
  while (std::chrono::steady_clock::now() < end) {
    // Bytes OpenSSL has already decrypted are invisible to poll, so waiting on the socket first
    // could stall with data at hand.
    if (SSL_pending(ssl_) == 0) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
    }
    int n = SSL_read(ssl_, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

bool RawTls::closedWithin(double seconds) {
  if (!ssl_) return true;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  char buf[4096];
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    // Data that still arrives is dropped; only an end or error counts as closed.
    if (SSL_read(ssl_, buf, sizeof buf) <= 0) return true;
  }
  return false;
}

int statusOf(const std::string& answer) {
  if (answer.compare(0, 5, "HTTP/") != 0 || answer.size() < 12) return 0;
  return std::atoi(answer.substr(9, 3).c_str());
}

Program::Program(const std::string& exe, const std::string& dataDir, const std::string& certDir) {
  int out[2];
  if (::pipe(out) != 0) return;
  pid_ = ::fork();
  if (pid_ < 0) return;
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(exe.c_str(), exe.c_str(), "serve", "--data", dataDir.c_str(), "--port", "0", "--cert", certDir.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  // The parent's write end is closed by now, so fgets returns null if the child exits without
  // printing, and port_ stays 0.
  out_ = ::fdopen(out[0], "r");
  char line[256] = {};
  if (out_ && std::fgets(line, sizeof line, out_) && std::sscanf(line, "listening on 127.0.0.1:%d", &port_) != 1)
    port_ = 0;
}

Program::~Program() {
  if (pid_ > 0) stop(SIGTERM);
  if (out_) std::fclose(out_);
}

int Program::stop(int signal) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Makes a second stop, the destructor's included, return -1 and not signal a process already
  // reaped.
  pid_ = -1;
  return status;
}

// Reads to the end of the pipe, so it blocks while the child runs; call stop first.
std::string Program::rest() {
  std::string text;
  char line[256];
  while (out_ && std::fgets(line, sizeof line, out_)) text += line;
  return text;
}

}  // namespace schoolsvc::testutil

// schoolsvc: the stand-in school web service.
//   schoolsvc make-cert DIR
//   schoolsvc serve --data DIR [--port N] --cert DIR [--seed DIR]   (port 175 unless given)
//   schoolsvc make-mp3 FILE SECONDS   (a silent MP3 for the seed's model audio)
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/media/mp3.h"
#include "platform/store/fileio.h"
#include "schoolsvc/certs.h"
#include "schoolsvc/server.h"
#include "schoolsvc/service.h"

namespace {

const char* kUsage =
    "usage: schoolsvc make-cert DIR\n"
    "       schoolsvc serve --data DIR [--port N] --cert DIR [--seed DIR]\n"
    "       schoolsvc make-mp3 FILE SECONDS\n"
    "       schoolsvc --help\n"
    "  make-cert  writes a certificate authority (ca.pem) and the server's certificate and key\n"
    "             (server.pem, server.key) to DIR\n"
    "  serve      answers the school web service's protocol over TLS on 127.0.0.1, port N (175\n"
    "             unless given; 0 picks a free one), with its data in DIR seeded from the seed\n"
    "             folder (the demo seed unless --seed is given); SIGTERM or SIGINT stops it\n"
    "  make-mp3   writes a silent MP3 of SECONDS to FILE (the seed's model audio)\n";

// Exit status 2 marks a wrongly formed command line; failures while running a command give 1.
int usage() {
  std::cerr << kUsage;
  return 2;
}

// Runs the server until a stop signal arrives. Bad options throw and are reported by main, while a
// missing data or certificate folder prints the usage text.
int serve(int argc, char** argv) {
  std::string data, cert, seed = ZELTO_SEED_DIR;
  int port = 175;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves i onto it, so the loop's own increment
    // then passes over it. With "--port 8080", i ends on 8080 and the next turn reads the
    // following option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
      return argv[++i];
    };
    if (a == "--data") data = value();
    else if (a == "--cert") cert = value();
    else if (a == "--seed") seed = value();
    else if (a == "--port") port = std::stoi(value());
    else throw std::runtime_error("unknown option " + a);
  }
  if (data.empty() || cert.empty()) return usage();
  if (port < 0 || port > 65535) throw std::runtime_error("bad port");

  // Block the stop signals in every thread; this one waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Threads inherit the mask of the thread that creates them, so this must come before the server
  // starts. Otherwise a stop signal could take its default action and end the process before
  // server.stop() runs.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  schoolsvc::Service service(data, seed);
  service.keepRequestLog(false);  // no one reads it from outside the process
  // Declared after the service it refers to, so it is destroyed first.
  schoolsvc::Server server(service);
  int bound = server.start(port, cert);
  // Prints the port actually bound, which matters when port 0 was asked for; endl flushes it at
  // once, so a waiting parent process can read it through a pipe.
  std::cout << "listening on 127.0.0.1:" << bound << std::endl;

  int sig = 0;
  // Sleeps here until one of the blocked signals is pending, then continues as ordinary code, free
  // to do work a signal handler could not.
  sigwait(&stopSignals, &sig);
  server.stop();
  std::cout << "stopped" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    std::cout << kUsage;
    return 0;
  }
  try {
    if (cmd == "make-cert") {
      if (argc != 3) return usage();
      schoolsvc::makeCertificates(argv[2]);
      std::cout << "wrote ca.pem, server.pem and server.key to " << argv[2] << std::endl;
      return 0;
    }
    if (cmd == "serve") return serve(argc, argv);
    if (cmd == "make-mp3") {
      if (argc != 4) return usage();
      if (!plat::fileio::writeAtomic(argv[2], plat::silentMp3(std::atof(argv[3])))) {
        std::cerr << "schoolsvc: cannot write " << argv[2] << std::endl;
        return 1;
      }
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "schoolsvc: " << e.what() << std::endl;
    return 1;
  }
  // Reached only by an unknown command, since every known one has returned or thrown.
  return usage();
}

#pragma once
// The runner's "screen", "tap", "drag" and "wait" commands on the test driver, one a line, with
// the lines the runner would print: what the chain players (jogador23.h) read and do.
#include <sstream>
#include <string>

#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace testes {

inline std::string rodaNoDriver(plat::TestApp& app, plat::Driver& d, const std::string& comandos) {
  std::istringstream in(comandos);
  std::string out;
  for (std::string l; std::getline(in, l);) {
    std::istringstream w(l);
    std::string cmd, a, b;
    w >> cmd >> a >> b;
    if (cmd == "screen") {
      for (const auto& it : d.screen()) out += it.line(a == "-r") + "\n";
    } else if (cmd == "tap" || cmd == "drag") {
      const auto r = cmd == "tap" ? d.tap(a) : d.drag(a, b);
      out += r ? "ok\n" : "error: " + r.error + "\n";
      app.advance(0.1);
    } else if (cmd == "wait") {
      app.advance(std::stod(a));
    }
  }
  return out;
}

}  // namespace testes

// The runner's `screen` over a long inbox: a student with thousands of messages opens her received
// box (every message shown, the read ones too) against the stand-in service, and reading what is
// on screen takes time in proportion to what is there. Each size's figure is the best of a few
// readings in processor time, the largest compared with the smallest in the same run, so a loaded machine
// slows all of them alike.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "platform/core/engine.h"
#include "platform/front/font_metrics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "schoolsvc/inprocess.h"

namespace {

namespace fs = std::filesystem;
using plat::GameObject;

// The demo seed with `n` more received messages for student 1001, a third of them read.
fs::path seedWith(int n) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-tela-longa-" + std::to_string(n) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(ZELTO_SEED_DIR, dir, fs::copy_options::recursive);
  std::ifstream in(dir / "messages.json");
  std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::string more;
  for (int i = 0; i < n; ++i) {
    char line[256];
    std::snprintf(line, sizeof line,
                  ",\n  {\"de\": \"2001\", \"para\": \"1001\", \"data\": \"%02d/04/2024 10:%02d:00\", \"texto\": "
                  "\"%02d/04/2024 - Marta Rocha wrote: \\nMensagem %d.\", \"lida\": %s}",
                  1 + i % 28, i % 60, 1 + i % 28, i, i % 3 == 0 ? "true" : "false");
    more += line;
  }
  json.insert(json.rfind('}') + 1, more);
  std::ofstream(dir / "messages.json") << json;
  return dir;
}

double processorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Reading {
  double seconds = 0;  // the best of the repeats
  size_t lines = 0;
  std::string last;  // the line of the last message
};

// Ana's received box with `n` more messages, read as the runner's `screen` reads it.
Reading readInbox(int n) {
  const fs::path seed = seedWith(n);
  Reading r;
  {
    plat::TestApp app;
    app::registerAll();
    // The reachability test before the school screens asks the stand-in service.
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
    plat::Driver d{app};
    d.checksSteps = false;  // the runner's setting: the reading alone is measured
    schoolsvc::LocalService service(seed.string());
    testes::contaSalva("1001", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2", "ana.souza",
                       "52");
    app.load("menuLogado");
    app.advance(3.5);
    EXPECT_TRUE(app.runUntil([&] { return static_cast<bool>(d.tap("BtnMensagens")); }, 6));
    app.advance(3);
    EXPECT_TRUE(d.tap("btnEntrada"));
    EXPECT_TRUE(app.runUntil([&] { return d.find("Mensagem_1") != nullptr; }, 10));
    app.advance(2);
    EXPECT_TRUE(d.tap("TG_MensagemLidas"));  // the read ones too
    const std::string last = "Mensagem_" + std::to_string(n + 2);  // the demo's three come first
    EXPECT_TRUE(app.runUntil([&] { return d.find(last) != nullptr; }, 10)) << last;
    app.advance(2);
    r.seconds = 1e9;
    for (int repeat = 0; repeat < 3; ++repeat) {
      const double from = processorSeconds();
      std::vector<plat::ScreenItem> items = d.sceneColliders();
      for (auto& it : d.screen()) items.push_back(std::move(it));
      r.seconds = std::min(r.seconds, processorSeconds() - from);
      r.lines = items.size();
      for (const plat::ScreenItem& it : items)
        if (it.object && it.object->name() == last) r.last = it.line();
    }
    plat::Input::reset();
    plat::Registry::clear();
  }
  fs::remove_all(seed);
  return r;
}

TEST(TelaLonga, ReadingTheScreenOfALongInboxTakesTimeInProportionToIt) {
  plat::front::useDrawnLooks();  // as the runner reads texts and pictures
  const std::vector<int> sizes = {1000, 2000, 4000};
  std::vector<Reading> readings;
  for (int n : sizes) {
    readings.push_back(readInbox(n));
    const Reading& r = readings.back();
    std::printf("FIGURE screen over %d messages: %.3f s of processor time, %zu lines\n", n, r.seconds, r.lines);
    EXPECT_NE(r.last.find(" Button \""), std::string::npos) << "the last message is on the screen's list: " << r.last;
  }
  for (size_t i = 1; i < readings.size(); ++i)
    EXPECT_GT(readings[i].lines, readings[i - 1].lines + static_cast<size_t>(sizes[i] - sizes[i - 1]));
  // Four times the messages: about four times the time, not sixteen. Taken over the whole range, as
  // one doubling of a few tens of milliseconds moves with the machine's load.
  EXPECT_LE(readings.back().seconds, 7 * readings.front().seconds)
      << sizes.back() << " messages: " << readings.back().seconds << " s; " << sizes.front() << ": "
      << readings.front().seconds << " s";
}

}  // namespace

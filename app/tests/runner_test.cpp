// The zelto runner: commands in, plain lines out, on a small fixture scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/core/seq.h"
#include "platform/core/statics.h"
#include "platform/ui/ui_build.h"

namespace {

struct Contador : plat::Component {
  plat::Comp<plat::Text> rotulo;
  int valor = 0;
  void Mais() { start(conta()); }
  plat::Seq conta() {
    co_await plat::wait(0.5);
    ++valor;
    rotulo->text = std::to_string(valor);
    plat::prefs().setInt("contagem", valor);
  }
};

void buildFixture(plat::Scene& s) {
  auto* canvas = plat::ui::canvas(s);
  auto* c = canvas->add<Contador>();
  c->rotulo = plat::ui::text(canvas, "Contador", {0, 200, 300, 60}, "0");
  auto* mais = plat::ui::button(canvas, "BtnMais", {0, 0, 200, 80}, "Mais");
  mais->onClick.add([h = c->handle<Contador>()] {
    if (h) h->Mais();
  });
  auto* coberto = plat::ui::button(canvas, "BtnCoberto", {0, -300, 200, 80}, "Coberto");
  (void)coberto;
  plat::ui::image(canvas, "Tampa", {0, -300, 400, 200});  // drawn after the button: it takes the tap
  auto* off = plat::ui::button(canvas, "BtnOff", {400, 0, 100, 50}, "Off");
  off->interactable = false;
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zelto-runner-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::Statics::resetAll();
    std::filesystem::remove_all(dir);
  }
  std::string run(const std::string& script) {
    plat::Registry::addScene("Fixture", &buildFixture);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    app::RunnerOptions o;
    std::string err;
    EXPECT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", "Fixture", "--script",
                                   (dir / "script.txt").string()},
                                  o, err))
        << err;
    app::Runner r(o);
    std::ifstream in(o.script);
    std::ostringstream out;
    r.run(in, out);
    return out.str();
  }
  std::filesystem::path dir;
};

TEST_F(RunnerTest, ScriptPrintsScreenTapsWaitsAndSeesTheChange) {
  std::string out = run(
      "screen\n"
      "tap BtnMais\n"
      "wait 1\n"
      "screen\n"
      "prefs contagem\n"
      "prefs CenaChamada\n"
      "scenes\n"
      "quit\n"
      "tap BtnMais\n");
  EXPECT_NE(out.find("Canvas/Contador Text \"0\""), std::string::npos) << out;
  EXPECT_NE(out.find("Canvas/BtnMais Button \"Mais\""), std::string::npos) << out;
  EXPECT_NE(out.find("Canvas/BtnOff Button \"Off\" [off]"), std::string::npos) << out;
  EXPECT_NE(out.find("Canvas/Contador Text \"1\""), std::string::npos) << out;
  EXPECT_NE(out.find("contagem = 1"), std::string::npos) << out;
  EXPECT_NE(out.find("CenaChamada = \"Fixture\""), std::string::npos) << out;
  EXPECT_NE(out.find("0 Fixture"), std::string::npos) << out;
  EXPECT_EQ(out.find("\"2\""), std::string::npos) << "nothing runs after quit\n" << out;
}

TEST_F(RunnerTest, BadCommandsAndNamesPrintOneErrorLineAndGoOn) {
  std::string out = run(
      "dance\n"
      "tap Ninguem\n"
      "tap BtnCoberto\n"
      "wait soon\n"
      "key NoSuchKey\n"
      "tap BtnMais\n"
      "wait 1\n"
      "screen\n");
  std::istringstream lines(out);
  std::vector<std::string> errors;
  for (std::string l; std::getline(lines, l);)
    if (l.rfind("error:", 0) == 0) errors.push_back(l);
  ASSERT_EQ(errors.size(), 5u) << out;
  EXPECT_NE(errors[0].find("dance"), std::string::npos);
  EXPECT_NE(errors[1].find("Ninguem"), std::string::npos);
  EXPECT_NE(errors[2].find("covered by Canvas/Tampa"), std::string::npos) << errors[2];
  EXPECT_NE(out.find("Canvas/Contador Text \"1\""), std::string::npos) << "the runner went on\n" << out;
}

TEST(RunnerOptions, ParsesAndRefuses) {
  app::RunnerOptions o;
  std::string err;
  EXPECT_TRUE(app::parseOptions({"--host", "h", "--port", "1234", "--realtime", "--probe", "https://p/"}, o, err));
  EXPECT_EQ(o.port, 1234);
  EXPECT_TRUE(o.realtime);
  EXPECT_FALSE(app::parseOptions({"--port", "x"}, o, err));
  EXPECT_FALSE(app::parseOptions({"--bogus"}, o, err));
  EXPECT_FALSE(app::parseOptions({"--data"}, o, err));
  app::RunnerOptions d;
  EXPECT_EQ(d.port, 175);
}

TEST(RunnerOptions, TimeOutsAndStore) {
  app::RunnerOptions o;
  std::string err;
  EXPECT_EQ(o.connectTimeout, 20);
  EXPECT_EQ(o.stallTimeout, 60);
  EXPECT_FALSE(o.vault);
  EXPECT_TRUE(app::parseOptions({"--connect-timeout", "0.5", "--stall-timeout", "2", "--vault"}, o, err)) << err;
  EXPECT_EQ(o.connectTimeout, 0.5);
  EXPECT_EQ(o.stallTimeout, 2);
  EXPECT_TRUE(o.vault);
  for (const char* bad : {"0", "-1", "x", "nan"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(app::parseOptions({"--stall-timeout", bad}, o, err));
  }
  EXPECT_FALSE(app::parseOptions({"--connect-timeout"}, o, err));
}

}  // namespace

namespace {

TEST(RunnerSample, SampleActivityPlaysToItsScoreHandOver) {
  auto dir = std::filesystem::temp_directory_path() / ("zelto-sample-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ostringstream script;
  // A person who does not know the words starts the game and taps every picture in turn until it ends.
  script << "tap BtnComecar\nwait 3\n";
  for (int i = 0; i < 12; ++i)
    for (int r = 0; r < 3; ++r) script << "tap Resposta" << r << "\nwait 3\n";
  script << "scenes\nprefs PontosGuardados\nprefs CenaChamada\nscreen\n";
  std::ofstream(dir / "s.txt") << script.str();
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", "SampleOuvirClicar"}, o, err));
  std::string out;
  {
    app::Runner r(o);
    std::ifstream in(dir / "s.txt");
    std::ostringstream os;
    r.run(in, os);
    out = os.str();
  }
  EXPECT_NE(out.find("0 GameScore"), std::string::npos) << out;
  EXPECT_NE(out.find("CenaChamada = \"GameScore\""), std::string::npos) << out;
  EXPECT_NE(out.find("PontosGuardados = \""), std::string::npos) << out;
  EXPECT_NE(out.find("Canvas/Figurinha Text \"3\""), std::string::npos) << "the score scene reads GG\n" << out;
  plat::Registry::clear();
  plat::Statics::resetAll();
  std::filesystem::remove_all(dir);
}

}  // namespace

// The zelto runner: commands in, plain lines out, on a small fixture scene.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "platform/core/engine.h"
#include "platform/net/http.h"
#include "platform/store/prefs.h"
#include "platform/core/seq.h"
#include "platform/core/statics.h"
#include "platform/media/audio.h"
#include "platform/media/content_cache.h"
#include "platform/ui/ui_build.h"

namespace {

// The counter the tests watch. A click starts a coroutine that adds one after half a second, so a
// tap shows no change until time has run on. The result lands in two places: the label, which
// `screen` prints, and the pref `contagem`, which `prefs` prints. Its `valor` starts at 0 with the
// scene and is not read back from the pref, so a new run counts from 1 again even on the same data
// folder.
struct Contador : plat::Component {
  plat::Comp<plat::Text> rotulo;
  int valor = 0;
  // Starts a separate coroutine per call: two quick clicks leave two waits running side by side,
  // and both add their one.
  void Mais() { start(conta()); }
  plat::Seq conta() {
    co_await plat::wait(0.5);
    ++valor;
    rotulo->text = std::to_string(valor);
    plat::prefs().setInt("contagem", valor);
  }
};

// Shows its object a second after the screen opens.
struct Revela : plat::Component {
  // Set by the builder after the component is added and read only once the second is over, so the
  // assignment after `add` comes in time.
  plat::Obj alvo;
  void Start() override { start(mostra()); }
  plat::Seq mostra() {
    co_await plat::wait(1);
    if (alvo) alvo->setActive(true);
  }
};

// Builds the scene most tests drive. Rectangles are centre x, centre y, width and height, measured
// from the middle of a 1920 by 1080 canvas with y upwards. Expected output names these objects,
// words and positions literally, so moving or renaming one breaks tests far below.
void buildFixture(plat::Scene& s) {
  auto* canvas = plat::ui::canvas(s);
  auto* c = canvas->add<Contador>();
  c->rotulo = plat::ui::text(canvas, "Contador", {0, 200, 300, 60}, "0");
  auto* mais = plat::ui::button(canvas, "BtnMais", {0, 0, 200, 80}, "Mais");
  // The click keeps a handle, not the raw pointer, and tests it at the time of the click.
  mais->onClick.add([h = c->handle<Contador>()] {
    if (h) h->Mais();
  });
  auto* coberto = plat::ui::button(canvas, "BtnCoberto", {0, -300, 200, 80}, "Coberto");
  (void)coberto;
  // Has the same centre as BtnCoberto and is larger both ways (400 by 200 against 200 by 80), so
  // no part of the button stays reachable. Adding it before the button would undo the cases that
  // expect "covered by Canvas/Tampa".
  plat::ui::image(canvas, "Tampa", {0, -300, 400, 200});  // drawn after the button: it takes the tap
  auto* off = plat::ui::button(canvas, "BtnOff", {400, 0, 100, 50}, "Off");
  // Still drawn and listed, but marked [off]; a tap on it must be refused by name, by its label
  // and by position.
  off->interactable = false;
  plat::ui::inputField(canvas, "Campo", {-500, 0, 300, 60}, "Nome");
  plat::ui::image(canvas, "Marca", {-800, 400, 100, 100}, "", {1, 0, 0, 1});  // red, upper left
  auto* foto = canvas->scene()->createUI("Foto", canvas, {-500, 300, 100, 100});
  // `screen` prints just the last part of this path, "apple".
  foto->add<plat::RawImage>()->texture = "Imagens/sample/apple";
  // Exists but is not shown, so a tap by name can tell "there is one, switched off" from a name
  // that is nowhere in the scene.
  plat::ui::button(canvas, "BtnEscondido", {-500, -300, 100, 50}, "Escondido")->go().setActive(false);
  // Asks a service that is not there, twice.
  plat::ui::button(canvas, "BtnPedido", {500, 300, 100, 50}, "Pedido")->onClick.add([] {
    // The address is the machine itself on a port where no server is expected, so the requests
    // fail without needing a network. Two per click let a test check that repeated failures give a
    // single note.
    for (int i = 0; i < 2; ++i) plat::http().get("https://127.0.0.1:1/executa.aspx?comando=nada");
  });
  plat::ui::button(canvas, "BtnSemTela", {500, -300, 100, 50}, "Sem tela")->onClick.add([] {
    // No test here registers a scene of this name; the click is there to provoke "scene not
    // found".
    plat::engine().loadScene("cadastro");
  });
  plat::ui::button(canvas, "BtnExtra", {-200, -500, 100, 50}, "Extra")->onClick.add([] {
    // Additive keeps Fixture loaded, so `scenes -m` has both an [alone] and an [added] scene to
    // show.
    plat::engine().loadScene("Vazia", plat::LoadMode::Additive);
  });
  // Says a word of the content table; a label over two lines; a panel that shows after a second.
  auto* fala = plat::ui::button(canvas, "BtnOuvir", {700, -500, 120, 60}, "Ouvir");
  auto* fonte = fala->go().add<plat::AudioSource>();
  fala->onClick.add([h = fonte->handle<plat::AudioSource>()] {
    // The clip is given a length of one second. The tests read its path and its word from the log.
    if (h) h->playOneShot(plat::AudioClip::ofLength("Sons/sample/apple", 1));
  });
  plat::ui::text(canvas, "Duas", {700, 500, 300, 120}, "Duas\nlinhas", 30);
  // A name as a service may send it: a NUL byte and a byte that is no UTF-8.
  plat::ui::button(canvas, "BtnNomeCru", {0, 450, 100, 50}, "Cru")->onClick.add([] {
    // The length 9 is needed: built from the bare literal, the string would end at the NUL after
    // three bytes (Z and the two bytes of é). The nine are Z, C3, A9, 00, FF, the line break, f,
    // i, m.
    if (auto* t = plat::engine().find("Duas")) t->get<plat::Text>()->text = std::string("Z\xc3\xa9\0\xff\nfim", 9);
  });
  auto* tarde = plat::ui::button(canvas, "BtnTarde", {-800, -500, 150, 60}, "Tarde");
  tarde->go().setActive(false);
  // The component sits on the canvas, which is active, and not on the switched-off button it is to
  // show.
  canvas->add<Revela>()->alvo = &tarde->go();
}

// One bare object with nothing to draw, which is what makes `screen` answer "(nothing visible)".
void buildEmpty(plat::Scene& s) { s.create("Raiz"); }

// Gives each test a data folder of its own and undoes the global state a run leaves. The scene
// registry and the statics are shared by the whole process, so tests that do not use this fixture
// must clear what they touch themselves.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test programs running at once out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("zelto-runner-" + std::to_string(::getpid()));
    // An earlier process with the same id may have left files; old prefs would change what the
    // tests read.
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::Statics::resetAll();
    std::filesystem::remove_all(dir);
  }
  // The fixture scene on the wall clock.
  app::RunnerOptions realTime() {
    // Unlike `run`, this registers just Fixture and builds no runner: the caller does that,
    // because it needs to act while the runner lives.
    plat::Registry::addScene("Fixture", &buildFixture);
    std::filesystem::create_directories(dir);
    app::RunnerOptions o;
    o.data = (dir / "data").string();
    o.scene = "Fixture";
    o.realtime = true;
    return o;
  }
  // Runs a script to its end in a fresh runner and returns what it printed. The data folder
  // survives between calls in one test while the scene starts over, so a second call sees the
  // stored prefs but a new Contador. What the runner says on the side goes to `notes`, not into
  // the returned text.
  std::string run(const std::string& script, const std::string& scene = "Fixture") {
    plat::Registry::addScene("Fixture", &buildFixture);
    plat::Registry::addScene("Vazia", &buildEmpty);
    std::filesystem::create_directories(dir);
    // Binary mode passes the script's bytes through unchanged, which the cases with a byte-order
    // mark, control bytes and broken UTF-8 rely on. The temporary stream closes at the end of the
    // statement, so the file is complete before it is opened for reading.
    std::ofstream(dir / "script.txt", std::ios::binary) << script;
    app::RunnerOptions o;
    std::string err;
    EXPECT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", scene, "--script",
                                   (dir / "script.txt").string()},
                                  o, err))
        << err;
    // Emptied per run, so `notes` holds the last run alone; tests that expect silence from a
    // second start depend on it.
    notes.str("");
    app::Runner r(o, true, &notes);
    std::ifstream in(o.script, std::ios::binary);
    std::ostringstream out;
    r.run(in, out);
    return out.str();
  }
  std::filesystem::path dir;
  std::ostringstream notes;
};

// The tap comes at time 0 and the count at 0.5 s, inside `wait 1`, so the first `screen` shows
// "0", the second "1", and the pref is already written when it is asked for.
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

// Five of the commands are bad in different ways: an unknown command, an unknown name, a covered
// button, a wait that is no number and an unknown key. The good tap after them proves that an
// error does not end the script.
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
  // An assertion and not an expectation, since the lines below index into the vector.
  ASSERT_EQ(errors.size(), 5u) << out;
  EXPECT_NE(errors[0].find("dance"), std::string::npos);
  EXPECT_NE(errors[1].find("Ninguem"), std::string::npos);
  EXPECT_NE(errors[2].find("covered by Canvas/Tampa"), std::string::npos) << errors[2];
  EXPECT_NE(out.find("Canvas/Contador Text \"1\""), std::string::npos) << "the runner went on\n" << out;
}

TEST_F(RunnerTest, TheContentCacheGetsTheBudgetGiven) {
  plat::Registry::addScene("Vazia", &buildEmpty);
  app::RunnerOptions o;
  std::string err;
  // The option counts megabytes and the cache counts bytes: 8 becomes 8 << 20, or 8388608.
  ASSERT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", "Vazia", "--cache-mb", "8"}, o, err)) << err;
  {
    // The inner block ends the runner before the statics are reset under it.
    app::Runner r(o, true, &notes);
    EXPECT_EQ(plat::ContentCache::shared().budget(), size_t{8} << 20);
  }
  plat::Statics::resetAll();
  EXPECT_EQ(plat::ContentCache::shared().budget(), plat::ContentCache::kDefaultBudget);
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
  // A fresh object, because `o` already carries port 1234 from the first parse.
  app::RunnerOptions d;
  EXPECT_EQ(d.port, 175);
}

// Splits output at line breaks. The break that ends the last line adds no empty entry, and empty
// output gives an empty vector.
std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}
// Compares whole lines, so an extra mark at the end makes it false. That is how a test can state
// that a button carries no [off] or [covered by ...].
bool hasLine(const std::string& out, const std::string& line) {
  auto v = lines(out);
  return std::find(v.begin(), v.end(), line) != v.end();
}

TEST_F(RunnerTest, ScreenMarksCoveredPicturesAndRectangles) {
  std::string out = run("screen\nscreen -r\nscreen -x\n");
  EXPECT_TRUE(hasLine(out, "Canvas/BtnCoberto Button \"Coberto\" [covered by Canvas/Tampa]")) << out;
  EXPECT_TRUE(hasLine(out, "Canvas/BtnMais Button \"Mais\"")) << "a reachable button is not marked\n" << out;
  EXPECT_TRUE(hasLine(out, "Canvas/Foto RawImage \"apple\"")) << out;
  // Rectangles are in the pixels `tap X Y` takes: a tap at the centre of one lands on it.
  std::string rect;
  // Takes what follows the last bracket. BtnMais is centred on the canvas, so the text is "860 500
  // 200 80]": 960 - 100 and 540 - 40, then the size. The closing bracket is left over after the
  // four numbers are read.
  for (auto& l : lines(out))
    if (l.rfind("Canvas/BtnMais Button \"Mais\" [", 0) == 0) rect = l.substr(l.rfind('[') + 1);
  ASSERT_FALSE(rect.empty()) << out;
  std::istringstream r(rect);
  int x, y, w, h;
  ASSERT_TRUE(r >> x >> y >> w >> h) << rect;
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 80);
  EXPECT_TRUE(hasLine(out, "error: screen takes only -r (rectangles) and -t (only what a tap reaches)")) << out;
  // Taps the centre found above, 960 540, in a new runner. The pref proves that the button took
  // the tap, which "ok" alone would not.
  std::string tapped = run("tap " + std::to_string(x + w / 2) + " " + std::to_string(y + h / 2) + "\nwait 1\nprefs contagem\n");
  EXPECT_TRUE(hasLine(tapped, "contagem = 1")) << tapped;
  EXPECT_EQ(run("screen\n", "Vazia"), "(nothing visible)\n");
}

// `screen` reads texts as a person would: one cut or spilling past its box is [overflows], one of
// too little contrast with what is drawn behind it (overlays over it included) is [faint].
void buildLegibility(plat::Scene& s) {
  auto* canvas = plat::ui::canvas(s);
  // Added first, so it lies behind all the texts and gives them a white ground to be judged
  // against.
  plat::ui::panel(canvas, "Papel", plat::Color::white());
  struct Row {
    const char* name;
    const char* text;
    plat::Rect rect;
    plat::Color colour;
    plat::HorizontalWrapMode wrap;
    plat::VerticalWrapMode vertical;
  };
  using H = plat::HorizontalWrapMode;
  using V = plat::VerticalWrapMode;
  // `dim` is black at alpha 0.3, which over white paper comes out as a 0.7 grey, paler even than
  // `grey`. It checks that transparency counts and not just the text's own colour.
  const plat::Color black = plat::Color::black(), grey{0.6f, 0.6f, 0.6f, 1}, dim{0, 0, 0, 0.3f};
  // One row per verdict. The first is the plain good case, the next two are too pale, and the
  // three narrow ones overflow: their boxes are 240 by 50 at size 40, room for one line but not
  // two. Cortado loses its second line, Vazando draws it outside the box, and Largo runs out
  // sideways. The last two are judged only with their veil on top.
  const Row rows[] = {
      {"Claro", "Dark on white", {0, 450, 800, 80}, black, H::Wrap, V::Truncate},
      {"Cinza", "Light grey on white", {0, 350, 800, 80}, grey, H::Wrap, V::Truncate},
      {"Transparente", "Black at a third on white", {0, 250, 800, 80}, dim, H::Wrap, V::Truncate},
      {"Cortado", "Four words, two lines", {0, 150, 240, 50}, black, H::Wrap, V::Truncate},
      {"Vazando", "Four words, two lines", {0, 50, 240, 50}, black, H::Wrap, V::Overflow},
      {"Largo", "One line far wider than its box", {0, -50, 240, 50}, black, H::Overflow, V::Truncate},
      {"SobVeu", "Under a dark veil", {-450, -300, 800, 80}, black, H::Wrap, V::Truncate},
      {"SobVeuLeve", "Under a light veil", {450, -300, 800, 80}, black, H::Wrap, V::Truncate},
  };
  for (const Row& r : rows) {
    plat::Text* t = plat::ui::text(canvas, r.name, r.rect, r.text, 40);
    t->color = r.colour;
    t->horizontalOverflow = r.wrap;
    t->verticalOverflow = r.vertical;
  }
  // Veils over the last two: black at 85% (dark grey paper behind black letters), and at 20%.
  plat::ui::image(canvas, "Veu", {-450, -300, 820, 100}, "", {0, 0, 0, 0.85f})->raycastTarget = false;
  plat::ui::image(canvas, "VeuLeve", {450, -300, 820, 100}, "", {0, 0, 0, 0.2f})->raycastTarget = false;
}

TEST_F(RunnerTest, ScreenMarksTextsThatOverflowOrReadFaint) {
  plat::Registry::addScene("Legibilidade", &buildLegibility);
  std::string out = run("screen\n", "Legibilidade");
  struct Case {
    const char* line;
  };
  // Lines are matched whole, so Claro and SobVeuLeve, listed without a mark, also prove that good
  // texts are not marked.
  for (const char* line : {
           "Canvas/Claro Text \"Dark on white\"",
           "Canvas/Cinza Text \"Light grey on white\" [faint]",
           "Canvas/Transparente Text \"Black at a third on white\" [faint]",
           "Canvas/Cortado Text \"Four words, two lines\" [overflows]",
           "Canvas/Vazando Text \"Four words, two lines\" [overflows]",
           "Canvas/Largo Text \"One line far wider than its box\" [overflows]",
           "Canvas/SobVeu Text \"Under a dark veil\" [faint]",
           "Canvas/SobVeuLeve Text \"Under a light veil\"",
       })
    EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;
}

// The rectangle `screen -r` shows for `path` ("Canvas/Marca"), as x y w h.
std::vector<int> rectOf(const std::string& out, const std::string& path) {
  for (auto& l : lines(out)) {
    // The blank after the path keeps "Canvas/BtnOff" from matching its child "Canvas/BtnOff/Text"
    // or a longer name with the same start.
    if (l.rfind(path + " ", 0) != 0) continue;
    // The last bracket is the one to read, since a switched-off button has its [off] mark too. On
    // a line with no bracket, `rfind` gives npos, the + 1 wraps to 0 and the whole line is read;
    // it starts with a path, so no number is found and the search goes on.
    std::istringstream r(l.substr(l.rfind('[') + 1));
    std::vector<int> v(4);
    if (r >> v[0] >> v[1] >> v[2] >> v[3]) return v;
  }
  // Empty means no such line or no rectangle on it. Callers check for four entries before they
  // index.
  return {};
}

// The colour (0xRRGGBB) of a PNG's pixel, counted from the top left.
uint32_t pixelOf(const std::string& png, int x, int y) {
  SDL_Surface* raw = IMG_Load(png.c_str());
  // The failure value has bits above 0xRRGGBB, so it can never equal a real colour in a
  // comparison.
  if (!raw) return 0xffffffffu;
  // RGBA32 means the bytes lie as red, green, blue, alpha in memory on either byte order, which
  // the indexing below counts on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return 0xffffffffu;
  // Rows are stepped by `pitch`, which may be more than four times the width. The point is not
  // checked: x and y must lie inside the picture.
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  uint32_t c = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  SDL_FreeSurface(s);
  return c;
}

TEST_F(RunnerTest, RectanglesAndTapsAreInTheShotsPixels) {
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "tela.png").string();
  std::string out = run("screen -r\nshot " + png + "\n");
  // Marca's centre at -800, 400 becomes 960 - 800 = 160 across and 540 - 400 = 140 down, so its
  // corner is 110, 90. The shot must be red at 160, 140 and not at the mirrored point 160, 940.
  const std::vector<int> marca = rectOf(out, "Canvas/Marca"), mais = rectOf(out, "Canvas/BtnMais");
  ASSERT_EQ(marca.size(), 4u) << out;
  ASSERT_EQ(mais.size(), 4u) << out;
  // The red square sits in the upper left: small x and y, counted from the top.
  EXPECT_EQ(marca, (std::vector<int>{110, 90, 100, 100})) << out;
  EXPECT_EQ(pixelOf(png, marca[0] + marca[2] / 2, marca[1] + marca[3] / 2), 0xff0000u) << "the shot shows it there";
  EXPECT_NE(pixelOf(png, marca[0] + marca[2] / 2, 1080 - marca[1] - marca[3] / 2), 0xff0000u);
  // A tap at the centre of a rectangle presses what it shows; the same point counted from the
  // bottom does not.
  std::string at = std::to_string(mais[0] + mais[2] / 2) + " " + std::to_string(mais[1] + mais[3] / 2);
  EXPECT_EQ(run("tap " + at + "\nwait 1\nprefs contagem\n"), "ok\nok\ncontagem = 1\n");
  // Marca serves for the mirrored tap because BtnMais lies on the middle row, where counting from
  // the top or the bottom gives the same 540.
  const std::string centro = std::to_string(marca[0] + marca[2] / 2) + " ";
  EXPECT_EQ(run("tap " + centro + std::to_string(1080 - marca[1] - marca[3] / 2) + "\n"),
            "error: nothing at " + centro + std::to_string(1080 - marca[1] - marca[3] / 2) + " takes a tap\n");
}

TEST_F(RunnerTest, TapsOnSwitchedOffOrCoveredControlsSaySo) {
  std::string out = run("screen -r\n");
  const std::vector<int> off = rectOf(out, "Canvas/BtnOff");
  ASSERT_EQ(off.size(), 4u) << out;
  const std::string centro = std::to_string(off[0] + off[2] / 2) + " " + std::to_string(off[1] + off[3] / 2);
  // Three ways to the same button: its name, its label's path and its centre in pixels. The answer
  // names the button in all three, not the label or the point. The last line shows that naming a
  // covered button does not get past what covers it.
  EXPECT_EQ(run("tap BtnOff\ntap BtnOff/Text\ntap " + centro + "\ntap BtnCoberto\n"),
            "error: BtnOff is switched off\n"
            "error: BtnOff is switched off\n"
            "error: BtnOff is switched off\n"
            "error: BtnCoberto is covered by Canvas/Tampa\n");
}

TEST_F(RunnerTest, ShotWritesPngFilesOnly) {
  std::filesystem::create_directories(dir);
  // The ending is accepted in capitals too, while ".png" with no name before it is refused.
  const std::string jpg = (dir / "x.jpg").string(), png = (dir / "x.PNG").string();
  EXPECT_EQ(run("shot " + jpg + "\nshot " + png + "\nshot .png\n"),
            "error: shot writes PNG pictures only: name the file NAME.png\nok\n"
            "error: shot writes PNG pictures only: name the file NAME.png\n");
  EXPECT_FALSE(std::filesystem::exists(jpg));
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(RunnerTest, TypeKeepsBlanksClearEmptiesAndBadUseIsRefused) {
  // One blank ends the field name and the rest is kept: of the two blanks before "dois" one stays,
  // as do the inner pair and the two at the end. `type` without a text is an error and does not
  // empty the field; that is left to `clear`.
  std::string out = run(
      "type Campo  dois  espaços  \n"
      "screen\n"
      "clear Campo\n"
      "screen\n"
      "type Campo\n"
      "clear\n"
      "type Contador oi\n");
  EXPECT_TRUE(hasLine(out, "Canvas/Campo InputField \" dois  espaços  \"")) << out;
  EXPECT_TRUE(hasLine(out, "Canvas/Campo/Placeholder Text \"Nome\"")) << "cleared: the placeholder is back\n" << out;
  EXPECT_TRUE(hasLine(out, "error: type needs a field name and a text (clear NAME empties a field)")) << out;
  EXPECT_TRUE(hasLine(out, "error: clear needs a field name")) << out;
  EXPECT_TRUE(hasLine(out, "error: Contador is not an input field")) << out;
}

TEST_F(RunnerTest, WaitTapAtAndScenesSayWhatTheyDid) {
  // Each case gets its own runner. The limits are tried just outside (36000.5 and -1), "nan" and
  // "inf" because number parsers commonly accept them, and "2s" because a number with something
  // after it must not pass as 2.
  struct Case {
    const char* line;
    const char* expected;
  } cases[] = {
      {"wait 0.25", "ok"},
      {"wait 1e-3", "ok"},
      {"wait 36000.5", "error: wait needs a number of seconds from 0 to 36000"},
      {"wait -1", "error: wait needs a number of seconds from 0 to 36000"},
      {"wait nan", "error: wait needs a number of seconds from 0 to 36000"},
      {"wait inf", "error: wait needs a number of seconds from 0 to 36000"},
      {"wait 2s", "error: wait needs a number of seconds from 0 to 36000"},
      {"tap -5000 -5000", "error: nothing at -5000 -5000 takes a tap"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(std::string(c.line) + "\n"), std::string(c.expected) + "\n") << c.line;
  EXPECT_EQ(run("scenes\n"), "0 Fixture\n") << "the lines scripts read stay as they were";
  EXPECT_EQ(run("tap BtnExtra\nscenes -m\nscenes -x\n"),
            "ok\n0 Fixture [alone]\n1 Vazia [added]\nerror: scenes takes only -m (how each was loaded)\n");
  // An unknown scene is reported on standard output and not on the stream the runner was given, so
  // it has to be captured. The options still parse: the name is checked later than that.
  testing::internal::CaptureStdout();
  EXPECT_EQ(run("scenes\n", "Fixtur"), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "error: no scene named Fixtur; did you mean Fixture? (zelto --help lists the scenes)\n");
}

TEST_F(RunnerTest, UnknownNamesSuggestTheClosestAndEchoesAreEscaped) {
  // The escapes \xBF and \x01 are followed by letters that are no hex digits (s and n); with a
  // letter from a to f the compiler would read it as part of the escape.
  std::string out = run(
      "\xEF\xBB\xBFscreen\n"
      "scren\n"
      "tap btnMais\n"
      "tap BtnEscondido\n"
      "tap Zzzzzz\n"
      "key retrun\n"
      "tap Bt\x01n\xff\n"
      "help\n");
  auto v = lines(out);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v[0].rfind("Canvas/", 0), 0u) << "the byte-order mark is skipped\n" << out;
  EXPECT_TRUE(hasLine(out, "error: unknown command scren; did you mean screen? (help lists the commands)")) << out;
  EXPECT_TRUE(hasLine(out, "error: no object named btnMais; did you mean BtnMais?")) << out;
  // A switched-off object gets its own answer, since its name is spelt right and a suggestion
  // would mislead.
  EXPECT_TRUE(hasLine(out, "error: no object named BtnEscondido shown now (there is one, switched off)")) << out;
  EXPECT_TRUE(hasLine(out, "error: no object named Zzzzzz")) << out;
  EXPECT_TRUE(hasLine(out, "error: unknown key retrun; did you mean return? (help lists the key names)")) << out;
  EXPECT_TRUE(hasLine(out, "error: no object named Bt\\x01n\\xff")) << out;
  // help lists every command and the key names.
  for (const char* c : {"  screen [-r] [-t]", "  tap NAME | X Y", "  type NAME TEXT", "  clear NAME", "  wait SECONDS",
                        "  quit"})
    EXPECT_NE(out.find(c), std::string::npos) << c;
  EXPECT_NE(out.find(" return escape space "), std::string::npos) << out;
}

TEST(RunnerText, PrintableAndClosest) {
  EXPECT_EQ(app::printable("ação ✓ 😀"), "ação ✓ 😀");
  // The escape byte is replaced but "[31m" stays as plain text: without the byte before it, a
  // terminal does not take it as a colour change.
  EXPECT_EQ(app::printable("a\tb\x1b[31m\x7f"), "a\\x09b\\x1b[31m\\x7f");
  EXPECT_EQ(app::printable("\xc3"), "\\xc3");                // cut short
  EXPECT_EQ(app::printable("\xc0\xaf"), "\\xc0\\xaf");       // overlong
  EXPECT_EQ(app::printable("\xed\xa0\x80"), "\\xed\\xa0\\x80");  // surrogate
  EXPECT_EQ(app::printable("\xc2\x85"), "\\xc2\\x85");       // C1 control
  std::vector<std::string> names = {"BtnVoltar", "BtnVoltar2", "TxtEmail", "TxtSenha"};
  // BtnVoltar differs by one letter's case, BtnVoltar2 by a digit more, and just the nearer is
  // returned. A name close to nothing gives an empty list and not a poor guess.
  EXPECT_EQ(app::closest("btnVoltar", names), std::vector<std::string>{"BtnVoltar"});
  EXPECT_EQ(app::closest("TxtSnha", names), std::vector<std::string>{"TxtSenha"});
  EXPECT_TRUE(app::closest("Menu", names).empty());
}

TEST(RunnerUsage, HelpOptionListsOptionsCommandsScenesAndData) {
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"-h"}, o, err));
  EXPECT_TRUE(o.help);
  EXPECT_FALSE(app::parseOptions({"--scnee", "x"}, o, err));
  EXPECT_NE(err.find("did you mean --scene?"), std::string::npos) << err;
  // The help text lists the registered scenes, so one must be there to be found. This test has no
  // fixture, hence the `clear` at its end.
  plat::Registry::addScene("Fixture", &buildFixture);
  std::string u = app::usage();
  for (const char* s : {"--data DIR", "--host NAME", "--port N", "--ca FILE", "--probe URL", "--scene NAME",
                        "--script FILE", "--realtime", "--verbose", "--help", "screen [-r]", "prefs [KEY]",
                        " Fixture", "prefs.db", "scripts/run --fresh"})
    EXPECT_NE(u.find(s), std::string::npos) << s << "\n" << u;
  plat::Registry::clear();
}

// Data files that hold nothing of ours lose the saved login: each is said at start, once, and the
// next start says nothing.
TEST_F(RunnerTest, DataFilesThatHoldNothingOfOursAreSaidAtStart) {
  const std::filesystem::path data = dir / "data";
  struct Caso {
    const char* nome;
    std::function<void()> planta;
    std::string nota;
  };
  // The cases run in this order on one folder, each starting from what the one before left. The
  // lambdas hold `data` by reference and run within this test, while it lives.
  const Caso casos[] = {
      {"empty prefs.db", [&] { std::ofstream(data / "prefs.db", std::ios::trunc); },
       "zelto: " + (data / "prefs.db").string() + " was empty; starting with none (sign in again)"},
      {"prefs.db of another program",
       [&] {
         // Starts from no file, so that the store below makes a proper database of its own.
         std::filesystem::remove(data / "prefs.db");
         // The temporary store is gone at the end of the statement, before SQLite opens the same
         // file directly. What follows is then a sound database that simply has no `prefs` table,
         // which is told apart from a damaged one.
         plat::SqlitePrefs((data / "prefs.db").string()).setInt("x", 1);
         sqlite3* db = nullptr;
         sqlite3_open((data / "prefs.db").string().c_str(), &db);
         sqlite3_exec(db, "DROP TABLE prefs; CREATE TABLE notas(x);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "zelto: " + (data / "prefs.db").string() + " held no preferences; starting with none (sign in again)"},
      {"prefs table with other columns",
       [&] {
         // The old file has to go: it already has a `prefs` table, so the CREATE below would fail
         // and leave the good columns in place.
         std::filesystem::remove(data / "prefs.db");
         sqlite3* db = nullptr;
         sqlite3_open((data / "prefs.db").string().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs(k, v);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "zelto: preferences were damaged and moved to " + (data / "prefs.db.damaged").string()},
      {"vault.bin a folder", [&] { std::filesystem::create_directories(data / "secrets" / "vault.bin"); },
       "zelto: the saved passwords were damaged and moved to " + (data / "secrets" / "vault.bin.damaged").string()},
      {"secrets a file",
       [&] {
         // `secrets` is a folder by now, and a stream cannot create a file over it.
         std::filesystem::remove_all(data / "secrets");
         std::ofstream(data / "secrets") << "x";
       },
       "zelto: the saved passwords were damaged and moved to " + (data / "secrets.damaged").string()},
  };
  // The first run makes the data folder, which the stream in the first case needs: opening a file
  // does not create its parents.
  run("quit\n");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.planta();
    run("quit\n");
    EXPECT_NE(notes.str().find(c.nota), std::string::npos) << notes.str();
    // The second start proves that the first one mended the folder as well as reporting it, and it
    // leaves a healthy folder for the next case.
    run("quit\n");
    EXPECT_EQ(notes.str(), "") << "the next start says nothing";
  }
}

TEST(RunnerOptions, AnUnknownSceneIsRefusedWithTheClosestNames) {
  plat::Registry::addScene("Fixture", &buildFixture);
  plat::Registry::addScene("Fixture2", &buildFixture);
  app::RunnerOptions o;
  std::string err;
  EXPECT_TRUE(app::checkScene(o, err)) << "no --scene: the opening";
  o.scene = "Fixture";
  EXPECT_TRUE(app::checkScene(o, err));
  // Both registered names resemble this one, but Fixture differs only in the case of a letter and
  // Fixture2 by a digit as well, so the message offers the first alone.
  o.scene = "fixture";
  EXPECT_FALSE(app::checkScene(o, err));
  EXPECT_EQ(err, "no scene named fixture; did you mean Fixture? (zelto --help lists the scenes)");
  o.scene = "Nope";
  EXPECT_FALSE(app::checkScene(o, err));
  EXPECT_EQ(err, "no scene named Nope (zelto --help lists the scenes)");
  plat::Registry::clear();
}

TEST_F(RunnerTest, MissingCaFileIsRefusedAtStart) {
  app::RunnerOptions o;
  std::string err;
  EXPECT_TRUE(app::checkOptions(o, err));
  o.ca = (dir / "nao-existe.pem").string();
  EXPECT_FALSE(app::checkOptions(o, err));
  EXPECT_NE(err.find("nao-existe.pem: no such readable file"), std::string::npos) << err;
  std::filesystem::create_directories(dir);
  // A first line with no certificate after it is enough here: this check asks whether the file can
  // be read, not what it holds.
  std::ofstream(dir / "ca.pem") << "-----BEGIN CERTIFICATE-----\n";
  o.ca = (dir / "ca.pem").string();
  EXPECT_TRUE(app::checkOptions(o, err)) << err;
}

// A stored text with control bytes (a name pasted with an escape sequence, a line break) or bytes that
// are not UTF-8 is printed as the runner prints every text: \xNN, on one line.
TEST_F(RunnerTest, PrefsPrintsControlBytesAsEscapes) {
  // The store is opened before any runner has made the folder, so it is made here.
  std::filesystem::create_directories(dir / "data");
  {
    // The block closes the store before the runner opens the same file. The key of the second
    // entry has a line break too, so names must be escaped like values.
    plat::SqlitePrefs p((dir / "data" / "prefs.db").string());
    p.setString("NomeAluno", "Ana\x1b[31m\nBia\xff");
    p.setInt("linha\nnova", 3);
  }
  std::string out = run("prefs NomeAluno\nprefs\nquit\n");
  EXPECT_NE(out.find("NomeAluno = \"Ana\\x1b[31m\\x0aBia\\xff\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("linha\\x0anova = 3\n"), std::string::npos) << out;
  // No raw escape byte may reach the output in any place, or a terminal would act on it.
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
}

TEST_F(RunnerTest, DamagedStoresAreSetAsideAndSaidAtStart) {
  // Makes the folders that the broken files are then written into, and shows that the notes below
  // come from those files.
  run("quit\n");
  EXPECT_EQ(notes.str(), "") << "a sound folder says nothing";
  std::ofstream(dir / "data" / "prefs.db", std::ios::trunc) << "not a database";
  std::ofstream(dir / "data" / "secrets" / "vault.bin", std::ios::trunc) << "ZSV1 but not a sealed vault at all";
  std::string out = run("prefs contagem\n");
  // The damaged file is out of the way, so the pref is absent, and the command still answers as
  // usual.
  EXPECT_EQ(out, "contagem (none)\n");
  std::string n = notes.str();
  EXPECT_NE(n.find("zelto: preferences were damaged and moved to " + (dir / "data" / "prefs.db.damaged").string() +
                   "; starting fresh"),
            std::string::npos)
      << n;
  EXPECT_NE(n.find("zelto: the saved passwords were damaged and moved to "), std::string::npos) << n;
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "secrets" / "vault.bin.damaged"));
  // A data folder that cannot be made is said too; the run goes on in memory.
  std::filesystem::create_directories(dir);
  // A plain file where a parent folder would have to be, so creating the data folder below it must
  // fail.
  std::ofstream(dir / "arquivo") << "x";
  app::RunnerOptions o;
  o.data = (dir / "arquivo" / "data").string();
  std::ostringstream notes2, out2;
  {
    plat::Registry::addScene("Fixture", &buildFixture);
    o.scene = "Fixture";
    app::Runner r(o, true, &notes2);
    // Prefs still work without a folder: the scene's name was stored at start and can be read back
    // in the same run.
    r.command("prefs CenaChamada", out2);
  }
  EXPECT_NE(notes2.str().find("zelto: cannot use the data folder " + o.data), std::string::npos) << notes2.str();
  EXPECT_EQ(out2.str(), "CenaChamada = \"Fixture\"\n");
}

TEST_F(RunnerTest, FailedRequestsAndMissingScreensAreSaidOnceOnTheNotes) {
  // Two taps at two requests each make four failures, with a wait after each tap for the answers
  // to come in. The single note is then a matter of saying it once, while `log` still has the
  // details.
  std::string out = run("tap BtnPedido\nwait 1\ntap BtnPedido\nwait 1\ntap BtnSemTela\nwait 1\nlog 50\n");
  std::string n = notes.str();
  auto count = [&](const std::string& needle) {
    size_t c = 0;
    for (size_t at = n.find(needle); at != std::string::npos; at = n.find(needle, at + 1)) ++c;
    return c;
  };
  EXPECT_EQ(count("zelto: a request failed: "), 1u) << n;
  EXPECT_NE(n.find("Could"), std::string::npos) << "the cause (cannot connect) is shown\n" << n;
  EXPECT_EQ(count("zelto: scene not found: cadastro (that screen is not built yet)"), 1u) << n;
  EXPECT_NE(out.find("scene not found: cadastro"), std::string::npos) << "also in the log\n" << out;
  EXPECT_NE(out.find("no answer:"), std::string::npos) << out;
}

// The testers' F1 shortcut ends a dictation at 100 % only for an account of the developer's domain.
TEST_F(RunnerTest, DeveloperDomainGatesTheTestersShortcut) {
  struct Linha {
    const char* dominio;
    const char* email;
    const char* total;
  };
  // The domain matches, then the account is of another domain, then no domain was given at all.
  // Only the first may reach 100; the third shows that without the option the shortcut is off even
  // for the same address.
  for (Linha l : {Linha{"dev.example", "ana@dev.example", "totalJogo = 100\n"}, Linha{"dev.example", "ana@example.com", "totalJogo = 0\n"},
                  Linha{nullptr, "ana@dev.example", "totalJogo = 0\n"}}) {
    SCOPED_TRACE(std::string(l.dominio ? l.dominio : "(no option)") + " / " + l.email);
    // A fresh folder per case: a `totalJogo` of 100 stored by the first would otherwise be read by
    // the next two.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> args{"--data", (dir / "data").string(), "--scene", "DICTATION_51_1"};
    if (l.dominio) args.insert(args.end(), {"--developer-domain", l.dominio});
    app::RunnerOptions o;
    std::string err;
    ASSERT_TRUE(app::parseOptions(args, o, err)) << err;
    std::ostringstream out, notes2;
    {
      app::Runner r(o, true, &notes2);
      // Comes after the runner is built, since the runner sets up the prefs, and before F1, which
      // looks at the account.
      plat::prefs().setString("email", l.email);
      r.command("wait 2", out);
      r.command("key F1", out);
      r.command("wait 1", out);
      // Drops the answers to the three commands before, so the comparison sees the pref's line
      // alone.
      out.str("");
      r.command("prefs totalJogo", out);
    }
    EXPECT_EQ(out.str(), l.total);
    // TearDown runs once per test and not per round, so each round cleans up here before the next
    // runner starts.
    plat::Registry::clear();
    plat::Statics::resetAll();
  }
}

TEST_F(RunnerTest, RealTimeRunsWhileTheRunnerWaitsForALine) {
  const app::RunnerOptions o = realTime();
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::ostringstream out, notes2;
  app::Runner r(o, true, &notes2);
  // The count is due at 0.5 s and the next line arrives at 0.9 s. With no command in between, it
  // can be stored in time only if frames run while the runner waits for input.
  r.command("tap BtnMais", out);  // counts after 0.5 s
  std::thread writer([w = fds[1]] {
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    // One less than the array's size leaves out the NUL that ends the literal. Closing the pipe
    // afterwards gives the reader its end of input, without which `runFd` would go on waiting.
    const char line[] = "prefs contagem\n";
    EXPECT_EQ(::write(w, line, sizeof line - 1), static_cast<ssize_t>(sizeof line - 1));
    ::close(w);
  });
  r.runFd(fds[0], out, false);
  writer.join();
  ::close(fds[0]);
  EXPECT_EQ(out.str(), "ok\ncontagem = 1\n");
  EXPECT_EQ(notes2.str(), "") << "no prompt without a terminal";
}

// Far behind the wall clock (here a stall of 0.3 s before the first frame, as a slow scene load
// leaves it), the frames go on at their pace from now: run one after another, what they played
// would reach the sound device at once and the end of it be dropped.
TEST_F(RunnerTest, RealTimeFarBehindTheWallClockGoesOnFromNowInsteadOfRunningTheMissedFrames) {
  const app::RunnerOptions o = realTime();
  std::ostringstream out, notes2;
  app::Runner r(o, true, &notes2);
  std::vector<std::chrono::steady_clock::time_point> ran;
  // Notes the wall-clock time of each frame, so the test can measure their spacing and not just
  // their number.
  r.setFrameHook([&ran](double) {
    ran.push_back(std::chrono::steady_clock::now());
    return true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  r.command("wait 0.2", out);
  // 0.2 s in ten frames is 20 ms a frame, so first to last spans nine gaps, about 180 ms; 150
  // leaves some slack. The stall is worth fifteen frames, and catching up on them would squeeze
  // these ten into almost no time.
  ASSERT_EQ(ran.size(), 10u);
  EXPECT_GE(ran.back() - ran.front(), std::chrono::milliseconds(150)) << "the missed frames ran in a burst";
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
  // Zero is refused as well as negative values, and "nan" needs its own case because it compares
  // false with every number.
  for (const char* bad : {"0", "-1", "x", "nan"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(app::parseOptions({"--stall-timeout", bad}, o, err));
  }
  EXPECT_FALSE(app::parseOptions({"--connect-timeout"}, o, err));
}

TEST(RunnerOptions, TheContentCacheBudgetIsAnOption) {
  app::RunnerOptions o;
  std::string err;
  EXPECT_EQ(o.cacheMegabytes, 64);
  EXPECT_TRUE(app::parseOptions({"--cache-mb", "8"}, o, err)) << err;
  EXPECT_EQ(o.cacheMegabytes, 8);
  // The last value is a valid number but far beyond 32 bits (2147483647 at most when signed), so
  // it must be refused and not wrapped to something small.
  for (const char* bad : {"0", "-3", "x", "99999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(app::parseOptions({"--cache-mb", bad}, o, err));
    EXPECT_NE(err.find("megabytes"), std::string::npos) << err;
  }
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
  // Twelve rounds over three pictures give 36 taps, more than knowing the words would take. Taps
  // that come after the game has ended may print errors; only the state at the end is checked. The
  // waits add up to 111 s of the scene's time, not of the clock on the wall, since `--realtime` is
  // not given.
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
  // Matches up to the opening quote: a text must be stored, but its value is left open.
  EXPECT_NE(out.find("PontosGuardados = \""), std::string::npos) << out;
  // The line break straight after "Button" is part of the check: a mark such as [off] or [covered
  // by ...] would stand between them.
  EXPECT_NE(out.find("Canvas/Figurinha3 Button\n"), std::string::npos)
      << "the album presents the sticker under GG, its button on\n" << out;
  // There is no fixture here to do this, and the scenes and statics would carry over into the
  // tests that follow.
  plat::Registry::clear();
  plat::Statics::resetAll();
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// What helps a script along: only what a tap reaches, a text's line breaks kept on one line, a
// wait until an object shows, a tap on a label's words pointing at its control, and what a sound
// says written down.
TEST_F(RunnerTest, ReachableScreenWaitForShownWordsAndWhatPlays) {
  const std::string reach = run("screen -t\n"), all = run("screen\n");
  EXPECT_EQ(reach.find("Canvas/BtnCoberto"), std::string::npos) << reach;
  EXPECT_NE(reach.find("Canvas/BtnMais Button \"Mais\""), std::string::npos) << reach;
  EXPECT_NE(all.find("Canvas/BtnCoberto Button \"Coberto\" [covered by Canvas/Tampa]"), std::string::npos) << all;
  EXPECT_NE(all.find("Canvas/Duas Text \"Duas\\nlinhas\""), std::string::npos) << all;
  // In `screen` a line break is shown as \n, while the other control bytes and broken UTF-8 become
  // \xNN. `prefs` differs: it shows a line break as \x0a.
  const std::string cru = run("tap BtnNomeCru\nscreen\n");
  EXPECT_NE(cru.find("Canvas/Duas Text \"Zé\\x00\\xff\\nfim\""), std::string::npos) << app::printable(cru);
  EXPECT_EQ(run("screen -t -x\n"), "error: screen takes only -r (rectangles) and -t (only what a tap reaches)\n");

  // The button appears a second after the scene opens, so the first tap fails, `wait-for` returns
  // well before its 5 s, and the second tap goes through. The other two are a name that never
  // comes and a missing name.
  EXPECT_EQ(run("tap BtnTarde\nwait-for BtnTarde 5\ntap BtnTarde\nwait-for Ninguem 0.5\nwait-for\n"),
            "error: no object named BtnTarde shown now (there is one, switched off)\nok\nok\n"
            "error: Ninguem is not there after 0.5 s\nerror: wait-for needs a name (and at most 36000 seconds)\n");
  // Being drawn is not enough for `wait-for`: the object must also be reachable, and the message
  // gives the reason it was not.
  EXPECT_EQ(run("wait-for BtnCoberto 0.3\n"), "error: BtnCoberto is covered by Canvas/Tampa after 0.3 s\n");

  // The words are matched whatever their case ("Ouvir" on the button), and the answer quotes them
  // as typed. It points at the button and does not press it.
  EXPECT_EQ(run("tap ouvir\n"), "error: no object named ouvir; BtnOuvir shows \"ouvir\"\n");
  const std::string out = run("tap BtnOuvir\nlog 5\n");
  EXPECT_NE(out.find("plays Sons/sample/apple \"Apple.\""), std::string::npos) << out;
}

}  // namespace

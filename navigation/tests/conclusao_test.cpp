// The completion entries and the plain activity menu, driven as a person would: open the menu, tap
// an activity, play the fixture activity to its end, and read the ticks, keys and requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "account/scenes.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/principal_adventure.h"
#include "navigation/scenes.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "support/atividades.h"

namespace fs = std::filesystem;
using navigation::ClickSelecionaDidatico;
using navigation::principalAdventure;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;

namespace {

// Flag strings and the last-played keys end in this suffix, while best scores and pending records
// start with "521001", the book and student code alone. The expectations below hold for book 52
// only; the history rows for book 51 never read this suffix.
const std::string kSufixo = "ana.souza521001";  // usuarioMikos + book + student code
const std::string kN18 = "N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N";

std::string pref(const std::string& k) { return plat::prefs().getString(k); }
int prefInt(const std::string& k) { return plat::prefs().getInt(k); }
// An index past the end gives "?", which equals neither "S" nor "N", so a flag string that is too
// short fails the slot loops instead of passing as not completed.
std::string slot(const std::string& chave, int i) {
  std::vector<std::string> v = plat::text::split(pref(chave), '|');
  return i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : "?";
}

using fixture::Tela;

// The table tests use plain TEST with a local Tela instead of this fixture, because each row needs
// a menu and prefs of its own.
class Menu : public ::testing::Test, public Tela {};

// ---------------------------------------------------------------- the menu's entry

struct LinhaMenu {
  const char* botao;
  const char* cena;
  int nota;
  const char* flags;  // key of the flag string
  // Counted from 0. For challenges it is not the activity number less one: challenge 3 marks slot
  // 9 and challenge 6 marks slot 15, while dictation 1 marks slot 0.
  int slot;           // -1: no slot may change
  const char* tick;
  const char* melhor;
  const char* registro;  // start of the record
};

TEST(MenuEntry, MarksTheSlotTicksRaisesTheBestAndAppendsTheRecord) {
  // Rows 70 and 69 pin both sides of the pass mark: 70 sets the slot and the tick, 69 sets
  // neither, yet both store a best score and append a record.
  const LinhaMenu linhas[] = {
      {"BtnCha3", "CHALLENGE_52_3", 86, "chasCompletosSemAdv", 9, "checkCha3", "521001CHALLENGE_Comp3", "*52|3|86|02/03/2026|"},
      {"BtnCha3", "CHALLENGE_52_3", 70, "chasCompletosSemAdv", 9, "checkCha3", "521001CHALLENGE_Comp3", "*52|3|70|"},
      {"BtnCha3", "CHALLENGE_52_3", 69, "chasCompletosSemAdv", -1, "checkCha3", "521001CHALLENGE_Comp3", "*52|3|69|"},
      {"BtnDic1", "DICTATION_52_1", 70, "dicsCompletosSemAdv", 0, "checkDic1", "521001DICTATION_Comp1", "*52|1|70|"},
      {"BtnCha6", "CHALLENGE_52_6", 100, "chasCompletosSemAdv", 15, "checkCha6", "521001CHALLENGE_Comp6", "*52|6|100|"},
  };
  for (const LinhaMenu& l : linhas) {
    SCOPED_TRACE(std::string(l.botao) + " " + std::to_string(l.nota));
    // A new Tela per row has to start from clean prefs. The second row expects a best of 70
    // although the first stored 86, and each row expects exactly one pending record.
    Tela t;
    t.abreMenu();
    t.abre(l.botao, l.cena);
    // Read before the activity is played, so the record is compared with the time stored when the
    // menu opened it.
    const std::string inicio = pref("HoraInicioAtv");
    t.joga(l.nota);
    // Walking all 18 slots also proves that the other flags stayed "N", not just that the right
    // one changed.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(slot(std::string(l.flags) + kSufixo, i), i == l.slot ? "S" : "N") << i;
    EXPECT_EQ(t.tick(l.tick), l.slot >= 0);
    EXPECT_EQ(prefInt(l.melhor), l.nota);
    // The first letter of the flag key picks the queue: "dics..." goes to DICTATION_Rel, "chas..."
    // to CHALLENGE_Rel.
    const std::string pendentes = pref(std::string("521001") + (l.flags[0] == 'd' ? "DICTATION" : "CHALLENGE") + "_Rel");
    EXPECT_EQ(pendentes.rfind(l.registro, 0), 0u) << pendentes;
    EXPECT_NE(pendentes.find("|" + inicio + "|"), std::string::npos) << "start time from the menu\n" << pendentes;
    // Each record starts with '*', so a count of one shows the completion was queued once and not
    // repeated.
    EXPECT_EQ(std::count(pendentes.begin(), pendentes.end(), '*'), 1);
  }
}

TEST_F(Menu, BestScoreOnlyRisesAndZeroNeverWritesIt) {
  abreMenu();
  plat::prefs().setInt("521001CHALLENGE_Comp3", 85);
  // Calls the button's handler directly with its parameter, "c" for challenge and then the number.
  // The 2.5 s that follow outlast the menu's two-second wait before the scene loads.
  menu()->seleciona("c_3");
  app.advance(2.5);
  joga(85);
  EXPECT_EQ(prefInt("521001CHALLENGE_Comp3"), 85);
  // The activity is closed before the same one is opened again, so the next result comes from a
  // newly loaded scene.
  d.tap("BtnVoltarAtv");
  app.runFrames(2);
  menu()->seleciona("c_3");
  app.advance(2.5);
  joga(90);
  EXPECT_EQ(prefInt("521001CHALLENGE_Comp3"), 90);
  d.tap("BtnVoltarAtv");
  app.runFrames(2);
  menu()->seleciona("c_4");
  app.advance(2.5);
  joga(0);
  // Asks whether the key exists, not what it holds, because the point is that a result of 0 writes
  // nothing at all.
  EXPECT_FALSE(plat::prefs().has("521001CHALLENGE_Comp4")) << "a result of 0 never fills an empty best score";
  EXPECT_NE(pref("521001CHALLENGE_Rel").find("*52|4|0|"), std::string::npos) << "the record is still appended";
}

TEST_F(Menu, ChallengeSevenSetsNoSlotAndBadButtonParametersOpenNothing) {
  abreMenu();
  menu()->seleciona("c_7");
  app.advance(2.5);
  ASSERT_NE(app.eng().sceneByName("CHALLENGE_52_7"), nullptr);
  joga(100);
  // Even a full score leaves the flag string untouched here, but the best score is still stored
  // under the activity's own number.
  EXPECT_EQ(pref("chasCompletosSemAdv" + kSufixo), kN18);
  EXPECT_EQ(prefInt("521001CHALLENGE_Comp7"), 100);

  // Numbers run from 1 to 18, so 0 and 19 lie just outside. The others have a number that is not
  // numeric, no number, or a part too many.
  for (const char* bad : {"d_0", "d_19", "c_x", "d", "d_3_4", ""}) {
    // Cleared on each pass so that a message left by the previous parameter cannot satisfy the
    // check.
    plat::clearLog();
    // The count is compared with its value before the call because challenge 7 is still open at
    // this point.
    const int cenas = app.eng().sceneCount();
    menu()->seleciona(bad);
    app.advance(2.5);
    EXPECT_EQ(app.eng().sceneCount(), cenas) << bad;
    EXPECT_TRUE(plat::logContains("names no activity")) << bad;
  }
}

// ---------------------------------------------------------------- the map's entry

TEST(MapEntry, TakesTheSlotFromTheMapAndTheNumberFromTheStartRecord) {
  struct Linha {
    const char* tipo;
    // The position on the map, counted from 1; the slot is this less one. The first row separates
    // it from the scene number: position 2 marks slot 1, while the score goes to Comp5 because the
    // scene is CHALLENGE_52_5.
    int atvJogada;
    const char* cena;
    int nota;
    const char* flags;
    int slot;
    const char* melhor;
  };
  const Linha linhas[] = {
      {"C", 2, "CHALLENGE_52_5", 80, "chasCompletos", 1, "521001CHALLENGE_Comp5"},
      {"D", 7, "DICTATION_52_7", 70, "dicsCompletos", 6, "521001DICTATION_Comp7"},
      {"D", 7, "DICTATION_52_7", 69, "dicsCompletos", -1, "521001DICTATION_Comp7"},
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(std::string(l.cena) + " " + std::to_string(l.nota));
    Tela t;
    // With "S" the completion goes to the map's flag strings, without "SemAdv" in the key, instead
    // of the menu's.
    plat::prefs().setString("ComAdventure", "S");
    // Both strings must exist beforehand, because completing from the map does not create a
    // missing one.
    plat::prefs().setString("dicsCompletos" + kSufixo, kN18);
    plat::prefs().setString("chasCompletos" + kSufixo, kN18);
    plat::prefs().setInt("atvJogadaOrvi" + kSufixo, l.atvJogada);
    plat::prefs().setString("HoraInicioAtv", "");
    t.app.load("etapa");
    // Loaded additively so that the map scene stays underneath and can receive the result.
    t.app.eng().loadScene(l.cena, plat::LoadMode::Additive);
    t.app.runFrames(3);
    ASSERT_TRUE(principalAdventure::Loading->activeSelf());
    t.joga(l.nota);
    EXPECT_FALSE(principalAdventure::Loading->activeSelf());
    EXPECT_EQ(pref("retornouDoDidatico" + kSufixo), "S");
    for (int i = 0; i < 18; ++i) EXPECT_EQ(slot(std::string(l.flags) + kSufixo, i), i == l.slot ? "S" : "N") << i;
    EXPECT_EQ(prefInt(l.melhor), l.nota);
    // Takes what follows the last underscore, so "CHALLENGE_52_5" gives "5" and the first row's
    // record must start with "*52|5|80|02/03/2026||".
    const std::string n = std::string(l.cena).substr(std::string(l.cena).rfind('_') + 1);
    const std::string chave = std::string("521001") + (l.tipo[0] == 'D' ? "DICTATION" : "CHALLENGE") + "_Rel";
    EXPECT_EQ(pref(chave).rfind("*52|" + n + "|" + std::to_string(l.nota) + "|02/03/2026||", 0), 0u)
        << "activity number from \"NumeroJogoAtv\", empty start time\n" << pref(chave);
  }
}

TEST_F(Menu, TwoMapCompletionsBeforeAnyUploadQueueInOrder) {
  plat::prefs().setString("ComAdventure", "S");
  plat::prefs().setInt("atvJogadaOrvi" + kSufixo, 1);
  app.load("etapa");
  app.eng().loadScene("CHALLENGE_52_1", plat::LoadMode::Additive);
  app.runFrames(2);
  joga(75);
  app.runFrames(2);
  joga(95);
  const std::vector<std::string> r = plat::text::split(pref("521001CHALLENGE_Rel"), '*');
  // Two records give three pieces, since the text before the first '*' is an empty piece; the
  // records are therefore r[1] and r[2].
  ASSERT_EQ(r.size(), 3u) << pref("521001CHALLENGE_Rel");
  EXPECT_EQ(r[1].rfind("52|1|75|", 0), 0u);
  EXPECT_EQ(r[2].rfind("52|1|95|", 0), 0u);
  // Must be checked before time is advanced. The 0.3 s below then pass the delay, and both records
  // go out as separate requests and leave the queue empty.
  EXPECT_EQ(app.net().log().size(), 0u) << "the map's upload waits 0.2 s";
  app.advance(0.3);
  EXPECT_EQ(app.net().count("trabalho_aluno"), 2u);
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), "");
}

TEST_F(Menu, FlagStringsNeverCreatedOrDamagedAreLeftAloneWithOneLine) {
  plat::prefs().setString("ComAdventure", "S");
  plat::prefs().setInt("atvJogadaOrvi" + kSufixo, 2);
  // One key is damaged, with three entries and one that is neither "S" nor "N", while the
  // challenge key is never created. Both cases must log the same line, and neither may be repaired
  // or created.
  plat::prefs().setString("dicsCompletos" + kSufixo, "S|N|talvez");
  app.load("etapa");
  for (const char* cena : {"CHALLENGE_52_2", "DICTATION_52_2"}) {
    plat::clearLog();
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(2);
    joga(100);
    EXPECT_TRUE(plat::logContains("holds no completion flag string")) << cena;
    app.eng().unloadScene(cena);
    app.runFrames(2);
  }
  EXPECT_FALSE(plat::prefs().has("chasCompletos" + kSufixo));
  EXPECT_EQ(pref("dicsCompletos" + kSufixo), "S|N|talvez");
  EXPECT_EQ(prefInt("521001DICTATION_Comp2"), 100) << "the result is still recorded";

  // A well-formed string is needed now, or the format check would stop the completion before the
  // position is tested.
  plat::prefs().setString("chasCompletos" + kSufixo, kN18);
  // Positions 1 to 18 are valid, so these are the nearest values on either side.
  for (int fora : {0, 19}) {
    plat::clearLog();
    plat::prefs().setInt("atvJogadaOrvi" + kSufixo, fora);
    app.eng().loadScene("CHALLENGE_52_2", plat::LoadMode::Additive);
    app.runFrames(2);
    joga(100);
    EXPECT_TRUE(plat::logContains("outside the flag string")) << fora;
    EXPECT_EQ(pref("chasCompletos" + kSufixo), kN18);
    app.eng().unloadScene("CHALLENGE_52_2");
    app.runFrames(2);
  }
}

// ---------------------------------------------------------------- the menu

TEST_F(Menu, ChallengeThreeOnBook52LoadsAfterTwoSecondsAndTheBackClosesIt) {
  abreMenu();
  EXPECT_FALSE(plat::Input::multiTouchEnabled());
  const plat::Micros t0 = app.eng().now();
  ASSERT_TRUE(d.tap("BtnCha3"));
  // Stored counting from 0, so button 3 gives 2, unlike the map's position, which counts from 1.
  EXPECT_EQ(prefInt("atvJogadaAdv" + kSufixo), 2);
  EXPECT_EQ(pref("HoraInicioAtv"), "08:04:09");
  EXPECT_TRUE(d.visible("TelaLoading"));
  // Runs single frames up to a moment measured from t0, not from the previous call, so rounding to
  // whole frames does not add up across the steps.
  auto ate = [&](double s) {
    while (app.eng().now() - t0 < static_cast<plat::Micros>(s * 1e6)) app.runFrames(1);
  };
  // 1.98 and 2.1 bracket the two-second wait. The panel goes 0.3 s after the load begins, at about
  // 2.3 s, so it is still visible at 2.1 and gone at 2.36.
  ate(1.98);
  EXPECT_EQ(app.eng().sceneByName("CHALLENGE_52_3"), nullptr);
  ate(2.1);
  EXPECT_NE(app.eng().sceneByName("CHALLENGE_52_3"), nullptr);
  EXPECT_EQ(pref("CenaChamada"), "CHALLENGE_52_3");
  EXPECT_TRUE(d.visible("TelaLoading")) << "hidden 0.3 s into the load";
  ate(2.36);
  EXPECT_FALSE(d.visible("TelaLoading"));
  EXPECT_TRUE(plat::logContains("Carrega cena"));

  ASSERT_TRUE(d.tap("BtnVoltarAtv"));
  app.runFrames(2);
  // The whole list is compared: closing the activity must leave the menu loaded and nothing else.
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"EscolheDidaticos"}));
}

TEST_F(Menu, BackShowsModulosAndClosesTheMenuAfterTwoSeconds) {
  abreMenu();
  ASSERT_TRUE(d.tap("BtnVoltarModulos"));
  EXPECT_TRUE(d.visible("TelaLoading"));
  // 1.9 s and then 0.2 s more bracket the two-second wait, and Modulos must replace the menu, not
  // open on top of it.
  app.advance(1.9);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"EscolheDidaticos"}));
  app.advance(0.2);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Modulos"}));
}

TEST_F(Menu, LocalFlagsTickAtStartEvenOffline) {
  // Set before the menu opens, because opening it sends the history request. With no answer, the
  // ticks can come only from the stored strings.
  app.net().setDefault(R{.noAnswer = true});
  plat::prefs().setString("dicsCompletosSemAdv" + kSufixo, "S|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|S");
  // Slot 5 lights challenge 2, whereas dictation slots 0 and 17 light 1 and 18; the tick number
  // follows the slot directly only for dictations.
  plat::prefs().setString("chasCompletosSemAdv" + kSufixo, "N|N|N|N|N|S|N|N|N|N|N|N|N|N|N|N|N|N");
  abreMenu();
  EXPECT_TRUE(tick("checkDic1"));
  EXPECT_TRUE(tick("checkDic18"));
  EXPECT_FALSE(tick("checkDic2"));
  EXPECT_TRUE(tick("checkCha2"));
  EXPECT_FALSE(tick("checkCha1"));
  EXPECT_FALSE(d.visible("TelaLoading")) << "a failed history request hides the panel";
  EXPECT_TRUE(plat::logContains("trabalhos_aluno: Error"));
}

TEST_F(Menu, NewMenuCreatesBothFlagStringsAndAskForTheHistory) {
  abreMenu();
  EXPECT_EQ(pref("dicsCompletosSemAdv" + kSufixo), kN18);
  EXPECT_EQ(pref("chasCompletosSemAdv" + kSufixo), kN18);
  ASSERT_EQ(app.net().count("trabalhos_aluno"), 1u);
  auto r = app.net().log()[0];
  // The user is the student code alone, without the book, and the range ends on the fixture's
  // current day, the same date the completion records carry.
  EXPECT_NE(r.url.find("comando=trabalhos_aluno&usuario=1001&data1=13/01/2015&data2=02/03/2026"), std::string::npos)
      << r.url;
}

struct LinhaHistorico {
  int livro;
  const char* payload;
  // Sorted before the comparison, so the order in a row does not matter.
  std::vector<std::string> ticks;  // every tick that must be on, and no other
};

TEST(MenuHistory, RecordsTickThePassedActivitiesOfThisBook) {
  // Records end in "*$" and have seven fields split by '|'; the third is the activity type, the
  // fifth the book, the sixth the score and the seventh the lessons. A dictation ticks its lesson
  // number. A challenge covers three lessons, so "Lessons 4-6" ticks challenge 2 and "Lessons
  // 16-18" ticks challenge 6. A score of 69%, another book or another type such as "Lab" ticks
  // nothing.
  const LinhaHistorico linhas[] = {
      {51, "02/03/2026|10:00|Zelto Dictation|10:05|New Orvik 1|70%|Lesson 2*$", {"checkDic2"}},
      {51, "02/03/2026|10:00|Zelto Dictation|10:05|Orvik 1|90%|Lesson 2:*$", {"checkDic2"}},
      {51, "d|h|Zelto Challenge|f|New Orvik 1|95%|Lessons 4-6*$d|h|Zelto Challenge|f|New Orvik 1|80%|Lessons 1*$",
       {"checkCha2", "checkCha1"}},
      {51, "d|h|Zelto Challenge|f|New Orvik 1|69%|Lessons 16-18*$", {}},
      {51, "d|h|Zelto Dictation|f|New Orvik 2|99%|Lesson 3*$", {}},
      {51, "0", {}},
      {52, "d|h|Zelto Challenge|f|New Orvik 2|100%|Lessons 16-18*$d|h|Lab|f|New Orvik 2|100%|Lesson 4*$", {"checkCha6"}},
      // damaged records are skipped; the good one still ticks
      {52,
       "d|h|Zelto Dictation*$d|h|Zelto Dictation|f|New Orvik 2|muito%|Lesson 3*$"
       "d|h|Zelto Dictation|f|New Orvik 2|90%|Lesson x*$d|h|Zelto Dictation|f|New Orvik 2|90%|Lesson 19*$"
       "d|h|Zelto Dictation|f|New Orvik 2|90%|Lesson 5*$",
       {"checkDic5"}},
  };
  for (const LinhaHistorico& l : linhas) {
    SCOPED_TRACE(l.payload);
    Tela t;
    // Chosen before the menu opens, since the history is filtered by the selected book.
    plat::prefs().setInt("livroEscolhido", l.livro);
    t.app.net().reply("trabalhos_aluno", {}, R{.body = ScriptedTransport::page(l.payload)});
    t.abreMenu();
    std::vector<std::string> ligados;
    for (const char* k : {"checkDic", "checkCha"})
      for (int n = 1; n <= 18; ++n)
        if (t.tick(k + std::to_string(n))) ligados.push_back(k + std::to_string(n));
    std::vector<std::string> esperados = l.ticks;
    std::sort(esperados.begin(), esperados.end());
    std::sort(ligados.begin(), ligados.end());
    EXPECT_EQ(ligados, esperados);
    ClickSelecionaDidatico* m = ClickSelecionaDidatico::instance.get();
    // This t is a tick name and hides the Tela of the same name. "checkDic" has eight characters,
    // so "checkDic5" gives index 4, and the character at position 5 tells dictation from
    // challenge.
    for (const std::string& t : l.ticks) {
      const int n = std::stoi(t.substr(8)) - 1;
      EXPECT_EQ((t[5] == 'D' ? m->checkDIC : m->checkCHA)[static_cast<size_t>(n)], "S") << t;
    }
    // A body of "0" means there are no records, so the book name is checked only for the other
    // rows.
    if (std::string(l.payload) == "0") {
      EXPECT_TRUE(plat::logContains("nenhum trabalho"));
    } else {
      EXPECT_EQ(m->nomeLivro, l.livro == 51 ? "New Orvik 1" : "New Orvik 2");
    }
  }
}

TEST_F(Menu, HistoryFromTheSchoolServiceTicksWhatTheSeedHolds) {
  std::random_device rd;
  // The random suffix keeps runs that overlap from sharing a data directory.
  fs::path dir = fs::temp_directory_path() / ("zelto-menu-" + std::to_string(rd()));
  {
    // Declared before the client, whose transport refers to it, so that it is destroyed after the
    // client.
    schoolsvc::Service svc((dir / "data").string(), std::string(ZELTO_SOURCE_DIR) + "/schoolsvc/seed");
    plat::HttpClient cliente(std::make_unique<schoolsvc::InProcessTransport>(svc));
    plat::setHttp(&cliente);
    abreMenu();
    for (const char* t : {"checkDic1", "checkDic2", "checkCha2"}) EXPECT_TRUE(tick(t)) << t;
    for (const char* t : {"checkDic3", "checkCha1", "checkCha3"}) EXPECT_FALSE(tick(t)) << t;
    EXPECT_EQ(menu()->checkDIC[0], "S");
    EXPECT_EQ(menu()->checkDIC[1], "S");
    EXPECT_EQ(menu()->checkCHA[1], "S");
    // The menu is unloaded and a frame run while the client still exists. The global pointer is
    // then cleared before the block ends and destroys the client it points to.
    app.eng().unloadScene("EscolheDidaticos");
    app.runFrames(1);
    plat::setHttp(nullptr);
  }
  // Done after the inner block, once the service that uses this directory has been destroyed.
  fs::remove_all(dir);
}

}  // namespace

namespace {

// The menu sends back each list that this sync merged, and only those.
TEST(MenuSync, SendsBackOnlyTheListsWhoseDownloadSucceeded) {
  struct Linha {
    bool chaOk, dicOk;
  };
  for (Linha l : {Linha{true, false}, Linha{false, true}, Linha{true, true}, Linha{false, false}}) {
    SCOPED_TRACE(std::to_string(l.chaOk) + std::to_string(l.dicOk));
    Tela t;
    account::registerScenes();
    // A local best that the server list lacks. Index 2, counting from 0, is 0 in the downloaded
    // "100,95,0,", so the merged list must begin 100,95,88.
    plat::prefs().setInt("521001CHALLENGE_Comp2", 88);
    auto resposta = [](bool ok, const char* lista) {
      return ok ? R{.body = ScriptedTransport::page(lista)} : R{.noAnswer = true};
    };
    // Replies are matched by the "vlr" value, so each list can be made to fail without affecting
    // the other.
    t.app.net().reply("pegaDados", {{"vlr", "521001CHALLENGE_Comp"}}, resposta(l.chaOk, "100,95,0,"));
    t.app.net().reply("pegaDados", {{"vlr", "521001DICTATION_Comp"}}, resposta(l.dicOk, "90,"));
    t.app.load("Sincronia");
    // The menu must open in all four cases, including the one where both downloads fail.
    ASSERT_TRUE(t.app.runUntil([&] { return t.app.eng().sceneByName("EscolheDidaticos") != nullptr; }, 6));
    t.app.advance(0.5);
    std::vector<std::string> listas;
    // Keeps the save requests only, cut from "vlr=" onwards, so the list key and its full contents
    // are compared but not the start of the URL.
    for (const auto& r : t.app.net().log())
      if (r.command == "gravaDados") listas.push_back(r.url.substr(r.url.find("vlr=")));
    // The order counts: when both lists are sent, challenges go first. When both downloads fail
    // this stays empty, so any save request fails the test, even though a local score exists.
    std::vector<std::string> esperadas;
    if (l.chaOk)
      esperadas.push_back("vlr=521001CHALLENGE_Comp&texto_gravar=100,95,88,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                          "0,0,0,0,0,0,0,0,");
    if (l.dicOk)
      esperadas.push_back("vlr=521001DICTATION_Comp&texto_gravar=90,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                          "0,0,0,0,0,0,0,");
    EXPECT_EQ(listas, esperadas);
  }
}

}  // namespace

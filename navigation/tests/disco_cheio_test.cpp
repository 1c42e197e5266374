// A completion on a full disk: the data folder is a small tmpfs, filled up before the activity ends.
// The child is told on screen that the result could not be saved, the record is kept in memory and
// written as soon as space returns, while the app runs; a recording is kept and written the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/store/save_watch.h"
#include "platform/store/tests/support/full_disk.h"
#include "platform/ui/ui.h"
#include "support/atividades.h"

namespace fs = std::filesystem;
using R = plat::ScriptedTransport::Reply;

namespace {

using plat::testsupport::fillUp;

plat::GameObject* aviso(fixture::Tela& t) {
  for (plat::GameObject* o : t.app.eng().persistentScene().roots())
    if (o->name() == plat::SaveWatch::kAviso && o->activeInHierarchy()) return o;
  return nullptr;
}

// The words of the notice.
std::string ditoNoAviso(plat::GameObject* a) {
  std::string dito;
  for (plat::GameObject* o : a->children())
    for (plat::GameObject* c : o->children())
      if (auto* tx = c->get<plat::Text>()) dito = tx->text;
  return dito;
}

// Ana signed in, offline (her records stay pending), on the activity menu with the notice watch.
void entraOffline(fixture::Tela& t, plat::Prefs& prefs) {
  prefs.setString("usuarioMikos", "ana.souza");
  prefs.setInt("livroEscolhido", 52);
  prefs.setString("CodAluno", "1001");
  prefs.setInt("ZeltoMikosAdventure_idiomaSel", 1);
  t.app.eng().module<plat::SaveWatch>();
  t.app.net().setDefault(R{.noAnswer = true, .sticky = true});
  t.abreMenu();
  t.app.advance(1);
}

// Runs in a child with a mount namespace of its own; exit 77: no tmpfs can be mounted here.
int completaEmDiscoCheio(const fs::path& dir) {
  if (!plat::testsupport::mountSmallTmpfs(dir, "384k")) return 77;
  {
    fixture::Tela t;
    plat::SqlitePrefs prefs((dir / "prefs.db").string());
    plat::FileStore arquivos((dir / "files").string());
    arquivos.mkdir("Lab");
    plat::setPrefs(&prefs);
    plat::setFiles(&arquivos);
    entraOffline(t, prefs);
    EXPECT_EQ(aviso(t), nullptr);

    fillUp(dir / "enchimento");
    t.abre("BtnCha1", "CHALLENGE_52_1");
    t.joga(80);
    EXPECT_TRUE(arquivos.write("Lab/gravacao.wav", std::string(64 * 1024, 'w'))) << "kept in memory";
    t.app.advance(1.5);
    EXPECT_GT(prefs.keptCount(), 0u);
    EXPECT_EQ(arquivos.keptCount(), 1u);
    EXPECT_EQ(arquivos.read("Lab/gravacao.wav").value_or("").size(), 64u * 1024) << "read from memory meanwhile";
    EXPECT_NE(prefs.getString("521001CHALLENGE_Rel").find("*52|1|80|"), std::string::npos);
    plat::GameObject* a = aviso(t);
    if (!a) {
      ADD_FAILURE() << "the notice stands over the screen";
      return 1;
    }
    EXPECT_EQ(ditoNoAviso(a), plat::SaveWatch::texto(1));
    EXPECT_NE(plat::SaveWatch::texto(0), plat::SaveWatch::texto(2));

    // Space returns; the app goes on running.
    fs::remove(dir / "enchimento");
    t.app.advance(1.5);
    EXPECT_EQ(prefs.keptCount(), 0u);
    EXPECT_EQ(arquivos.keptCount(), 0u);
    EXPECT_EQ(aviso(t), nullptr) << "the notice goes once everything is written";
    plat::setPrefs(nullptr);
    plat::setFiles(nullptr);
  }
  // What the next start finds.
  plat::SqlitePrefs depois((dir / "prefs.db").string());
  EXPECT_NE(depois.getString("521001CHALLENGE_Rel").find("*52|1|80|"), std::string::npos);
  EXPECT_EQ(fs::file_size(dir / "files" / "Lab" / "gravacao.wav"), 64u * 1024);
  return ::testing::Test::HasFailure() ? 1 : 0;
}

// The app starts on a data folder that is full already: its preference file cannot even be made.
// The notice stands from the first change on; the completion is kept, written once space returns
// while the app runs, and sent once when the network comes.
int comecaEmDiscoCheio(const fs::path& dir) {
  if (!plat::testsupport::mountSmallTmpfs(dir, "384k")) return 77;
  fillUp(dir / "enchimento");
  {
    fixture::Tela t;
    plat::SqlitePrefs prefs((dir / "prefs.db").string());
    EXPECT_FALSE(prefs.isOpen());
    plat::FileStore arquivos((dir / "files").string());
    plat::setPrefs(&prefs);
    plat::setFiles(&arquivos);
    entraOffline(t, prefs);
    plat::GameObject* a = aviso(t);
    if (!a) {
      ADD_FAILURE() << "the notice stands over the screen from the start";
      return 1;
    }
    EXPECT_EQ(ditoNoAviso(a), plat::SaveWatch::texto(1));

    t.abre("BtnCha1", "CHALLENGE_52_1");
    t.joga(80);
    t.app.advance(1.5);
    EXPECT_NE(prefs.getString("521001CHALLENGE_Rel").find("*52|1|80|"), std::string::npos);
    EXPECT_NE(aviso(t), nullptr);

    // Space returns; the app goes on running and writes what it kept.
    fs::remove(dir / "enchimento");
    t.app.advance(1.5);
    EXPECT_EQ(prefs.keptCount(), 0u);
    EXPECT_TRUE(prefs.isOpen());
    EXPECT_EQ(aviso(t), nullptr) << "the notice goes once everything is written";
    {
      plat::SqlitePrefs noDisco((dir / "prefs.db").string());
      EXPECT_NE(noDisco.getString("521001CHALLENGE_Rel").find("*52|1|80|"), std::string::npos);
      EXPECT_EQ(noDisco.getString("CodAluno"), "1001");
    }

    // The network comes: the record goes once, and its key empties on the disk too.
    t.app.net().setDefault(R{.body = plat::ScriptedTransport::page("1"), .sticky = true});
    for (int vez = 0; vez < 2; ++vez) {
      t.menu()->start(t.menu()->GravaRelatorioSemAdv());
      t.app.advance(2);
    }
    size_t envios = 0;
    for (const auto& l : t.app.net().log()) envios += l.command == "trabalho_aluno";
    EXPECT_EQ(envios, 1u);
    plat::setPrefs(nullptr);
    plat::setFiles(nullptr);
  }
  plat::SqlitePrefs depois((dir / "prefs.db").string());
  EXPECT_EQ(depois.getString("521001CHALLENGE_Rel"), "");
  return ::testing::Test::HasFailure() ? 1 : 0;
}

}  // namespace

fs::path pasta(const std::string& nome) { return fs::temp_directory_path() / ("zelto-" + nome + "-" + std::to_string(getpid())); }

TEST(FullDisk, TheChildIsToldAndTheRecordIsWrittenOnceSpaceReturns) {
  plat::testsupport::inChild(pasta("fulldisk"), completaEmDiscoCheio);
}

TEST(FullDisk, AnAppStartedOnAFullFolderTellsWritesOnceSpaceReturnsAndSendsOnce) {
  plat::testsupport::inChild(pasta("fullstart"), comecaEmDiscoCheio);
}

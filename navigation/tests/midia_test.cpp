// The module audio player and the video lessons, as a student uses them: against the stand-in
// school service (book 47's audio, book 51's videos) and against canned replies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "navigation/player.h"
#include "navigation/scenes.h"
#include "navigation/video.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/media/mp3.h"
#include "platform/media/wav.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/store/received_picture.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace fs = std::filesystem;
using navigation::player;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;

namespace {


// The demo school service, in process.
struct Servico : schoolsvc::LocalService {
  // Base classes are constructed before members, so service() is ready when this pointer is set.
  // The service belongs to the base and lives as long as this object.
  schoolsvc::Service* svc = &service();
};

// One running application with the module chooser open for a given book; tests create it inside
// their body, so they can start a second one with other replies. The chosen book is stored before
// the scenes load, because they read it from the preferences.
struct Tela {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Tela(int livro) {
    navigation::registerScenes();
    // Stands in place of the full menu with just its base object. The chooser is then added on top
    // of it, so going back must leave this scene loaded.
    plat::Registry::addScene("menuLogado", [](plat::Scene& s) { s.create("controleBase"); });
    plat::prefs().setInt("livroEscolhido", livro);
    app.load("menuLogado");
    app.eng().loadScene("Modulos", plat::LoadMode::Additive);
    app.runFrames(2);
  }
  ~Tela() { plat::Registry::clear(); }
  // ASSERT works only in functions returning void, so the check has its own helper. A failure is
  // reported with the driver's own reason, and the test carries on.
  void ok(plat::Driver::Outcome o) { ASSERT_TRUE(o) << o.error; }
  void tap(const std::string& n, double depois = 0.1) {
    ok(d.tap(n));
    app.advance(depois);
  }
  int cenas(const std::string& nome) {
    // Counts instead of testing for presence, so a scene loaded twice would be noticed.
    int n = 0;
    for (const std::string& c : app.eng().sceneNames()) n += c == nome;
    return n;
  }
  player* p() { return app.eng().find("ControlePlayer")->get<player>(); }
  // The texts of the list entries, in order.
  std::vector<std::string> lista() {
    std::vector<std::string> out;
    // Entries switched off are skipped, so the result is what the student sees.
    for (plat::GameObject* c : d.find("ListaScroll")->children())
      if (c->activeSelf()) out.push_back(plat::uiText(*c));
    return out;
  }
  void tapItem(const std::string& texto, double depois = 0.1) {
    // Entries are picked by their text and the first match is tapped. The function returns
    // straight away, because the tap may rebuild the list being walked.
    for (plat::GameObject* c : d.find("ListaScroll")->children())
      if (plat::uiText(*c) == texto) {
        ok(d.tapAt(d.screenPoint(c)));
        app.advance(depois);
        return;
      }
    ADD_FAILURE() << "no entry " << texto;
  }
};

std::string wav(double segundos) {
  // Mono at 8000 samples a second: 1 second becomes 8000 samples of the constant value 0.1.
  return plat::encodeWav(std::vector<float>(static_cast<size_t>(segundos * 8000), 0.1f), 1, 8000);
}

}  // namespace

// ---------------------------------------------------------------- module audio

TEST(PlayerAudio, FirstVisitDownloadsBookFortySevenThenWorksFromTheLocalCopy) {
  Tela t(47);
  Servico s;
  t.tap("BtnAudios", 0.5);
  ASSERT_TRUE(t.app.runUntil([&] { return t.d.visible("BotaoDownload"); }, 3));
  EXPECT_EQ(t.d.text("BotaoDownload"), "OK");
  // The flag that lets later visits skip the service; it is set when every file has arrived.
  EXPECT_EQ(plat::prefs().getInt("baixado47"), 1);
  for (const char* f : {"modulo47/Unit1/song1.wav", "modulo47/Unit1/song2.wav", "modulo47/Unit2/song3.wav"})
    EXPECT_TRUE(plat::files().exists(f)) << f;
  EXPECT_FLOAT_EQ(t.d.find("BarraDownload")->localScale().x, 1);
  t.tap("BotaoDownload");
  EXPECT_EQ(t.lista(), (std::vector<std::string>{"Unit1", "Unit2"}));
  t.tapItem("Unit1");
  EXPECT_EQ(t.lista(), (std::vector<std::string>{"song1.wav", "song2.wav"}));
  // No time passes after the tap, so the checks see the player in its first moment.
  t.tapItem("song2.wav", 0);
  EXPECT_TRUE(t.d.visible("PainelToca"));
  EXPECT_EQ(t.d.text("TextoAudio"), "song2.wav");
  EXPECT_EQ(t.d.text("TextoLivro"), "Grendo 1");
  EXPECT_TRUE(t.p()->go().get<plat::AudioSource>()->isPlaying());
  t.tap("btVoltarPlayer");
  EXPECT_EQ(t.lista(), (std::vector<std::string>{"song1.wav", "song2.wav"}));
  // From the songs the first step back leads to the folders, the second leaves the player scene.
  t.tap("btVoltarPlayer");
  t.tap("btVoltarPlayer");
  EXPECT_EQ(t.cenas("player"), 0);

  // The length of the log is compared before and after, which shows that the local copy needs no
  // request at all.
  size_t antes = s.svc->requestLog().size();
  t.tap("BtnAudios", 0.5);
  EXPECT_EQ(s.svc->requestLog().size(), antes) << "a later visit sends nothing";
  EXPECT_EQ(t.lista(), (std::vector<std::string>{"Unit1", "Unit2"}));
}

TEST(PlayerAudio, FailedFirstRequestLeadsBackAndAFileFailingMidwayIsFetchedNextTime) {
  {
    // In a block of its own, so this application is gone and the registry cleared before the next
    // one starts.
    Tela t(47);
    t.app.net().reply("pega_pasta", {}, R{.noAnswer = true});
    t.tap("BtnAudios", 0.5);
    EXPECT_EQ(t.d.text("BotaoDownload"), "Voltar");
    EXPECT_EQ(t.d.text("TxtErro"), "Para executar pela primeira vez é necessário que haja internet.");
    t.tap("BotaoDownload", 0.1);
    EXPECT_EQ(t.app.eng().sceneNames(), (std::vector<std::string>{"menuLogado"}));
  }
  Tela t(47);
  auto& net = t.app.net();
  // With dir "S" the service lists folders, with "N" the files in one. Of these four names only
  // "Unit1" is a simple name; the path, the "0" and the 300 letters must be dropped before they
  // reach a request or the disk.
  net.reply("pega_pasta", {{"dir", "S"}}, R{.body = ScriptedTransport::page("Unit1*../x*/etc*0*" + std::string(300, 'a')), .sticky = true});
  net.reply("pega_pasta", {{"dir", "N"}}, R{.body = ScriptedTransport::page("a.wav*b.wav*..\\c.wav"), .sticky = true});
  net.replyPath("sounds/modulo47/Unit1/a.wav", R{.body = wav(1)});
  // The second file fails after the first was stored, which leaves the module half downloaded.
  net.replyPath("sounds/modulo47/Unit1/b.wav", R{.status = 404});
  t.tap("BtnAudios", 0.8);
  EXPECT_EQ(t.d.text("TxtErro"), "Falha ao baixar conteúdo, verifique sua internet e tente novamente.");
  EXPECT_EQ(t.d.text("BotaoDownload"), "OK") << "what arrived plays";
  // The flag stays 0, so the next visit tries again even though the first file can already be
  // played.
  EXPECT_EQ(plat::prefs().getInt("baixado47"), 0);
  EXPECT_FLOAT_EQ(t.d.find("BarraDownload")->localScale().x, 1) << "one folder: no division by zero";
  for (const auto& l : net.log()) {
    EXPECT_EQ(l.path.find(".."), std::string::npos) << l.path;
    EXPECT_EQ(l.path.find("aaaa"), std::string::npos);
  }
  EXPECT_EQ(plat::files().listDirs("modulo47"), (std::vector<std::string>{"Unit1"}));
  t.tap("BotaoDownload");
  t.tap("btVoltarPlayer");

  net.clearLog();
  net.replyPath("sounds/modulo47/Unit1/b.wav", R{.body = wav(1)});
  t.tap("BtnAudios", 0.8);
  std::vector<std::string> baixados;
  for (const auto& l : net.log())
    if (l.command.empty()) baixados.push_back(l.path);
  // a.wav is already stored and is not fetched again; only the file that failed is requested.
  ASSERT_EQ(baixados.size(), 1u);
  EXPECT_NE(baixados[0].find("Unit1/b.wav"), std::string::npos);
  EXPECT_EQ(plat::prefs().getInt("baixado47"), 1);
}

TEST(PlayerAudio, StopsTwoTenthsBeforeTheEndThenNextOrRepeat) {
  Tela t(48);
  // Marks the module as downloaded, so the player goes straight to the files written below.
  plat::prefs().setInt("baixado48", 1);
  // Folders and files are created out of order, to show that the lists come out sorted.
  plat::files().mkdir("modulo48/B");
  plat::files().mkdir("modulo48/A");
  plat::files().write("modulo48/A/2.wav", wav(1));
  plat::files().write("modulo48/A/1.wav", wav(1));
  plat::files().write("modulo48/A/3.mp3", plat::silentMp3(1));
  plat::files().write("modulo48/A/4.txt", "not audio");
  t.tap("BtnAudios", 0.3);
  EXPECT_EQ(t.lista(), (std::vector<std::string>{"A", "B"}));
  t.tapItem("A");
  t.tapItem("1.wav");
  EXPECT_EQ(t.d.text("TextoLivro"), "Grendo 2");
  t.app.advance(0.7);
  EXPECT_EQ(t.d.text("TextoAudio"), "1.wav");
  EXPECT_EQ(t.d.text("TempoTotal"), "00:01");
  // The tap has already let 0.1 s pass, so the check above falls at about 0.8 s and this step
  // leads to 0.95 s, past the change at 1 - 0.2 = 0.8 s.
  t.app.advance(0.15);
  EXPECT_EQ(t.d.text("TextoAudio"), "2.wav") << "0.2 s before the end the next one starts";
  t.tap("btRep");
  EXPECT_EQ(t.d.find("btRep")->get<plat::Image>()->sprite, "repetirOn");
  t.app.advance(0.9);
  EXPECT_EQ(t.d.text("TextoAudio"), "2.wav") << "repeat plays the same again";
  EXPECT_TRUE(t.p()->go().get<plat::AudioSource>()->isPlaying());
  t.tap("btPlay");
  EXPECT_FALSE(t.p()->go().get<plat::AudioSource>()->isPlaying());
  EXPECT_EQ(t.d.find("btPlay")->get<plat::Image>()->sprite, "play");
  // Repeat is still on and the player is paused, yet the button moves on to the next file and
  // starts it.
  t.tap("btProxima");
  EXPECT_EQ(t.d.text("TextoAudio"), "3.mp3") << "an MP3 file plays for its length";
  EXPECT_NEAR(t.p()->go().get<plat::AudioSource>()->clip.length(), 1.0, 0.05);
  t.tap("btProxima");
  // The text file cannot be decoded, so the title of the last playable file remains although the
  // position has moved on to "4.txt".
  EXPECT_EQ(t.d.text("TextoAudio"), "3.mp3") << "a file that is no audio leaves the player silent";
  EXPECT_FALSE(t.p()->go().get<plat::AudioSource>()->isPlaying());
  t.tap("btProxima");
  EXPECT_EQ(t.d.text("TextoAudio"), "1.wav") << "next on the last plays the first";
  t.tap("btAnterior");
  // Checked through the player's field, since the displayed title does not change for a file that
  // cannot be played.
  EXPECT_EQ(t.p()->tocando, "4.txt") << "previous on the first plays the last";
}

// Files that a killed download or write left in a module's folder are no tracks.
TEST(PlayerAudio, TemporaryFilesAreNotListed) {
  Tela t(48);
  plat::prefs().setInt("baixado48", 1);
  plat::files().mkdir("modulo48/A");
  plat::files().write("modulo48/A/1.wav", wav(1));
  for (const char* n : {"song4.wav.part", "song3.wav.tmp.777.0"})
    std::ofstream(fs::path(plat::files().root()) / "modulo48/A" / n) << "RIFF";
  t.tap("BtnAudios", 0.3);
  t.tapItem("A");
  EXPECT_EQ(t.lista(), (std::vector<std::string>{"1.wav"}));
}

TEST(PlayerAudio, TimeTextsAndNames) {
  struct Caso { float s; const char* texto; };
  // Fractions of a second are cut off, not rounded: 59.9 gives "00:59". Hours are dropped: 3725 s
  // are 62 minutes and 5 seconds, shown as "02:05".
  for (const Caso& c : {Caso{59.9f, "00:59"}, {75.4f, "01:15"}, {600, "10:00"}, {3725, "02:05"}, {0, "00:00"}})
    EXPECT_EQ(player::Tempo(c.s), c.texto) << c.s;
  EXPECT_EQ(player::PegaNomeLivro(51), "");
  // Names that could lead out of the module's folder are refused, as are the empty name and "0".
  for (const char* n : {"", "0", "../x", "a/b", "a\\b", "..", "/etc"}) EXPECT_FALSE(player::nomeSimples(n)) << n;
  EXPECT_FALSE(player::nomeSimples(std::string(300, 'a')));
  // The explicit length keeps the zero byte inside the string; without it the text would end after
  // "a".
  EXPECT_FALSE(player::nomeSimples(std::string("a\0b", 3)));
  EXPECT_TRUE(player::nomeSimples("Unit 1"));
}

// ---------------------------------------------------------------- video lessons

TEST(VideoAulas, BookFiftyOneRowsPanelThumbnailsAndPlayback) {
  Tela t(51);
  Servico s;
  t.tap("BtnVideos", 0.3);
  EXPECT_EQ(t.d.text("Titulo"), "Orvik 1");
  ASSERT_NE(t.d.find("Lesson2"), nullptr);
  EXPECT_EQ(t.d.find("Lesson3"), nullptr);
  EXPECT_EQ(t.d.text("Lesson2"), "Lesson 2 - Lição 2");
  t.tap("Lesson2", 0.3);
  plat::GameObject* gop = t.d.find("GOP");
  ASSERT_NE(gop, nullptr);
  // The panel is a sibling placed directly below the tapped row, so it opens between two lessons.
  EXPECT_EQ(gop->siblingIndex(), t.d.find("Lesson2")->siblingIndex() + 1);
  ASSERT_EQ(gop->childCount(), 1u);
  plat::GameObject* mini = gop->child(0);
  EXPECT_EQ(plat::uiText(*mini->findChild("Text")), "My Family!");
  // The picture the service sent, by a name of its own, its bytes kept to draw.
  const std::string& mostra = mini->get<plat::RawImage>()->texture;
  EXPECT_TRUE(mostra.ends_with("videos/modulo51/tumb_family_My Family!_2.png")) << mostra;
  EXPECT_NE(plat::receivedPictureBytes(mostra), nullptr) << mostra;
  t.tap("Lesson1", 0.3);
  // There is still a single panel: tapping another row moves it there and fills it with that
  // lesson's two videos.
  EXPECT_EQ(t.d.find("GOP")->childCount(), 2u);
  EXPECT_EQ(t.d.find("GOP")->siblingIndex(), 1) << "the panel moved below the first row";
  t.tap("Lesson1");
  EXPECT_EQ(t.d.find("GOP"), nullptr) << "a second tap closes";

  t.tap("Lesson2", 0.3);

  ASSERT_TRUE(t.d.tapAt(t.d.screenPoint(t.d.find("GOP")->child(0))));
  t.app.advance(0.1);
  plat::VideoPlayer* vp = t.d.find("VideoP")->get<plat::VideoPlayer>();
  // The address uses the cleaned name, without the space and the "!", while the picture is
  // requested under the name as listed.
  EXPECT_TRUE(plat::text::endsWith(vp->url, "/zeltoqesknew/videos/modulo51/family_MyFamily_2.mp4")) << vp->url;
  t.app.advance(1.0);
  EXPECT_TRUE(vp->isPlaying());
  EXPECT_FALSE(t.d.visible("Load"));
  EXPECT_EQ(t.d.text("btPausaPlay"), "||");
  std::vector<std::string> arquivos;
  for (const auto& c : s.svc->requestLog()) arquivos.push_back(c.path);
  // Pictures are requested each time a panel opens, so the one for lesson 2 appears twice. The
  // video itself is not in this log.
  EXPECT_EQ(arquivos, (std::vector<std::string>{"videos/modulo51/lista.txt", "videos/modulo51/tumb_family_My Family!_2.png",
                                                "videos/modulo51/tumb_hello_Greetings_1.png",
                                                "videos/modulo51/tumb_colors_Colours_1.png",
                                                "videos/modulo51/tumb_family_My Family!_2.png"}));

  // A held fast-forward pauses and steps five frames a frame; letting go plays again.
  plat::GameObject* avanca = t.d.find("btAvanca");
  // Pressed without a release, because the stepping lasts as long as the button is held.
  plat::eventSystem().pointerDown(t.d.screenPoint(avanca));
  t.app.runFrames(2);
  int64_t f0 = vp->frame();
  t.app.runFrames(3);
  // Three frames at five steps each move the video by 15.
  EXPECT_EQ(vp->frame(), f0 + 15);
  EXPECT_FALSE(vp->isPlaying());
  EXPECT_EQ(t.d.text("btPausaPlay"), "Play");
  plat::eventSystem().pointerUp(t.d.screenPoint(avanca));
  t.app.runFrames(2);
  EXPECT_TRUE(vp->isPlaying());

  t.tap("btVoltarVideo");
  EXPECT_EQ(t.cenas("Modulos"), 1);
  EXPECT_EQ(t.cenas("VideoPlayer"), 0);
}

TEST(VideoAulas, ListsNamesAndTheErrorPaths) {
  // The label is the part between the underscores; a name without any is shown whole.
  EXPECT_EQ(navigation::item::Rotulo("family_My Family!_2"), "My Family!");
  EXPECT_EQ(navigation::item::Rotulo("A_B_C"), "B");
  EXPECT_EQ(navigation::item::Rotulo("A_B"), "B");
  EXPECT_EQ(navigation::item::Rotulo("AB"), "AB");
  // A name without a space comes back unchanged, even with a "!" as in "Hi!"; "Hi there!" loses
  // both the space and the "!".
  EXPECT_EQ(navigation::item::Limpa("A_B_C"), "A_B_C");
  EXPECT_EQ(navigation::item::Limpa("Hi there!"), "Hithere");
  EXPECT_EQ(navigation::item::Limpa("Hi!"), "Hi!");

  Tela t(69);
  std::string lista;
  // Builds "1;L1;{v1|2;L2;{v2" and so on: rows separated by "|", fields by ";", and a "{" in front
  // of the videos.
  for (int i = 1; i <= 40; ++i) lista += (i > 1 ? "|" : "") + std::to_string(i) + ";L" + std::to_string(i) + ";{v" + std::to_string(i);
  // Entry 41 has no "{" and entry 42 has too few fields; neither may become a row.
  lista += "|41;sem chave;v|42";
  t.app.net().replyPath("videos/modulo69/lista.txt", R{.body = lista});
  t.app.net().setDefault(R{.status = 404});
  t.tap("BtnVideos", 0.3);
  EXPECT_EQ(t.d.text("Titulo"), "Vídeos") << "book 69 keeps the scene's title";
  ASSERT_NE(t.app.eng().find("Lesson40"), nullptr);
  EXPECT_EQ(t.app.eng().find("Lesson41"), nullptr);
  auto* c = t.app.eng().find("Controle")->get<navigation::ControleMenuVideo>();
  // Rows are counted from 0, so 38 is the row with video v39.
  c->Clicou(38, {"v39"}, 38);
  EXPECT_EQ(t.app.eng().find("GOP"), nullptr) << "rows 37 to 40 open no panel";
  c->Clicou(2, {"v3"}, 2);
  t.app.advance(0.1);
  ASSERT_NE(t.app.eng().find("GOP"), nullptr);
  // The thumbnail request met the default 404, so the built-in picture takes its place.
  EXPECT_EQ(t.app.eng().find("GOP")->child(0)->get<plat::RawImage>()->texture, "miniaturaPadrao");

  // An error event: one error screen, the watch ends without a second.
  plat::VideoPlayer::setResolver([](const std::string&) { return plat::VideoSource{.ok = false, .error = "404"}; });
  plat::clearLog();
  // Set directly, as a tap on a thumbnail would otherwise choose the video.
  navigation::Estaticos::video = "v3";
  c->Toca();
  // Longer than the 20 checks of the watch, so a watch still running would log a second error.
  t.app.advance(25);
  EXPECT_TRUE(t.d.visible("TelaErro"));
  int erros = 0;
  for (const std::string& l : plat::logLines()) erros += plat::text::startsWith(l, "Erro. video");
  EXPECT_EQ(erros, 1);

  // Prepared but never playing: 20 checks, then the error screen.
  t.tap("btOkErro");
  plat::VideoPlayer::setResolver([](const std::string&) { return plat::VideoSource{}; });
  plat::clearLog();
  plat::VideoPlayer* vp = c->VideoP.get();
  // Handlers run in the order they were added, so this pause undoes the play the controller has
  // just started.
  vp->prepareCompleted.add([](plat::VideoPlayer& v) { v.pause(); });  // after the controller's own play
  c->Toca();
  // At one check a second the limit is not reached after 15 s; after 21 s it is.
  t.app.advance(15);
  EXPECT_FALSE(t.d.visible("TelaErro"));
  t.app.advance(6);
  EXPECT_TRUE(t.d.visible("TelaErro"));
  EXPECT_FALSE(t.app.eng().find("VideoP"));

  // No list: the error screen and no rows.
  Tela u(51);
  // The list request gets no answer, which has to end on the error screen instead of an empty
  // lesson page.
  u.app.net().replyPath("lista.txt", R{.noAnswer = true});
  u.tap("BtnVideos", 0.3);
  EXPECT_TRUE(u.d.visible("TelaErro"));
  EXPECT_EQ(u.app.eng().find("Lesson1"), nullptr);
}

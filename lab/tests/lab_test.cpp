// The Lab screen driven as a student would: a lesson page whose buttons play the model audio, record,
// listen back, play all and record all, against the stand-in school service in-process and against
// canned replies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "lab/lab.h"
#include "lab/scenes.h"
#include "platform/core/device.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/media/mp3.h"
#include "platform/media/wav.h"
#include "platform/net/http.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/base64.h"
#include "platform/ui/ui_build.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

using lab::Lab;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;

namespace {

// The student code is written to the CodAluno preference and ends every recording name here: the
// page supplies "KR1-L2-A3-A-b1_", and the uploaded name the tests expect is
// "KR1-L2-A3-A-b1_1001", which is what nome1() builds.
const std::string kCodigo = "1001";
const std::string kModelo = "KR1-L2-A3-b1";
const std::string kItem1 = "KR1-L2-A3-A-b1";
const std::string kItem2 = "KR1-L2-A3-A-b2";
std::string nome1() { return kItem1 + "_" + kCodigo; }
std::string nome2() { return kItem2 + "_" + kCodigo; }

// A lesson page as the item widgets make it: each button sets the recording name and time and starts
// one operation of the screen on its own object.
struct PaginaTeste : plat::Component {
  void ouvirModelo() { start(Lab::TocarSom(kModelo)); }
  // The recording call takes no arguments, so the name and the limit must be in the Lab's static
  // fields before start() runs. The name ends in an underscore because the student code follows
  // it. The limit is in seconds: StopDuringModelAudio sees the recording end by itself after 5.
  void gravar(std::string item) {
    Lab::nomeAudioAlunoGravado = item + "_";
    Lab::tempoMaxGrava = 5;
    start(Lab::preparaGravarSom());
  }
  void escutar(std::string item) {
    Lab::nomeAudioAlunoGravado = item + "_";
    start(Lab::tocaSomGravado());
  }
  // A trailing asterisk marks an item the student records; the entry without one is model audio.
  // Record all therefore gives one download and two recordings from this list, and play all gives
  // one model sound and two stored ones.
  std::vector<std::string> lista() const { return {kModelo, kItem1 + "*", kItem2 + "*"}; }
  void tocarTudo() { start(Lab::TocarTudo(lista())); }
  void gravarTudo() { start(Lab::GravaTudo(lista())); }
};

// Builds the real Lab scene first and then hangs the test page inside it, so the registered Lab
// scene must exist before this runs; the result of the lookup is dereferenced unchecked.
void cenaTeste(plat::Scene& s) {
  (*plat::Registry::scene(lab::kCenaLab))(s);
  plat::GameObject* area = nullptr;
  // Keeps the first root under which the path is found; later roots leave it unchanged.
  for (plat::GameObject* o : s.roots()) area = area ? area : o->findChild("LAB/TelaLab/PaginaLab");
  // Two parents up from PaginaLab is LAB, the object whose visibility the closing tests check.
  area->parent()->parent()->setActive(true);  // the screen as a chosen lesson shows it
  plat::GameObject* pagina = plat::ui::node(area, "Pagina", {0, 0, 1600, 700});
  auto* p = pagina->add<PaginaTeste>();
  // The page never changes a button's interactable flag itself, so whatever botoesLivres() reads
  // later was done by the Lab.
  auto botao = [&](const char* nome, const char* rotulo, float x, std::function<void()> acao) {
    plat::Button* b = plat::ui::button(pagina, nome, {x, 0, 150, 80}, rotulo);
    b->gameObject()->setTag("botoesAudio");
    b->onClick.add(std::move(acao));
  };
  // The click actions outlive this function, so they capture this handle by value; the
  // by-reference capture in botao is used only while the scene is being built.
  plat::Comp<PaginaTeste> h = p;
  botao("BtnModelo", "Model", -700, [h] { h->ouvirModelo(); });
  botao("BtnGravar1", "Rec 1", -530, [h] { h->gravar(kItem1); });
  botao("BtnOuvir1", "Play 1", -360, [h] { h->escutar(kItem1); });
  botao("BtnGravar2", "Rec 2", -190, [h] { h->gravar(kItem2); });
  botao("BtnOuvir2", "Play 2", -20, [h] { h->escutar(kItem2); });
  botao("BtnTocarTudo", "Play all", 150, [h] { h->tocarTudo(); });
  botao("BtnGravarTudo", "Rec all", 320, [h] { h->gravarTudo(); });
}

// The Lab screen on a fresh app; the microphone records a signal without zero samples.
struct TelaLab {
  // Declared before the driver, which is constructed from it; swapping the two members would hand
  // the driver an app that does not exist yet.
  plat::TestApp app;
  plat::Driver d{app};

  // Only registers and stores; nothing is loaded until abre(). That gap lets a test change
  // preferences, the platform, the microphone or the canned replies before the screen first reads
  // them.
  TelaLab() {
    lab::registerScenes();
    plat::Registry::addScene("LabTeste", &cenaTeste);
    plat::prefs().setString("CodAluno", kCodigo);
    plat::prefs().setInt("idLivroYuvens", 0);
    // Book code 10 is "Kestrio 1", and lesson 3 is the number at the end of the visit report's
    // level. Tests that need another book overwrite these values.
    plat::prefs().setInt("numLivroEscolhidoMenu", 10);
    plat::prefs().setInt("NumLessonSelLab", 3);
    // The sine swings between 0.05 and 0.45 and so never reaches zero. Samples of exactly zero are
    // cut from both ends of a recording, and a signal crossing zero could make the exact sample
    // counts fail.
    plat::Microphone::setSignal([](double t) { return static_cast<float>(0.25 + 0.2 * std::sin(6.2831853 * 220 * t)); });
  }
  // Empties the scene registry, so the next TelaLab registers its scenes afresh; several tests
  // build one per table row.
  ~TelaLab() { plat::Registry::clear(); }

  // May be called again in the same test: the second load is how the tests open the Lab anew, with
  // preferences and local files left from the first.
  void abre() {
    app.load("LabTeste");
    app.runFrames(2);
  }
  // Looks at the model button only, as the sign for the whole page.
  bool botoesLivres() const { return d.find("BtnModelo")->get<plat::Button>()->interactable; }
  bool barraVisivel() const { return d.visible("BarrasAudio"); }
  float preenchimento() const { return Lab::barraAudioTempo->fillAmount; }
  bool temArquivo(const std::string& nome) const { return plat::files().exists(Lab::arquivoGravacao(nome)); }
  // How many sounds of this name started since the log was cleared.
  static int tocou(const std::string& clip) {
    // Both ways of starting a sound count, so a test does not depend on which one the Lab uses for
    // a given clip.
    int n = 0;
    for (const auto& e : plat::audioLog())
      if (e.clip == clip && (e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play)) ++n;
    return n;
  }
  // Records `segundos` of sound for an item and stops it with the stop button.
  void grava(const std::string& botao, double segundos) {
    // A failed ASSERT here leaves only this helper, not the calling test, which goes on with its
    // next line.
    ASSERT_TRUE(d.tap(botao));
    // Recording does not begin in the frame of the tap, so the duration is measured from the
    // moment the microphone is really on.
    ASSERT_TRUE(app.runUntil([] { return plat::Microphone::isRecording(""); }, 2));
    plat::Micros inicio = app.eng().now();
    // Stops waiting 20 ms early, since the tap itself takes time: for 2.0 s the wait ends at
    // 1,980,000 microseconds, and the upload test still expects exactly 88200 samples, a full 2 s
    // at 44100 Hz.
    app.runUntil([&] { return app.eng().now() - inicio >= static_cast<plat::Micros>(segundos * 1e6) - 20000; }, 10);
    ASSERT_TRUE(d.tap("Stop_btn"));
  }
  std::vector<std::string> enderecos() const {
    std::vector<std::string> out;
    for (const auto& h : plat::http().history()) out.push_back(h.url);
    return out;
  }
};

// An empty command counts the requests that carry none, which is how the record-all test counts
// sound downloads.
size_t conta(const std::vector<schoolsvc::LoggedCall>& log, const std::string& comando) {
  size_t n = 0;
  for (const auto& c : log) n += c.command == comando;
  return n;
}

// ---------------------------------------------------------------- showing the screen

TEST(LabTela, ShowingStoresTheEntryTimeAndTitleAndAsksForTheMicrophoneOnce) {
  TelaLab t;
  // Platform, refusal and clock are set before abre(), because showing the screen is what asks for
  // the permission and stores the entry time.
  plat::Device::setPlatform(plat::RuntimePlatform::Android);
  plat::Device::setPermissionAnswer(false);
  plat::setFixedNow({2026, 3, 2, 10, 5, 0});
  // With a nonzero value here the title comes from this preference: 4 shows "Yuvens
  // Pre-Intermediate" although the menu's book is still 10.
  plat::prefs().setInt("idLivroYuvens", 4);
  t.abre();
  // Comparing the whole list proves both that the microphone was asked for and that it was asked
  // for just once.
  EXPECT_EQ(plat::Device::permissionRequests(), std::vector<std::string>{plat::Microphone::kPermission});
  EXPECT_EQ(plat::prefs().getString("HoraEntradaLab"), "10:05:00");
  EXPECT_EQ(t.d.text("nomeLivro_text"), "Yuvens Pre-Intermediate");
  EXPECT_FALSE(t.barraVisivel());
  EXPECT_FALSE(t.d.find("Pause_btn")->get<plat::Button>()->interactable);
  // The screen goes on without the answer: the model audio still works.
  schoolsvc::LocalService servico;
  ASSERT_TRUE(t.d.tap("BtnModelo"));
  EXPECT_TRUE(t.app.runUntil([] { return TelaLab::tocou(kModelo) == 1; }, 2));
}

// ---------------------------------------------------------------- against the stand-in service

TEST(LabServico, ModelAudioPlaysOnceWithTheBarAndGivesTheButtonsBackAtItsEnd) {
  TelaLab t;
  schoolsvc::LocalService servico;
  t.abre();
  ASSERT_TRUE(t.d.tap("BtnModelo"));
  // The buttons lock on the tap itself, before the download has answered; otherwise a second tap
  // could start another operation in between.
  EXPECT_FALSE(t.botoesLivres());
  ASSERT_TRUE(t.app.runUntil([] { return TelaLab::tocou(kModelo) == 1; }, 2));
  auto urls = t.enderecos();
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_NE(urls[0].find("/zeltoqesknew//sounds/" + kModelo + ".mp3"), std::string::npos) << urls[0];
  // MP3 sound comes in whole frames, so the length need not be exactly 2 s. The expected value is
  // computed from the same silent file rather than written as 2.0.
  EXPECT_NEAR(Lab::audioClip.length(), *plat::mp3Length(plat::silentMp3(2.0)), 1e-6);
  EXPECT_TRUE(t.barraVisivel());
  EXPECT_TRUE(t.d.find("Pause_btn")->get<plat::Button>()->interactable);
  // One second into a sound of about two, the bar should be near half. A further 1.2 s makes 2.2 s
  // in total, past the end.
  t.app.advance(1.0);
  EXPECT_GT(t.preenchimento(), 0.4f);
  EXPECT_LT(t.preenchimento(), 0.6f);
  EXPECT_FALSE(t.botoesLivres());
  t.app.advance(1.2);
  EXPECT_TRUE(t.botoesLivres());
  EXPECT_FALSE(t.barraVisivel());
  EXPECT_FALSE(t.d.find("Pause_btn")->get<plat::Button>()->interactable);
  EXPECT_EQ(TelaLab::tocou(kModelo), 1);
}

TEST(LabServico, RecordingStoppedAt2sIsUploadedByteForByteAndPlaysBack) {
  TelaLab t;
  schoolsvc::LocalService servico;
  t.abre();
  // Sounds logged while the screen opened would otherwise be counted with the beep and the
  // playback.
  plat::clearAudioLog();
  t.grava("BtnGravar1", 2.0);
  EXPECT_EQ(TelaLab::tocou("Sons/bipGravarAudio"), 1);
  ASSERT_TRUE(t.app.runUntil([&] { return conta(servico.service().requestLog(), "gravaAudio") == 1; }, 2));
  // The service logs the upload before the client has dealt with the reply; these frames let the
  // Lab take in the answer and delete its local file, which is checked below.
  t.app.runFrames(3);
  auto log = servico.service().requestLog();
  EXPECT_EQ(log.back().param("nome"), nome1());
  EXPECT_EQ(log.back().method, "POST");
  // What the service stored is the data URI of the WAV file, byte for byte.
  std::string guardado = servico.payload("/zeltoqesknew/ws/executa.aspx?comando=pegaAudio&nome=" + nome1());
  const std::string prefixo = "data:audio/wav;base64,";
  ASSERT_EQ(guardado.substr(0, prefixo.size()), prefixo);
  // A plus sign sent unescaped in a form arrives as a space. Requiring one in the stored text
  // makes sure this recording really exercises that case, so the decoding below means something.
  EXPECT_NE(guardado.find('+'), std::string::npos);
  auto wav = plat::base64Decode(guardado.substr(prefixo.size()));
  ASSERT_TRUE(wav);
  // A 44-byte header and two bytes for each of 88200 mono samples: 176444 bytes.
  EXPECT_EQ(wav->size(), 44u + 2u * 88200u);
  auto dados = plat::decodeWav(*wav);
  ASSERT_TRUE(dados);
  EXPECT_EQ(dados->channels, 1);
  EXPECT_EQ(dados->sampleRate, 44100);
  // Once the service has accepted the upload the local copy is gone, so the listening that follows
  // has to fetch the recording.
  EXPECT_FALSE(t.temArquivo(nome1()));

  // Listening fetches the stored recording and plays the same samples.
  t.app.advance(0.2);
  ASSERT_TRUE(t.botoesLivres());
  ASSERT_TRUE(t.d.tap("BtnOuvir1"));
  ASSERT_TRUE(t.app.runUntil([] { return TelaLab::tocou("somLab") == 1; }, 2));
  EXPECT_NE(t.enderecos().back().find("/zeltoqesknew//ws/executa.aspx?comando=pegaAudio&nome=" + nome1()),
            std::string::npos);
  EXPECT_EQ(Lab::audioClip.name(), "somLab");
  EXPECT_EQ(Lab::audioClip.samples(), 88200);
  EXPECT_EQ(Lab::audioClip.data(), dados->samples);
  EXPECT_TRUE(t.barraVisivel());
  t.app.advance(2.2);
  EXPECT_TRUE(t.botoesLivres());
}

TEST(LabServico, RecordAllThenPlayAll) {
  TelaLab t;
  schoolsvc::LocalService servico;
  t.abre();
  plat::clearAudioLog();
  ASSERT_TRUE(t.d.tap("BtnGravarTudo"));
  // The limit has to cover the model audio and both recordings one after the other, so it is far
  // longer than elsewhere.
  ASSERT_TRUE(t.app.runUntil([&] { return conta(servico.service().requestLog(), "gravaAudio") == 2; }, 20));
  t.app.advance(0.3);
  auto log = servico.service().requestLog();
  EXPECT_EQ(conta(log, ""), 1u);  // one model-audio download
  EXPECT_EQ(TelaLab::tocou(kModelo), 1);
  EXPECT_EQ(TelaLab::tocou("Sons/bipGravarAudio"), 2);
  std::vector<std::string> nomes;
  for (const auto& c : log)
    if (c.command == "gravaAudio") nomes.push_back(c.param("nome"));
  // Uploads follow the order of the page's list.
  EXPECT_EQ(nomes, (std::vector<std::string>{nome1(), nome2()}));
  EXPECT_FALSE(t.temArquivo(nome1()));
  EXPECT_FALSE(t.temArquivo(nome2()));
  EXPECT_TRUE(t.botoesLivres());
  EXPECT_FALSE(Lab::tocandoAudioEmSequencia);

  plat::clearAudioLog();
  ASSERT_TRUE(t.d.tap("BtnTocarTudo"));
  ASSERT_TRUE(t.app.runUntil([] { return TelaLab::tocou("somLab") == 2; }, 20));
  std::vector<std::string> tocados;
  for (const auto& e : plat::audioLog())
    if (e.kind == plat::AudioEvent::OneShot) tocados.push_back(e.clip);
  // The model comes first and the two recordings after it. Fetched recordings all carry the clip
  // name "somLab", so the log tells model from recording but not one recording from the other.
  EXPECT_EQ(tocados, (std::vector<std::string>{kModelo, "somLab", "somLab"}));
}

TEST(LabServico, ClosingTheLessonReportsTheVisitAndHidesTheScreen) {
  TelaLab t;
  schoolsvc::LocalService servico;
  // The clock is set twice: 10:05:00 is stored as the entry time when the screen opens, and
  // 10:20:05 is read as the leaving time when it is closed.
  plat::setFixedNow({2026, 3, 2, 10, 5, 0});
  t.abre();
  t.d.find("nomeLicao_text")->get<plat::Text>()->text = "LESSON 3 - PLACES AT SCHOOL";
  plat::setFixedNow({2026, 3, 2, 10, 20, 5});
  ASSERT_TRUE(t.d.tap("Fechar_btn"));
  EXPECT_TRUE(t.d.visible("TelaLoading"));
  ASSERT_TRUE(t.app.runUntil([&] { return conta(servico.service().requestLog(), "trabalho_aluno") == 1; }, 2));
  // The screen stays up behind the loading cover while the report is on its way, and both
  // disappear only after the reply.
  EXPECT_TRUE(t.d.visible("LAB"));
  t.app.advance(0.3);
  EXPECT_FALSE(t.d.visible("LAB"));
  EXPECT_FALSE(t.d.visible("TelaLoading"));
  std::string url = t.enderecos().back();
  EXPECT_NE(url.find("comando=trabalho_aluno&id_aluno=1001&trabalho=Zelto%20Lab&livro=Kestrio%201&score=-"
                     "&hini=10:05:00&hfim=10:20:05&nivel=Lessons%203"),
            std::string::npos)
      << url;
}

// ---------------------------------------------------------------- report rows

TEST(LabRelatorio, LevelWordAndBookTitle) {
  struct Caso {
    int livro;  // 0: never written
    const char* titulo;
    const char* esperado;
  };
  // The word of the level comes from the title on screen, but its number is the stored lesson, 3:
  // "UNIT 2" is reported as "Unit 3". A missing book and the unknown code 52 both give an empty
  // book title.
  const Caso casos[] = {
      {41, "UNIT 2", "&livro=Yuvens%20Higher%201&score=-&hini=&hfim=08:04:09&nivel=Unit%203"},
      {43, "UNITS 2 - 3", "&livro=Yuvens%20Higher%202&score=-&hini=&hfim=08:04:09&nivel=Units%203"},
      {46, "LESSON 3", "&livro=Yuvens%20Elementary%202&score=-&hini=&hfim=08:04:09&nivel=Lesson%203"},
      {0, "LESSON 3", "&livro=&score=-&hini=&hfim=08:04:09&nivel=Lesson%203"},
      {52, "LESSONS 1 - 2", "&livro=&score=-&hini=&hfim=08:04:09&nivel=Lessons%203"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.livro);
    TelaLab t;
    t.abre();
    // Opening the screen has just written the entry time, so it must be erased afterwards to get
    // an empty hini. The test sets no clock of its own; 08:04:09 is the time the fresh app gives.
    plat::prefs().erase("HoraEntradaLab");
    if (c.livro)
      plat::prefs().setInt("numLivroEscolhidoMenu", c.livro);
    else
      plat::prefs().erase("numLivroEscolhidoMenu");
    t.d.find("nomeLicao_text")->get<plat::Text>()->text = c.titulo;
    ASSERT_TRUE(t.d.tap("Fechar_btn"));
    t.app.advance(0.5);
    ASSERT_EQ(t.app.net().count("trabalho_aluno"), 1u);
    std::string url = t.app.net().log().back().url;
    EXPECT_NE(url.find(c.esperado), std::string::npos) << url;
  }
}

// ---------------------------------------------------------------- failures (canned replies)

TEST(LabFalhas, ModelAudioThatCannotBePlayedGivesTheButtonsBackAfterATenth) {
  struct Caso {
    const char* nome;
    R resposta;
  };
  const Caso casos[] = {
      {"missing", R{.status = 404, .body = "<html>404</html>", .sticky = true}},
      {"unanswered", R{.noAnswer = true, .sticky = true}},
      {"not MP3", R{.body = "<html>not a sound</html>", .sticky = true}},
      {"cut inside its first frame", R{.body = plat::silentMp3(1.0).substr(0, 100), .sticky = true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaLab t;
    t.app.net().replyPath("sounds/" + kModelo + ".mp3", c.resposta);
    t.abre();
    plat::clearAudioLog();
    plat::clearLog();
    ASSERT_TRUE(t.d.tap("BtnModelo"));
    // The failure is already known by now, yet the buttons stay locked; they come back after a
    // tenth of a second, which the 0.12 s below just passes.
    t.app.runFrames(2);
    EXPECT_FALSE(t.botoesLivres());
    t.app.advance(0.12);
    EXPECT_TRUE(t.botoesLivres());
    EXPECT_EQ(TelaLab::tocou(kModelo), 0);
    EXPECT_FALSE(t.barraVisivel());
    // Only the last two rows get here: the 404 has another status and the unanswered request
    // brought no file.
    if (c.resposta.status == 200 && !c.resposta.noAnswer) {
      // A file that arrived but is no sound: one line naming it (beside the request's own lines).
      int naming = 0;
      // The request's own log lines start with "http " and also contain the file name, so they are
      // left out of the count.
      for (const std::string& l : plat::logLines())
        naming += !l.starts_with("http ") && l.find(kModelo + ".mp3") != std::string::npos;
      EXPECT_EQ(naming, 1);
    }
  }
}

// Each row breaks at a different stage, from the request through the page marker, the payload and
// the base64 to the WAV itself ("RIFF1234" decodes well but is only 8 bytes). The screen must
// behave the same for all of them: no sound, no bar, buttons back after a tenth.
TEST(LabFalhas, ListeningWithoutAStoredRecordingPlaysNothing) {
  struct Caso {
    const char* nome;
    R resposta;
  };
  const Caso casos[] = {
      {"no answer", R{.noAnswer = true}},
      {"bare 0", R{.body = "0"}},
      {"out of bounds", R{.status = 500, .body = "<html>Index was outside the bounds of the array.</html>"}},
      {"no marker", R{.body = "<html><body>maintenance</body></html>"}},
      {"payload 0", R{.body = ScriptedTransport::page("0")}},
      {"damaged base64", R{.body = ScriptedTransport::page("data:audio/wav;base64,@@@@")}},
      {"no WAV", R{.body = ScriptedTransport::page("data:audio/wav;base64," + plat::base64Encode("RIFF1234"))}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaLab t;
    // The reply is tied to the full recording name, so the test also relies on the Lab asking for
    // exactly nome1().
    t.app.net().reply("pegaAudio", {{"nome", nome1()}}, c.resposta);
    t.abre();
    plat::clearAudioLog();
    ASSERT_TRUE(t.d.tap("BtnOuvir1"));
    t.app.runFrames(2);
    EXPECT_FALSE(t.botoesLivres());
    t.app.advance(0.12);
    EXPECT_TRUE(t.botoesLivres());
    EXPECT_EQ(TelaLab::tocou("somLab"), 0);
    EXPECT_FALSE(t.barraVisivel());
  }
}

// A reply counts as success only if it has the marker and a good payload: "<html>1</html>" holds a
// 1 but no marker, so the file must stay as it does after a 500.
TEST(LabFalhas, AFailedUploadKeepsTheFileWhichListeningThenPlaysWithoutARequest) {
  struct Caso {
    const char* nome;
    R resposta;
  };
  const Caso casos[] = {
      {"500", R{.status = 500, .body = "<html>error</html>"}},
      {"payload 0", R{.body = ScriptedTransport::page("0")}},
      {"no marker", R{.body = "<html>1</html>"}},
      {"no answer", R{.noAnswer = true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaLab t;
    t.app.net().reply("gravaAudio", {}, c.resposta);
    t.abre();
    t.grava("BtnGravar1", 1.0);
    t.app.advance(0.3);
    ASSERT_EQ(t.app.net().count("gravaAudio"), 1u);
    EXPECT_TRUE(t.temArquivo(nome1()));
    plat::clearAudioLog();
    ASSERT_TRUE(t.d.tap("BtnOuvir1"));
    // Two frames are enough because the sound comes from the local file; no pegaAudio request is
    // made, and playing does not delete the file.
    t.app.runFrames(2);
    EXPECT_EQ(TelaLab::tocou("somLab"), 1);
    EXPECT_EQ(t.app.net().count("pegaAudio"), 0u);
    EXPECT_TRUE(t.temArquivo(nome1()));
    // The recording is stopped by a tap that falls on a frame, hence the 30 ms of tolerance.
    EXPECT_NEAR(Lab::audioClip.length(), 1.0, 0.03);
  }
}

// Both replies take 3 s and the second upload starts over a second after the first, so there is a
// stretch in which only the first has been answered. The second file must still exist then,
// although its name was the latest one set in the Lab's static field.
TEST(LabFalhas, EachUploadDeletesOnlyTheFileItStartedWith) {
  TelaLab t;
  t.app.net().reply("gravaAudio", {{"nome", nome1()}}, R{.body = ScriptedTransport::page("1"), .delaySeconds = 3});
  t.app.net().reply("gravaAudio", {{"nome", nome2()}}, R{.body = ScriptedTransport::page("1"), .delaySeconds = 3});
  t.abre();
  t.grava("BtnGravar1", 1.0);
  t.app.advance(0.2);
  t.grava("BtnGravar2", 1.0);  // the first upload is still on its way
  t.app.advance(0.2);
  EXPECT_TRUE(t.temArquivo(nome1()));
  EXPECT_TRUE(t.temArquivo(nome2()));
  ASSERT_TRUE(t.app.runUntil([&] { return !t.temArquivo(nome1()); }, 5));
  EXPECT_TRUE(t.temArquivo(nome2()));
  ASSERT_TRUE(t.app.runUntil([&] { return !t.temArquivo(nome2()); }, 5));
}

// ---------------------------------------------------------------- recordings that wait for the service

// The upload text of an item's local file, "" when there is none.
std::string dadosLocais(const std::string& nome) {
  // Gives the same text the Lab sends, so a local file can be compared directly with a stored
  // payload or a logged form value.
  auto bytes = plat::files().read(Lab::arquivoGravacao(nome));
  return bytes ? "data:audio/wav;base64," + plat::base64Encode(*bytes) : "";
}
// Moves the sine to another level so that two recordings differ. With -0.3 it runs from -0.5 to
// -0.1, again without touching zero. Call it after TelaLab is built, whose constructor sets the
// default signal.
void sinal(float nivel) {
  plat::Microphone::setSignal([nivel](double t) { return static_cast<float>(nivel + 0.2 * std::sin(6.2831853 * 220 * t)); });
}

// The teacher hears the recording the student made last: one the service refused goes again the
// next time the Lab opens, and replaces the one stored before.
TEST(LabServico, ARefusedUploadGoesAgainWhenTheLabNextOpens) {
  const schoolsvc::Failure recusas[] = {schoolsvc::Failure::NoAnswer, schoolsvc::Failure::Status500,
                                        schoolsvc::Failure::NoMarker, schoolsvc::Failure::BareZero};
  const std::string pegaAudio = "/zeltoqesknew/ws/executa.aspx?comando=pegaAudio&nome=" + nome1();
  for (schoolsvc::Failure recusa : recusas) {
    SCOPED_TRACE(static_cast<int>(recusa));
    TelaLab t;
    schoolsvc::LocalService servico;
    t.abre();
    t.grava("BtnGravar1", 1.0);
    // The file's disappearance shows that the first recording was delivered, so the payload read
    // next is the one a later upload has to replace.
    ASSERT_TRUE(t.app.runUntil([&] { return !t.temArquivo(nome1()); }, 2));
    const std::string antiga = servico.payload(pegaAudio);
    ASSERT_EQ(antiga.substr(0, 22), "data:audio/wav;base64,");

    servico.service().failCommand("gravaAudio", recusa);
    sinal(-0.3f);
    t.app.advance(0.3);
    t.grava("BtnGravar1", 2.0);
    // Refused calls are logged too, so the count reaches 2 although nothing new was stored.
    ASSERT_TRUE(t.app.runUntil([&] { return conta(servico.service().requestLog(), "gravaAudio") == 2; }, 2));
    t.app.advance(0.3);
    // After the refusal the newer recording exists only in the local file, while the service still
    // returns the older one.
    ASSERT_TRUE(t.temArquivo(nome1()));
    const std::string nova = dadosLocais(nome1());
    EXPECT_EQ(servico.payload(pegaAudio), antiga);

    servico.service().failCommand("gravaAudio", schoolsvc::Failure::None);
    t.abre();  // the Lab opened again, the service well
    ASSERT_TRUE(t.app.runUntil([&] { return conta(servico.service().requestLog(), "gravaAudio") == 3; }, 2));
    t.app.advance(0.2);
    EXPECT_EQ(servico.payload(pegaAudio), nova);
    EXPECT_FALSE(t.temArquivo(nome1()));
    // The list of recordings waiting to be sent must empty along with the file; an entry left
    // behind could cause another upload at the next opening, which the last step here rules out.
    EXPECT_EQ(plat::prefs().getString("GravacoesPendentesLab"), "");
    t.abre();
    t.app.advance(0.5);
    EXPECT_EQ(conta(servico.service().requestLog(), "gravaAudio"), 3u) << "delivered once";
  }
}

TEST(LabFalhas, TheNewestRecordingOfANameIsTheOneTheServiceKeeps) {
  const R guardou{.body = ScriptedTransport::page("1"), .sticky = true};
  // Lists the uploads in the order sent, each as its first parameter (the recording name) and its
  // form value, so one comparison checks order, names and contents.
  auto formularios = [](const plat::ScriptedTransport& net) {
    std::vector<std::string> out;
    for (const auto& l : net.log())
      if (l.command == "gravaAudio") out.push_back(l.params.empty() ? "" : l.params[0].second + " " + l.formValue);
    return out;
  };
  {
    SCOPED_TRACE("a second recording while the first one's upload is on its way");
    TelaLab t;
    // The delayed reply is used up by the first upload; the sticky one below answers those after
    // it.
    t.app.net().reply("gravaAudio", {}, R{.body = ScriptedTransport::page("1"), .delaySeconds = 3});
    t.app.net().reply("gravaAudio", {}, guardou);
    t.abre();
    t.grava("BtnGravar1", 1.0);
    // Must be read before the second recording, which overwrites the same local file.
    const std::string primeira = dadosLocais(nome1());
    sinal(-0.3f);
    t.app.advance(0.3);
    t.grava("BtnGravar1", 1.5);
    const std::string segunda = dadosLocais(nome1());
    ASSERT_NE(primeira, segunda);
    t.app.advance(0.5);
    EXPECT_EQ(t.app.net().count("gravaAudio"), 1u) << "the second upload waits for the first to arrive";
    // The first reply must not delete the file, which by then holds the second recording. It goes
    // only once the second upload is accepted, so its absence means both have arrived.
    ASSERT_TRUE(t.app.runUntil([&] { return !t.temArquivo(nome1()); }, 6));
    EXPECT_EQ(formularios(t.app.net()), (std::vector<std::string>{nome1() + " " + primeira, nome1() + " " + segunda}));
    EXPECT_EQ(plat::prefs().getString("GravacoesPendentesLab"), "");
  }
  {
    SCOPED_TRACE("two refused recordings of one name and one of another, then the Lab again");
    TelaLab t;
    // Refuses exactly the three uploads made before the Lab is opened again; the fourth request
    // onwards is accepted.
    t.app.net().reply("gravaAudio", {}, R{.noAnswer = true, .times = 3});
    t.app.net().reply("gravaAudio", {}, guardou);
    t.abre();
    t.grava("BtnGravar1", 1.0);
    t.app.advance(0.3);
    t.grava("BtnGravar2", 1.0);
    t.app.advance(0.3);
    sinal(-0.3f);
    t.grava("BtnGravar1", 1.5);
    t.app.advance(0.3);
    ASSERT_EQ(t.app.net().count("gravaAudio"), 3u);
    const std::string ultima1 = dadosLocais(nome1()), ultima2 = dadosLocais(nome2());
    // Leaves only the uploads of the second opening in the log for the comparison.
    t.app.net().clearLog();
    t.abre();
    ASSERT_TRUE(t.app.runUntil([&] { return !t.temArquivo(nome1()) && !t.temArquivo(nome2()); }, 3));
    // Item 1 was refused first, but recording it again moved it behind item 2, so the order is 2,
    // 1 and the older take of item 1 is never sent.
    EXPECT_EQ(formularios(t.app.net()), (std::vector<std::string>{nome2() + " " + ultima2, nome1() + " " + ultima1}))
        << "oldest pending first, each name once, with its newest recording";
    EXPECT_EQ(plat::prefs().getString("GravacoesPendentesLab"), "");
  }
}

// ---------------------------------------------------------------- stop, pause, close

TEST(LabControles, StopDuringModelAudioLeavesNoTimerToEndALaterRecording) {
  TelaLab t;
  schoolsvc::LocalService servico;
  t.abre();
  ASSERT_TRUE(t.d.tap("BtnModelo"));
  ASSERT_TRUE(t.app.runUntil([] { return TelaLab::tocou(kModelo) == 1; }, 2));
  // Half a second into the sound of about 2 s, a timer left behind by Stop would fire roughly 1.5
  // s later, inside the recording that follows.
  t.app.advance(0.5);
  ASSERT_TRUE(t.d.tap("Stop_btn"));
  EXPECT_FALSE(t.barraVisivel());
  EXPECT_EQ(t.preenchimento(), 0.0f);
  EXPECT_TRUE(t.botoesLivres());
  ASSERT_TRUE(t.d.tap("BtnGravar1"));
  ASSERT_TRUE(t.app.runUntil([] { return plat::Microphone::isRecording(""); }, 2));
  t.app.advance(2.5);  // past where the model audio's timer would have ended
  EXPECT_TRUE(Lab::estaGravando);
  EXPECT_TRUE(plat::Microphone::isRecording(""));
  // 2.5 s and 2.6 s make 5.1 s, just past the limit set by gravar().
  t.app.advance(2.6);  // the recording's own 5 s
  EXPECT_FALSE(Lab::estaGravando);
  EXPECT_TRUE(t.app.runUntil([&] { return conta(servico.service().requestLog(), "gravaAudio") == 1; }, 2));
}

// Pausing silences the sound only. The timer keeps counting from the start of playback, so after
// 0.5 s and 1.7 s the operation ends and frees the buttons even though the source was paused and
// never resumed.
TEST(LabControles, PauseKeepsTheBarAndTimerRunning) {
  TelaLab t;
  schoolsvc::LocalService servico;
  t.abre();
  ASSERT_TRUE(t.d.tap("BtnModelo"));
  ASSERT_TRUE(t.app.runUntil([] { return TelaLab::tocou(kModelo) == 1; }, 2));
  ASSERT_TRUE(t.d.tap("Pause_btn"));
  EXPECT_TRUE(Lab::audioSource->isPaused());
  float antes = t.preenchimento();
  t.app.advance(0.5);
  EXPECT_GT(t.preenchimento(), antes);
  t.app.advance(1.7);
  EXPECT_FALSE(t.barraVisivel());
  EXPECT_EQ(t.preenchimento(), 0.0f);
  EXPECT_TRUE(t.botoesLivres());
}

// Closing in the middle of a recording neither saves nor uploads what was taken so far, but the
// visit is still reported.
TEST(LabControles, ClosingDuringARecordingDropsIt) {
  TelaLab t;
  t.abre();
  ASSERT_TRUE(t.d.tap("BtnGravar1"));
  ASSERT_TRUE(t.app.runUntil([] { return plat::Microphone::isRecording(""); }, 2));
  t.app.advance(1.0);
  ASSERT_TRUE(t.d.tap("Fechar_btn"));
  t.app.advance(1.0);
  EXPECT_FALSE(plat::Microphone::isRecording(""));
  EXPECT_FALSE(t.temArquivo(nome1()));
  EXPECT_EQ(t.app.net().count("gravaAudio"), 0u);
  EXPECT_EQ(t.app.net().count("trabalho_aluno"), 1u);
  EXPECT_FALSE(t.d.visible("LAB"));
}

TEST(LabControles, WithoutAMicrophoneNothingIsUploaded) {
  TelaLab t;
  plat::Microphone::setDevices({});
  t.abre();
  ASSERT_TRUE(t.d.tap("BtnGravar1"));
  // Longer than the 5 s recording limit, so an operation that merely ran its full time would have
  // ended too.
  t.app.advance(6);
  EXPECT_TRUE(t.botoesLivres());
  EXPECT_FALSE(t.barraVisivel());
  EXPECT_EQ(t.app.net().count("gravaAudio"), 0u);
  bool avisou = false;
  for (const auto& l : plat::logLines()) avisou |= l.find("Microfone não detectado!") != std::string::npos;
  EXPECT_TRUE(avisou);
}

// ---------------------------------------------------------------- names and files

// What a recording's file keeps: everything between the first and the last sample that is not
// exactly zero, the faintest sound and a silence inside included.
TEST(LabArquivos, OnlySamplesOfExactlyZeroAtBothEndsAreDropped) {
  TelaLab t;
  // Without an answer the upload fails and the file stays on disk, where the test can read it.
  t.app.net().reply("gravaAudio", {}, R{.noAnswer = true});
  plat::Microphone::setSignal([](double tempo) {
    // Turns the time back into a sample number, rounding so that a tiny error in the product
    // cannot shift a boundary by one: 0.5 s is sample 22050 and 1.8 s is sample 79380.
    const long long i = std::llround(tempo * 44100);
    if (i < 22050 || i >= 79380) return 0.0f;                // 0.5 s before, and from 1.8 s on
    // A 16-bit step is about 0.00003, so 0.0000001 is written as zero. These samples survive only
    // if the ends are trimmed on the recorded values, before conversion to 16 bits.
    if (i < 22060) return i % 2 ? 1e-7f : -1e-7f;            // fainter than the file's least step
    if (i >= 44100 && i < 44200) return 0.0f;                // a silence inside
    return 0.25f;
  });
  t.abre();
  t.grava("BtnGravar1", 2.0);
  t.app.advance(0.3);
  auto bytes = plat::files().read(Lab::arquivoGravacao(nome1()));
  ASSERT_TRUE(bytes);
  auto wav = plat::decodeWav(*bytes);
  ASSERT_TRUE(wav);
  // 57330 samples remain: the faint start, the inner silence and the tone.
  ASSERT_EQ(wav->samples.size(), 79380u - 22050u);
  EXPECT_EQ(wav->samples.front(), 0.0f) << "kept, though the file cannot tell it from silence";
  EXPECT_EQ(wav->samples[44100 - 22050], 0.0f);
  EXPECT_NEAR(wav->samples.back(), 0.25f, 1e-4);
}

// Letters, digits, hyphen and underscore stay as they are and the other characters tried here
// become percent codes, so "../" cannot lead out of the folder. The ".wav" is added after the
// encoding, which is why its dot stays plain.
TEST(LabArquivos, RecordingNamesStayInsideThePrivateFolder) {
  EXPECT_EQ(Lab::arquivoGravacao("KR1-L2-A3-A-b1_1001"), "KR1-L2-A3-A-b1_1001.wav");
  EXPECT_EQ(Lab::arquivoGravacao("../x/y_1"), "%2E%2E%2Fx%2Fy_1.wav");
  EXPECT_EQ(Lab::arquivoGravacao("a b\\c"), "a%20b%5Cc.wav");
  // Encoding works on UTF-8 bytes, so this one letter gives two codes.
  EXPECT_EQ(Lab::arquivoGravacao("ç"), "%C3%A7.wav");
  EXPECT_EQ(Lab::CodParaLivro(10), "Kestrio 1");
  EXPECT_EQ(Lab::CodParaLivro(38), "Yuvens Upper-Intermediate");
  EXPECT_EQ(Lab::CodParaLivro(12345), "");
}

}  // namespace

namespace {

// Stored recordings that are odd but readable play what they hold.
TEST(LabFalhas, OddStoredRecordingsPlayWhatTheyHold) {
  // 2,646,000 samples make 5,292,044 bytes of WAV, or about 7 million base64 characters.
  std::vector<float> muitas(60 * 44100, 0.2f);  // a minute: several megabytes of base64
  std::string longa = plat::encodeWav(muitas, 1, 44100);
  // The header still announces 44100 samples, but only 22050 follow it. The player is expected to
  // use those that are there rather than refuse the file or read past its end.
  std::string cortada = plat::encodeWav(std::vector<float>(44100, 0.2f), 1, 44100).substr(0, 44 + 2 * 22050);
  struct Caso {
    const char* nome;
    std::string wav;
    int amostras;
  };
  const Caso casos[] = {
      {"several megabytes", longa, 60 * 44100},
      {"header longer than its bytes", cortada, 22050},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaLab t;
    t.app.net().reply("pegaAudio", {}, R{.body = ScriptedTransport::page("data:audio/wav;base64," + plat::base64Encode(c.wav))});
    t.abre();
    plat::clearAudioLog();
    ASSERT_TRUE(t.d.tap("BtnOuvir1"));
    t.app.runFrames(2);
    EXPECT_EQ(TelaLab::tocou("somLab"), 1);
    // The sample count must match what the bytes hold: all 60 s for the long recording and half a
    // second for the cut one.
    EXPECT_EQ(Lab::audioClip.samples(), c.amostras);
  }
}

}  // namespace

/*
 * Runs the Lab page: plays model sounds from the server, records the student, uploads the
 * recordings and plays them back. The state is static and shared, and timed work runs as sequences
 * on the current instance. The timer fills the bar for tempoMaxGrava seconds and ends in
 * PararAudioGravado, which is also where a recording is saved. A recording is first marked as
 * pending, then written to a file, then uploaded; file and mark go once the service has accepted
 * it, and OnEnable sends again what was left.
 */
#include "lab/lab.h"

#include <algorithm>
#include <map>
#include <set>

#include "account/cliente_servidor.h"
#include "navigation/livros_lab.h"
#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/media/media.h"
#include "platform/media/mp3.h"
#include "platform/media/wav.h"
#include "platform/net/net.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/store/received_picture.h"
#include "platform/text/base64.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace lab {

using account::ClienteServidor;

bool Lab::estaGravando = false;
bool Lab::tocandoAudioEmSequencia = false;
plat::Comp<plat::AudioSource> Lab::audioSource;
plat::AudioClip Lab::audioClip;
plat::AudioClip Lab::bipGravarAudio;
std::string Lab::idAluno;
plat::Comp<Lab> Lab::instance;
std::string Lab::nomeAudioAlunoGravado;
float Lab::tempoMaxGrava = 0;
plat::Comp<plat::Image> Lab::barraAudioTempo;
plat::Obj Lab::BarrasAudio;
plat::Comp<plat::Button> Lab::btStop, Lab::btPause;
// The order matters: the preference "idLivroYuvens" and the row used by CodParaLivro index this
// list. The titles are also the keys looked up in DataLab, so a change of spelling there or here
// loses the lesson titles.
const std::vector<std::string> Lab::listaNomeLivros = {
    "Kestrio 1",          "Kestrio 2",          "Kestrio 3",
    "Kestrio 4",          "Yuvens Pre-Intermediate", "Yuvens Intermediate",
    "Yuvens Upper-Intermediate", "Yuvens Advanced", "Yuvens Higher 1",
    "Yuvens Higher 2",    "Yuvens Elementary 1", "Yuvens Elementary 2"};
int Lab::numMaxLesson = 0;
int Lab::numLessonSelecionada = 0;
plat::Obj Lab::atualAtividadeCarregada;
plat::Obj Lab::LAB;
// 0 means that no timer is running.
uint64_t Lab::timerId_ = 0;
plat::Tween Lab::barraTween_;

namespace {

// Sizes of the pictures shown by loadImagemLab, by address.
std::map<std::string, plat::Vec2>& tamanhos() {
  static std::map<std::string, plat::Vec2> m;
  return m;
}

constexpr const char* kDataUri = "data:audio/wav;base64,";
constexpr const char* kTagBotoes = "botoesAudio";
constexpr int kBufferSegundos = 5;
constexpr int kFrequencia = 44100;
// The recordings whose file still waits for its upload, by file name ('|'-separated), oldest first.
constexpr const char* kPendentes = "GravacoesPendentesLab";

// Names whose upload is on its way. Never destroyed: an upload's sequence may end after the
// statics of this file have gone, at the program's exit.
std::set<std::string>& enviando() {
  static auto* s = new std::set<std::string>;
  return *s;
}
// Holds a name as being uploaded for as long as the upload's sequence lives.
struct Envio {
  std::string nome;
  explicit Envio(std::string n) : nome(std::move(n)) { enviando().insert(nome); }
  ~Envio() { enviando().erase(nome); }
  // A copy's destructor would release the name while the first upload was still on its way.
  Envio(const Envio&) = delete;
  Envio& operator=(const Envio&) = delete;
};

// The list of pending recordings is not touched: it lives in the preferences and has to outlast a
// reset.
[[maybe_unused]] const bool kLabReset = plat::Statics::add([] {
  Lab::estaGravando = Lab::tocandoAudioEmSequencia = false;
  Lab::audioSource = {};
  Lab::audioClip = Lab::bipGravarAudio = {};
  Lab::idAluno.clear();
  Lab::instance = {};
  Lab::nomeAudioAlunoGravado.clear();
  Lab::tempoMaxGrava = 0;
  Lab::barraAudioTempo = {};
  Lab::BarrasAudio = {};
  Lab::btStop = Lab::btPause = {};
  Lab::numMaxLesson = Lab::numLessonSelecionada = 0;
  Lab::atualAtividadeCarregada = Lab::LAB = {};
  tamanhos().clear();
  enviando().clear();
});


std::string horaAgora() { return plat::format(plat::now(), "HH:mm:ss"); }

// The last "/"-separated piece of an address, as the debug lines name a request.
std::string paginaDe(const std::string& url) { return url.substr(url.rfind('/') + 1); }

void mostra(const plat::Obj& o, bool on) {
  if (plat::GameObject* g = o.get()) g->setActive(on);
}

// An object of the screen's own scene, found by name whether or not it is showing.
plat::GameObject* naCena(plat::GameObject& eu, const std::string& nome) {
  plat::GameObject* achado = nullptr;
  if (eu.scene())
    eu.scene()->visit([&](plat::GameObject& o) {
      if (!achado && o.name() == nome && !o.destroyed()) achado = &o;
    });
  return achado;
}

// Zero samples at both ends of a recording are the part of the buffer never filled.
std::vector<float> semSilencioNasPontas(const std::vector<float>& s) {
  // The samples 0, 0, 0.2, 0, -0.1, 0 become 0.2, 0, -0.1: zeros in the middle stay. base() turns
  // the reverse position into the one just past the last non-zero sample. A recording of nothing
  // but zeros gives an empty list.
  auto inicio = std::find_if(s.begin(), s.end(), [](float v) { return v != 0.0f; });
  if (inicio == s.end()) return {};
  auto fim = std::find_if(s.rbegin(), s.rend(), [](float v) { return v != 0.0f; }).base();
  return std::vector<float>(inicio, fim);
}

}  // namespace

using plat::GameObject;

const std::string& Lab::URL_LAB() { return ClienteServidor::URL_LAB(); }
const std::string& Lab::URL_Executa() { return ClienteServidor::URL_Executa(); }

// With "hello_" as the current sound and "1001" as the student, the name is "hello_1001". The
// underscore is already part of the first piece.
std::string Lab::nomeGravacao() { return nomeAudioAlunoGravado + idAluno; }

// Escapes byte by byte, so "a b" becomes "a%20b.wav" and a UTF-8 "é" becomes "%C3%A9". The result
// has no "/" and no "|", the latter being the separator of the pending list, and pendentes can
// decode it back to the name.
std::string Lab::arquivoGravacao(const std::string& nome) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a byte above 127 in a signed char would give a negative index into kHex.
  for (unsigned char c : nome) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out + ".wav";
}

// The upload text of the file that a recording name has now; "" when there is none.
std::string dadosDoArquivo(const std::string& nome) {
  std::optional<std::string> bytes = plat::files().read(Lab::arquivoGravacao(nome));
  return bytes ? kDataUri + plat::base64Encode(*bytes) : "";
}

std::vector<std::string> pendentes() {
  std::vector<std::string> out;
  // An empty preference and any piece without the ".wav" ending yield no name; the 4 characters
  // cut off are that ending.
  for (const std::string& arquivo : plat::text::split(plat::prefs().getString(kPendentes), '|'))
    if (plat::text::endsWith(arquivo, ".wav")) out.push_back(plat::percentDecode(arquivo.substr(0, arquivo.size() - 4)));
  return out;
}

// The name is taken out first and then added at the end, so it appears once and counts as the
// newest: marking a in "a.wav|b.wav" gives "b.wav|a.wav".
void marcaPendente(const std::string& nome, bool pendente) {
  const std::string arquivo = Lab::arquivoGravacao(nome);
  std::vector<std::string> lista;
  for (const std::string& a : plat::text::split(plat::prefs().getString(kPendentes), '|'))
    if (!a.empty() && a != arquivo) lista.push_back(a);
  if (pendente) lista.push_back(arquivo);
  plat::prefs().setString(kPendentes, plat::text::join(lista, "|"));
}

// ---------------------------------------------------------------- lifecycle

void Lab::Awake() { instance = handle<Lab>(); }

void Lab::Start() {
  idAluno = plat::prefs().getString("CodAluno");
  if (GameObject* b = naCena(go(), "barraAudioTempo")) barraAudioTempo = b->get<plat::Image>();
  BarrasAudio = naCena(go(), "BarrasAudio");
  mostra(BarrasAudio, false);
  if (GameObject* s = naCena(go(), "Stop_btn")) btStop = s->get<plat::Button>();
  if (GameObject* p = naCena(go(), "Pause_btn")) btPause = p->get<plat::Button>();

  // The page's sounds and recordings go through this source, which is created here and not set in
  // the scene.
  plat::AudioSource* src = go().add<plat::AudioSource>();
  src->playOnAwake = false;
  audioSource = src->handle<plat::AudioSource>();
  // The callback holds a handle and tests it, since the button may still be clicked after the Lab
  // is gone.
  if (btStop) btStop->onClick.add([h = handle<Lab>()] {
    if (h) h->PararAudio();
  });
  if (btPause) {
    btPause->onClick.add([h = handle<Lab>()] {
      if (h) h->PausarAudio();
    });
    ligaPausa(false);
  }

  if (!plat::Device::hasPermission(plat::Microphone::kPermission))
    plat::Device::requestPermission(plat::Microphone::kPermission);

  trocaTimer();
  bipGravarAudio = plat::AudioClip::load("Sons/bipGravarAudio");
  // The parent is what fecharLicao hides when the lesson closes.
  LAB = go().parent();
}

void Lab::OnEnable() {
  // Noted each time the page is enabled; GravaRelatorio sends it as the start of the session.
  plat::prefs().setString("HoraEntradaLab", horaAgora());
  // Pending names already include the student's code, so this does not depend on idAluno having
  // been read.
  if (!pendentes().empty()) start(reenviaPendentes());
  if (GameObject* t = naCena(go(), "nomeLicao_text")) nomeLessonTxt = t->get<plat::Text>();
  if (GameObject* t = naCena(go(), "nomeLivro_text")) nomeLivroTxt = t->get<plat::Text>();
  int livro = plat::prefs().getInt("idLivroYuvens");
  // The list has 12 titles, so 0 to 11 pass. An index outside would read past the list, and both
  // labels then keep their text.
  if (livro < 0 || livro >= static_cast<int>(listaNomeLivros.size())) {
    plat::log("Lab: \"idLivroYuvens\" " + std::to_string(livro) + " names no Lab book");
    return;
  }
  const std::string& titulo = listaNomeLivros[static_cast<size_t>(livro)];
  if (nomeLivroTxt) nomeLivroTxt->text = titulo;
  const std::vector<std::string>* licoes = DataLab::titulos(titulo);
  // The lesson number counts from 0 here, and a book without titles in DataLab leaves the label as
  // it is.
  if (nomeLessonTxt && licoes && numLessonSelecionada >= 0 && numLessonSelecionada < static_cast<int>(licoes->size()))
    nomeLessonTxt->text = (*licoes)[static_cast<size_t>(numLessonSelecionada)];
}

void Lab::OnDisable() {
  if (GameObject* pagina = atualAtividadeCarregada.get()) plat::engine().destroy(pagina);
  atualAtividadeCarregada = {};
}

// ---------------------------------------------------------------- buttons of the page

void Lab::desativaBotoesDeAudio() {
  for (GameObject* o : plat::engine().findAllWithTag(kTagBotoes))
    if (auto* b = o->get<plat::Button>()) b->interactable = false;
}

plat::Seq Lab::ativaBotoesDeAudio(float tempo) {
  co_await plat::wait(tempo);
  liberaBotoes();
}

void Lab::liberaBotoes() {
  // The buttons come back when the sound is over, so there is nothing left to pause.
  ligaPausa(false);
  for (GameObject* o : plat::engine().findAllWithTag(kTagBotoes))
    if (auto* b = o->get<plat::Button>()) b->interactable = true;
}

// Returns at once; the wait runs as a sequence of its own on the instance. Without an instance the
// buttons are not switched back on.
void Lab::ativaEm(float tempo) {
  if (instance) instance->start(ativaBotoesDeAudio(tempo));
}

// ---------------------------------------------------------------- timer and bar

void Lab::trocaTimer() {
  // Stops the running timer without starting another; iniciaTimer does that.
  if (timerId_ && instance) instance->stop(timerId_);
  timerId_ = 0;
}

// The old timer is stopped first, or its end would call PararAudioGravado in the middle of the new
// sound or recording. Callers set tempoMaxGrava beforehand, because timer reads it when it begins.
void Lab::iniciaTimer() {
  trocaTimer();
  if (instance) timerId_ = instance->start(timer());
}

void Lab::paraBarra() {
  barraTween_.kill();
  barraTween_ = {};
}

plat::Seq Lab::timer() {
  // A copy, so that a later change of tempoMaxGrava moves neither the bar nor the end of this run.
  float tempo = tempoMaxGrava;
  paraBarra();
  if (barraAudioTempo) {
    barraAudioTempo->fillAmount = 0;
    // The tween's callbacks need a handle of their own to test, as the image may disappear while
    // the bar is filling.
    plat::Comp<plat::Image> barra = barraAudioTempo;
    barraTween_ = plat::tweenFloat(
                      barra->gameObject(), [barra] { return barra ? barra->fillAmount : 0.0f; },
                      [barra](float v) {
                        if (barra) barra->fillAmount = v;
                      },
                      1.0f, tempo)
                      .setEase(plat::Ease::Linear);
  }
  co_await plat::wait(tempo);
  timerId_ = 0;  // this run is over: the end below must not stop it from inside
  // After a playback this just puts the bar away; with estaGravando set it also saves and sends
  // the recording.
  PararAudioGravado();
  paraBarra();
}

// ---------------------------------------------------------------- model audio

plat::Seq Lab::TocarSom(std::string nomeSom) {
  desativaBotoesDeAudio();
  plat::HttpResult r = co_await ClienteServidor::arquivo("/sounds/" + nomeSom + ".mp3", true);
  std::optional<double> duracao;
  // The length read from the MP3 data also serves as the check that the answer is audio at all; a
  // body that gives none is treated like a failed download.
  if (r.error.empty()) duracao = plat::mp3Length(r.body);
  if (!r.error.empty() || !duracao) {
    plat::log(!r.error.empty() ? r.error : "Lab: " + nomeSom + ".mp3 is no MP3 audio");
    ativaEm(0.1f);
    co_return;
  }
  trocaTimer();
  if (!audioSource) co_return;
  audioSource->clip = {};
  audioClip = plat::AudioClip::encoded(nomeSom, *duracao, std::move(r.body));
  // Buttons, bar and timer share the clip's length: for a sound of 2.4 s the bar fills in 2.4 s
  // and the buttons return at about the same time. The sequence itself ends once the sound has
  // started, so callers that want it finished wait for audioClip.length().
  ativaEm(static_cast<float>(audioClip.length()));
  audioSource->playOneShot(audioClip);
  ligaPausa(true);
  mostra(BarrasAudio, true);
  tempoMaxGrava = static_cast<float>(audioClip.length());
  iniciaTimer();
}

// ---------------------------------------------------------------- recording

plat::Seq Lab::preparaGravarSom() {
  desativaBotoesDeAudio();
  paraBarra();
  if (audioSource) audioSource->playOneShot(bipGravarAudio, 1.0f);
  // Recording starts after the beep has had its full length, which keeps the beep out of the
  // recording.
  co_await plat::wait(bipGravarAudio.length());
  GravarAudio();
}

void Lab::verificaMicrofone() {
  if (plat::Microphone::devices().empty()) plat::log("Microfone não detectado!");
}

void Lab::GravarAudio() {
  if (audioSource) audioSource->stop();
  mostra(BarrasAudio, true);
  verificaMicrofone();
  // Set before the timer starts, because PararAudioGravado saves nothing without it.
  estaGravando = true;
  // The buffer is 5 s long, 220500 samples per channel, whatever tempoMaxGrava says.
  if (audioSource) audioSource->clip = plat::Microphone::start("", false, kBufferSegundos, kFrequencia);
  iniciaTimer();
}

void Lab::PararAudioGravado() {
  paraBarra();
  if (barraAudioTempo) barraAudioTempo->fillAmount = 0;
  mostra(BarrasAudio, false);
  trocaTimer();
  // The microphone is ended before the clip's samples are read below.
  plat::Microphone::end("");

  // Playback and lesson closing come through here too; estaGravando separates them from the end of
  // a recording.
  if (estaGravando && audioSource && audioSource->clip) {
    const plat::AudioClip& clip = audioSource->clip;
    std::string nome = nomeGravacao();
    std::string arquivo = arquivoGravacao(nome);
    std::vector<float> amostras = semSilencioNasPontas(clip.data());
    // Marked before the file is written: if the program stops in between, reenviaPendentes drops a
    // mark without a file, whereas a file without a mark would not be sent again.
    marcaPendente(nome, true);
    if (!plat::files().write(arquivo, plat::encodeWav(amostras, clip.channels(), clip.frequency()))) {
      plat::log("Lab: could not save " + arquivo);
    } else if (std::optional<std::string> bytes = plat::files().read(arquivo)) {
      // The upload text is made from the file as read back, the same way dadosDoArquivo makes it,
      // since EnviaAudioZelto later compares the two.
      if (instance) instance->start(EnviaAudioZelto(kDataUri + plat::base64Encode(*bytes), nome));
    }
  }

  trocaTimer();
  // In a sequence the next item sets the buttons itself, and GravaTudo switches them on at its
  // end.
  if (!tocandoAudioEmSequencia) ativaEm(0.1f);
  estaGravando = false;
}

// The name is fixed at the call, so moving on to another sound does not redirect an upload already
// started.
plat::Seq Lab::EnviaAudioZelto(std::string data) { return EnviaAudioZelto(std::move(data), nomeGravacao()); }

plat::Seq Lab::EnviaAudioZelto(std::string data, std::string nome) {
  // One upload of a name at a time, so that the newest recording of a name arrives last. One that
  // waited goes only if the file still holds it: else a newer recording has taken its place.
  if (enviando().count(nome)) {
    while (enviando().count(nome)) co_await plat::nextFrame();
    if (dadosDoArquivo(nome) != data) {
      plat::log("Lab: " + nome + " changed while its upload waited; the newer recording goes instead");
      co_return;
    }
  }
  // Nothing suspends between the end of the wait and this line, so two waiting uploads cannot both
  // take the name. Every way out of the sequence releases it.
  Envio envio(nome);
  std::string endereco = ClienteServidor::enderecoComando("gravaAudio", {{"nome", nome}});
  plat::HttpResult r = co_await ClienteServidor::enviaFormulario(endereco, "imageData", data);
  std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  // Apart from a transport error, an empty answer or "0" means the service did not store the
  // recording; file and mark are then kept.
  if (!r.error.empty() || payload.empty() || payload == "0") {
    plat::log(!r.error.empty() ? r.error : "Lab: the service did not store " + nome);
    plat::log("Lab: " + nome + " stays in its file and goes again when the Lab next opens");
    co_return;
  }
  // The student may have recorded the same name again during the upload. The file then differs
  // from what was sent and has to stay, with its mark, for its own upload.
  if (dadosDoArquivo(nome) != data) {
    plat::log("Lab: a newer recording of " + nome + " waits for its upload");
    co_return;
  }
  // The file goes before the mark; a stop between the two leaves a mark without a file, which the
  // next resend clears.
  plat::files().remove(arquivoGravacao(nome));
  marcaPendente(nome, false);
}

plat::Seq Lab::reenviaPendentes() {
  const std::vector<std::string> lista = pendentes();
  for (const std::string& nome : lista) {
    // Read when its turn comes, not when the list was made, so a recording replaced in the
    // meantime is sent in its newest form.
    const std::string data = dadosDoArquivo(nome);
    if (data.empty()) {
      marcaPendente(nome, false);  // delivered or deleted meanwhile
      continue;
    }
    plat::log("Lab: sending the recording " + nome + " again");
    co_await EnviaAudioZelto(data, nome);
  }
}

// The pending mark stays behind and is cleared at the next resend, which finds no file. An upload
// already running is not stopped.
void Lab::DeletarAudioLocal() {
  std::string arquivo = arquivoGravacao(nomeGravacao());
  if (plat::files().exists(arquivo)) plat::files().remove(arquivo);
}

// ---------------------------------------------------------------- stored recording

bool Lab::tocaWav(const std::string& bytes) {
  std::optional<plat::WavData> wav = plat::decodeWav(bytes);
  if (!wav || wav->channels < 1 || wav->samples.empty()) {
    plat::log("Lab: the recording " + nomeGravacao() + " is no WAV audio");
    return false;
  }
  // Keeps the first channel. Stereo samples L0 R0 L1 R1 make 4 / 2 = 2 frames, taken from indexes
  // 0 and 2; the division drops an incomplete last frame.
  size_t quadros = wav->samples.size() / static_cast<size_t>(wav->channels);
  std::vector<float> primeiro(quadros);
  for (size_t i = 0; i < quadros; ++i) primeiro[i] = wav->samples[i * static_cast<size_t>(wav->channels)];
  audioClip = plat::AudioClip::create("somLab", static_cast<int>(quadros), 1, wav->sampleRate);
  audioClip.setData(primeiro, 0);
  // Has to be set before iniciaTimer, so that the bar runs for this recording's length.
  tempoMaxGrava = static_cast<float>(audioClip.length());
  if (audioSource) audioSource->playOneShot(audioClip);
  ativaEm(tempoMaxGrava);
  iniciaTimer();
  return true;
}

plat::Seq Lab::tocaSomGravado() {
  desativaBotoesDeAudio();
  if (audioSource) audioSource->stop();
  // Emptied so that TocarTudo can tell afterwards whether a recording was found; if not, it skips
  // the wait.
  audioClip = {};
  estaGravando = false;

  // A recording still waiting for its upload is the newest one: it plays from its file.
  std::string arquivo = arquivoGravacao(nomeGravacao());
  if (plat::files().exists(arquivo)) {
    std::optional<std::string> bytes = plat::files().read(arquivo);
    if (audioSource) audioSource->clip = {};
    trocaTimer();
    mostra(BarrasAudio, true);
    if (!bytes || !tocaWav(*bytes)) {
      mostra(BarrasAudio, false);
      ativaEm(0.1f);
    }
    co_return;
  }

  std::string endereco = ClienteServidor::enderecoComando("pegaAudio", {{"nome", nomeGravacao()}});
  // Cuts the base off the front and puts it back with one more slash. This relies on
  // enderecoComando starting its addresses with URL_LAB().
  endereco = URL_LAB() + "/" + endereco.substr(URL_LAB().size());  // the service's "//ws/" address
  plat::HttpResult r = co_await plat::http().get(endereco);
  if (r.networkFailure) {
    plat::log(paginaDe(endereco) + ": Error: " + r.error);
    ativaEm(0.1f);
    co_return;
  }
  // A page without this marker is not an answer with a recording, even if the request itself
  // succeeded.
  bool temMarcador = r.body.find("\"Label1\">") != std::string::npos;
  if (r.body == "0" || r.body.find("Index was outside the bounds of the array") != std::string::npos ||
      !r.error.empty() || !temMarcador) {
    plat::log("Lab: no stored recording " + nomeGravacao() + (r.error.empty() ? "" : " (" + r.error + ")"));
    ativaEm(0.1f);
    co_return;
  }
  if (audioSource) audioSource->clip = {};
  trocaTimer();
  if (audioSource) audioSource->stop();
  mostra(BarrasAudio, true);
  std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  if (payload == "0") {
    ativaEm(0.1f);
    PararAudioGravado();
    co_return;
  }
  // The decoder wants plain base64, so the data URI prefix and a truncation note are taken out
  // first.
  payload = plat::text::replaceAll(payload, kDataUri, "");
  payload = plat::text::replaceAll(payload, "<message truncated>", "");
  std::optional<std::string> bytes = plat::base64Decode(payload);
  if (!bytes) plat::log("Lab: the stored recording " + nomeGravacao() + " is damaged");
  if (!bytes || !tocaWav(*bytes)) {
    mostra(BarrasAudio, false);
    ativaEm(0.1f);
  }
}

// ---------------------------------------------------------------- play all, record all

plat::Seq Lab::TocarTudo(std::vector<std::string> lista) {
  tocandoAudioEmSequencia = true;
  desativaBotoesDeAudio();
  for (const std::string& item : lista) {
    // A trailing "*" stands for the student's own recording: "hello" plays hello.mp3, while
    // "hello*" plays the recording whose name begins with "hello_".
    if (item.empty() || item.back() != '*') {
      co_await TocarSom(item);
      co_await plat::wait(audioClip.length());
    } else {
      // The timer of the model sound before may still be about to end, and its end would hide the
      // bar of this recording.
      trocaTimer();
      nomeAudioAlunoGravado = plat::text::replaceAll(item, "*", "") + "_";
      co_await tocaSomGravado();
      if (audioClip) co_await plat::wait(audioClip.length());
    }
  }
  tocandoAudioEmSequencia = false;
}

plat::Seq Lab::GravaTudo(std::vector<std::string> lista) {
  desativaBotoesDeAudio();
  tocandoAudioEmSequencia = true;
  for (const std::string& item : lista) {
    if (item.empty() || item.back() != '*') {
      co_await TocarSom(item);
      co_await plat::wait(audioClip.length());
    } else {
      nomeAudioAlunoGravado = plat::text::replaceAll(item, "*", "") + "_";
      // Matches the 5 s of the microphone buffer. The timer ends the recording after this time,
      // and the wait below lasts as long before the next item begins.
      tempoMaxGrava = 5;
      co_await preparaGravarSom();
      co_await plat::wait(tempoMaxGrava);
    }
  }
  tocandoAudioEmSequencia = false;
  ativaEm(0.1f);
}

// ---------------------------------------------------------------- stop, pause, close

void Lab::PararAudio() {
  // Stopping a recording early keeps it: what was recorded so far is saved and sent. Stopping a
  // playback resets the bar and frees the buttons at once.
  if (estaGravando) {
    PararAudioGravado();
  } else {
    if (audioSource) audioSource->stop();
    paraBarra();
    if (barraAudioTempo) barraAudioTempo->fillAmount = 0;
    mostra(BarrasAudio, false);
    trocaTimer();
    liberaBotoes();
  }
  trocaTimer();
}

namespace {

// The pause button's face: usable, switched off (dimmed; its label still reads on it), and held
// down while the sound it paused stays paused.
const plat::Color kPausaLivre = plat::Color::white();
const plat::Color kPausaDesligada{0.85f, 0.85f, 0.85f, 1};
const plat::Color kPausaSegurada{1, 0.6f, 0.3f, 1};

void facePausa(const plat::Color& c) {
  if (Lab::btPause)
    if (auto* img = Lab::btPause->gameObject()->get<plat::Image>()) img->color = c;
}

}  // namespace

// Pause is usable only while a sound plays, and looks it.
void Lab::ligaPausa(bool on) {
  if (!btPause) return;
  btPause->interactable = on;
  facePausa(on ? kPausaLivre : kPausaDesligada);
}

void Lab::PausarAudio() {
  if (!audioSource) return;
  audioSource->pause();
  // With no sound to pause, the button keeps its normal face.
  if (audioSource->isPaused()) facePausa(kPausaSegurada);
}

void Lab::ClickFecharLesson() {
  mostra(telaLoading, true);
  // Cleared first, so that the PararAudioGravado in fecharLicao neither saves nor sends the
  // recording that closing cut short.
  estaGravando = false;
  // Sources in other loaded scenes go on playing.
  for (plat::AudioSource* s : plat::engine().findObjectsOfType<plat::AudioSource>())
    if (s->gameObject()->scene() == go().scene()) s->stop();
  paraBarra();
  audioClip = {};
  if (barraAudioTempo) barraAudioTempo->fillAmount = 0;
  if (audioSource) audioSource->clip = {};
  mostra(BarrasAudio, false);
  trocaTimer();
  plat::Microphone::end("");
  start(fecharLicao());
}

plat::Seq Lab::fecharLicao() {
  // The report is awaited while the loading screen shows; a failed one is logged and closing goes
  // on.
  co_await GravaRelatorio();
  PararAudioGravado();
  co_await plat::wait(0.2);
  mostra(LAB, false);
  mostra(telaLoading, false);
}

plat::Seq Lab::aguardarFecharLicao() {
  co_await plat::wait(0.2);
  if (instance) instance->PararAudio();
  if (GameObject* pagina = atualAtividadeCarregada.get()) plat::engine().destroy(pagina);
  atualAtividadeCarregada = {};
}

void Lab::TocaSomGenerico(std::string nome) {
  if (audioSource) audioSource->playOneShot(plat::AudioClip::load(nome));
}

plat::Seq Lab::loadImagemLab(std::string url, plat::Obj imagem) {
  // A raw image with no picture yet would show as a white box: it shows once its picture came.
  if (auto* raw = imagem ? imagem->get<plat::RawImage>() : nullptr; raw && raw->texture.empty()) raw->setEnabled(false);
  plat::HttpResult r = co_await plat::http().get(url, true);
  if (!r.error.empty()) {
    plat::log(r.error);
    co_return;
  }
  // The size is read here because the next step moves the body away. A body that pngHeaderSize
  // cannot read leaves no size, and tamanhoImagem then returns none for that address.
  if (auto t = plat::pngHeaderSize(r.body))
    tamanhos()[url] = plat::Vec2{static_cast<float>(t->first), static_cast<float>(t->second)};
  const std::string recebida = plat::receivePicture(url, std::move(r.body));
  if (recebida.empty()) {
    plat::log(url + " is not a picture; the template stays");
    co_return;
  }
  // Looked up again, as the object may have been destroyed during the download.
  GameObject* o = imagem.get();
  if (auto* raw = o ? o->get<plat::RawImage>() : nullptr) {
    raw->texture = recebida;
    raw->setEnabled(true);
  }
}

std::optional<plat::Vec2> Lab::tamanhoImagem(const std::string& url) {
  auto it = tamanhos().find(url);
  if (it == tamanhos().end()) return std::nullopt;
  return it->second;
}

// ---------------------------------------------------------------- session report

std::string Lab::CodParaLivro(int livro) {
  int linha = navigation::linhaLivroLab(livro);
  // A code without a row gives an empty title instead of an index of -1.
  return linha < 0 ? "" : listaNomeLivros[static_cast<size_t>(linha)];
}

plat::Seq Lab::GravaRelatorio() {
  std::string aluno = plat::prefs().getString("CodAluno");
  int livro = plat::prefs().getInt("numLivroEscolhidoMenu");
  std::string livroTexto = std::to_string(livro);
  std::string fim = horaAgora();
  int licao = plat::prefs().getInt("NumLessonSelLab");
  std::string titulo;
  if (instance && instance->nomeLessonTxt) titulo = instance->nomeLessonTxt->text;

  // Book 41 with lesson 3 is reported as "Unit 3", or "Units 3" if the title on the label contains
  // a hyphen; codes other than 41 and 43 use "Lesson".
  std::string nivel = livroTexto == "41" || livroTexto == "43" ? "Unit" : "Lesson";
  if (titulo.find('-') != std::string::npos) nivel += "s";
  plat::HttpRequestPtr req = ClienteServidor::comando(
      "trabalho_aluno", {{"id_aluno", aluno},
                         {"trabalho", "Zelto Lab"},
                         {"livro", CodParaLivro(livro)},
                         {"score", "-"},
                         {"hini", plat::prefs().getString("HoraEntradaLab")},
                         {"hfim", fim},
                         {"nivel", nivel + " " + std::to_string(licao)}});
  // Kept apart from the request for the error line below.
  std::string endereco = req->url;
  plat::HttpResult r = co_await req;
  if (r.networkFailure) {
    plat::log(paginaDe(endereco) + ": Error: " + r.error);
    co_return;
  }
  plat::log("Lab report: " + r.body.substr(0, 200) + " | " + ClienteServidor::pegaRespostaServidor(r.body));
}

}  // namespace lab

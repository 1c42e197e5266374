/*
 * Downloads a book's audio folders, lists them from local storage and plays their files. Start
 * leads to Download, which goes straight to the folder list if the book is marked as downloaded,
 * and otherwise ends in a button whose label decides where clicouOK goes. From there `onde` is the
 * shared state: 0 for folders, 1 for the files of one folder, 2 for the player; CarregaAudios and
 * Volta both act by it. CarregaAudios also fills ListaDeAudios, through which Proxima moves, and
 * Update watches the source to start the next file or a repeat near the end.
 */
#include "navigation/player.h"

#include <cmath>
#include <cstdio>

#include "account/cliente_servidor.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/media/mp3.h"
#include "platform/media/wav.h"
#include "platform/net/net.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"

namespace navigation {

using account::ClienteServidor;

namespace {

constexpr const char* kRaizServidor = "D:/inetpub/wwwroot/zezuvirer/sounds/modulo";
constexpr const char* kSemInternet = "Para executar pela primeira vez é necessário que haja internet.";
constexpr const char* kFalhaDownload = "Falha ao baixar conteúdo, verifique sua internet e tente novamente.";
constexpr const char* kFalhaEspaco = "Falha ao baixar conteúdo, verifique se seu dospositivo tem espaço disponível.";

void ativa(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

std::string ultimaPeca(std::string caminho) {
  caminho = plat::text::replaceAll(caminho, "\\", "/");
  size_t p = caminho.rfind('/');
  return p == std::string::npos ? caminho : caminho.substr(p + 1);
}

// The payload of a listing split at '*', plain names only.
std::vector<std::string> nomesDaLista(const std::string& payload, const std::string& onde) {
  std::vector<std::string> out;
  for (std::string& n : plat::text::split(payload, '*')) {
    // Names from the server become parts of local paths, so those with separators or ".." are left
    // out; "A*0*B" gives A and B. The log takes the length, not the text.
    if (player::nomeSimples(n))
      out.push_back(std::move(n));
    else
      plat::log("player: nome ignorado na lista de " + onde + " (" + std::to_string(n.size()) + " bytes)");
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- slider

void SliderAudio::segue(plat::Vec2 tela) {
  plat::Rect r = go().worldRect();
  // A zero width would divide by zero. With the bar at x 100 and 400 wide, a touch at 300 gives
  // half of maxValue; touches beyond the ends are clamped.
  if (r.w <= 0) return;
  float f = std::clamp((tela.x - r.x) / r.w, 0.0f, 1.0f);
  value = f * maxValue;
}
void SliderAudio::OnPointerDown(plat::PointerEvent& e) {
  // Listeners of onPress run before the value moves, those of onRelease after it, so the latter
  // read the final position.
  onPress.invoke();
  segue(e.position);
}
void SliderAudio::OnDrag(plat::PointerEvent& e) { segue(e.position); }
void SliderAudio::OnPointerUp(plat::PointerEvent& e) {
  segue(e.position);
  onRelease.invoke();
}

// ---------------------------------------------------------------- player

bool player::nomeSimples(const std::string& n) {
  // The length 3 is given because the set holds a zero byte, which would otherwise end the
  // literal. ".." is refused anywhere, so "a..b" fails too.
  return !n.empty() && n != "0" && n != "." && n.size() <= 255 && n.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         n.find("..") == std::string::npos;
}

std::string player::pastaLivro() const { return "modulo" + std::to_string(livro_); }

void player::Start() {
  livro_ = plat::prefs().getInt("livroEscolhido");
  urlServidor = ClienteServidor::URL_LAB();
  if (!urlServidor.empty() && urlServidor.back() == '/') urlServidor.pop_back();
  start(Download());
}

plat::Seq player::Download() {
  co_await plat::wait(0.1);
  const std::string chave = "baixado" + std::to_string(livro_);
  // Set by Continua after a complete download; from then on the server is not asked again for this
  // book.
  if (plat::prefs().getInt(chave) == 1) {
    ativa(PainelDow, false);
    ativa(PainelPlayer, true);
    carregaPastas();
    co_return;
  }
  ativa(PainelDow, true);
  ativa(PainelPlayer, false);
  if (Botao) Botao->go().setActive(false);
  const std::string raiz = kRaizServidor + std::to_string(livro_);
  plat::HttpRequestPtr pedido = ClienteServidor::comando("pega_pasta", {{"pasta", raiz}, {"dir", "S"}});
  plat::HttpResult r = co_await pedido;
  if (!r.error.empty()) {
    Erro(kSemInternet);
    co_return;
  }
  std::vector<std::string> pastas = nomesDaLista(ClienteServidor::pegaRespostaServidor(r.body), "pastas");
  plat::FileStore& fs = plat::files();
  bool tudo = true;
  const size_t n = pastas.size();
  for (size_t i = 0; i < n; ++i) {
    const std::string& pasta = pastas[i];
    plat::HttpRequestPtr lista = ClienteServidor::comando("pega_pasta", {{"pasta", raiz + "/" + pasta}, {"dir", "N"}});
    plat::HttpResult rl = co_await lista;
    if (!rl.error.empty()) {
      // The folders not listed are fetched at the next visit.
      Erro(kSemInternet);
      tudo = false;
      break;
    }
    for (const std::string& arq : nomesDaLista(ClienteServidor::pegaRespostaServidor(rl.body), pasta)) {
      const std::string local = pastaLivro() + "/" + pasta + "/" + arq;
      // Files already stored are passed over, which lets a broken-off download go on where it
      // stopped.
      if (fs.exists(local)) continue;
      fs.mkdir(pastaLivro());
      fs.mkdir(pastaLivro() + "/" + pasta);
      plat::HttpRequestPtr baixa = ClienteServidor::arquivo("sounds/" + pastaLivro() + "/" + pasta + "/" + arq, true);
      plat::HttpResult ra = co_await baixa;
      if (!ra.error.empty()) {
        Erro(kFalhaDownload);
        tudo = false;
        // Ends this folder's files only; the next folder is still tried, and `tudo` stays false.
        break;
      }
      if (!fs.write(local, ra.body)) {
        Erro(kFalhaEspaco);
        tudo = false;
        break;
      }
    }
    co_await plat::wait(0.1);
    // A single folder is all of the download once it is done.
    const float fracao = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    // With five folders the bar goes 0, 0.25, 0.5, 0.75, 1, as the index is divided by n - 1.
    if (barra) barra->setLocalScale({fracao, 1, 0});
  }
  // After a failure in the loop, the "Voltar" that Erro wrote is replaced by "OK", so clicouOK
  // opens the list; the "baixado" mark stays unset.
  if (tudo)
    Continua();
  else if (Botao) {
    // What arrived plays; the next visit fetches the rest.
    if (auto* t = Botao->go().getInChildren<plat::Text>(true)) t->text = "OK";
    Botao->go().setActive(true);
  }
}

void player::Erro(std::string v) {
  plat::log(v);
  if (TxtErro) TxtErro->text = v;
  if (Botao) {
    if (auto* t = Botao->go().getInChildren<plat::Text>(true)) t->text = "Voltar";
    Botao->go().setActive(true);
  }
}

void player::Continua() {
  plat::prefs().setInt("baixado" + std::to_string(livro_), 1);
  plat::log("OK, baixou");
  if (Botao) {
    if (auto* t = Botao->go().getInChildren<plat::Text>(true)) t->text = "OK";
    Botao->go().setActive(true);
  }
}

// The button's label is the state: "OK" opens the folder list, and any other text, or no button,
// goes to the main menu. Changing a label in Erro, Continua or Download changes this choice.
void player::clicouOK() {
  std::string texto;
  if (Botao)
    if (auto* t = Botao->go().getInChildren<plat::Text>(true)) texto = t->text;
  if (texto == "OK") {
    ativa(PainelDow, false);
    ativa(PainelPlayer, true);
    carregaPastas();
  } else {
    plat::engine().loadScene("menuLogado");
  }
}

void player::limpaLista() {
  if (!ListaScroll) return;
  for (plat::GameObject* c : ListaScroll->children()) plat::engine().destroy(c);
}

void player::novoItem(const std::string& texto) {
  if (!ItemListaPlayer || !ListaScroll) return;
  plat::GameObject* item = plat::engine().instantiate(ItemListaPlayer.get(), ListaScroll.get());
  item->setName(texto);  // a script taps an entry by what it shows
  item->setActive(true);
  if (auto* t = item->getInChildren<plat::Text>(true)) t->text = texto;
  // Each entry adds 160 to the height, so callers set it to 0 before filling: three entries make
  // 480.
  plat::Vec2 s = ListaScroll->sizeDelta();
  ListaScroll->setSizeDelta({0, s.y + 160});
}

void player::carregaPastas() {
  onde = 0;
  ativa(PainelPastas, true);
  if (ListaScroll) ListaScroll->setSizeDelta({0, 0});
  limpaLista();
  for (const std::string& p : plat::files().listDirs(pastaLivro())) {
    novoItem(ultimaPeca(p));
    plat::log("pasta " + pastaLivro() + "/" + p);
  }
  avisaSeVazia();
}

// Inactive children do not count, so a hidden entry in the list does not suppress the notice.
void player::avisaSeVazia() {
  bool vazia = true;
  if (ListaScroll)
    for (plat::GameObject* c : ListaScroll->children()) vazia = vazia && !c->activeSelf();
  ativa(TxtSemAudio, vazia);
}

// Entries for folders and files share this handler, so `onde` tells what was tapped: at 1 the text
// is a file name and goes to the player, otherwise it is a folder to list. A refused name returns
// before `onde` changes, leaving the current list in place.
void player::CarregaAudios(std::string pastaa) {
  if (onde == 1) {
    AbrePlayer(pastaa);
    return;
  }
  if (!nomeSimples(pastaa)) return;
  onde = 1;
  ativa(PainelPastas, true);
  ativa(PainelToca, false);
  if (ListaScroll) ListaScroll->setSizeDelta({0, 0});
  setPastaAtual(plat::files().root() + "/" + pastaLivro() + "/" + pastaa);
  pastaAtualSo = pastaa;
  limpaLista();
  ListaDeAudios.clear();
  for (const std::string& f : plat::files().listFiles(pastaLivro() + "/" + pastaa)) {
    std::string nome = ultimaPeca(f);
    novoItem(nome);
    ListaDeAudios.push_back(nome);
    plat::log("audio " + pastaLivro() + "/" + pastaa + "/" + f);
  }
  avisaSeVazia();
}

void player::AbrePlayer(std::string aud) {
  onde = 2;
  plat::log("Chegou no player " + aud);
  ativa(PainelPastas, false);
  ativa(PainelToca, true);
  Toca(aud);
}

void player::imagem(const char* objeto, const std::string& sprite) {
  if (plat::GameObject* o = plat::engine().find(objeto))
    if (auto* img = o->get<plat::Image>()) img->sprite = sprite;
}

void player::Toca(std::string aud) {
  // Set even if loading fails, so Proxima can still step on from this file.
  tocando = aud;
  auto* fonte = go().get<plat::AudioSource>();
  std::optional<std::string> bytes = plat::files().readUrl("file://" + PastaAtual() + "/" + aud);
  // A WAV file brings its samples; an MP3 file its length and its bytes (the window decodes them).
  std::optional<plat::WavData> wav;
  std::optional<double> mp3;
  if (bytes) wav = plat::decodeWav(*bytes);
  if (bytes && !wav) mp3 = plat::mp3Length(*bytes);
  plat::AudioClip clip;
  if (wav && wav->channels > 0) {
    // The sample count covers all channels together: 88200 samples in 2 channels are 44100 frames.
    const int quadros = static_cast<int>(wav->samples.size()) / wav->channels;
    clip = plat::AudioClip::create(aud, quadros, wav->channels, wav->sampleRate);
    clip.setData(wav->samples, 0);
  } else if (mp3) {
    clip = plat::AudioClip::encoded(aud, *mp3, std::move(*bytes));
  }
  if (!fonte || !clip) {
    plat::log("player: não tocou " + aud);
    return;
  }
  fonte->clip = clip;
  fonte->play();
  imagem("btPlay", ImagensPlayEPause[1]);
  if (TextoAudio) TextoAudio->text = tocando;
  if (TextoLivro) TextoLivro->text = PegaNomeLivro(plat::prefs().getInt("livroEscolhido"));
}

void player::Update() {
  auto* fonte = go().get<plat::AudioSource>();
  // A paused source returns here too, so the slider is not overwritten while mexeuBolinha holds
  // the sound for a drag.
  if (!fonte || !fonte->isPlaying()) {
    ativa(Animador, false);
    return;
  }
  float valor = 0, maximo = 0;
  if (fonte->clip && SliderTempo) {
    SliderTempo->maxValue = static_cast<float>(fonte->clip.length());
    SliderTempo->value = static_cast<float>(fonte->time());
  }
  if (SliderTempo) {
    valor = SliderTempo->value;
    maximo = SliderTempo->maxValue;
  }
  ativa(Animador, true);
  if (textoTempo[0]) textoTempo[0]->text = Tempo(valor);
  if (textoTempo[1]) textoTempo[1]->text = Tempo(maximo);
  // The last 0.2 seconds count as the end: a 60 second file ends at 59.8. Waiting for the source
  // to stop by itself would miss it, as the test at the top returns once nothing plays.
  if (valor >= maximo - 0.2f) {
    fonte->stop();
    AcabouDeTocar();
  }
}

void player::AcabouDeTocar() {
  if (VaiRepetir) {
    if (auto* fonte = go().get<plat::AudioSource>()) {
      fonte->setTime(0);
      fonte->play();
    }
    return;
  }
  Proxima(true);
}

void player::Proxima(bool avanca) {
  if (auto* fonte = go().get<plat::AudioSource>()) fonte->stop();
  if (ListaDeAudios.empty()) return;
  const int n = static_cast<int>(ListaDeAudios.size());
  // Wraps both ways: of three files, index 2 is followed by 0, and 0 is preceded by 2. If the
  // current file is not in the list, k stays -1, and forward takes the first, backward the last.
  int k = -1;
  for (int i = 0; i < n; ++i)
    if (ListaDeAudios[static_cast<size_t>(i)] == tocando) k = i;
  if (avanca)
    k = (k == -1 || k == n - 1) ? 0 : k + 1;
  else
    k = k - 1 < 0 ? n - 1 : k - 1;
  Toca(ListaDeAudios[static_cast<size_t>(k)]);
}

void player::Pausa() {
  auto* fonte = go().get<plat::AudioSource>();
  if (!fonte) return;
  if (fonte->isPlaying()) {
    fonte->pause();
    imagem("btPlay", ImagensPlayEPause[0]);
  } else {
    fonte->play();
    imagem("btPlay", ImagensPlayEPause[1]);
  }
}

void player::Repete() {
  VaiRepetir = !VaiRepetir;
  imagem("btRep", VaiRepetir ? ImagensRepetir[0] : ImagensRepetir[1]);
}

void player::Volta() {
  if (onde == 0) {
    plat::engine().unloadScene("player");
  } else if (onde == 1) {
    carregaPastas();
  } else {
    if (auto* fonte = go().get<plat::AudioSource>()) fonte->stop();
    onde = 0;  // CarregaAudios shows the file list again
    CarregaAudios(pastaAtualSo);
  }
}

void player::mexeuBolinha(int qual) {
  auto* fonte = go().get<plat::AudioSource>();
  if (!fonte) return;
  if (qual == 1) {
    fonte->pause();
  } else if (qual == 2) {
    // The seek comes before play, so sound resumes at the released position, even if it had been
    // paused before the drag.
    if (SliderTempo) fonte->setTime(SliderTempo->value);
    fonte->play();
    imagem("btPlay", ImagensPlayEPause[1]);
  }
}

std::string player::duas_casas(std::string numero) {
  // Only the whole part decides: "5.4" becomes "05.4" and "59.9" stays.
  const std::string inteiro = numero.substr(0, numero.find('.'));
  return plat::text::toInt(inteiro, 10) < 10 ? "0" + numero : numero;
}

namespace {
// A number as text with "." as the decimal point and no needless zeros ("59.9", "15", "5.4").
std::string numeroTexto(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point stops the loop above, so "60.0000" becomes "60." and then "60", not "6".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

std::string player::Tempo(float vl) {
  // Whole hours are dropped: 3725.4 leaves 125.4, which is 2 and 5.4, joined as "02:05.4" and cut
  // to "02:05". The minutes are whole, so the first point belongs to the seconds.
  const double t = std::fmod(static_cast<double>(vl), 3600.0);
  const double m = std::floor(t / 60);
  const double s = std::fmod(t, 60.0);
  std::string texto = duas_casas(numeroTexto(m)) + ":" + duas_casas(numeroTexto(s));
  return texto.substr(0, texto.find('.'));
}

std::string player::PegaNomeLivro(int codL) {
  switch (codL) {
    case 47: return "Grendo 1";
    case 48: return "Grendo 2";
    case 49: return "Grendo 3";
    default: return "";
  }
}

void ItemLista::clicou(plat::Text* txt) {
  if (!txt) return;
  plat::log("Clicou em::: " + txt->text);
  // The label is the key: it must be the exact folder or file name, as novoItem writes it.
  if (plat::GameObject* o = plat::engine().find("ControlePlayer"))
    if (auto* p = o->get<player>()) p->CarregaAudios(txt->text);
}

}  // namespace navigation

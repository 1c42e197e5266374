/*
 * Runs the lesson video screen: it downloads the chosen book's list, builds rows from it, opens a
 * panel of thumbnails under a tapped row and plays the chosen video. Taps on rows and thumbnails
 * reach the controller through the object named "Controle", and the chosen file name travels in a
 * static that must be set before playback is requested. Playback has two stages: the player is
 * first prepared, then its completion callback starts it together with a watch that hides the
 * loading display or reports an error. The seek bar acts on the player directly, by dragging or by
 * repeated frame steps.
 */
#include "navigation/video.h"

#include <cmath>

#include "account/cliente_servidor.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/store/received_picture.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"

namespace navigation {

using account::ClienteServidor;

std::string Estaticos::url;
std::string Estaticos::modulo = "modulo69";
std::string Estaticos::video;
bool Estaticos::DeveriaEstarTocando = false;

namespace {

// These values must match the initial ones above, since the function puts the shared statics back
// to their starting state.
const bool registrado = plat::Statics::add([] {
  Estaticos::url.clear();
  Estaticos::modulo = "modulo69";
  Estaticos::video.clear();
  Estaticos::DeveriaEstarTocando = false;
});

void ativa(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

// The folder follows the stored book number: 52 gives "modulo52". It must be set before caminho is
// used for that book.
void formaUrl() {
  Estaticos::url = ClienteServidor::URL_LAB() + "videos";
  Estaticos::modulo = "modulo" + std::to_string(plat::prefs().getInt("livroEscolhido"));
}

// A file under the videos folder, relative to the service root.
std::string caminho(const std::string& arquivo) { return "videos/" + Estaticos::modulo + "/" + arquivo; }

ControleMenuVideo* controle() {
  plat::GameObject* o = plat::engine().find("Controle");
  return o ? o->get<ControleMenuVideo>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the controller

void ControleMenuVideo::Start() {
  // A book number without a case leaves the title as the scene has it.
  switch (plat::prefs().getInt("livroEscolhido")) {
    case 51: if (Titulo) Titulo->text = "Orvik 1"; break;
    case 52: if (Titulo) Titulo->text = "Orvik 2"; break;
    case 4: if (Titulo) Titulo->text = "Orvik 3"; break;
    case 5: if (Titulo) Titulo->text = "Orvik 4"; break;
    default: break;
  }
  if (VideoP) {
    VideoP->go().setActive(false);
    // The callbacks hold a handle and test it, so an event that comes after the controller is gone
    // does not touch it.
    plat::Comp<ControleMenuVideo> h = this;
    VideoP->errorReceived.add([h](plat::VideoPlayer&, const std::string& erro) {
      plat::log("VideoPlayer: " + erro);
      if (h) h->erroVideo();
    });
    // Continues what Toca began: prepare() only gets the video ready, and playback and its watch
    // start here.
    VideoP->prepareCompleted.add([h](plat::VideoPlayer& v) {
      if (!h) return;
      ativa(h->Load, true);
      v.play();
      Estaticos::DeveriaEstarTocando = true;
      h->start(h->Vigia());
    });
  }
  start(Inicia());
}

// The rows appear only after the download succeeds; on an error the error display comes on and no
// row is built.
plat::Seq ControleMenuVideo::Inicia() {
  formaUrl();
  plat::HttpRequestPtr pedido = ClienteServidor::arquivo(caminho("lista.txt"));
  plat::HttpResult r = co_await pedido;
  if (!r.error.empty()) {
    ativa(TelaErro, true);
    plat::log("Erro. internet");
    co_return;
  }
  listaLesson = r.body;
  Coloca();
  CarregaLicoes();
}

// Builds the rows from the list text already held, with no new request.
void ControleMenuVideo::Continua() {
  Coloca();
  CarregaLicoes();
}

void ControleMenuVideo::Coloca() {
  plat::GameObject* content = plat::engine().find("Content");
  if (!content || !GOLesson) return;
  std::vector<std::string> registros = plat::text::split(listaLesson, '|');
  for (size_t i = 0; i < registros.size(); ++i) {
    std::vector<std::string> campos = plat::text::split(registros[i], ';');
    // Records are split at '|' and fields at ';'. In "1;Hello;x{a,b" the title is "Hello" and the
    // videos are "a" and "b". A record with fewer than three fields, or without '{' in the third,
    // is skipped, which also keeps the [1] after the split at '{' in range.
    size_t chave = campos.size() >= 3 ? campos[2].find('{') : std::string::npos;
    if (chave == std::string::npos) {
      plat::log("VideoPlayer: registro " + std::to_string(i + 1) + " da lista sem título ou sem '{': ignorado");
      continue;
    }
    plat::GameObject* linha = plat::engine().instantiate(GOLesson.get(), content);
    linha->setName("Lesson" + std::to_string(i + 1));
    linha->setActive(true);
    linha->setLocalPosition({0, 0, 0});
    linha->setLocalScale(plat::Vec3::one());
    if (auto* t = linha->getInChildren<plat::Text>(true)) t->text = campos[1];
    if (auto* it = linha->get<item>()) {
      it->id = static_cast<int>(i);
      it->videos = plat::text::split(plat::text::split(campos[2], '{')[1], ',');
      it->thumbs = GOThumbs;
      // An empty name marks a lesson row: item::Start loads a thumbnail only for an entry that has
      // a video name.
      it->NomeVideo.clear();
    }
  }
}

// Finds the rows by the names Coloca gave them, so the two must use the same "Lesson" form;
// numbers above 36 are not collected.
void ControleMenuVideo::CarregaLicoes() {
  Licoes.clear();
  for (int n = 1; n <= 36; ++n)
    if (plat::GameObject* o = plat::engine().find("Lesson" + std::to_string(n))) Licoes.push_back(o);
  Atualiza();
}

void ControleMenuVideo::Atualiza() {
  if (plat::GameObject* p = plat::engine().find("GOP")) plat::engine().destroy(p);
}

// Works as a toggle with at most one row recorded as open: a tap on row 2 while 2 is open closes
// it and stores -1, while a tap on row 5 replaces the panel of row 2.
void ControleMenuVideo::Clicou(int qual, std::vector<std::string> videos, int /*index*/) {
  if (qual == QualAberto) {
    QualAberto = -1;
    Atualiza();
    return;
  }
  QualAberto = qual;
  Atualiza();
  const bool linhaConhecida = qual >= 0 && static_cast<size_t>(qual) < Licoes.size() && Licoes[static_cast<size_t>(qual)];
  if (!linhaConhecida || videos.empty() || !GOPainel || !GOThumbs) return;
  plat::GameObject* content = plat::engine().find("Content");
  if (!content) return;
  plat::GameObject* painel = plat::engine().instantiate(GOPainel.get(), content);
  painel->setName("GOP");
  painel->setActive(true);
  painel->setLocalPosition({0, 0, 0});
  painel->setLocalScale(plat::Vec3::one());
  // Directly below the tapped row (the panel that was open has left the list already).
  painel->setSiblingIndex(Licoes[static_cast<size_t>(qual)]->siblingIndex() + 1);
  for (const std::string& nome : videos) {
    plat::GameObject* mini = plat::engine().instantiate(GOThumbs.get(), painel);
    mini->setActive(true);
    mini->setLocalScale(plat::Vec3::one());
    if (auto* it = mini->get<item>()) it->NomeVideo = nome;
  }
}

// The player's object was switched off in Start or FechaVideo, so it is switched on before
// prepare(). Only the relative path is percent-encoded; the service root is joined as it stands.
void ControleMenuVideo::Toca() {
  ativa(Load, true);
  if (!VideoP) return;
  VideoP->go().setActive(true);
  VideoP->url = ClienteServidor::URL_LAB() + plat::percentEncode(caminho(Estaticos::video + ".mp4"));
  plat::log("video " + VideoP->url);
  VideoP->prepare();
}

// Checks about once a second, up to 20 times, whether playback has begun. Reaching 20 closes the
// player and shows the error. If erroVideo sets cc to 100 during one of these waits, the increment
// makes it 101: the loop ends and the range test below skips the second report.
plat::Seq ControleMenuVideo::Vigia() {
  ativa(TelaErro, false);
  co_await plat::wait(0.1);
  cc = 0;
  while (!(VideoP && VideoP->isPlaying()) && cc < 20) {
    co_await plat::wait(1);
    ++cc;
  }
  ativa(Load, false);
  if (cc >= 20 && cc < 50) {
    FechaVideo();
    ativa(TelaErro, true);
    plat::log("Erro. video não começou");
  }
}

void ControleMenuVideo::erroVideo() {
  cc = 100;  // a running watch ends without a second error
  FechaVideo();
  ativa(TelaErro, true);
  plat::log("Erro. video");
}

// Switching the object off also idles a seek bar bound to this player, as barra::Update returns
// early for an inactive one.
void ControleMenuVideo::FechaVideo() {
  Estaticos::DeveriaEstarTocando = false;
  if (VideoP) VideoP->go().setActive(false);
}

void ControleMenuVideo::Volta() {
  Estaticos::DeveriaEstarTocando = false;
  plat::engine().unloadScene("VideoPlayer");
  // The chooser may still lie underneath: one is enough.
  if (!plat::engine().sceneByName("Modulos")) plat::engine().loadScene("Modulos", plat::LoadMode::Additive);
}

// ---------------------------------------------------------------- entries

std::string item::Limpa(std::string nomeVideo) {
  // A name without a space is returned whole, even with a '!'; once there is a space, both
  // characters are dropped, so "oi tudo!" becomes "oitudo". Only the video's file name passes
  // through here; the thumbnail's keeps the raw name.
  if (nomeVideo.find(' ') == std::string::npos) return nomeVideo;
  std::string out;
  for (char c : nomeVideo)
    if (c != ' ' && c != '!') out += c;
  return out;
}

// Takes the text between the first two underscores: "1_Hello_x" gives "Hello", and so does
// "1_Hello". Without an underscore the whole name is the label.
std::string item::Rotulo(const std::string& nome) {
  size_t a = nome.find('_');
  if (a == std::string::npos) return nome;
  size_t b = nome.find('_', a + 1);
  return nome.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

void item::Start() {
  // Set here as well, so the thumbnail's path does not depend on the controller having run first.
  Estaticos::modulo = "modulo" + std::to_string(plat::prefs().getInt("livroEscolhido"));
  if (!NomeVideo.empty()) start(CarregaMiniatura());
}

plat::Seq item::CarregaMiniatura() {
  // The label is set before the wait, so it shows even when the picture fails to arrive.
  if (auto* t = go().getInChildren<plat::Text>(true)) t->text = Rotulo(NomeVideo);
  const std::string arquivo = "tumb_" + NomeVideo + ".png";
  plat::HttpRequestPtr pedido = ClienteServidor::arquivo(caminho(arquivo), true);
  plat::HttpResult r = co_await pedido;
  if (!r.error.empty()) co_return;  // the template's picture stays
  const std::string recebida = plat::receivePicture(caminho(arquivo), std::move(r.body));
  if (recebida.empty()) {
    plat::log("VideoPlayer: " + arquivo + " is not a picture; the template stays");
    co_return;
  }
  if (auto* img = go().get<plat::RawImage>()) img->texture = recebida;
}

void item::Clicou() {
  if (ControleMenuVideo* c = controle()) c->Clicou(id, videos, go().siblingIndex());
}

void item::ClicouPlay() {
  // Must come before Toca, which builds the address from this static.
  Estaticos::video = Limpa(NomeVideo);
  if (ControleMenuVideo* c = controle()) c->Toca();
}

// ---------------------------------------------------------------- seek bar

void barra::PausaPlay() {
  if (!videoPlayer) return;
  if (videoPlayer->isPlaying()) {
    videoPlayer->pause();
    Estaticos::DeveriaEstarTocando = false;
  } else {
    videoPlayer->play();
    Estaticos::DeveriaEstarTocando = true;
  }
}

// A nonzero step pauses the player because Update applies Quanto only while it is not playing;
// zero resumes normal playback.
void barra::Avanca(int quanto) {
  if (videoPlayer) {
    if (quanto != 0) {
      videoPlayer->pause();
      Estaticos::DeveriaEstarTocando = false;
    } else {
      videoPlayer->play();
      Estaticos::DeveriaEstarTocando = true;
    }
  }
  Quanto = quanto;
}

void barra::Update() {
  plat::VideoPlayer* v = videoPlayer.get();
  if (!v || !v->isActiveAndEnabled()) return;
  const int64_t total = v->frameCount();
  if (barrando) {
    // The drag range is the screen width divided by 1.8. With a width of 1800 that is 1000, so for
    // 3000 frames a pointer 200 to the right of the bar's position seeks to frame 600.
    const double largura = plat::Input::screenWidth() / 1.8;
    if (total > 0 && largura > 0) {
      const double alvo = static_cast<double>(total) / largura *
                          (plat::Input::mousePosition().x - go().position().x);
      v->setFrame(static_cast<int64_t>(std::nearbyint(alvo)));
    }
  } else if (v->isPlaying()) {
    if (PlayPausaTxt) PlayPausaTxt->text = "||";
  } else {
    if (PlayPausaTxt) PlayPausaTxt->text = "Play";
    // Paused with no step, the bar keeps its last scale. With a step of 5 at frame 100, this
    // update asks for frame 105, and later updates go on stepping until Quanto changes or playback
    // resumes.
    if (Quanto == 0) return;
    v->setFrame(v->frame() + Quanto);
  }
  // The bar's horizontal scale is the share played: frame 300 of 1200 gives 0.25. The test avoids
  // dividing by a frame count of zero.
  if (total > 0) go().setLocalScale({static_cast<float>(v->frame()) / static_cast<float>(total), 1, 1});
}

}  // namespace navigation

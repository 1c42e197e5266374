/*
 * Drives a two-stage colouring lesson in which `parte` selects the stage for the start button, the
 * taps and the back button. In stage 1 carregaBaldes hides the bucket images, novaRodada plays the
 * word for rodadas[atividade], and taps reach testaAcerto through clickLesson8. The sixth right
 * tap sets `parte` to 2 and brings the start button back after a pause; pressing it again opens
 * the colouring page. There setaCor chooses an index into `colors` and pintar applies it to the
 * tapped sprite.
 */
#include "activities/grendo/pintar.h"

#include "activities/grendo/final_comum.h"
#include "activities/grendo/toque.h"

#include "activities/kit/marca.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {
// The drawing alpha of an object's UI image, at once or over `segundos` (not slowed by time scale).
void alfa(const plat::Obj& o, float a, double segundos) {
  if (o)
    if (auto* img = o->get<plat::Image>()) img->crossFadeAlpha(a, segundos, true);
}

// Of a bucket's two images, the one drawn over the other.
plat::GameObject* imagemDeCima(const std::vector<plat::Obj>& balde) {
  // Among siblings the later one is drawn on top, so indexes are compared only under the same
  // parent; otherwise the first image found stays chosen. Null when neither entry holds an object.
  plat::GameObject* cima = nullptr;
  for (size_t i = 0; i < balde.size() && i < 2; ++i)
    if (plat::GameObject* o = balde[i].get(); o && (!cima || (o->parent() == cima->parent() && o->siblingIndex() > cima->siblingIndex())))
      cima = o;
  return cima;
}
}  // namespace

const std::array<plat::Color, 12> scriptPrincipalLesson8::kCores = {{
    {0.98f, 0.94f, 0.46f, 1}, {0.37f, 0.79f, 0.90f, 1}, {0.98f, 0.65f, 0.10f, 1}, {0.54f, 0.45f, 0.70f, 1},
    {0.91f, 0.56f, 0.13f, 1}, {0.25f, 0.32f, 0.63f, 1}, {0.98f, 0.87f, 0.00f, 1}, {0.55f, 0.78f, 0.37f, 1},
    {0.72f, 0.16f, 0.18f, 1}, {0.03f, 0.69f, 0.30f, 1}, {0.38f, 0.21f, 0.57f, 1}, {0.92f, 0.13f, 0.15f, 1},
}};

// The values must remain 1 to 6, once each, because each names both a clip and a bucket. Only
// their order may change, and before the first round reads them.
void scriptPrincipalLesson8::Start() { engine::Randomizar::randomizaNumero(rodadas); }

void scriptPrincipalLesson8::comecaJogo() {
  mostra(btStart, false);
  mostra(btStartfundo, false);
  if (parte == 1) {
    mostra(parte1, true);
    mostra(canvas1, true);
    carregaBaldes();
    novaRodada();
  } else {
    colocaParte2();
  }
}

void scriptPrincipalLesson8::poeStart() {
  mostra(btStart, true);
  mostra(btStartfundo, true);
  // "Como" is the name prefix of the how-to pictures that desenhaComo draws.
  if (plat::GameObject* fundo = btStartfundo.get(); fundo && parte == 2)  // the buckets' task is over
    for (plat::GameObject* c : fundo->children())
      if (c->name().rfind("Como", 0) == 0) c->setActive(false);
}

void scriptPrincipalLesson8::carregaBaldes() {
  testList.clear();
  for (int n = 1; n <= 6; ++n) {
    std::vector<plat::Obj> balde;
    for (plat::GameObject* o : plat::engine().findAllWithTag("balde" + std::to_string(n))) balde.push_back(o->handle());
    if (balde.size() < 2) plat::log("scriptPrincipalLesson8: bucket " + std::to_string(n) + " lacks its images");
    for (size_t i = 0; i < balde.size() && i < 2; ++i) alfa(balde[i], 0, 0);
    // A bucket lacking images is still added, so that bucket n stays at index n - 1 for
    // testaAcerto.
    testList.push_back(balde);
  }
}

void scriptPrincipalLesson8::novaRodada() {
  if (atividade > 5) return;
  somCor = plat::AudioClip::load("Sons/fun_gv1_l8_" + std::to_string(rodadas[static_cast<size_t>(atividade)]));
  // An earlier word's coroutine left running would unlock the taps in the middle of the new word,
  // for instance when the word is asked for again.
  if (palavra_) stop(palavra_);
  palavra_ = start(tocaPalavra(somCor));
}

plat::Seq scriptPrincipalLesson8::tocaPalavra(plat::AudioClip clip) {
  bloqueiaBts();
  tocaUmaVez(go(), clip);
  co_await plat::wait(duracao(clip) + 0.5);
  desbloqueiaBts();
}

void scriptPrincipalLesson8::bloqueiaBts() {
  // Two locks are needed: podeClicar is what testaAcerto checks for the bucket colliders, while
  // the replay button is blocked on its own.
  podeClicar = false;
  aceitaToques(btSom, false);
}

void scriptPrincipalLesson8::desbloqueiaBts() {
  podeClicar = true;
  aceitaToques(btSom, true);
}

void scriptPrincipalLesson8::testaAcerto(int id) {
  if (!podeClicar) return;
  // A bucket already found no longer matches the current round, so tapping it again counts as
  // wrong.
  if (id == rodadas[static_cast<size_t>(atividade)]) {
    ++atividade;
    const auto& balde = id >= 1 && id <= static_cast<int>(testList.size()) ? testList[static_cast<size_t>(id - 1)]
                                                                           : std::vector<plat::Obj>{};
    for (size_t i = 0; i < balde.size() && i < 2; ++i) alfa(balde[i], 1, 0.5);
    if (id >= 1 && id <= static_cast<int>(circulos.size())) mostra(circulos[static_cast<size_t>(id - 1)], true);
  } else if (id >= 1 && id <= static_cast<int>(testList.size())) {
    kit::marca(imagemDeCima(testList[static_cast<size_t>(id - 1)]), false, kit::kMarcaDeErro);
  }
  if (atividade > 5) {
    // Changed at once, not after the pause: later taps then go to pintar instead of testaAcerto,
    // where atividade 6 would index past the six rounds.
    parte = 2;
    start(esperaPoeStart());
  } else {
    novaRodada();
  }
}

plat::Seq scriptPrincipalLesson8::esperaPoeStart() {
  co_await plat::wait(2);
  mostra(parte1, false);
  mostra(canvas1, false);
  poeStart();
}

void scriptPrincipalLesson8::colocaParte2() {
  mostra(parte2, true);
  mostra(canvas2, true);
  if (canvas2) trocaInstrucao(canvas2->parent(), "paint_free");  // nothing to hear now: any colour, any part
}

void scriptPrincipalLesson8::setaCor(int id) {
  for (size_t i = 0; i < baldes2.size(); ++i) alfa(baldes2[i], static_cast<int>(i) == id ? 1.0f : 0.5f, 0);
  corAtual = id;
}

void scriptPrincipalLesson8::pintar(plat::SpriteRenderer* renderizador) {
  // The starting value kSemCor, 20, lies outside the twelve colours, so nothing is painted until
  // one is chosen.
  if (!renderizador || corAtual < 0 || corAtual >= static_cast<int>(colors.size())) return;
  renderizador->color = colors[static_cast<size_t>(corAtual)];
}

void scriptPrincipalLesson8::voltar() {
  if (parte != 2) {
    voltaSemFigurinha();
    return;
  }
  if (saida_.fecha()) start(esperaFim());
}

plat::Seq scriptPrincipalLesson8::esperaFim() {
  co_await plat::wait(1);
  fim_.termina();
}

void clickLesson8::Start() {
  // An object without a sprite renderer, such as a bucket's collider, keeps the field as it was.
  if (auto* r = go().get<plat::SpriteRenderer>()) renderizador = r->handle<plat::SpriteRenderer>();
}

void clickLesson8::OnMouseUp() {
  if (!scriptPrincipal) return;
  if (scriptPrincipal->parte == 2)
    scriptPrincipal->pintar(renderizador.get());
  else
    scriptPrincipal->testaAcerto(id);
}

}  // namespace grendo

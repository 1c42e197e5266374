/*
 * Joins dots in pairs, with the common steps in LigaPontos and the rules for a right pair in its
 * subclasses. ligaPonto remembers a first dot and, once a dot of another row follows, passes both
 * name endings to testaAcerto. That method starts the sound, draws the pair on the line template
 * and then copies the template, an order that matters because the copy takes over the points and
 * colour. estaTocando turns dot taps away while tocaSom runs, and numeroDaLinha picks the slot in
 * guardaLinhas.
 */
#include "activities/grendo/ligar_pontos.h"

#include "activities/grendo/toque.h"

#include <cctype>

#include "engine/randomizar.h"
#include "engine/ui_line_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {

void mostraSprite(const plat::Obj& o, const std::string& sprite) {
  if (o)
    if (auto* img = o->get<plat::Image>()) img->sprite = sprite;
}

}  // namespace

// ------------------------------------------------------------------ shared steps

void LigaPontos::comeca() {
  mostra(btStart, false);
  mostra(fundoEspera, false);
  mostra(jogo, true);
}

void LigaPontos::setaIdSom(int id) {
  if (estaTocando) return;
  const std::string clip = clipDaFigura(id);
  if (!clip.empty()) acPergunta = plat::AudioClip::load(clip);
  start(tocaSom("palavra"));
}

// oque is taken by value because it is read again after the wait. Anything but "palavra" or
// "certo" plays the wrong sound. estaTocando falls after aoTerminarAcerto, so a subclass has
// finished its step before the next dot is taken.
plat::Seq LigaPontos::tocaSom(std::string oque) {
  estaTocando = true;
  plat::AudioClip clip = oque == "palavra" ? acPergunta : oque == "certo" ? acAcerto : acErro;
  if (oque == "certo") aoComecarAcerto();
  tocaUmaVez(go(), clip);
  co_await plat::wait(duracao(clip));
  if (oque == "certo") aoTerminarAcerto();
  estaTocando = false;
}

void LigaPontos::voltaImagem() {
  for (const auto* fila : {&pontosCima, &pontosBaixo})
    for (const plat::Obj& p : *fila) mostraSprite(p, imagensPonto[0]);
}

void LigaPontos::Start() {
  for (const auto* fila : {&pontosCima, &pontosBaixo})
    for (const plat::Obj& p : *fila)
      if (p && (p->name().empty() || !std::isdigit(static_cast<unsigned char>(p->name().back()))))
        plat::log("LigaPontos: dot " + p->name() + " has no pair number at its end; it never makes a right pair");
}

// The last character is the pair and the rest is the row: "cima3" gives row "cima" and pair "3".
// Pair numbers therefore have one digit.
void LigaPontos::ligaPonto(plat::GameObject* clicado) {
  if (estaTocando || !clicado) return;
  const std::string& nome = clicado->name();
  if (nome.empty()) return;
  const std::string fila = nome.substr(0, nome.size() - 1);
  // An empty perguntaOuResposta means no dot is selected. A second tap in the same row falls
  // through and replaces the selection, as does a tap made after the first dot has been destroyed.
  if (!perguntaOuResposta.empty() && fila != perguntaOuResposta && primeiroPonto) {
    ponto2 = clicado->localPosition();
    segundoPonto = clicado->handle();
    const std::string& primeiro = primeiroPonto->name();
    testaAcerto(primeiro.substr(primeiro.size() - 1), nome.substr(nome.size() - 1));
    return;
  }
  perguntaOuResposta = fila;
  // The old selection must lose its mark before the new dot gets one, since this resets both rows.
  voltaImagem();
  mostraSprite(clicado->handle(), imagensPonto[1]);
  primeiroPonto = clicado->handle();
  ponto1 = clicado->localPosition();
}

void LigaPontos::desenhaNoModelo(plat::Color cor) {
  if (!linha) return;
  if (auto* g = linha->get<engine::UILineRenderer_52_5>()) {
    g->Points = {{ponto1.x, ponto1.y}, {ponto2.x, ponto2.y}};
    g->color = cor;
    // The graphic has to be told that its points changed, or it would keep drawing the old mesh.
    g->setVerticesDirty();
  }
}

// On failure both line handles become empty. The callers may still store or time them, because the
// code that destroys lines tests the handle first.
void LigaPontos::instanciaLinha(bool visivel) {
  if (!linha || !canvasPai) {
    plat::log("LigaPontos: no line template or parent");
    novaLinha = linhaAtual = plat::Obj();
    return;
  }
  plat::GameObject* copia = plat::engine().instantiate(linha.get(), canvasPai.get());
  copia->setName("linha" + std::to_string(numeroDaLinha));
  copia->setLocalScale({1, 1, 1});
  copia->setLocalPosition({50, 50, 0});
  copia->setActive(visivel);
  novaLinha = linhaAtual = copia->handle();
}

plat::Seq LigaPontos::esperaDrestroi(plat::Obj copia) {
  co_await plat::wait(2);
  // Tested after the wait, as the line may have been destroyed in the meantime.
  if (copia) plat::engine().destroy(copia.get());
}

void LigaPontos::destroiTodasAsLinhas() {
  for (plat::Obj& l : guardaLinhas) {
    if (l) plat::engine().destroy(l.get());
    // Emptied so that the slots can take the lines of a second part.
    l = plat::Obj();
  }
}

void LigaPontos::liberaPontos() {
  for (const auto* fila : {&pontosCima, &pontosBaixo})
    for (const plat::Obj& p : *fila) aceitaToques(p, true);
}

// Relies on primeiroPonto and segundoPonto still holding the pair just judged, so it must run
// before another dot is selected.
void LigaPontos::travaPar() {
  aceitaToques(primeiroPonto, false);
  aceitaToques(segundoPonto, false);
}

plat::Seq LigaPontos::acabaJogo() {
  co_await plat::wait(duracao(acAcerto));
  fim_.termina();
}

// ------------------------------------------------------------------ the two-part games

std::string ScriptPrincipal_cha_48_Game12::clipDaFigura(int id) const {
  const std::string prefixo = parte == 1 ? prefixoParte1() : prefixoParte2();
  // In part 2, id 3 gives "Sons/fun_gv2_l12_B3" with this class's own prefix.
  return prefixo.empty() ? "" : prefixo + std::to_string(id);
}

// The list keeps its order while the pictures change places. Dot i then takes the x of picture i
// and keeps its own height, so index and pair number go on matching.
void ScriptPrincipal_cha_48_Game12::randomizaImagens() {
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(imagensBaixo));
  for (size_t i = 0; i < imagensBaixo.size() && i < pontosBaixo.size(); ++i) {
    if (!imagensBaixo[i] || !pontosBaixo[i]) continue;
    const plat::Vec3 p = pontosBaixo[i]->localPosition();
    pontosBaixo[i]->setLocalPosition({imagensBaixo[i]->localPosition().x, p.y, p.z});
  }
}

void ScriptPrincipal_cha_48_Game12::testaAcerto(const std::string& nome1, const std::string& nome2) {
  const bool certo = nome1 == nome2;
  start(tocaSom(certo ? "certo" : "errado"));
  desenhaNoModelo(certo ? corLinha : plat::Color{1, 0, 0, 1});
  if (certo) travaPar();
  mostraSprite(primeiroPonto, imagensPonto[0]);
  perguntaOuResposta.clear();
  instanciaLinha(true);
  // A wrong line takes no slot and leaves numeroDaLinha alone, so the next line gets the same
  // name.
  if (!certo) {
    start(esperaDrestroi(linhaAtual));
    return;
  }
  guardaLinhas[static_cast<size_t>(numeroDaLinha - 1)] = linhaAtual;
  if (numeroDaLinha == 4) {
    if (parte == 1)
      start(esperaSegundaParte());
    else
      start(acabaJogo());
  } else {
    ++numeroDaLinha;
  }
}

// The pictures stay hidden while the old lines go and the new set is laid out. The dots locked by
// travaPar are released, and numeroDaLinha returns to 1 so that the new lines fill the slots from
// the start.
plat::Seq ScriptPrincipal_cha_48_Game12::esperaSegundaParte() {
  co_await plat::wait(2);
  mostra(todasImagens, false);
  destroiTodasAsLinhas();
  liberaPontos();
  parte = 2;
  carregaParte2();
  numeroDaLinha = 1;
}

void ScriptPrincipal_cha_48_Game12::carregaParte2() {
  randomizaImagens();
  for (size_t i = 0; i < imagensCima.size(); ++i)
    if (imagensCima[i])
      if (auto* img = imagensCima[i]->get<plat::Image>()) {
        img->sprite = imagemAudio;
        // The icon replaces pictures of other dimensions, so the image takes the size of its new
        // sprite.
        img->setNativeSize();
      }
  for (size_t i = 0; i < imagensBaixo.size() && i < imagensParte2.size(); ++i) mostraSprite(imagensBaixo[i], imagensParte2[i]);
  mostra(todasImagens, true);
}

// ------------------------------------------------------------------ cha11

void cha11::comeca() {
  LigaPontos::comeca();
  start(tocaAudio());
}

void cha11::tocarSom() {
  if (rodadaAtual < static_cast<int>(rodadas.size())) start(tocaAudio());
}

plat::Seq cha11::tocaAudio() {
  if (rodadaAtual >= static_cast<int>(rodadas.size())) co_return;
  mostra(fundoEspera, true);
  // Round 2 reads rodadas[2], which is 2 by default, and loads "Sons/fun_gv3_l11_2".
  acPergunta = plat::AudioClip::load("Sons/fun_gv3_l11_" + std::to_string(rodadas[static_cast<size_t>(rodadaAtual)]));
  tocaUmaVez(go(), acPergunta);
  co_await plat::wait(duracao(acPergunta));
  mostra(fundoEspera, false);
}

void cha11::aoComecarAcerto() {
  // The same index serves both hooks of one right sound, because it rises only when that sound has
  // ended.
  const auto k = static_cast<size_t>(idPraDesabilitar);
  if (k < imgsCompletas.size()) mostra(imgsCompletas[k], true);
  if (k < linhas.size()) mostra(linhas[k], true);
}

void cha11::aoTerminarAcerto() {
  const auto k = static_cast<size_t>(idPraDesabilitar);
  if (k < imgsCompletas.size()) mostra(imgsCompletas[k], false);
  ++idPraDesabilitar;
}

void cha11::testaAcerto(const std::string& nome1, const std::string& nome2) {
  // Rounds count from 0 and dot names from 1: in round 0 only the pair "1" with "1" is right, and
  // a matching "3" with "3" is wrong.
  const bool certo = nome1 == nome2 && nome1 == std::to_string(rodadaAtual + 1);
  if (!certo) {
    start(tocaSom("errado"));
    desenhaNoModelo({1, 0, 0, 1});
    mostraSprite(primeiroPonto, imagensPonto[0]);
    perguntaOuResposta.clear();
    instanciaLinha(true);
    start(esperaDrestroi(linhaAtual));
    return;
  }
  ++rodadaAtual;
  ++contaAcertos;
  start(tocaSom("certo"));
  travaPar();
  mostraSprite(primeiroPonto, imagensPonto[0]);
  perguntaOuResposta.clear();
  instanciaLinha(false);  // the template's last points and colour; the placed line shows instead
  guardaLinhas[static_cast<size_t>(numeroDaLinha - 1)] = linhaAtual;
  // Stops at 4 so that the slot index above stays within guardaLinhas.
  if (numeroDaLinha < 4) ++numeroDaLinha;
  if (contaAcertos >= 4 && fimIniciado_.fecha()) start(acabaJogo());
}

}  // namespace grendo

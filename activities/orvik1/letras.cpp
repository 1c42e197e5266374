/*
 * Runs a word-completion game driven by letter buttons. Clica passes its button's name to
 * ValidaJogo, which either fills the places of that letter or changes the chest picture. A miss or
 * a completed word starts TocaSom, and FimJogo runs after its wait to advance to the next word,
 * close the game or do nothing. ChamaLevel has to run at Level 0 first, because only then are the
 * buttons made; later words reuse them.
 */
#include "activities/orvik1/letras.h"

#include <algorithm>

#include "activities/kit/parte.h"
#include "activities/orvik1/sons.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace orvik1 {

namespace {

// Spreads words over rows of seven one-letter strings. FISH fills four cells and leaves three
// empty; letters past the seventh are dropped.
ValidaGame6::Grade linhas(std::array<const char*, 5> palavras) {
  ValidaGame6::Grade g;
  for (size_t r = 0; r < 5; ++r) {
    const std::string w = palavras[r];
    for (size_t i = 0; i < w.size() && i < 7; ++i) g[r][i] = std::string(1, w[i]);
  }
  return g;
}

constexpr plat::Color kTextoLivre{126 / 255.0f, 57 / 255.0f, 0, 1};
constexpr plat::Color kTextoUsado{186 / 255.0f, 186 / 255.0f, 190 / 255.0f, 1};

void pinta(plat::GameObject& botao, plat::Color c) {
  if (auto* t = botao.getInChildren<plat::Text>(true)) t->color = c;
}

}  // namespace

// The two grids must agree cell by cell. The missing letters of a word must also differ from one
// another, because a letter scores one hit however many places it fills: hiding both Ns of MORNING
// would ask for six hits from five letters.
ValidaGame6::ValidaGame6()
    : LetrasPreenchidas(linhas({"T__T__", "F___", "_PP__", "C__T__", "___N__G"})),
      Palavras(linhas({"TURTLE", "FISH", "APPLE", "CASTLE", "MORNING"})) {}

void ValidaGame6::ChamaLevel() {
  plat::log("ValidaGame6: word " + std::to_string(Level));
  LetrasQueFaltam.clear();
  PalavraCerta.clear();
  for (auto& t : PalavraAtual)
    if (t) t->text.clear();
  const int r = std::clamp(Level, 0, 4);
  for (size_t i = 0; i < 7; ++i) {
    const std::string& mostrada = LetrasPreenchidas[r][i];
    if (!mostrada.empty()) {
      if (i < PalavraAtual.size() && PalavraAtual[i]) PalavraAtual[i]->text = mostrada;
      if (mostrada == "_") LetrasQueFaltam.push_back(Palavras[r][i]);
    }
    // Empty cells are pushed too, so an index here means the same place as in PalavraAtual.
    PalavraCerta.push_back(Palavras[r][i]);
  }
  if (Level != 0) {
    HabilitaTodos();
    return;
  }
  plat::GameObject* lugar = plat::engine().find("PosicaoLetras");
  if (!Botao || !lugar) {
    plat::log("ValidaGame6: no letter button template or no PosicaoLetras; no buttons");
    return;
  }
  for (char c = 'A'; c <= 'Z'; ++c) {
    plat::GameObject* b = plat::engine().instantiate(Botao.get(), lugar);
    b->setLocalPosition({0, 0, 0});
    b->setLocalEuler(go().localEuler());
    // The name is the letter that Clica later reports, so it must stay a single capital.
    b->setName(std::string(1, c));
    b->setActive(true);
    if (auto* t = b->getInChildren<plat::Text>(true)) t->text = std::string(1, c);
    PrintaBotao = b;
  }
}

void ValidaGame6::HabilitaTodos() {
  // Only the hits start again with a new word; Erros carries over, since the misses are counted
  // across the whole game.
  Acertos = 0;
  plat::GameObject* lugar = plat::engine().find("PosicaoLetras");
  if (!lugar) return;
  for (plat::GameObject* b : lugar->children()) {
    if (auto* bt = b->get<plat::Button>()) bt->interactable = true;
    pinta(*b, kTextoLivre);
  }
}

void ValidaGame6::ValidaJogo(const std::string& Letra) {
  // The latch closes only after the last miss sound, so the test on Erros is what stops letters in
  // the meantime.
  if (Erros >= 7 || acabou()) {
    plat::log("ValidaGame6: the game is over; \"" + Letra + "\" is ignored");
    return;
  }
  if (std::find(LetrasQueFaltam.begin(), LetrasQueFaltam.end(), Letra) != LetrasQueFaltam.end()) {
    for (size_t i = 0; i < PalavraCerta.size() && i < PalavraAtual.size(); ++i)
      if (PalavraCerta[i] == Letra && PalavraAtual[i]) PalavraAtual[i]->text = Letra;
    ++Acertos;
    // 10 is no clip index: it selects the silent wait of 2 s in TocaSom.
    if (Acertos == static_cast<int32_t>(LetrasQueFaltam.size())) start(TocaSom(10));
    return;
  }
  // Erros is read before it goes up, so the first miss shows picture 0.
  if (static_cast<size_t>(Erros) < ImagensErro.size() && ImagensErro[Erros] && Bau) {
    auto* de = ImagensErro[Erros]->get<plat::Image>();
    auto* para = Bau->get<plat::Image>();
    if (de && para) para->sprite = de->sprite;
  }
  ++Erros;
  start(TocaSom(1));
}

plat::Seq ValidaGame6::TocaSom(int posicao) {
  if (posicao == 10) {
    co_await plat::wait(2);
  } else {
    const double t = tocaClipe(Sons, posicao, Orelha, "ValidaGame6");
    co_await plat::wait(t);  // a frame at least, also for a clip of no length
  }
  FimJogo();
}

void ValidaGame6::FimJogo() {
  if (Erros == 7) {
    encerra(false);
    return;
  }
  if (Acertos != static_cast<int32_t>(LetrasQueFaltam.size())) return;
  if (Level <= 3) {
    ++Level;
    // When this sound ends, FimJogo runs again. By then ChamaLevel has set Acertos to 0 and listed
    // new missing letters, so the second call does not skip a word; this needs at least one
    // missing letter in each word.
    start(TocaSom(0));
    ChamaLevel();
  } else {
    encerra(true);
  }
}

void ValidaGame6::encerra(bool ganhou) {
  if (!trava_.fecha()) return;
  if (Scriptcenas_Challenge_Varnel) {
    mostra(Scriptcenas_Challenge_Varnel->Game6, false);
    mostra(Scriptcenas_Challenge_Varnel->Game7, true);
  } else {
    plat::log("ValidaGame6: no chain holder; the slots stay as they are");
  }
  kit::somaUm(ganhou ? "acertosCalc" : "errosCalc");
  mostra(proxJogo, true);
  go().setActive(false);
}

void ClicaObjetos::Clica() {
  // The button is locked before the letter is judged, so one letter cannot score twice in a word;
  // HabilitaTodos unlocks it for the next.
  if (auto* b = go().get<plat::Button>()) b->interactable = false;
  pinta(go(), kTextoUsado);
  LetraClicada = go().name();
  if (auto* jogo = plat::engine().findObjectOfType<ValidaGame6>())
    jogo->ValidaJogo(LetraClicada);
  else
    plat::log("ClicaObjetos: no letter game in the scene");
  PodeExecutar = true;
}

}  // namespace orvik1

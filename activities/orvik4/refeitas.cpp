/*
 * Runs two round-based quiz screens and builds sample versions of both. A tap or drop is judged at
 * once, then a coroutine plays the feedback and, when the word or round is over, opens the next
 * one. The round index starts at -1 and moves on as a round opens, so opening one past the last
 * sets decidido_ and starts the closing coroutine, which stores the results and hands over. The
 * builders must keep the object names and push orders that the game code looks things up by.
 */
#include "activities/orvik4/refeitas.h"

#include <span>

#include "activities/orvik4/arraste.h"
#include "engine/conteudo_tela.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

void soma(const std::string& chave, int32_t n) { plat::prefs().setInt(chave, plat::prefs().getInt(chave) + n); }

void ativa(const std::vector<plat::Obj>& v, size_t i, bool on) {
  if (i < v.size() && v[i]) v[i]->setActive(on);
}

}  // namespace

// ------------------------------------------------------------------ Cha_orvi4_1

void Cha_orvi4_1::montaPalavras() {
  // The row number ties a word to its cover in ImgResp and its clip in somPalavras, and
  // abrePalavra singles out rows 4 and 5, so reordering the words means changing those too. Cells
  // past a word's end stay empty, which is how abrePalavra finds its length.
  const std::array<const char*, 6> palavras{"GHOST", "TURTLE", "ERASER", "PENCIL", "COMPUTER", "HAMBURGER"};
  Palavras.assign(palavras.size(), {});
  for (size_t r = 0; r < palavras.size(); ++r) {
    const std::string p = palavras[r];
    for (size_t c = 0; c < p.size() && c < 9; ++c) Palavras[r][c] = std::string(1, p[c]);
  }
}

void Cha_orvi4_1::aoIniciar() {
  mostraBloqueio(false);
  montaPalavras();
  engine::Randomizar::randomizaNumero(std::span<int32_t>(sortNum));
  abrePalavra();
}

void Cha_orvi4_1::mostraCaixa(size_t i, const std::string& letra, bool on) const {
  if (i >= LetraResp.size() || !LetraResp[i]) return;
  LetraResp[i]->setActive(on);
  if (plat::Text* t = LetraResp[i]->getInChildren<plat::Text>(true)) t->text = letra;
}

void Cha_orvi4_1::abrePalavra() {
  // The index starts at -1, so the first call opens round 0 and, with six rounds, the seventh call
  // ends the game.
  ++rodadaAtual;
  if (rodadaAtual >= totalRodadas) {
    decidido_ = true;
    start(aplauso());
    return;
  }
  acerto = 0;
  erro = 0;
  // Turns back on the letters that TestaAcerto switched off during the previous word.
  for (int32_t i = 0; i < tamAlf && static_cast<size_t>(i) < Alfabeto.size(); ++i)
    if (Alfabeto[static_cast<size_t>(i)])
      if (auto* b = Alfabeto[static_cast<size_t>(i)]->get<plat::Button>()) b->interactable = true;
  refRodada = sortNum[static_cast<size_t>(rodadaAtual) % sortNum.size()];
  palavraAt = Palavras[static_cast<size_t>(refRodada)];
  OuvePalavra();  // the pictures are covered: the child hears which word to spell
  mostraCaixa(0, palavraAt[0], true);
  // The given first letter is part of the length but is not asked for, hence the tamPAt - 1 in
  // TestaAcerto.
  tamPAt = palavraAt[0].empty() ? 0 : 1;
  for (size_t i = 1; i < palavraAt.size() && static_cast<int32_t>(i) < maxLetras; ++i) {
    if (palavraAt[i].empty()) {
      mostraCaixa(i, "", false);
      continue;
    }
    ++tamPAt;
    // The P of COMPUTER and the first R of HAMBURGER are shown from the start. They still count as
    // letters to find: COMPUTER needs acerto to reach 7, so P has to be tapped as well.
    const bool dada = (refRodada == 4 && i == 3) || (refRodada == 5 && i == 5);
    mostraCaixa(i, dada ? palavraAt[i] : "", true);
  }
  // The boxes past a short word's end are hidden, so the shorter the word, the further right the
  // row goes: 133 for GHOST, 98 for TURTLE, 0 for HAMBURGER.
  float x = 0;
  switch (tamPAt) {
    case 5: x = 133; break;
    case 6: x = 98; break;
    case 8: x = 33; break;
    case 9: x = 0; break;
    default: return;  // other lengths leave the row where it is
  }
  if (PalavraResp) PalavraResp->setAnchoredPosition({x, 0});
}

void Cha_orvi4_1::OuvePalavra() {
  const auto r = static_cast<size_t>(refRodada);
  if (decidido_ || r >= somPalavras.size() || !tocaAudio) return;
  tocaAudio->playOneShot(somPalavras[r]);
}

// Judges a letter against the positions after the first in one pass, so one tap fills each place
// where it occurs. In ERASER (tamPAt 6) R matches positions 1 and 5: acerto rises by 2 and eerro
// ends at 3. Z matches none, so eerro reaches 5 and erro rises by 1.
void Cha_orvi4_1::TestaAcerto(int32_t idletra) {
  if (decidido_) {
    plat::log("Cha_orvi4_1: decided; the letter is not judged");
    return;
  }
  if (idletra < 0 || idletra >= tamAlf || static_cast<size_t>(idletra) >= Alfabeto.size() ||
      !Alfabeto[static_cast<size_t>(idletra)]) {
    plat::log("Cha_orvi4_1: no letter button " + std::to_string(idletra));
    return;
  }
  plat::GameObject& botao = *Alfabeto[static_cast<size_t>(idletra)];
  eerro = 0;
  mostraBloqueio(true);
  // A second tap on the same letter would add its positions to acerto again and could complete the
  // word too early.
  if (auto* b = botao.get<plat::Button>()) b->interactable = false;
  // Starts at 1, so the given letter is no match by itself: G in GHOST counts as a miss, while T
  // in TURTLE still fills position 3.
  for (int32_t i = 1; i < tamPAt; ++i) {
    const std::string& cela = palavraAt[static_cast<size_t>(i)];
    if (cela == botao.name()) {
      mostraCaixa(static_cast<size_t>(i), cela, true);
      ++acerto;
    } else {
      ++eerro;
      if (eerro == tamPAt - 1) ++erro;  // in no position
    }
  }
  if (acerto == tamPAt - 1)
    start(completou());
  else if (erro > maxerros)
    start(falhou());
  else
    mostraBloqueio(false);
}

plat::Seq Cha_orvi4_1::completou() {
  // Making the cover fully transparent uncovers the picture, and abrePalavra does not put the
  // colour back, so solved pictures stay visible.
  if (static_cast<size_t>(refRodada) < ImgResp.size() && ImgResp[static_cast<size_t>(refRodada)])
    if (auto* img = ImgResp[static_cast<size_t>(refRodada)]->get<plat::Image>()) img->color = {0, 0, 0, 0};
  co_await tocaEspera(tocaAudio, somAcerto);
  mostraBloqueio(false);
  abrePalavra();
}

plat::Seq Cha_orvi4_1::falhou() {
  ++erroj;
  co_await tocaEspera(tocaAudio, somErro);
  mostraBloqueio(false);
  abrePalavra();  // the picture stays covered
}

plat::Seq Cha_orvi4_1::aplauso() {
  co_await tocaEspera(tocaAudio, somAplauso);
  // Nothing is stored and no hand-over starts if fecha() returns false. With two words lost, 4 is
  // added to "acertosCalc" and 2 to "errosCalc".
  if (!fim_.fecha()) co_return;
  soma("acertosCalc", totalRodadas - erroj);
  soma("errosCalc", erroj);
  plat::log("acertosCalc: " + std::to_string(plat::prefs().getInt("acertosCalc")) +
            "  errosCalc: " + std::to_string(plat::prefs().getInt("errosCalc")));
  co_await passaAdiante(2.0, Saida::Desliga);
}

// ------------------------------------------------------------------ Cha_orvi4_2

void Cha_orvi4_2::aoIniciar() {
  mostraBloqueio(false);
  abreRodada();
  // Round r's answer is sentence 3 * r, the first of its three. Setting this after abreRodada
  // works because the answers are first read on a drop.
  respostas = {0, 3, 6};
}

void Cha_orvi4_2::abreRodada() {
  erro = 0;
  ++rodadaAtual;
  sortNum = {0, 1, 2};
  engine::Randomizar::randomizaNumero(std::span<int32_t>(sortNum));
  if (rodadaAtual >= totalRodadas) {
    decidido_ = true;
    start(termina());
    return;
  }
  const size_t r = static_cast<size_t>(rodadaAtual);
  for (size_t i = 0; i < 3; ++i) {
    ativa(Imagem, i, i == r);
    ativa(Balao, 3 + i, i == r);
    // Every balloon again: the one won last round may say this round's sentence.
    ativa(Balao, i, true);
  }
  // Spreads the round's three sentences over the balloons: in round 1 a shuffle of {2, 0, 1} gives
  // {5, 3, 4}, so the answer 3 is on balloon "2". somFrases and respostas use the same numbering.
  for (size_t k = 0; k < 3; ++k) audioSeq[k] = sortNum[k] + 3 * rodadaAtual;
}

void Cha_orvi4_2::SelecionaAudio(const std::string& idaudio) {
  if (decidido_) {
    plat::log("Cha_orvi4_2: decided; no sentence plays");
    return;
  }
  size_t k = 3;
  if (idaudio == "btn1") k = 0;
  if (idaudio == "btn2") k = 1;
  if (idaudio == "btn3") k = 2;
  if (k == 3) {
    plat::log("Cha_orvi4_2: no balloon button \"" + idaudio + "\"");
    return;
  }
  const size_t n = static_cast<size_t>(audioSeq[k]);
  if (n >= somFrases.size()) {
    plat::log("Cha_orvi4_2: no sentence " + std::to_string(n));
    return;
  }
  start(frase(somFrases[n]));
}

plat::Seq Cha_orvi4_2::frase(plat::AudioClip clip) {
  co_await tocaEspera(tocaAudio, clip);
  mostraBloqueio(false);
}

void Cha_orvi4_2::ConfereAcerto(plat::GameObject*, plat::GameObject* btn) {
  if (decidido_ || rodadaAtual < 0 || rodadaAtual >= totalRodadas) {
    plat::log("Cha_orvi4_2: decided; the drop is not judged");
    return;
  }
  const std::string nome = btn ? btn->name() : "";
  // Tested before the blocker goes up, so a null or wrongly named piece returns without leaving
  // the screen blocked.
  if (nome != "1" && nome != "2" && nome != "3") {
    plat::log("Cha_orvi4_2: balloon \"" + nome + "\" is not 1, 2 or 3; the drop is not judged");
    return;
  }
  mostraBloqueio(true);
  respAp = nome[0] - '1';
  respEsc = audioSeq[static_cast<size_t>(respAp)];
  if (respEsc == respostas[static_cast<size_t>(rodadaAtual)]) {
    ++acerto;
    ativa(Balao, static_cast<size_t>(respAp), false);
    ativa(Frases, static_cast<size_t>(rodadaAtual), true);
    start(certo());
  } else {
    ++erro;
    start(errado());
  }
}

plat::Seq Cha_orvi4_2::certo() {
  co_await tocaEspera(tocaAudio, somAcerto);
  mostraBloqueio(false);
  abreRodada();
}

plat::Seq Cha_orvi4_2::errado() {
  co_await tocaEspera(tocaAudio, somErro);
  mostraBloqueio(false);
  // Up to this limit the round goes on with the same sentences on the same balloons.
  if (erro > maxerros) {
    ++erroj;
    abreRodada();
  }
}

plat::Seq Cha_orvi4_2::termina() {
  // The applause needs at least two rounds won. A round ends either won or lost, so acerto and
  // erroj add up to 3: win, loss, win gives 2 and 1.
  if (acerto >= 2) co_await tocaEspera(tocaAudio, somAplauso);
  if (!fim_.fecha()) co_return;
  soma("acertosCalc", acerto);
  soma("errosCalc", erroj);
  plat::log("acertosCalc: " + std::to_string(plat::prefs().getInt("acertosCalc")) +
            "  errosCalc: " + std::to_string(plat::prefs().getInt("errosCalc")));
  co_await passaAdiante(2.0, Saida::Desliga);
}

// ------------------------------------------------------------------ sample screens

namespace {

plat::AudioClip clip(const std::string& nome, double s) { return plat::AudioClip::ofLength(nome, s); }

plat::Comp<plat::AudioSource> fonte(plat::GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// Both builders call this last, so the panel is the screen's last child, after the controls it has
// to block.
plat::Obj espera(plat::GameObject* tela) {
  plat::GameObject* b = &plat::ui::panel(tela, tela->name() + "Espera")->go();
  b->setActive(false);
  return b;
}

Cha_orvi4_1* letras(plat::GameObject* pai, const std::string& nome, plat::Obj proximo, bool amostra) {
  plat::GameObject* tela = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  // Switched off before the component is added, so the screen is not active while its fields are
  // still being filled below.
  tela->setActive(false);
  auto* t = tela->add<Cha_orvi4_1>();
  if (amostra) {
    t->somAcerto = clip("certo", 0.8);
    t->somErro = clip("erro", 0.6);
    t->somAplauso = clip("aplauso", 1.5);
  }
  t->tocaAudio = fonte(tela);
  t->ProximoGame = proximo;
  for (int i = 0; i < 6; ++i) {
    plat::Rect r{-750.0f + 300 * static_cast<float>(i), 330, 240, 240};
    plat::ui::image(tela, "Figura" + std::to_string(i), r, "", {0.8f, 0.7f, 0.5f, 1})->raycastTarget = false;
    // The cover is made after the picture with the same rectangle, so that it lies on top. ImgResp
    // must get the cover, as completou makes its entry transparent.
    plat::Image* capa = plat::ui::image(tela, "Capa" + std::to_string(i), r, "", {0.2f, 0.2f, 0.4f, 1});
    capa->raycastTarget = false;
    t->ImgResp.push_back(&capa->go());
  }
  plat::GameObject* linha = plat::ui::node(tela, "PalavraResp", {0, 80, 900, 100});
  t->PalavraResp = linha;
  for (int i = 0; i < 9; ++i) {
    plat::Image* c = plat::ui::image(linha, "Letra" + std::to_string(i), {-400.0f + 100 * static_cast<float>(i), 0, 90, 90},
                                     "", {1, 1, 1, 1});
    c->raycastTarget = false;
    plat::ui::text(&c->go(), "Texto", {0, 0, 90, 90}, "")->raycastTarget = false;
    t->LetraResp.push_back(&c->go());
  }
  auto h = t->handle<Cha_orvi4_1>();
  for (int i = 0; i < 26; ++i) {
    const std::string l(1, static_cast<char>('A' + i));
    plat::Rect r{-780.0f + 120 * static_cast<float>(i % 13), -200.0f - 120 * static_cast<float>(i / 13), 100, 100};
    // The object's name is what TestaAcerto compares with the word, and i must equal the button's
    // position in Alfabeto.
    plat::Button* b = plat::ui::button(tela, l, r, l);
    b->onClick.add([h, i] {
      if (h) h->TestaAcerto(i);
    });
    t->Alfabeto.push_back(&b->go());
  }
  engine::rotulo(plat::ui::button(tela, "BtnVoltar", {-850, 480, 160, 80}, "Back"), "back")->onClick.add([h] {
    if (h) h->BtnVoltar();
  });
  t->fundoEspera = espera(tela);
  return t;
}

Cha_orvi4_2* baloes(plat::GameObject* pai, plat::Obj proximo, bool amostra) {
  plat::GameObject* tela = plat::ui::node(pai, "Game1_2", {0, 0, 1920, 1080});
  tela->setActive(false);
  auto* t = tela->add<Cha_orvi4_2>();
  if (amostra) {
    t->somAcerto = clip("certo", 0.8);
    t->somErro = clip("erro", 0.6);
    t->somAplauso = clip("aplauso", 1.5);
    for (int i = 0; i < 9; ++i) t->somFrases.push_back(clip("frase" + std::to_string(i), 1.2));
  }
  t->tocaAudio = fonte(tela);
  t->ProximoGame = proximo;
  for (int r = 0; r < 3; ++r) {
    plat::Image* img = plat::ui::image(tela, "Imagem" + std::to_string(r), {0, 300, 600, 300}, "", {0.7f, 0.8f, 0.6f, 1});
    img->raycastTarget = false;
    img->go().setActive(false);
    t->Imagem.push_back(&img->go());
    // The sentence is a child of the picture, so it disappears with it when abreRodada switches to
    // the next round.
    plat::Text* f = plat::ui::text(&img->go(), "Frase" + std::to_string(r), {0, -120, 600, 60}, "Sentence " + std::to_string(r));
    f->raycastTarget = false;
    f->go().setActive(false);
    t->Frases.push_back(&f->go());
  }
  plat::Image* alvo = plat::ui::image(tela, "Alvo", {0, 0, 300, 160}, "", {0.9f, 0.9f, 0.5f, 1});
  alvo->raycastTarget = false;
  alvo->go().setTag("colisor");
  alvo->go().add<plat::BoxCollider2D>()->isTrigger = true;
  auto h = t->handle<Cha_orvi4_2>();
  // The balloons are the drag pieces "1".."3", each with its string under it ("Fita"): `Balao`
  // entries 0..2, so a won balloon goes, string and all.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const float x = -500.0f + 500 * static_cast<float>(i);
    plat::Image* p = plat::ui::image(tela, n, {x, -300, 140, 140}, "", {1, 0.6f, 0.6f, 1});
    p->go().add<plat::BoxCollider2D>()->isTrigger = true;
    p->go().add<Drag_Game1_2>();
    plat::Image* fita = plat::ui::image(&p->go(), "Fita", {0, -115, 40, 80}, "", {0.4f, 0.4f, 0.4f, 1});
    fita->raycastTarget = false;
    t->Balao.push_back(&p->go());
    plat::ui::button(tela, "btn" + n, {x + 120, -200, 80, 60}, "play")->onClick.add([h, n] {
      if (h) h->SelecionaAudio("btn" + n);
    });
  }
  // These must follow the three balloons in Balao, because abreRodada addresses them as 3 + round.
  for (int r = 0; r < 3; ++r) {
    plat::Image* b = plat::ui::image(tela, "BalaoRodada" + std::to_string(r), {800, 400, 100, 100}, "", {1, 0.5f, 0.5f, 1});
    b->raycastTarget = false;
    b->go().setActive(false);
    t->Balao.push_back(&b->go());
  }
  engine::rotulo(plat::ui::button(tela, "BtnVoltar", {-850, 480, 160, 80}, "Back"), "back")->onClick.add([h] {
    if (h) h->BtnVoltar();
  });
  t->fundoEspera = espera(tela);
  return t;
}

}  // namespace

Cha_orvi4_1* montaLetras(plat::GameObject* pai, const std::string& nome, plat::Obj proximo) {
  return letras(pai, nome, proximo, true);
}
Cha_orvi4_2* montaBaloes(plat::GameObject* pai, plat::Obj proximo) { return baloes(pai, proximo, true); }
Cha_orvi4_1* montaLetrasSemSons(plat::GameObject* pai, const std::string& nome, plat::Obj proximo) {
  return letras(pai, nome, proximo, false);
}
Cha_orvi4_2* montaBaloesSemSons(plat::GameObject* pai, plat::Obj proximo) { return baloes(pai, proximo, false); }

}  // namespace orvik4

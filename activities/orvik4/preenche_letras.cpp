/*
 * Builds one word after another as a row of letter boxes and judges letter presses until the sixth
 * word is done or too many are lost. The constructor lays the words out in two grids,
 * PreenchePalavras turns row `Rodada` into boxes, and ChamaValidaClique passes a checked press to
 * the coroutine ValidaClique, which moves `Rodada` on and has the next word built. The screens
 * differ through `regras` and a few overrides, so a change in the shared path touches all three.
 * Boxes are found again by name, which ties the naming in one method to the lookup in another.
 */
#include "activities/orvik4/preenche_letras.h"

#include "activities/kit/lista_sons.h"
#include "activities/kit/parte.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace orvik4 {

namespace {

void mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

plat::Text* textoDe(plat::GameObject* o) { return o ? o->get<plat::Text>() : nullptr; }

}  // namespace

// "GHOST" with "G____" puts G, H, O, S, T in columns 0 to 4 and "5" in column 9; the second grid
// gets G in column 0 and "1" in column 9. Columns between the word's end and column 9 hold empty
// text in both.
PalavrasComLetras::PalavrasComLetras(const std::array<const char*, 6>& palavras,
                                     const std::array<const char*, 6>& padroes, Regras r, Avanco formaAvanco)
    : regras(r) {
  for (size_t p = 0; p < 6; ++p) {
    const std::string w = palavras[p];
    const std::string m = padroes[p];
    int prontas = 0;
    for (size_t i = 0; i < 9; ++i) {
      Letras[p][i] = i < w.size() ? std::string(1, w[i]) : "";
      const bool mostrada = i < m.size() && m[i] != '_';
      LetrasPreenchidas[p][i] = mostrada ? std::string(1, m[i]) : "";
      if (mostrada) ++prontas;
    }
    Letras[p][9] = std::to_string(w.size());
    LetrasPreenchidas[p][9] = std::to_string(prontas);
  }
  avanco = formaAvanco;
  esperaAvanco = 2.0;
}

std::string PalavrasComLetras::palavra(int r) const {
  std::string w;
  for (int i = 0; i < comprimento(r); ++i) w += Letras[static_cast<size_t>(r)][static_cast<size_t>(i)];
  return w;
}

int PalavrasComLetras::comprimento(int r) const {
  if (r < 0 || r > 5) return 0;
  // Capped at 9 so that a loop over the letters stops before column 9, which holds the length.
  return std::min(plat::text::toInt(Letras[static_cast<size_t>(r)][9]), 9);
}

int PalavrasComLetras::preenchidas(int r) const {
  if (r < 0 || r > 5) return 0;
  return plat::text::toInt(LetrasPreenchidas[static_cast<size_t>(r)][9]);
}

// No range check here: callers pass a row from 0 to 5 and a place below comprimento(r).
bool PalavrasComLetras::preenchida(int r, int i) const {
  return Letras[static_cast<size_t>(r)][static_cast<size_t>(i)] ==
         LetrasPreenchidas[static_cast<size_t>(r)][static_cast<size_t>(i)];
}

void PalavrasComLetras::Start() {
  if (!fundoEspera) fundoEspera = Bloqueio;
  Tela::Start();
}

void PalavrasComLetras::aoIniciar() {
  PreenchePalavras();
  kit::zeraContadores();  // the chain's opener, once its first word stands
}

void PalavrasComLetras::aoFinalizar() {
  mostra(PainelLetras, false);
  mostra(PainelBotoes, false);
}

void PalavrasComLetras::PreenchePalavras() {
  if (Rodada < 0 || Rodada > 5) {
    plat::log(go().name() + ": no word " + std::to_string(Rodada) + " to build");
    return;
  }
  // The blocker goes up for the rebuild, and the early way out for a missing template or panel
  // takes it down again as well.
  mostraBloqueio(true);
  AcertosRodada = 0;
  ErrosRodada = 0;
  if (PainelBotoes)
    for (plat::GameObject* b : PainelBotoes->children())
      if (auto* bt = b->get<plat::Button>()) bt->interactable = true;
  if (PainelLetras)
    for (plat::GameObject* c : PainelLetras->children()) plat::engine().destroy(c);
  if (!LetrasPalavra || !PainelLetras) {
    plat::log(go().name() + ": no letter box template or panel; word " + std::to_string(Rodada) + " not built");
    mostraBloqueio(false);
    return;
  }
  const size_t r = static_cast<size_t>(Rodada);
  for (int i = 0; i < comprimento(Rodada); ++i) {
    const std::string& letra = Letras[r][static_cast<size_t>(i)];
    plat::GameObject* caixa = plat::engine().instantiate(LetrasPalavra.get(), PainelLetras.get());
    if (!caixa) continue;
    caixa->setActive(true);
    // This line and preenche must build the same name: the H of GHOST is "LetraH1" with places and
    // "LetraH" without.
    caixa->setName("Letra" + letra + (regras.nomeComPosicao ? std::to_string(i) : ""));
    const bool mostrada = preenchida(Rodada, i);
    if (plat::Text* t = textoDe(caixa)) t->text = mostrada ? letra : "";
    plat::GameObject* marca = caixa->findChild("Underline");
    if (!marca) {
      plat::log(go().name() + ": letter box \"" + caixa->name() + "\" has no \"Underline\"");
      continue;
    }
    // Unique among the boxes, so that no later search for "Underline" finds this one.
    marca->setName("Underline-" + caixa->name() + "#" + std::to_string(++copias_));
    if (mostrada) {
      plat::Text* t = textoDe(marca);
      if (!t) t = marca->getInParent<plat::Text>();
      if (t) t->text = "";
    }
  }
  mostraBloqueio(false);
  OuvePalavra();  // the pictures are covered: the child hears which word to spell
}

void PalavrasComLetras::OuvePalavra() {
  const auto r = static_cast<size_t>(Rodada);
  if (contou() || Rodada < 0 || r >= SonsPalavras.size() || !Orelha) return;
  Orelha->playOneShot(SonsPalavras[r]);
}

void PalavrasComLetras::ChamaValidaClique(const std::string& LetraClicada) {
  if (plat::text::length(LetraClicada) != 1) {
    plat::log(go().name() + ": \"" + LetraClicada + "\" is not one letter; ignored");
    return;
  }
  // ValidaClique indexes the grid with Rodada unchecked, so this test guards it: after the sixth
  // word Rodada is 6.
  if (contou() || Rodada < 0 || Rodada > 5) {
    plat::log(go().name() + ": \"" + LetraClicada + "\" pressed after the last word; ignored");
    return;
  }
  start(ValidaClique(LetraClicada));
}

// Clicado has no case of its own and would give a "Bt" name here; Orvi4_1_part1 overrides the
// method instead.
plat::Obj PalavrasComLetras::botaoDe(const std::string& letra) const {
  const std::string nome = regras.botao == Trancado::LetraDois ? letra + "2" : "Bt" + letra;
  return plat::engine().find(nome);
}

int PalavrasComLetras::preenche(const std::string& letra) {
  int n = 0;
  auto mostraNa = [&](const std::string& nome) {
    plat::GameObject* caixa = plat::engine().find(nome);
    if (!caixa) return false;
    if (plat::Text* t = textoDe(caixa)) t->text = letra;
    ++n;
    return true;
  };
  // With places, each index is tried and misses are normal: R in ERASER finds "LetraR1" and
  // "LetraR5" and gives 2. Without places one box is expected, so a miss is logged.
  if (regras.nomeComPosicao) {
    for (int i = 0; i < comprimento(Rodada); ++i) mostraNa("Letra" + letra + std::to_string(i));
  } else if (!mostraNa("Letra" + letra)) {
    plat::log(go().name() + ": no letter box \"Letra" + letra + "\"");
  }
  return n;
}

plat::Seq PalavrasComLetras::ValidaClique(std::string LetraClicada) {
  bool LiberaGerarNovaPalavra = false;
  mostraBloqueio(true);
  const size_t r = static_cast<size_t>(Rodada);
  const int tamanho = comprimento(Rodada);
  bool certo = false;
  bool achou = false;
  for (int i = 0; i < tamanho; ++i) {
    if (Letras[r][static_cast<size_t>(i)] != LetraClicada) continue;
    // A letter is right only at a place that was not shown from the start: in GHOST, G is a wrong
    // press and H a right one. A letter that is not in the word leaves certo false.
    if (!(achou && regras.primeiraDecide)) certo = !preenchida(Rodada, i);
    achou = true;
  }
  if (plat::Obj b = botaoDe(LetraClicada)) {
    if (auto* bt = b->get<plat::Button>()) bt->interactable = false;
  } else {
    plat::log(go().name() + ": no button to lock for \"" + LetraClicada + "\"");
  }

  if (certo) {
    AcertosRodada += preenche(LetraClicada);
    plat::log(go().name() + ": right letters in the word: " + std::to_string(AcertosRodada));
    // In GHOST one letter is shown, so four right ones give 4 + 1 = 5, the word's length.
    const int feitas = AcertosRodada + preenchidas(Rodada);
    const bool resolvida = regras.nomeComPosicao ? feitas >= tamanho : feitas == tamanho;
    if (resolvida) {
      ++Rodada;
      ++AcertosRodadaGeral;
      // Rodada has already moved on, so the solved word's cover is one index back.
      const size_t tampa = static_cast<size_t>(Rodada - 1);
      if (Rodada > 5) {
        // Lost words raise Rodada too, so reaching the end is no win by itself: with one word lost
        // earlier, AcertosRodadaGeral is 5 here and the screen ends as lost.
        if (AcertosRodadaGeral == 6) {
          mostra(Moldura, false);
          festa();
          if (tampa < TampaoQuadro.size()) mostra(TampaoQuadro[tampa], false);
          co_await plat::wait(2.0);
          FinalizaJogo("acertou");
        } else {
          co_await plat::wait(2.0);
          FinalizaJogo("errou");
        }
      } else {
        TocaSom(regras.somResolvida);
        if (regras.resolvidaLibera) mostraBloqueio(false);
        // Only noted here: the next word is built after the closing wait, so the solved one stays
        // in view meanwhile.
        LiberaGerarNovaPalavra = true;
        if (tampa < TampaoQuadro.size()) mostra(TampaoQuadro[tampa], false);
      }
    }
  } else if (ErrosRodada < regras.errosPerdePalavra - 1) {
    // With a limit of 3, a wrong letter that finds ErrosRodada at 0 or 1 ends up here; the third
    // finds it at 2 and loses the word.
    ++ErrosRodada;
    if (regras.erroSoa) TocaSom(1);
  } else {
    TocaSom(1);
    ++ErrosRodadaGeral;
    ++Rodada;  // the word is lost; its cover stays
    if (ErrosRodadaGeral >= regras.perdidasFim || Rodada > 5) {
      TocaSom(0);
      FinalizaJogo("errou");
    } else {
      LiberaGerarNovaPalavra = true;
    }
  }

  co_await plat::wait(regras.esperaPressao);
  if (!regras.bloqueioSoComPoucasPerdas || ErrosRodadaGeral <= 2) mostraBloqueio(false);
  if (LiberaGerarNovaPalavra) PreenchePalavras();
}

void PalavrasComLetras::TocaSom(int Posicao) { start(TocaSomSeq(Posicao)); }

// Lifts the blocker when the clip's length is over, or straight away when tocaDaLista gives no
// positive length, independently of the wait in ValidaClique.
plat::Seq PalavrasComLetras::TocaSomSeq(int Posicao) {
  const double t = kit::tocaDaLista(Sons, Posicao, Orelha, go().name());
  if (t > 0) co_await plat::wait(t);
  mostraBloqueio(false);
}

// ------------------------------------------------------------------ the three kinds

Orvi4_1_part1::Orvi4_1_part1()
    : PalavrasComLetras({"GHOST", "TURTLE", "ERASER", "PENCIL", "COMPUTER", "HAMBURGER"},
                        {"G____", "T__T__", "E___E_", "P_____", "C_______", "H________"},
                        Regras{}, Avanco::BloqueioEntre) {}

PalavrasComLetras::Regras PalavrasComLetras::posteriores(Trancado botao, int somResolvida) {
  return Regras{.nomeComPosicao = false,
                .botao = botao,
                .primeiraDecide = true,
                .errosPerdePalavra = 4,
                .erroSoa = true,
                .perdidasFim = 4,
                .somResolvida = somResolvida,
                .resolvidaLibera = true,
                .esperaPressao = 1.5,
                .bloqueioSoComPoucasPerdas = false};
}

// No word here repeats a letter. Box names of this kind carry no place, so preenche fills one box
// per press, and a second hidden copy would leave the count one short of the length.
Orvi4_3_part1::Orvi4_3_part1()
    : PalavrasComLetras({"SNAIL", "TRAIN", "LAKE", "TRAY", "NEIGHBOR", "SKATE"},
                        {"S____", "T____", "L___", "T___", "N____B__", "S____"},
                        posteriores(Trancado::LetraDois, 2), Avanco::Troca) {}

void Orvi4_3_part1::festa() {
  TocaSom(3);
  MexeCauda(0);
}

void Orvi4_3_part1::MexeCauda(int32_t vezes) { start(mexe(vezes)); }

plat::Seq Orvi4_3_part1::mexe(int32_t vezes) {
  auto imagem = [](const plat::Obj& o, bool on) {
    if (!o) return;
    if (auto* i = o->get<plat::Image>()) i->setEnabled(on);
  };
  // The count is tested after the swing: from 0 there are five swings, 2 s in all, as long as the
  // wait before FinalizaJogo; from 4 or more there is one.
  do {
    imagem(CaudaCachorro1, true);
    imagem(CaudaCachorro0, false);
    co_await plat::wait(0.2);
    imagem(CaudaCachorro1, false);
    imagem(CaudaCachorro0, true);
    ++vezes;
    co_await plat::wait(0.2);
  } while (vezes <= 4);
}

// The shown letter need not be the first: JAM shows M, so J and A are to be pressed and M counts
// as wrong. As in unit 3, no word repeats a letter.
Orvi4_5_part1::Orvi4_5_part1()
    : PalavrasComLetras({"GUM", "MAN", "JAM", "PAN", "FAN", "SIGN"}, {"G__", "M__", "__M", "_A_", "__N", "___N"},
                        posteriores(Trancado::BtLetra, 0), Avanco::Troca) {}

void Orvi4_5_part1::festa() {
  TocaSom(0);
  TocaSom(2);
  AnimaBolaBasquete();
}

void Orvi4_5_part1::AnimaBolaBasquete() { start(quica()); }

plat::Seq Orvi4_5_part1::quica() {
  plat::GameObject* bola = Bola.get();
  if (!bola) {
    plat::log(go().name() + ": no ball");
    co_return;
  }
  // Starts a linear tween of the height and keeps x by reading it again on each step.
  auto altura = [](plat::Obj b, float y, float s) {
    plat::GameObject* o = b.get();
    if (!o) return;
    plat::tweenFloat(
        b, [o] { return o->anchoredPosition().y; },
        [o](float v) { o->setAnchoredPosition({o->anchoredPosition().x, v}); }, y, s)
        .setEase(plat::Ease::Linear);
  };
  altura(Bola, -123.3f, 1.0f);
  co_await plat::wait(0.2);
  altura(Bola, -118.0f, 0.5f);
  altura(Bola, -123.3f, 0.3f);
}

}  // namespace orvik4

/*
 * Sets up and runs memory games in which cards are picked in pairs. Three of the screens are just
 * a table row copied onto a `kit::Memoria`; CHA_Orvi2_3_7 also has a row but adds card locking
 * through two hooks: `aoVirar` notes the chosen cards and `aoJulgar` frees or retires them.
 * CHA_Orvi2_3_7Novo judges pairs by card number on its own, counting a result once its clip has
 * ended. CHA_Orvi2_4_6 wraps the pick of its base class to give a wrong second card its touch
 * back.
 */
#include "activities/orvik2-3/memoria_pares.h"

#include "activities/kit/aviso.h"
#include "activities/kit/escolha_par.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"

namespace orvik23 {

namespace {

using Entrega = kit::Parte::Entrega;

void ajusta(kit::Memoria& m, const MembroMemoria& r) {
  m.n = r.pares;
  m.abridor = r.abridor;
  m.entrega = r.entrega;
  m.bloqueiaAoVirar = r.bloqueiaAoVirar;
  m.seguraBloqueio = r.seguraBloqueio;
  m.logaContadores = r.logaContadores;
  // Set for each row alike, so it has no column in the table.
  m.paraAoDecidir = true;
}

}  // namespace

const std::vector<MembroMemoria>& membrosMemoria() {
  static const std::vector<MembroMemoria> t = {
      {"CHA_Orvi2_2_1", 4, true, Entrega::BloqueioNaEspera, false, false, false},
      {"CHA_Orvi2_3_7", 3, false, Entrega::Padrao, false, true, true},
      {"CHA_Orvi2_3_9", 4, false, Entrega::Padrao, true, true, true},
      {"CHA_Orvi2_6_10", 4, false, Entrega::FechadorImediato, false, false, false},
  };
  return t;
}

kit::Memoria* poeMemoria(plat::GameObject& o, std::string_view classe) {
  for (const MembroMemoria& r : membrosMemoria()) {
    if (r.classe != classe) continue;
    // The constructor of CHA_Orvi2_3_7 has already applied its row; `ajusta` below writes the same
    // values again.
    kit::Memoria* m = classe == "CHA_Orvi2_3_7" ? o.add<CHA_Orvi2_3_7>() : o.add<kit::Memoria>();
    ajusta(*m, r);
    return m;
  }
  plat::log("poeMemoria: no memory screen \"" + std::string(classe) + "\"");
  return nullptr;
}

// ------------------------------------------------------------------ CHA_Orvi2_3_7

namespace {

// The card's button and the image that catches its touches.
void trava(const kit::CartaInfo& c, bool livre, bool desligaBotao) {
  plat::GameObject* o = c.Botao.get();
  if (!o) return;
  if (auto* b = o->get<plat::Button>()) {
    // Two strengths of lock: `interactable` can be given back after a wrong pair, while a found
    // pair has its button component switched off, which nothing here undoes.
    if (desligaBotao)
      b->setEnabled(false);
    else
      b->interactable = livre;
  }
  if (auto* img = o->get<plat::Image>()) img->raycastTarget = livre;
}

}  // namespace

CHA_Orvi2_3_7::CHA_Orvi2_3_7() {
  // Row 1 has to stay the row of CHA_Orvi2_3_7: this lookup goes by position, unlike the one by
  // name in `poeMemoria`.
  const MembroMemoria& r = membrosMemoria()[1];
  ajusta(*this, r);
  previa = 0;
  somAoVirar = false;
  quadroSaiNoAcerto = false;
}

// `quantClicados` is the slot for the next choice, 0 and then 1, until `aoJulgar` sets it back to
// 0. A call with `virou` false locks and stores nothing but still moves the count on.
void CHA_Orvi2_3_7::aoVirar(int32_t indice, bool virou) {
  if (virou) {
    trava(PreencheLista[static_cast<size_t>(indice)], false, false);
    if (quantClicados >= 0 && static_cast<size_t>(quantClicados) < idClicados.size())
      idClicados[static_cast<size_t>(quantClicados)] = indice;
    else
      plat::log(gameObject()->name() + ": choice " + std::to_string(quantClicados) + " of the turn is not kept");
  }
  ++quantClicados;
}

void CHA_Orvi2_3_7::aoJulgar(bool certo, int32_t) {
  for (size_t k = 0; k < 2 && k < idClicados.size(); ++k) {
    const int32_t i = idClicados[k];
    // Skips the -1 that a slot holds before its first choice.
    if (i < 0 || static_cast<size_t>(i) >= PreencheLista.size()) continue;
    const kit::CartaInfo& c = PreencheLista[static_cast<size_t>(i)];
    // A right pair gives (false, true): no touches and the button off for good. A wrong pair gives
    // (true, false): both cards can be tapped again.
    trava(c, !certo, certo);
    if (certo && c.Botao)
      for (plat::EventTrigger* t : c.Botao->getAll<plat::EventTrigger>()) plat::engine().destroy(t);
  }
  quantClicados = 0;
}

void CHA_Orvi2_3_7::bloquear() {
  kit::mostra(blockFundo, true);
  start(bloquearSeq());
}

plat::Seq CHA_Orvi2_3_7::bloquearSeq() {
  kit::mostra(blockFundo, true);
  co_await plat::wait(2.0);
  kit::mostra(blockFundo, false);
}

// ------------------------------------------------------------------ CHA_Orvi2_3_7Novo

void CHA_Orvi2_3_7Novo::setaId1(int32_t n) {
  pt1 = n;
  ativaG1 = true;
  ++qtdeClicks;
}

void CHA_Orvi2_3_7Novo::setaId2(int32_t n) {
  pt2 = n;
  ativaG2 = true;
  ++qtdeClicks;
}

void CHA_Orvi2_3_7Novo::Contorna1() {
  const std::string quem = gameObject()->name() + " bordaVer1";
  if (ativaG1)
    kit::mostra(kit::elemento(bordaVer1, pt1, quem), true);
  else if (ativaG2)
    kit::mostra(kit::elemento(bordaVer1, pt2, quem), true);
}

void CHA_Orvi2_3_7Novo::testaAcerto() {
  if (decidida()) {
    plat::log(gameObject()->name() + ": the screen is decided; the choice is ignored");
    return;
  }
  if (qtdeClicks != 2) return;
  plat::log("pt1: " + std::to_string(pt1));
  plat::log("pt2: " + std::to_string(pt2));
  // First-group card 4 pairs with second-group card 1, since 4 == 1 + 3. Two taps in the same
  // group count as wrong, because the other number is still 99: 4 against 102.
  if (pt1 == pt2 + 3)
    tocaAudio("acerto");
  else if (pt1 != pt2)
    tocaAudio("erro");
  // Cleared only after the sound step has been started, as that step reads `pt1` to find the
  // border of a wrong pair.
  pt1 = 99;
  pt2 = 99;
  qtdeClicks = 0;
}

void CHA_Orvi2_3_7Novo::tocaAudio(const std::string& qual) { start(somSeq(qual == "acerto")); }

plat::Seq CHA_Orvi2_3_7Novo::somSeq(bool certo) {
  const double duracao = kit::tocaUmaVez(tocador.get(), certo ? acAcerto : acErro);
  kit::mostra(fundoEspera, true);
  if (!certo) {
    ativaG1 = false;
    ativaG2 = false;
    plat::log("pt 1 é: " + std::to_string(pt1));
    plat::log("pt 2 é: " + std::to_string(pt2));
    kit::mostra(kit::elemento(bordaVer1, pt1, gameObject()->name() + " bordaVer1"), false);
  }
  if (duracao > 0) co_await plat::wait(duracao);
  kit::mostra(fundoEspera, false);
  // Counted after the clip, so the third right or third wrong answer is heard to its end before
  // the screen is decided. The lock lets just one ending start, even if the other count reaches 3
  // later.
  const int32_t conta = certo ? ++acertos : ++erros;
  if (conta == 3 && trava_.fecha()) start(acabaJogo());
}

plat::Seq CHA_Orvi2_3_7Novo::acabaJogo() {
  co_await plat::wait(3.0);
  if (proximoGame)
    proximoGame->setActive(true);
  else
    plat::log(gameObject()->name() + ": no next screen");
}

// ------------------------------------------------------------------ CHA_Orvi2_4_6

CHA_Orvi2_4_6::CHA_Orvi2_4_6() {
  acertosPrecisos = 3;
  // A pick takes its own card's touch away until the pair is judged; giving a touch back on the next
  // pick would let the card held first be picked again and pair with itself.
  devolveToque = false;
}

void CHA_Orvi2_4_6::TestaAcerto(int32_t id) {
  if (contou()) {
    plat::log(gameObject()->name() + ": the screen is decided; the pick is ignored");
    return;
  }
  // Read before the base call, which may change it: a pick already held makes this one the second
  // of a pair. If `clicou` is still set afterwards, the pair was wrong and the first card stays
  // held.
  const bool segunda = clicou;
  if (segunda) plat::log("ID QUE GUARDOU: " + std::to_string(guardaIdResp));
  Cha_orvi1_4_part5::TestaAcerto(id);
  // A wrong second pick is free again (its border is gone); the first pick stays held and untouchable.
  if (segunda && clicou) {
    // `grupo1` selects the list and the index together: `blockBtn` goes with `guardaNum`,
    // `blockBtn2` with `guardaNum2`.
    std::vector<plat::Obj>& botoes = grupo1 ? blockBtn : blockBtn2;
    if (plat::GameObject* b = kit::elemento(botoes, grupo1 ? guardaNum : guardaNum2, gameObject()->name() + " blockBtn")) {
      if (auto* img = b->get<plat::RawImage>()) img->raycastTarget = true;
      if (auto* botao = b->get<plat::Button>()) botao->interactable = true;
    }
  }
}

}  // namespace orvik23

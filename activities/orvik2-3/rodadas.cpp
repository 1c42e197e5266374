/*
 * Runs exercise screens played in rounds, with a picture story that changes at wrong answers. An
 * answer enters at `testaAcerto` and goes through `tocaAudio` to `somSeq`, which handles a wrong
 * one as its clip starts and a right one after its clip has ended. Enough rights bring the next
 * exercise or the win, enough wrongs the loss; `trava_` lets only one of the two happen. The table
 * row `m_` holds the numbers and switches of a screen, and the virtual hooks `historia`,
 * `aoPerder`, `aoGanhar` and `fimSeq` hold its pictures and ending.
 */
#include "activities/orvik2-3/rodadas.h"

#include <memory>

#include "activities/kit/aviso.h"
#include "activities/kit/escolha_par.h"
#include "activities/kit/instrucao.h"
#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "engine/conteudo_tela.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace orvik23 {

const std::vector<MembroRodadas>& membrosRodadas() {
  // classe, rights per round, losing wrong, first slice, opener, closer, round lines, wrong counted
  // in the sound step, "acabou", wait between successor and own off, end hides the blocker.
  static const std::vector<MembroRodadas> t = {
      {"CHA_3_1_3", {3, 3, 3, 2, 3, 3}, 5, -1, false, true, false, false, false, 0, false},
      {"CHA_3_3_3", {2, 3, 3, 2, 5}, 6, -1, false, false, true, false, true, 0, false},
      {"CHA_3_4_1", {3, 3, 2, 3, 3}, 6, -1, true, false, true, false, true, 0, false},
      {"CHA_3_5_4", {2, 2, 2, 2, 2}, 6, 1, false, false, true, false, true, 0, true},
      {"CHA_3_6_1", {6, 5, 3, 2}, 6, 0, false, false, true, true, false, 1.0, false},
  };
  return t;
}

const MembroRodadas* membroRodadas(std::string_view classe) {
  // Callers keep the returned pointer; it stays good because the table is static and constant.
  for (const MembroRodadas& m : membrosRodadas())
    if (m.classe == classe) return &m;
  return nullptr;
}

// `classe` has to be a name the table holds: `Start` and the answer steps read `m_` without
// testing it for null.
Rodadas::Rodadas(std::string_view classe) : m_(membroRodadas(classe)) {}

void Rodadas::Start() {
  // Only the row of CHA_3_4_1 asks for this; the other screens leave the chain counters as they
  // find them.
  if (m_->abridor) kit::zeraContadores();
}

plat::GameObject* Rodadas::em(const std::vector<plat::Obj>& lista, int32_t i) const {
  return kit::elemento(lista, i, std::string(m_->classe));
}

void Rodadas::ocultaNome(const std::string& nome) const {
  // The search goes through the engine by name, not through this screen's own children, so the
  // name should be unique among the loaded objects.
  if (plat::GameObject* o = plat::engine().find(nome))
    o->setActive(false);
  else
    plat::log(std::string(m_->classe) + ": no object \"" + nome + "\"");
}

void Rodadas::testaAcerto(const std::string& evento) {
  if (decidida()) {
    plat::log(std::string(m_->classe) + ": the screen is decided; the answer \"" + evento + "\" is not taken");
    return;
  }
  // Rights are counted at the tap, before the clip; any text other than "acerto" is a wrong
  // answer.
  if (evento == "acerto") {
    ++acertos;
    plat::log("acerto" + std::to_string(acertos));
    tocaAudio("acerto");
    return;
  }
  // With `erroNoSom` the count is left to `erra`, so the line logged below shows the number before
  // this answer.
  if (!m_->erroNoSom) ++erros;
  plat::log("erros" + std::to_string(erros));
  tocaAudio("erro");
}

void Rodadas::tocaAudio(const std::string& qual) { start(somSeq(qual == "acerto")); }

plat::Seq Rodadas::somSeq(bool certo) {
  const plat::AudioClip clip = certo ? acAcerto : acErro;
  const double duracao = kit::tocaUmaVez(tocador.get(), clip);
  // Before the wait, so the story changes while the wrong clip is still playing.
  if (!certo) erra();
  kit::mostra(fundoEspera, true);
  if (duracao > 0) co_await plat::wait(duracao);
  // The round rule, once the right clip has ended.
  if (certo && !decidida() && rodadas >= 0 && static_cast<size_t>(rodadas) < m_->precisos.size() &&
      acertos == m_->precisos[static_cast<size_t>(rodadas)]) {
    // Moved on before the call, so `chamaProxRodada` sees the new round in `rodadas` and the
    // finished one at `rodadas - 1`. In CHA_3_3_3 the second right answer of round 0 makes it 1.
    ++rodadas;
    chamaProxRodada();
  } else if (certo && !decidida() && outraPergunta) {
    // A right answer that does not fill the round is passed on, if a scene has set this callback,
    // with the round and the rights so far.
    outraPergunta(rodadas, acertos);
  }
  // Comes down on a decided screen too; from then on it is the check at the top of `testaAcerto`
  // that turns answers away.
  kit::mostra(fundoEspera, false);
}

void Rodadas::erra() {
  if (m_->erroNoSom) {
    // Counted here: only while five or fewer are counted.
    if (erros > 5) return;
    // The sixth wrong answer still passes the test above, as 5 are counted by then, and brings the
    // count to the losing 6 of CHA_3_6_1; a seventh would stop there.
    ++erros;
  }
  // The story step comes first, so the losing answer also changes its picture before `aoPerder`
  // shows the end.
  historia(erros);
  if (erros == m_->errosPerde) perde();
}

void Rodadas::historia(int32_t e) {
  if (m_->primeiraFatia < 0) return;
  // With first slice 1 (CHA_3_5_4) the first wrong answer hides "p1", the fifth "p5", and the
  // sixth gives 6 and hides nothing. With first slice 0 (CHA_3_6_1) the six wrong answers hide
  // "p0" to "p5".
  const int32_t fatia = e - 1 + m_->primeiraFatia;
  if (fatia <= 5) ocultaNome("p" + std::to_string(fatia));
}

void Rodadas::chamaProxRodada() {
  if (decidida()) {
    plat::log(std::string(m_->classe) + ": the screen is decided; no round change");
    return;
  }
  if (m_->contaRodadas) {
    // Counts finished rounds, not right answers, and comes before the win test so that the last
    // round is included when `aoGanhar` reads it.
    ++acertosTotais;
    plat::log("RODADA EH: " + std::to_string(rodadas));
  }
  acertos = 0;
  if (rodadas >= static_cast<int32_t>(m_->precisos.size())) {
    ganha();
    return;
  }
  kit::mostra(em(exercicios, rodadas), true);
  kit::mostra(em(exercicios, rodadas - 1), false);
}

void Rodadas::perde() {
  // `fecha` succeeds once per screen, so an ending that comes second neither counts nor starts
  // another hand-over.
  if (!trava_.fecha()) return;
  aoPerder();
  kit::somaUm("errosCalc");
  acabaJogo("perdeu");
}

void Rodadas::ganha() {
  if (!trava_.fecha()) return;
  aoGanhar();
  if (m_->fechador) {
    // A closer counts first because its closing step is called directly inside `acabaJogo`. On the
    // other screens `acabaJogo` only starts a sequence that waits 3 s before handing over, so
    // counting after it is still in time.
    kit::somaUm("acertosCalc");
    acabaJogo("ganhou");
    return;
  }
  acabaJogo("ganhou");
  kit::somaUm("acertosCalc");
}

void Rodadas::acabaJogo(const std::string& qqdeu) {
  if (!m_->fechador) {
    start(fimSeq(qqdeu != "perdeu"));
    return;
  }
  // The cast names CHA_3_1_3 because its row is the only closer in the table; another closer would
  // need its own way to reach a `fechamento` here. Won or lost, the closing step gets the same
  // "C".
  auto* c = dynamic_cast<CHA_3_1_3*>(this);
  kit::Fechamento* f = c ? c->fechamento.get() : nullptr;
  if (f)
    f->acabaJogo("C");
  else
    plat::log(std::string(m_->classe) + ": closer without a closing step");
}

plat::Seq Rodadas::fimSeq(bool) {
  if (m_->logAcabou) plat::log("acabou");
  co_await plat::wait(3.0);
  plat::Obj prox = sucessor();
  if (prox)
    prox->setActive(true);
  else
    plat::log(std::string(m_->classe) + ": no next screen");
  // In CHA_3_6_1 the successor comes on at 3 s and this screen goes off at 4 s, so both are on for
  // one second.
  if (m_->esperaDepois > 0) co_await plat::wait(m_->esperaDepois);
  if (m_->ocultaBloqueio) kit::mostra(fundoEspera, false);
  gameObject()->setActive(false);
}

// ---------------------------------------------------------------------------------------------

void CHA_3_1_3::historia(int32_t e) {
  // `e` starts at 1 and the lists at 0: the first wrong answer swaps apple 0 on the tree for its
  // animated twin, and the fifth, which loses, swaps apple 4.
  kit::mostra(em(macasArvore, e - 1), false);
  kit::mostra(em(macasAnimadas, e - 1), true);
}

void CHA_3_1_3::aoPerder() {
  for (const plat::Obj& m : macasArvore) kit::mostra(m, false);
  kit::mostra(caiTudo, true);
}

void CHA_3_3_3::historia(int32_t e) {
  if (e > 4) return;  // the fifth changes no stage, the sixth floods
  // `mar[0]` is the sea at the start; wrong answer 1 swaps it for `mar[1]`, and wrong answer 4
  // reaches `mar[4]`, the last of the five stages.
  kit::mostra(em(mar, e), true);
  kit::mostra(em(mar, e - 1), false);
}

void CHA_3_3_3::aoPerder() {
  ocultaNome("praia1");
  kit::mostra(animacaoAgua, true);
}

void CHA_3_3_3::aoGanhar() {
  ocultaNome("bbparado");
  kit::mostra(animacaoBebe, true);
}

plat::Seq CHA_3_3_3::fimSeq(bool ganhou) {
  // Only a loss runs this part, which makes its hand-over come 3.7 s after the decision instead of
  // 3 s. The win has already hidden "bbparado" in `aoGanhar`.
  if (!ganhou) {
    co_await plat::wait(0.7);
    ocultaNome("bbparado");
    auto branco = [this](const std::string& nome) {
      if (plat::GameObject* o = plat::engine().find(nome))
        kit::pintaDeBranco(*o, kit::Figura::ImagemSenaoBruta);
      else
        plat::log("CHA_3_3_3: no picture \"" + nome + "\"");
    };
    branco("bbMolhado");
    ocultaNome("castelo");
    branco("areia");
  }
  plat::log("acabou");
  co_await plat::wait(3.0);
  kit::mostra(ProxJogo, true);
  gameObject()->setActive(false);
}

void CHA_3_4_1::historia(int32_t e) {
  kit::mostra(em(ovosNinho, e - 1), false);
  kit::mostra(em(ovosAnimados, e - 1), true);
}

void CHA_3_4_1::aoGanhar() {
  // One chick for each finished round, less one for each wrong answer: five rounds with two wrong
  // show 3 chicks, and five wrong show none.
  const int32_t k = acertosTotais - erros;
  for (int32_t i = 0; i < k && static_cast<size_t>(i) < pintinhos.size(); ++i) kit::mostra(pintinhos[static_cast<size_t>(i)], true);
}

void CHA_3_5_4::aoPerder() {
  // The slices are children of "pizza", so those still left disappear with it.
  ocultaNome("pizza");
  kit::mostra(perdeu, true);
}

void CHA_3_5_4::aoGanhar() {
  ocultaNome("pizza");
  kit::mostra(ganhou, true);
}

void CHA_3_6_1::aoGanhar() { kit::mostra(ganhou, true); }

// ---------------------------------------------------------------------------------------------

Rodadas* poeRodadas(plat::GameObject& o, std::string_view classe) {
  // A class in the table needs a line here as well: `montaRodadas` checks only the table and then
  // uses the result without a null test.
  if (classe == "CHA_3_1_3") return o.add<CHA_3_1_3>();
  if (classe == "CHA_3_3_3") return o.add<CHA_3_3_3>();
  if (classe == "CHA_3_4_1") return o.add<CHA_3_4_1>();
  if (classe == "CHA_3_5_4") return o.add<CHA_3_5_4>();
  if (classe == "CHA_3_6_1") return o.add<CHA_3_6_1>();
  plat::log("poeRodadas: no round screen \"" + std::string(classe) + "\"");
  return nullptr;
}

namespace {

using plat::GameObject;

// A picture of the story ("Imagens/orvik45/" + `desenho`).
GameObject* figura(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& desenho, bool on = true) {
  plat::Image* i = plat::ui::image(pai, nome, r, "Imagens/orvik45/" + desenho);
  i->raycastTarget = false;
  i->go().setActive(on);
  return &i->go();
}

std::vector<plat::Obj> fila(GameObject* pai, const std::string& nome, int n, float y, const std::string& desenho, bool on) {
  std::vector<plat::Obj> v;
  // Pictures stand 120 apart from x = -500, so a row of five ends at x = -20 and a row of six at x
  // = 100.
  for (int i = 0; i < n; ++i)
    v.push_back(figura(pai, nome + std::to_string(i), {-500.0f + 120.0f * static_cast<float>(i), y, 100, 80}, desenho, on));
  return v;
}

}  // namespace

Rodadas* montaRodadas(GameObject* pai, std::string_view classe, const std::string& nome) {
  const MembroRodadas* m = membroRodadas(classe);
  if (!m) {
    plat::log("montaRodadas: no round screen \"" + std::string(classe) + "\"");
    return nullptr;
  }
  GameObject* t = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  // The screen is handed back still switched off; the caller turns it on when its turn comes.
  t->setActive(false);
  plat::ui::image(t, nome + "Fundo", {0, 0, 1920, 1080}, "Imagens/orvik45/fundo")->raycastTarget = true;
  kit::instrucao(plat::ui::text(t, nome + "Titulo", {0, 470, 1200, 80}, "", 40), "listen_touch");
  Rodadas* r = poeRodadas(*t, classe);
  // The buttons below hold this handle rather than the bare pointer and test it at each tap, so a
  // tap after the component has gone does nothing.
  auto h = r->handle<Rodadas>();
  // The picture story, in the upper half.
  if (auto* x = dynamic_cast<CHA_3_1_3*>(r)) {
    // The apples hang in the crown of their tree.
    plat::ui::image(t, "arvore", {-260, 260, 760, 320}, "Imagens/orvik2/macieira")->raycastTarget = false;
    x->macasArvore = fila(t, "macaArvore", 5, 300, "maca", true);
    x->macasAnimadas = fila(t, "macaAnimada", 5, 200, "maca", false);
    x->caiTudo = figura(t, "caiTudo", {500, 250, 200, 120}, "cesta", false);
  } else if (auto* x = dynamic_cast<CHA_3_3_3*>(r)) {
    x->mar = fila(t, "mar", 5, 150, "onda", false);
    kit::mostra(x->mar[0], true);
    plat::ui::image(t, "praia1", {-620, 330, 200, 200}, "Imagens/orvik2/guarda_sol")->raycastTarget = false;
    figura(t, "castelo", {-350, 380, 120, 80}, "castelo");
    figura(t, "areia", {0, 230, 900, 40}, "areia");
    figura(t, "bbparado", {350, 380, 100, 80}, "bebe");
    // The wet baby is not seen until the flood paints it in (its colour, clear until then).
    figura(t, "bbMolhado", {500, 380, 100, 80}, "nadando")->get<plat::Image>()->color = {1, 1, 1, 0};
    x->animacaoAgua = figura(t, "animacaoAgua", {0, 300, 900, 120}, "onda", false);
    x->animacaoBebe = figura(t, "animacaoBebe", {350, 300, 200, 120}, "bebe", false);
  } else if (auto* x = dynamic_cast<CHA_3_4_1*>(r)) {
    x->ovosNinho = fila(t, "ovoNinho", 6, 350, "ovo_ninho", true);
    x->ovosAnimados = fila(t, "ovoAnimado", 6, 270, "ovo", false);
    // Five chicks, one for each round of the row, the most that `aoGanhar` can show.
    x->pintinhos = fila(t, "pintinho", 5, 190, "pintinho", false);
  } else {
    // The whole pizza: each slice a picture of its own, in its place, on one another.
    GameObject* pizza = plat::ui::node(t, "pizza", {0, 300, 800, 120});
    // The picture set is chosen by the number of slices: first slice 1 gives "fatia5_" with
    // pictures 0 to 4 on "p1" to "p5", first slice 0 gives "fatia6_" with 0 to 5 on "p0" to "p5".
    const std::string fatias = "fatia" + std::to_string(6 - m->primeiraFatia) + "_";
    for (int i = m->primeiraFatia; i <= 5; ++i)
      figura(pizza, "p" + std::to_string(i), {0, 0, 220, 220}, fatias + std::to_string(i - m->primeiraFatia));
    GameObject* ganhou = figura(t, "ganhou", {600, 300, 200, 120}, "ganhou", false);
    GameObject* perdeu = figura(t, "perdeu", {-600, 300, 200, 120}, "perdeu", false);
    if (auto* x = dynamic_cast<CHA_3_5_4*>(r)) {
      x->ganhou = ganhou;
      x->perdeu = perdeu;
    } else if (auto* x = dynamic_cast<CHA_3_6_1*>(r)) {
      x->ganhou = ganhou;
      x->perdeu = perdeu;
    }
  }
  // The exercises, one per round, in the lower half.
  for (size_t i = 0; i < m->precisos.size(); ++i) {
    const std::string n = std::to_string(i);
    GameObject* e = plat::ui::node(t, "Exercicio" + n, {0, -200, 1200, 300});
    plat::ui::text(e, "Pergunta" + n, {0, 100, 1000, 60}, "Exercise " + std::to_string(i + 1), 32)->raycastTarget = false;
    engine::rotulo(plat::ui::button(e, "Certo" + n, {-250, -40, 200, 180}, "Right"), "right")->onClick.add([h] { if (h) h->testaAcerto("acerto"); });
    engine::rotulo(plat::ui::button(e, "Errado" + n, {250, -40, 200, 180}, "Wrong"), "wrong")->onClick.add([h] { if (h) h->testaAcerto("erro"); });
    // Only the first exercise starts shown. The order of `exercicios` is the order of the rounds,
    // as `chamaProxRodada` uses the round number as index.
    e->setActive(i == 0);
    r->exercicios.push_back(e);
  }
  // Made last, after the buttons it has to cover, and hidden until `somSeq` puts it up for a clip.
  GameObject* espera = &plat::ui::panel(t, nome + "Espera", {0, 0, 0, 0.1f})->go();
  espera->setActive(false);
  r->fundoEspera = espera;
  return r;
}

}  // namespace orvik23

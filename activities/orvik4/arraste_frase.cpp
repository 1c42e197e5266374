/*
 * Judges word pieces dropped on the gaps of a sentence and decides the screen. Each piece runs its
 * own component, but the round's counts live in the preferences and the verdict in one
 * TelaDeFrase, so a drop of one piece can end the round for all. juntaPecas has to run before the
 * pieces start, because Start shuffles the places and hands the blocker on. EndDrag then sends a
 * release to acerto or erro, which start a sound, count and call FimJogo at the limit.
 */
#include "activities/orvik4/arraste_frase.h"

#include "activities/kit/lista_sons.h"
#include "activities/kit/parte.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace orvik4 {

FraseArraste::FraseArraste(Regras r) : regras(std::move(r)) {
  chave = Chave::Tag;
  contato = Contato::Gatilho;
  saidaEsvazia = true;
  vemAFrente = true;
  guardaAoPegar = false;    // GetOriginal takes the return point
  mantemArrastando = true;  // only a drop over no zone clears it
  colisor = "vazio";
}

void FraseArraste::Start() {
  // Each piece clears the shared counts as it starts, so one started in mid-round would wipe the
  // drops counted so far.
  plat::prefs().setInt("acertosRodada", 0);
  plat::prefs().setInt("errosRodada", 0);
  // Read before the shuffle, which may move this piece; GetOriginal reads it again at a pickup
  // while arrastando is clear.
  if (regras.registraInicio) posicaoOriginal = go().position();
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(Botoes));
  if (!tela) {
    plat::GameObject* dono = JogoAtual ? JogoAtual.get() : gameObject();
    if (!JogoAtual) plat::log(go().name() + ": no screen object; the piece decides alone");
    // The first piece to start adds the component and the others find it, each overwriting its
    // fields, so the pieces of a screen must carry the same values.
    tela = dono->get<TelaDeFrase>();
    if (!tela) tela = dono->add<TelaDeFrase>();
  }
  tela->JogoAtual = JogoAtual;
  tela->ProximoJogo = ProximoJogo;
  tela->fundoEspera = Bloqueio;
  tela->esperaAvanco = regras.espera;
}

void FraseArraste::GetOriginal() {
  // After a drop on a zone arrastando is still set, so the next pickup keeps the earlier return
  // point.
  if (!arrastando) posicaoOriginal = go().position();
}

void FraseArraste::EndDrag() {
  if (colisor == "vazio") {
    volta();
    arrastando = false;
    return;
  }
  if (go().tag().empty()) {
    plat::log(go().name() + ": untagged piece over \"" + colisor + "\"; not judged");
    volta();
    return;
  }
  if (go().tag() == colisor)
    acerto();
  else
    erro();
}

void FraseArraste::acerto() {
  start(TocaSons(3));
  ++acertos;
  kit::somaUm("acertosRodada");
  const std::string& tag = go().tag();
  // In a one-gap kind each right drop closes "Image1", even if the tag is not "Resposta 1" and no
  // text is written.
  if (regras.frase2.empty()) {
    if (tag == "Resposta 1" && Resposta1) Resposta1->text = regras.frase1;
    fechaLacuna("Image1");
  } else if (tag == "Resposta 1") {
    if (Resposta1) Resposta1->text = regras.frase1;
    fechaLacuna("Image1");
  } else if (tag == "Resposta 2") {
    if (Resposta2) Resposta2->text = regras.frase2;
    fechaLacuna("Image2");
  }
  if (regras.logaAcertos) plat::log(go().name() + ": right drops of this piece: " + std::to_string(acertos));
  // The count is shared by the pieces: with vitoria 2, the first right drop gives 1 and the second
  // gives 2 and wins, whichever pieces made them.
  if (regras.todoCertoVence || plat::prefs().getInt("acertosRodada") == regras.vitoria) FimJogo("acertou");
}

void FraseArraste::erro() {
  volta();
  ++erros;
  kit::somaUm("errosRodada");
  start(TocaSons(4));
  // The key decides, not this piece's erros: two wrong drops of one piece and one of another make
  // 3 and lose.
  if (plat::prefs().getInt("errosRodada") == 3) FimJogo("errou");
}

void FraseArraste::fechaLacuna(const std::string& lacuna) {
  // Shrinking leaves the piece active and returns before the gap's image is touched, so that image
  // stays on.
  if (regras.encolhe) {
    go().setLocalScale({0, 0, 0});
    return;
  }
  if (plat::GameObject* o = plat::engine().find(lacuna)) {
    if (auto* img = o->get<plat::Image>()) img->setEnabled(false);
  } else {
    plat::log(go().name() + ": no gap \"" + lacuna + "\"");
  }
  if (auto* img = go().get<plat::Image>()) img->setEnabled(false);
  // Its word now stands in the sentence: the piece's own label goes with its picture.
  for (plat::GameObject* c : go().children())
    if (auto* t = c->get<plat::Text>()) t->setEnabled(false);
}

void FraseArraste::ChamaTocaSom(int posicao) {
  if (regras.somSoParado && arrastando) return;
  start(TocaSons(posicao));
}

plat::Seq FraseArraste::TocaSons(int posicao) {
  if (regras.logaSom) plat::log(go().name() + ": sound " + std::to_string(posicao));
  if (Bloqueio) {
    // Moved last among its siblings so that it also covers pieces brought to the front by a drag.
    Bloqueio->setAsLastSibling();
    Bloqueio->setActive(true);
  }
  const double t = kit::tocaDaLista(Sons, posicao, Orelha, go().name());
  // With no positive length there is no wait, and the blocker goes down again at once.
  if (t > 0) co_await plat::wait(t);
  if (Bloqueio) Bloqueio->setActive(false);
}

void FraseArraste::FimJogo(const std::string& Acao) {
  if (tela)
    tela->FinalizaJogo(Acao);
  else
    plat::log(go().name() + ": no screen to decide");
}

// ------------------------------------------------------------------ the nine kinds

Orvi4_1_part2::Orvi4_1_part2() : FraseArraste({.frase1 = "I want this eraser and that ruler."}) {}
Orvi4_1_part3::Orvi4_1_part3() : FraseArraste({.frase1 = "This is my favority computer game."}) {}
ORVI4_1_part4::ORVI4_1_part4() : FraseArraste({.frase1 = "I want this pen. I don’t want that pen."}) {}
Orvi4_3_part2::Orvi4_3_part2()
    : FraseArraste({.frase1 = "Look at that cloud! I see a snail.", .encolhe = true, .espera = 4.0}) {}
Orvi4_3_part3::Orvi4_3_part3() : FraseArraste({.registraInicio = false, .frase1 = "I don’t have money."}) {}
Orvi4_3_part4::Orvi4_3_part4()
    : FraseArraste({.registraInicio = false,
                    .vitoria = 2,
                    .frase1 = "What do you see every day?",
                    .frase2 = "I see a fly every day."}) {}
Orvi4_5_part2::Orvi4_5_part2()
    : FraseArraste({.registraInicio = false,
                    .vitoria = 2,
                    .frase1 = "Describe your picture.",
                    .frase2 = "There is a dog under the coat."}) {}
Orvi4_5_part3::Orvi4_5_part3()
    : FraseArraste({.registraInicio = false,
                    .vitoria = 2,
                    .frase1 = "Where is the rubber duck?",
                    .frase2 = "It’s to the left of the musical box.",
                    .somSoParado = true,
                    .logaAcertos = true}) {}
Orvi4_5_part4::Orvi4_5_part4()
    : FraseArraste({.frase1 = "I know how to dive.", .todoCertoVence = true, .logaSom = true}) {}

void juntaPecas(const std::vector<FraseArraste*>& pecas, const std::vector<plat::AudioClip>& sons,
                plat::Comp<plat::AudioSource> orelha, plat::Text* resposta1, plat::Text* resposta2,
                plat::Obj bloqueio, plat::GameObject* tela) {
  // The list is completed before it is copied: in a single loop over three pieces, the first would
  // get only itself to shuffle. ProximoJogo is not set here, and each piece needs it before Start
  // copies it to the screen.
  std::vector<plat::Obj> botoes;
  for (FraseArraste* p : pecas) botoes.push_back(&p->go());
  for (FraseArraste* p : pecas) {
    p->Sons = sons;
    p->Orelha = orelha;
    p->Resposta1 = resposta1;
    p->Resposta2 = resposta2;
    p->Bloqueio = bloqueio;
    p->JogoAtual = tela;
    p->Botoes = botoes;
  }
}

}  // namespace orvik4

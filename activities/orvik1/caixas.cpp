/*
 * Runs the picture-to-box game from dealing to the final drop. ValidaGame5 deals pictures and
 * labels, moves the band and holds the counts and the lock; each PositionObjects piece handles its
 * own drag and judges its own drop. Touching a box stores its label and index in the piece, and
 * letting go compares that label with the piece's object name, so the names dealt in GeraNivel are
 * the answer key.
 */
#include "activities/orvik1/caixas.h"

#include "activities/kit/parte.h"
#include "activities/orvik1/sons.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace orvik1 {

namespace {

// Gives null for an index out of range, an empty entry or a missing component, so callers test the
// result.
template <class T>
T* de(const std::vector<plat::Obj>& v, int i) {
  if (i < 0 || static_cast<size_t>(i) >= v.size() || !v[i]) return nullptr;
  return v[i]->get<T>();
}

}  // namespace

void ValidaGame5::Start() {
  engine::Randomizar::randomizaNumero(Ordem);
  // Overwrites any speed set on the field before Start.
  speed = 6;
  GeraNivel();
}

void ValidaGame5::GeraNivel() {
  for (int i = 0; i < 5; ++i) {
    // Name and sprite must come from the same k: with Ordem[0] = 2, picture 0 is named "CASTLE"
    // and shows the sprite of Imagens[2].
    const int k = Ordem[i];
    if (static_cast<size_t>(i) >= FundoCaixas.size() || !FundoCaixas[i]) continue;
    FundoCaixas[i]->setName(Respostas[k]);
    plat::Image* img = FundoCaixas[i]->get<plat::Image>();
    plat::Image* fonte = de<plat::Image>(Imagens, k);
    if (img && fonte) img->sprite = fonte->sprite;
  }
  engine::Randomizar::randomizaNumero(Ordem);
  for (int i = 0; i < 5; ++i)
    if (plat::GameObject* o = static_cast<size_t>(i) < FundoTextos.size() ? FundoTextos[i].get() : nullptr)
      if (auto* t = o->getInChildren<plat::Text>(true)) t->text = Respostas[Ordem[i]];
}

void ValidaGame5::Update() {
  if (!BgObjetos) return;
  // At speed 6 the trip from -1150 to 1100 is 2250 units at 150 a second, about 15 seconds.
  OffsetObjetos = static_cast<float>(plat::engine().deltaTime()) * 25;
  plat::Vec3 p = BgObjetos->localPosition();
  BgObjetos->setLocalPosition({p.x + OffsetObjetos * speed, 45, p.z});
  p = BgObjetos->localPosition();
  if (p.x > 1100) BgObjetos->setLocalPosition({-1150, 45, p.z});
}

plat::Seq ValidaGame5::TocaSom(int posicao) {
  const double t = tocaClipe(Sons, posicao, Orelha, "ValidaGame5");
  co_await plat::wait(t);  // a frame at least, also for a clip of no length
}

// Only the sprite changes; the box object stays, and its emptied label is what stops it from
// taking another picture.
void ValidaGame5::FechaCaixas(int caixa) {
  plat::Image* aberta = de<plat::Image>(FundoCaixasAbertas, caixa);
  plat::Image* fechada = de<plat::Image>(FundoCaixasFechadas, caixa);
  if (aberta && fechada) aberta->sprite = fechada->sprite;
}

void ValidaGame5::FechaJogo() {
  if (!ScriptCenas) {
    plat::log("ValidaGame5: no chain holder; the slots stay as they are");
    return;
  }
  mostra(ScriptCenas->Game5, false);
  mostra(ScriptCenas->Game6, true);
}

std::string ValidaGame5::rotulo(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= FundoTextos.size() || !FundoTextos[i]) return "";
  auto* t = FundoTextos[i]->getInChildren<plat::Text>(true);
  return t ? t->text : "";
}

void ValidaGame5::esvaziaRotulo(int i) {
  if (i < 0 || static_cast<size_t>(i) >= FundoTextos.size() || !FundoTextos[i]) return;
  if (auto* t = FundoTextos[i]->getInChildren<plat::Text>(true)) t->text.clear();
}

PositionObjects::PositionObjects() {
  chave = Chave::Nome;
  contato = Contato::Gatilho;
  limpaAoSair = true;
}

void PositionObjects::Start() { PosicaoX = go().localPosition().x; }

void PositionObjects::PegaObjeto() {
  PosicaoAntiga = go().position();
  if (plat::GameObject* fundo = plat::engine().find("Background")) {
    // Keeps the world position, so the picture doesn't jump when it changes parent.
    go().setParent(fundo, true);
    go().setAsLastSibling();
  } else {
    plat::log("PositionObjects: no object named Background");
  }
}

namespace {
// The box number n of "Caixa" + n (1 to 5), else 0.
int numeroCaixa(const std::string& nome) {
  const int n = nome.rfind("Caixa", 0) == 0 ? plat::text::toInt(nome.substr(5), 0) : 0;
  return n >= 1 && n <= 5 ? n : 0;
}
}  // namespace

bool PositionObjects::aceita(const plat::GameObject& outro) const {
  return numeroCaixa(outro.name()) != 0;
}

void PositionObjects::aoTocar(plat::GameObject& outro) {
  const int n = numeroCaixa(outro.name());
  CaixaEscolhida = n - 1;
  // The label is read at contact, not at release. A box already filled gives "", which SoltaObjeto
  // treats like no box, so that drop isn't counted.
  ObjetoColidido = ScriptValidaGame5 ? ScriptValidaGame5->rotulo(n - 1) : "";
}

void PositionObjects::voltaParaFaixa() {
  // The parent is set first because PosicaoX is a local x, taken in Start.
  if (plat::GameObject* faixa = plat::engine().find("BackGroundObjetos")) go().setParent(faixa, false);
  go().setLocalPosition({PosicaoX, 0, 0});
}

void PositionObjects::SoltaObjeto() {
  if (!ObjetoColidido.empty())
    ValidaDados();
  else
    voltaParaFaixa();
}

void PositionObjects::ValidaDados() {
  ValidaGame5* jogo = ScriptValidaGame5.get();
  if (!jogo) {
    plat::log("PositionObjects: no game; the drop is ignored");
    voltaParaFaixa();
    return;
  }
  if (jogo->trava.fechada()) {
    plat::log("PositionObjects: the game is over; the drop is ignored");
    voltaParaFaixa();
    return;
  }
  if (ObjetoColidido == go().name()) {
    jogo->esvaziaRotulo(CaixaEscolhida);
    start(jogo->TocaSom(0));
    jogo->FechaCaixas(CaixaEscolhida);
    if (auto* img = go().get<plat::Image>()) img->color = {0, 0, 0, 0};
  } else {
    voltaParaFaixa();
    ++jogo->Erros;
    start(jogo->TocaSom(1));
  }
  // Misses count too, though the picture goes back: three hits and two misses end the game as a
  // win.
  ++jogo->Questoes;
  const bool perdeu = jogo->Erros == 3;
  // Two hits and then a third miss on the fifth drop meet both conditions, and perdeu makes it a
  // loss. The lock is tried only once an end condition holds.
  if ((perdeu || jogo->Questoes == 5) && jogo->trava.fecha()) {
    kit::somaUm(perdeu ? "errosCalc" : "acertosCalc");
    mostra(proxJogo, true);
    plat::engine().destroy(gameObject());
    jogo->FechaJogo();
  }
}

}  // namespace orvik1

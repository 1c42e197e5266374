/*
 * Two drag-and-match games are judged here by one shared scoring step. When a piece is let go, its
 * EndDrag compares the piece's name with the key of what it touched and starts the game's TocaSom
 * with 0 for a match or 1 for a miss. TocaSom updates the counts and, at a limit, calls the win or
 * loss hook and then FimJogo, where conta lets the ending through once. IniciaJogo must run before
 * any drag, because it writes the names on which the matching rests.
 */
#include "activities/orvik1/caminhoes.h"

#include "activities/kit/parte.h"
#include "activities/orvik1/sons.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace orvik1 {

namespace {

// The truck index i of the tag "tag" + i (0 to 4), else -1.
int indiceCaminhao(const std::string& tag) {
  if (tag.rfind("tag", 0) != 0) return -1;
  // "tag3" gives 3; "tag7" parses but is out of range, so it gives -1.
  const auto n = plat::text::parseInt(tag.substr(3));
  return n && *n >= 0 && *n <= 4 ? *n : -1;
}

}  // namespace

// ---------------------------------------------------------------- the scoring step

bool JogoDeLigar::conta(const std::string& Acao) {
  // The text is checked before the latch is closed, so an unknown result does not use up the
  // single count.
  if (Acao != "acertou" && Acao != "errou") return false;
  if (!trava_.fecha()) return false;
  kit::somaUm(Acao == "acertou" ? "acertosCalc" : "errosCalc");
  return true;
}

plat::Seq JogoDeLigar::TocaSom(int Posicao) {
  mostra(Bloqueio, true);
  const double t = tocaClipe(Sons, Posicao, Orelha, go().name());
  if (Posicao == 0)
    ++Acertos;
  else
    ++Erros;
  plat::log("Acertos: " + std::to_string(Acertos) + "  Erros: " + std::to_string(Erros));
  // The win needs acertosPrecisos hits (5 for trucks, 4 for lines); the loss comes when the third
  // miss takes Erros from 2 to 3.
  if (Acertos == acertosPrecisos) {
    aoGanhar();
    mostra(Bloqueio, true);
    FimJogo("acertou");
  } else if (Erros > 2) {
    aoPerder();
    mostra(Bloqueio, true);
    FimJogo("errou");
  } else {
    // The blocker goes down before the wait below, so play can go on while the clip still sounds.
    mostra(Bloqueio, false);
  }
  co_await plat::wait(t);  // a frame at least, also for a clip of no length
}

// ---------------------------------------------------------------- trucks

void ValidaJogo5::Start() {
  if (PainelCaminhoes) {
    const plat::Vec3 p = PainelCaminhoes->localPosition();
    posiInicial = {p.x, p.y};
  }
  engine::Randomizar::randomizaNumero(PosicoesPalavras);
  engine::Randomizar::randomizaNumero(PosicoesImagens);
  IniciaJogo();
}

// Words and pictures have separate orders, tied together by the index into Palavras. With
// PosicoesPalavras[0] = 3 and PosicoesImagens[2] = 3, truck 0 reads INSECT and picture 2 is named
// INSECT, so those two match.
void ValidaJogo5::IniciaJogo() {
  for (size_t i = 0; i < 5; ++i) {
    if (i < Caminhoes.size() && Caminhoes[i])
      if (auto* t = Caminhoes[i]->getInChildren<plat::Text>(true)) t->text = Palavras[PosicoesPalavras[i]];
    if (i < Perguntas.size() && Perguntas[i]) {
      const int p = PosicoesImagens[i];
      if (auto* img = Perguntas[i]->get<plat::Image>()) {
        if (static_cast<size_t>(p) < Imagens.size()) img->sprite = Imagens[p];
        img->setNativeSize();
      }
      Perguntas[i]->setName(Palavras[p]);
    }
  }
  PodeCorrer = true;
}

void ValidaJogo5::Update() {
  if (!PainelCaminhoes) return;
  if (PodeCorrer) {
    plat::Vec3 p = PainelCaminhoes->localPosition();
    // Scaling by the frame time keeps the pace independent of the frame rate: at Speed 100, a
    // frame of 0.02 s moves the panel 2 units.
    p.x += Speed * static_cast<float>(plat::engine().deltaTime());
    PainelCaminhoes->setLocalPosition(p);
  }
  if (PainelCaminhoes->localPosition().x > 1300) PainelCaminhoes->setLocalPosition({posiInicial.x, posiInicial.y, 0});
}

void ValidaJogo5::mostraCarga(int i) {
  if (i < 0 || static_cast<size_t>(i) >= Cargas.size() || !Cargas[i]) {
    plat::log("ValidaJogo5: no cargo " + std::to_string(i));
    return;
  }
  if (auto* img = Cargas[i]->get<plat::Image>()) img->setEnabled(true);
}

// A right drop already hides its own picture, so a win has only the panel left to hide; a loss
// must hide the remaining pictures too.
void ValidaJogo5::aoGanhar() { mostra(PainelCaminhoes, false); }

void ValidaJogo5::aoPerder() {
  for (auto& p : Perguntas) mostra(p, false);
  mostra(PainelCaminhoes, false);
}

void ValidaJogo5::FimJogo(const std::string& Acao) {
  if (!conta(Acao)) return;
  if (plat::GameObject* jogo = plat::engine().find("Jogo 5"))
    jogo->setActive(false);
  else
    plat::log("ValidaJogo5: no object named \"Jogo 5\"");
  mostra(proxJogo, true);
}

DragBaloes5::DragBaloes5() {
  chave = Chave::TextoFilho;
  contato = Contato::Gatilho;
  limpaAoPegar = true;
}

bool DragBaloes5::aceita(const plat::GameObject& outro) const {
  return !outro.tag().empty() && indiceCaminhao(outro.tag()) >= 0;
}

void DragBaloes5::aoTocar(plat::GameObject& outro) { caminhao = indiceCaminhao(outro.tag()); }

void DragBaloes5::EndDrag() {
  ValidaJogo5* jogo = ScriptValidaJogo5.get();
  if (!jogo || jogo->acabou()) {
    plat::log("DragBaloes5: the game is over; the drop is ignored");
    volta();
    return;
  }
  if (tocou && go().name() == colisor) {
    start(jogo->TocaSom(0));
    jogo->mostraCarga(caminhao);
    go().setActive(false);
    return;
  }
  volta();
  // An empty key means nothing was touched, so the drop costs no miss.
  if (!colisor.empty()) start(jogo->TocaSom(1));
}

// ---------------------------------------------------------------- lines

void ValidaJogo6::Start() {
  engine::Randomizar::randomizaNumero(PosicoesPalavras);
  plat::prefs().setInt("acertosCalc", 0);
  plat::prefs().setInt("errosCalc", 0);
  IniciaJogo();
}

// One number k links the plate's word, its line object and its handle. If PosicoesPalavras[0] is
// 2, plate 0 reads IGUANA and its objects become "Opcao2" and "Botao2", which belong with
// "Resposta2" and "Imagem2".
void ValidaJogo6::IniciaJogo() {
  for (size_t i = 0; i < 4; ++i) {
    const int k = PosicoesPalavras[i];
    if (i < FundoPerguntas.size() && FundoPerguntas[i])
      if (auto* t = FundoPerguntas[i]->getInChildren<plat::Text>(true)) t->text = Palavras[k];
    if (i < PontosPergunta.size() && PontosPergunta[i]) {
      plat::GameObject* linha = PontosPergunta[i].get();
      linha->setName("Opcao" + std::to_string(k));
      if (auto* b = linha->getInChildren<plat::Button>(true))
        b->go().setName("Botao" + std::to_string(k));
      else
        plat::log("ValidaJogo6: no handle under plate " + std::to_string(i));
    }
  }
}

void ValidaJogo6::ChamaTocaSom(int Posicao) {
  mostra(Bloqueio, true);
  tocaClipe(Sons, Posicao, Orelha, "ValidaJogo6");
}

void ValidaJogo6::FimJogo(const std::string& Acao) {
  if (!conta(Acao)) return;
  mostra(proximoJogo, true);
  go().setActive(false);
}

DragBaloes6::DragBaloes6() {
  chave = Chave::Nome;
  contato = Contato::Gatilho;
  limpaAoPegar = true;
}

// Turns a target's name into the handle name it accepts, so "Resposta3" becomes "Botao3". A name
// without the prefix is used whole.
std::string DragBaloes6::chaveDe(const plat::GameObject& o) const {
  std::string nome = o.name();
  if (nome.rfind("Resposta", 0) == 0) nome = nome.substr(8);
  return "Botao" + nome;
}

void DragBaloes6::GetOriginal() {
  const std::string& nome = go().name();
  const auto k = nome.rfind("Botao", 0) == 0 ? plat::text::parseInt(nome.substr(5)) : std::nullopt;
  Opcao = k ? *k : -1;
  GO = plat::engine().find("Opcao" + std::to_string(Opcao));
  if (!k || !GO) plat::log("DragBaloes6: \"" + nome + "\" names no line; it draws none");
}

// The line starts at the line object's origin. Points is replaced before the component is switched
// off and on, so it is enabled again with the new end; a zero end leaves a line of no length.
void DragBaloes6::linha(plat::Vec2 fim) {
  if (!GO) return;
  auto* l = GO->get<engine::UILineRenderer_Personal>();
  if (!l) return;
  l->Points = {{0, 0}, fim};
  l->setEnabled(false);
  l->setEnabled(true);
}

void DragBaloes6::EnquantoDrag() {
  const plat::Vec3 p = go().localPosition();
  linha({p.x, p.y});
}

void DragBaloes6::EndDrag() {
  ValidaJogo6* jogo = ScriptValidaJogo6.get();
  // Without its line object the handle cannot be judged, so it goes home and no miss is counted.
  if (!jogo || jogo->acabou() || !GO) {
    plat::log("DragBaloes6: \"" + go().name() + "\" cannot be judged; home");
    volta();
    linha({0, 0});
    return;
  }
  if (tocou && go().name() == colisor) {
    const std::string k = std::to_string(Opcao);
    GOColisor = plat::engine().find("Resposta" + k);
    GOImagemCorreta = plat::engine().find("Imagem" + k);
    if (GOImagemCorreta && Opcao >= 0 && static_cast<size_t>(Opcao) < jogo->Imagens.size())
      if (auto* img = GOImagemCorreta->get<plat::Image>()) img->sprite = jogo->Imagens[Opcao];
    if (auto* img = go().get<plat::Image>()) img->setEnabled(false);
    setEnabled(false);
    // The handle snaps to the target before its local position is read, so the line ends on the
    // target and not where the handle was dropped.
    if (GOColisor) go().setPosition(GOColisor->position());
    const plat::Vec3 p = go().localPosition();
    linha({p.x, p.y});
    start(jogo->TocaSom(0));
    return;
  }
  volta();
  linha({0, 0});
  if (!colisor.empty()) start(jogo->TocaSom(1));
}

}  // namespace orvik1

/*
 * Judges dragged balloons in two ways: the dialogue kinds when they are let go, the question-box
 * kinds at the moment of contact. The derived kinds change only the values set in their
 * constructors, while the drop and touch logic stays in the base classes. Balloons of one screen
 * share their right answers through `DialogoBaloes` or `TocaSons`, whose lock lets a single result
 * into the stored counters.
 */
#include "activities/orvik1/baloes.h"

#include "activities/kit/parte.h"
#include "activities/orvik1/sons.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace orvik1 {

// ---------------------------------------------------------------- dialogue balloons

void DialogoBaloes::FimJogo(const std::string& Acao) {
  // The text is tested before the lock, so an unknown one cannot use the lock up.
  if (Acao != "acertou" && Acao != "errou") return;
  if (!trava.fecha()) {
    plat::log("DialogoBaloes: \"" + go().name() + "\" already counted");
    return;
  }
  kit::somaUm(Acao == "acertou" ? "acertosCalc" : "errosCalc");
  mostra(proximo, true);
}

DragBaloes::DragBaloes() {
  chave = Chave::Tag;
  contato = Contato::Gatilho;
}

DragBaloes2::DragBaloes2() {
  tagTestada = "Resposta 1";
  linhaIgual = "What's this?";
  linhaOutra = "It's a rabbit.";
  acertosPrecisos = 2;
  abridor = false;
}

DragBaloes3::DragBaloes3() {
  tagTestada = "Resposta 1";
  linhaIgual = "Ok!";
  linhaOutra = "Let's play!";
  acertosPrecisos = 2;
  abridor = false;
}

void DragBaloes::Start() {
  // The twins leave the counters alone, so their results add to what the chain has gathered.
  if (abridor) {
    plat::prefs().setInt("acertosCalc", 0);
    plat::prefs().setInt("errosCalc", 0);
  }
  // The search starts at the parent. With no holder above, the balloon gets its own and shares its
  // right drops with no other.
  if (!dialogo) {
    if (plat::GameObject* p = go().parent()) dialogo = p->getInParent<DialogoBaloes>();
  }
  if (!dialogo) dialogo = go().add<DialogoBaloes>();
}

void DragBaloes::ChamaTocaSom(int posicao) { start(TocaSons(posicao)); }

plat::Seq DragBaloes::TocaSons(int posicao) {
  const double t = tocaClipe(Sons, posicao, Orelha, "DragBaloes");
  co_await plat::wait(t);  // a frame at least, also for a clip of no length
}

void DragBaloes::FimJogo(const std::string& Acao) {
  if (dialogo) dialogo->FimJogo(Acao);
}

void DragBaloes::EndDrag() {
  if (!tocou) {
    plat::log("DragBaloes: \"" + go().name() + "\" touched nothing; home, uncounted");
    volta();
    return;
  }
  if (go().tag() == colisor) {
    ChamaTocaSom(3);
    ++acertos;
    plat::Comp<plat::Text>& linha = go().tag() == tagTestada ? Resposta1 : Resposta2;
    if (linha) linha->text = go().tag() == tagTestada ? linhaIgual : linhaOutra;
    go().setActive(false);
    if (dialogo && ++dialogo->acertos == acertosPrecisos) FimJogo("acertou");
    return;
  }
  volta();
  ++erros;
  ChamaTocaSom(4);
  // Misses are kept per balloon, unlike hits: two on each of three balloons do not lose the
  // dialogue.
  if (erros == 3) FimJogo("errou");
}

// ---------------------------------------------------------------- question-box balloons

void TocaSons::ChamaTocaSons(int posicao) {
  if (ScriptValidaGame2 && !ScriptValidaGame2->PodeTocar) return;
  start(TocarSons(posicao));
}

plat::Seq TocaSons::TocarSons(int posicao) {
  mostra(BloqueiaTela, true);
  const double t = tocaClipe(Sons, posicao, Orelha, "TocaSons");
  co_await plat::wait(t);  // a frame at least, also for a clip of no length
  mostra(BloqueiaTela, false);
}

void TocaSons::Finaliza(plat::Obj esconde, plat::Obj proximo) { start(fechar(esconde, proximo)); }

plat::Seq TocaSons::fechar(plat::Obj esconde, plat::Obj proximo) {
  co_await plat::wait(1.5);
  // The next screen is shown before the old one goes, as `esconde` may be the very object that
  // holds this player.
  mostra(proximo, true);
  mostra(esconde, false);
}

ValidaGame2::ValidaGame2() {
  chave = Chave::Tag;
  contato = Contato::Colisao;
}

ValidaGame3::ValidaGame3() {
  linha1 = "Hello, how are you?";
  linha2 = "Fine.";
}

ValidaGame4::ValidaGame4() {
  linha1 = "Good morning!";
  linha2 = "Good morning.";
  terceiraConta = true;
  alturas[0] = -174;
  alturas[2] = 44;
  limiteErros = 4;
}

void ValidaGame2::prox() {
  if (ScriptTocaSons) ScriptTocaSons->Finaliza(go().parent() ? go().parent()->handle() : plat::Obj{}, proxJogo);
}

plat::Seq ValidaGame2::Voltar() {
  // PositionY is read after the wait, so the caller may set it before or just after starting this.
  co_await plat::wait(0.2);
  go().setLocalPosition({234, static_cast<float>(PositionY), 0});
}

void ValidaGame2::aoTocar(plat::GameObject& outro) {
  PodeTocar = true;
  TocaSons* sons = ScriptTocaSons.get();
  if (!sons) {
    plat::log("ValidaGame2: \"" + go().name() + "\" has no sound player");
    return;
  }
  if (sons->trava.fechada()) {
    plat::log("ValidaGame2: the game is over; the touch of \"" + go().name() + "\" is ignored");
    return;
  }
  const std::string& tag = outro.tag();
  if (tag == go().tag()) {
    sons->ChamaTocaSons(3);
    // Without `terceiraConta`, a right touch on "colisorPergunta3" only sounds: no count, no line,
    // and the balloon stays visible.
    if (tag == "colisorPergunta1" || tag == "colisorPergunta2" || (terceiraConta && tag == "colisorPergunta3")) {
      ++sons->Acertos;
      if (tag == "colisorPergunta2") {
        if (TextResposta2) TextResposta2->text = linha2;
      } else if (TextResposta1) {
        TextResposta1->text = tag == "colisorPergunta1" ? linha1 : "Good morning!";
      }
      go().setActive(false);
    }
    if (sons->Acertos == 2 && sons->trava.fecha()) {
      kit::somaUm("acertosCalc");
      prox();
    }
  } else {
    // Heights go by the balloon's own tag, not the box touched: in `ValidaGame4`,
    // "colisorPergunta1" returns to -174 and "colisorPergunta3" to 44. An unknown tag keeps the
    // previous PositionY.
    const std::string& meu = go().tag();
    if (meu == "colisorPergunta1")
      PositionY = alturas[0];
    else if (meu == "colisorPergunta2")
      PositionY = alturas[1];
    else if (meu == "colisorPergunta3")
      PositionY = alturas[2];
    else
      plat::log("ValidaGame2: \"" + go().name() + "\" has no home height for its tag \"" + meu + "\"");
    ++sons->Erros;
    start(Voltar());
    sons->ChamaTocaSons(4);
    if (sons->Erros == limiteErros && sons->trava.fecha()) {
      kit::somaUm("errosCalc");
      prox();
    }
  }
  PodeTocar = true;
}

}  // namespace orvik1

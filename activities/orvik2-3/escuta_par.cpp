/*
 * Runs a family of listen-and-pair screens with one component whose behaviour comes from a table
 * row copied into membro. The click handlers store the ids of the sound, picture and brush;
 * responder passes clicked objects to escolha and, when a pair comes back, testaAcerto compares it
 * and updates the scene. The sound coroutine somSeq then counts the result after or around its
 * clip, and trava_ lets either resolveSeq or perde end the screen once. The ids must be stored
 * before responder is called, because the comparison and the object lookups read them.
 */
#include "activities/orvik2-3/escuta_par.h"

#include "activities/kit/aviso.h"
#include "activities/kit/parte.h"
#include "engine/randomizar.h"
#include "engine/ui_line_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace orvik23 {

// The table is a local static, built once at the first call and never changed, so references and
// pointers to its rows stay valid while the program runs. A field that a row leaves out keeps the
// default of MembroEscutaPar, and the named fields must follow the order of their declaration.
const std::vector<MembroEscutaPar>& membrosEscutaPar() {
  using R = Resolvida;
  using T = TravaPergunta;
  static const std::vector<MembroEscutaPar> t = {
      {.classe = "CHA_Orvi2_5_8", .chave = Chave::B, .acertos = 4, .resolvida = R::SalaCompleta,
       .trocaBtsSom = true, .desligaAc = true, .colorida = Colorida::CorDaImagem},
      {.classe = "CHA_Orvi2_3_6", .chave = Chave::B, .acertos = 4, .resolvida = R::SalaCompleta,
       .trocaBtsSom = true, .esconde = "resposta", .trava = T::DoSom, .colorida = Colorida::ImgsColoridas},
      {.classe = "CHA_Orvi2_6_9", .chave = Chave::E, .acertos = 4, .resolvida = R::Espera,
       .trocaBtsSom = true, .desligaAc = true, .colorida = Colorida::RespostasColoridas, .pincelLibera = true},
      {.classe = "CHA_Orvi2_3_5", .chave = Chave::A, .acertos = 8, .resolvida = R::Imediata,
       .primeiroFica = true, .esconde = "resposta", .trava = T::DoSomOuPrimeiro},
      {.classe = "CHA_Orvi2_4_1", .chave = Chave::A, .acertos = 8, .resolvida = R::SomFim, .abridor = true,
       .primeiroFica = true, .esconde = "resposta", .trava = T::DoSomOuPrimeiro},
      {.classe = "CHA_Orvi2_5_2", .chave = Chave::C, .acertos = 7, .resolvida = R::Espera, .abridor = true,
       .embaralhaSom = true, .desligaAc = true, .linha = true},
      {.classe = "CHA_Orvi2_6_1", .chave = Chave::C, .acertos = 10, .resolvida = R::Final, .abridor = true,
       .embaralhaSom = true, .embaralhaImg = true, .desligaAc = true, .noTocador = true},
      {.classe = "CHA_Orvi2_4_10", .chave = Chave::A, .acertos = 6, .resolvida = R::Fecha, .embaralhaSom = true,
       .previa = true, .primeiroFica = true, .esconde = "bloqueia", .trava = T::DaImgOuPrimeiro},
      {.classe = "CHA_Orvi2_5_9", .chave = Chave::A, .acertos = 4, .resolvida = R::Fecha, .embaralhaSom = true,
       .previa = true, .primeiroFica = true, .esconde = "bloqueia", .trava = T::DaImgOuPrimeiro},
      {.classe = "CHA_3_4_7", .chave = Chave::D, .acertos = 8, .resolvida = R::FechaProprio, .embaralhaSom = true,
       .primeiroFica = true, .trava = T::DoSomDepois, .anima = true, .voltaFechaCena = true},
  };
  return t;
}

// The name must match exactly, letter case included; an unknown name gives null, which callers
// must test.
const MembroEscutaPar* membroEscutaPar(std::string_view classe) {
  for (const MembroEscutaPar& m : membrosEscutaPar())
    if (m.classe == classe) return &m;
  return nullptr;
}

EscutaPar* poeEscutaPar(plat::GameObject& o, std::string_view classe) {
  const MembroEscutaPar* m = membroEscutaPar(classe);
  // The name is checked before anything is added, so an unknown class leaves the object as it was.
  if (!m) {
    plat::log("poeEscutaPar: no listen-and-pair screen \"" + std::string(classe) + "\"");
    return nullptr;
  }
  EscutaPar* p = o.add<EscutaPar>();
  // Start reads membro, so the row has to be in place before Start runs.
  p->membro = *m;
  return p;
}

namespace {

plat::GameObject* achado(const std::string& nome) { return plat::engine().find(nome); }  // logs a miss

void interativo(plat::GameObject* o, bool sim) {
  if (plat::Button* b = o ? o->get<plat::Button>() : nullptr) b->interactable = sim;
}

// Switches on the animation of an object (an Animation, else an Animator).
void ligaAnimacao(plat::GameObject* o, const std::string& quem) {
  if (!o) return;
  if (auto* a = o->get<plat::Animation>())
    a->setEnabled(true);
  else if (auto* a2 = o->get<plat::Animator>())
    a2->setEnabled(true);
  else
    plat::log(quem + ": \"" + o->name() + "\" has no animation");
}

}  // namespace

void EscutaPar::Start() {
  if (membro.embaralhaSom) engine::Randomizar::randomizaGO(std::span<const plat::Obj>(btsSom));
  if (membro.embaralhaImg) engine::Randomizar::randomizaGO(std::span<const plat::Obj>(imgResposta));
  // Only the rows marked as openers clear the chain counters; the other screens add to what
  // earlier ones left there.
  if (membro.abridor) kit::zeraContadores();
  if (membro.previa) start(esperaImages());
}

// The pictures can be seen for six seconds while the blocker stops clicks; then the covers go on
// and play begins.
plat::Seq EscutaPar::esperaImages() {
  kit::mostra(fundoEspera, true);
  co_await plat::wait(6.0);
  for (const plat::Obj& b : bloqueiaImg) kit::mostra(b, true);
  kit::mostra(fundoEspera, false);
}

void EscutaPar::clickBtsSom(int32_t id) {
  idDoSom = id;
  // The id is saved in EscolhaPar as well, because somSeq reads it back after a wrong pair.
  kit::EscolhaPar::guardaSom(id);
  // Choosing a sound opens the field, except on rows with pincelLibera, where the field waits for
  // clickPincel.
  if (!membro.pincelLibera) kit::mostra(bloqueiaCampo, false);
  podeTocar = true;
}

void EscutaPar::clickBt(int32_t id) {
  idImg = id;
  podeTocar = false;
}

void EscutaPar::clickPincel(int32_t id) {
  idPincel = id;
  if (membro.pincelLibera) kit::mostra(bloqueiaCampo, false);
}

void EscutaPar::responder(plat::GameObject* clicado) {
  if (decidida()) {
    plat::log(gameObject()->name() + ": the screen is decided; the choice is ignored");
    return;
  }
  // The pair number is read from the end of the name, so a name such as "3" has no room for a kind
  // and is refused before it reaches escolha.
  if (clicado && clicado->name().size() < 2) {
    plat::log(gameObject()->name() + ": \"" + clicado->name() + "\" has no kind before its pair number; ignored");
    return;
  }
  // Nothing is judged until escolha gives back a complete pair.
  if (auto par = escolha.responder(clicado)) testaAcerto(par->primeiro, par->segundo);
}

void EscutaPar::testaAcerto(const std::string& objsom, const std::string& objimagem) {
  // The empty test is needed because back() on an empty string is undefined.
  if (decidida() || objsom.empty() || objimagem.empty()) return;
  const std::string quem = gameObject()->name();
  // Just the last character of each name goes into the comparison: a name ending in "12"
  // contributes '2'. The stored ids go along, and membro.chave selects the rule.
  if (!parCerto(membro.chave, objsom.back(), objimagem.back(), idDoSom, idImg, idPincel)) {
    if (membro.resolvida != Resolvida::FechaProprio) {
      // The miss is not counted here; somSeq raises contaErros and decides whether the screen is
      // lost.
      tocaSom("ERRO");
      escolha.esvazia();
      return;
    }
    // Wrong pairs never end this screen and leave nothing chosen; the miss clip is not waited for.
    kit::mostra(bloqueiaCampo, true);
    kit::mostra(fundoEspera, true);
    kit::mostra(fundoEspera, false);
    ++contaErros;
    kit::tocaUmaVez(fonte(), acErro);
    escolha.esvazia();
    return;
  }
  // Stays null when the row draws no line or the object or its graphic is missing, and the line
  // steps below are then skipped.
  engine::UILineRenderer_52_5* linha = nullptr;
  if (membro.linha) {
    if (plat::GameObject* o = achado("linha")) {
      linha = o->get<engine::UILineRenderer_52_5>();
      if (!linha) plat::log(quem + ": \"linha\" has no line graphic");
    }
    // A right pair adds one placeholder point, which makes room for the coordinates written
    // further down.
    if (linha) linha->Points.push_back({0, 0});
  }
  tocaSom("certo");
  // Counts right pairs at the moment of judging, whereas contaAcertos goes up only after the clip.
  ++rodadaAtual;
  if (membro.primeiroFica) kit::mostra(kit::elemento(btsSom, idPraDesabilitar, quem + " btsSom"), true);
  // The name is built from the row's prefix and the picture's id: "resposta" with idImg 3 hides
  // "resposta3".
  if (!membro.esconde.empty()) kit::mostra(achado(std::string(membro.esconde) + std::to_string(idImg)), false);
  switch (membro.trava) {
    case TravaPergunta::DoSom: naoInterativo(achado("pergunta" + std::to_string(idDoSom))); break;
    case TravaPergunta::DoSomOuPrimeiro:
    case TravaPergunta::DaImgOuPrimeiro: {
      const int32_t n = membro.trava == TravaPergunta::DoSomOuPrimeiro ? idDoSom : idImg;
      // Number 0 is taken from the first entry of btsSom; other numbers are found by name, so 3
      // gives "pergunta3".
      naoInterativo(n == 0 ? kit::elemento(btsSom, 0, quem + " btsSom") : achado("pergunta" + std::to_string(n)));
      break;
    }
    // DoSomDepois also lands here, since somSeq locks that question after the clip.
    default: break;
  }
  switch (membro.colorida) {
    case Colorida::CorDaImagem:
      if (plat::GameObject* o = kit::elemento(imgResposta, idPincel, quem + " imgResposta")) {
        if (auto* img = o->get<plat::Image>())
          img->color = plat::Color{255, 255, 255, 255};
        else
          plat::log(quem + ": \"" + o->name() + "\" has no image");
      }
      break;
    case Colorida::ImgsColoridas: kit::mostra(kit::elemento(imgsColoridas, idPincel, quem + " imgsColoridas"), true); break;
    case Colorida::RespostasColoridas:
      kit::mostra(kit::elemento(respostasColoridas, idPincel, quem + " respostasColoridas"), true);
      break;
    case Colorida::Nenhuma: break;
  }
  if (membro.anima) ligaAnimacao(achado("resposta" + std::to_string(idImg)), quem);
  if (linha) {
    ++idLinha;
    // Point 0 is rewritten with the same fixed start at each right pair that draws the line.
    linha->Points[0] = {1173.15f, 141.6f};
    // The index must fall inside the list: idLinha 2 needs at least three points. A bad index is
    // logged and the placeholder stays at the origin.
    if (idLinha < 0 || static_cast<size_t>(idLinha) >= linha->Points.size())
      plat::log(quem + ": the line has no point " + std::to_string(idLinha));
    else if (idImg < 0 || static_cast<size_t>(idImg) >= Posicoes.size())
      plat::log(quem + ": no element " + std::to_string(idImg) + " in Posicoes (it has " +
                std::to_string(Posicoes.size()) + ")");
    else
      linha->Points[static_cast<size_t>(idLinha)] = Posicoes[static_cast<size_t>(idImg)];
    linha->setEnabled(false);
    linha->setEnabled(true);
  }
  escolha.esvazia();
}

// The row chooses between the assigned tocador and the source on this object. A missing source is
// logged and null is returned.
plat::AudioSource* EscutaPar::fonte() {
  plat::AudioSource* f = membro.noTocador ? tocador.get() : go().get<plat::AudioSource>();
  if (!f) plat::log(gameObject()->name() + ": no audio source for the feedback");
  return f;
}

void EscutaPar::naoInterativo(plat::GameObject* o) { interativo(o, false); }

// The match is exact: "certo" is the right answer, and any other word is treated as a miss.
void EscutaPar::tocaSom(const std::string& oque) { start(somSeq(oque == "certo")); }

plat::Seq EscutaPar::somSeq(bool certo) {
  const std::string quem = gameObject()->name();
  estaTocando = true;
  kit::mostra(fundoEspera, true);
  if (certo) {
    if (membro.trocaBtsSom) {
      // The buttons change places before the clip: the one at idPincel goes dead and the one at
      // idImg comes alive.
      interativo(kit::elemento(btsSom, idPincel, quem + " btsSom"), false);
      interativo(kit::elemento(btsSom, idImg, quem + " btsSom"), true);
    }
    if (membro.primeiroFica) kit::mostra(kit::elemento(btsSom, idPraDesabilitar, quem + " btsSom"), false);
    const double duracao = kit::tocaUmaVez(fonte(), acAcerto);
    if (membro.desligaAc) naoInterativo(achado("ac" + std::to_string(idDoSom)));
    if (duracao > 0) co_await plat::wait(duracao);
    kit::mostra(fundoEspera, false);
    // The field closes again after a right pair, so the next one has to begin with a sound or, on
    // pincelLibera rows, a brush.
    kit::mostra(bloqueiaCampo, true);
    // The count rises only after the clip, so the final pair's sound is heard in full before the
    // screen resolves.
    ++contaAcertos;
    if (membro.trava == TravaPergunta::DoSomDepois) naoInterativo(achado("pergunta" + std::to_string(idDoSom)));
    estaTocando = false;
    foiClick = true;
    podeTocar = true;
    // With a target of 4, the fourth right pair matches and the lock gives true once, so
    // resolveSeq cannot run twice. It is awaited inside this coroutine, after the flags have been
    // reset.
    if (contaAcertos == membro.acertos && trava_.fecha()) co_await resolveSeq();
    co_return;
  }
  // A miss is counted before its clip, but the limit is tested only when the clip is over.
  ++contaErros;
  const double duracao = kit::tocaUmaVez(fonte(), acErro);
  if (duracao > 0) co_await plat::wait(duracao);
  kit::mostra(fundoEspera, false);
  estaTocando = false;
  foiClick = true;
  podeTocar = true;
  if (contaErros == 3 && membro.resolvida != Resolvida::FechaProprio && trava_.fecha()) perde();
  // Runs after a lost screen too. The saved sound id is read back before escolheDeNovo, as the
  // choice itself was emptied in testaAcerto.
  idDoSom = kit::EscolhaPar::somGuardado(idDoSom);
  escolha.escolheDeNovo(quem);
}

// Each ending sets its own order of count, pause and hand-over. A switch without a default leaves
// a new Resolvida value without an ending until a case is added.
plat::Seq EscutaPar::resolveSeq() {
  switch (membro.resolvida) {
    case Resolvida::SalaCompleta:
      kit::somaUm("acertosCalc");
      kit::mostra(salaCompleta, true);
      co_await plat::wait(2.0);
      entrega();
      break;
    case Resolvida::Espera:
      kit::somaUm("acertosCalc");
      co_await plat::wait(2.0);
      entrega();
      break;
    case Resolvida::Imediata:
      kit::somaUm("acertosCalc");
      entrega();
      break;
    case Resolvida::SomFim: {
      if (!tocador) plat::log(gameObject()->name() + ": no `tocador` for the final clip");
      // Here the win is counted only once the final clip has finished; without a clip length it is
      // counted at once.
      const double duracao = kit::tocaUmaVez(tocador.get(), acFim);
      if (duracao > 0) co_await plat::wait(duracao);
      kit::somaUm("acertosCalc");
      entrega();
      break;
    }
    case Resolvida::Final:
      kit::somaUm("acertosCalc");
      co_await plat::wait(1.0);
      ligaAnimacao(achado("Game2_part1"), gameObject()->name());
      kit::mostra(fundoEspera, true);
      // The blocker covers these 33 seconds; with the second before it, the hand-over comes 34 s
      // after the screen is resolved.
      co_await plat::wait(33.0);
      kit::mostra(fundoEspera, false);
      entrega();
      break;
    case Resolvida::Fecha:
      // The win has to be in the chain counter before acabaJogo, because the closing step gets no
      // counts from this kind of screen.
      kit::somaUm("acertosCalc");
      acabaJogo();
      break;
    case Resolvida::FechaProprio:
      kit::mostra(caixaCheia, true);
      acabaJogo();
      break;
  }
}

void EscutaPar::perde() {
  switch (membro.resolvida) {
    case Resolvida::FechaProprio: return;  // never lost (its wrong pairs do not come here)
    case Resolvida::Fecha:
      kit::somaUm("errosCalc");
      acabaJogo();
      return;
    default:
      // The hand-over does not suspend, so the lost screen is still counted in the same call,
      // after the next screen has come on.
      entrega();
      kit::somaUm("errosCalc");
  }
}

// This object goes off before the next one comes on; without a next screen it still goes off, and
// only the log tells.
void EscutaPar::entrega() {
  if (!proximoJogo) plat::log(gameObject()->name() + ": no next screen");
  gameObject()->setActive(false);
  kit::mostra(proximoJogo, true);
}

void EscutaPar::acabaJogo() {
  // Without a closing step the screen stays as it is, though a count added by the caller remains.
  if (!fechamento) {
    plat::log(gameObject()->name() + ": closer without its closing step");
    return;
  }
  // A FechaProprio screen passes its own totals: eight right pairs and five misses reach the
  // closing step as 8 and 5. The others rely on the chain counters.
  if (membro.resolvida == Resolvida::FechaProprio)
    fechamento->acabaJogo("C", contaAcertos, contaErros);
  else
    fechamento->acabaJogo("C");
}

// Blocks clicks for a fixed two seconds, independent of any clip.
void EscutaPar::esperaTocar() { start(kit::seguraBloqueio(fundoEspera, 2.0)); }

void EscutaPar::BtnVoltar() {
  // On rows without voltaFechaCena the back button does nothing here.
  if (membro.voltaFechaCena) kit::fechaCenaChamada();
}

}  // namespace orvik23

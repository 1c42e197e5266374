/*
 * Holds the screens whose rules do not fit the member tables, followed by builders that assemble
 * playable samples of them from code. The play classes share a pattern: a tap or drop is refused
 * once the screen is decided, otherwise it is judged and counted, and the deciding answer leads to
 * the hand-over. In the moving-target screen the boxes' trigger events write into the targets, and
 * the tap only reads what they left there. In the flower screen the covers act as switches that
 * say which flowers take drops. The builders return their screen inactive, so the caller has to
 * turn it on.
 */
#include "activities/orvik2-3/avulsas.h"

#include <cmath>
#include <span>

#include "activities/kit/aviso.h"
#include "activities/kit/camada.h"
#include "activities/kit/escolha_par.h"
#include "engine/conteudo_tela.h"
#include "engine/figuras.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/ui/input.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_build.h"

namespace orvik23 {

using plat::GameObject;

// ---------------------------------------------------------------- CHA_3_4_2

void CHA_3_4_2::testaAcerto(GameObject* emMim) {
  // Answers can still arrive during the wait before the hand-over; without this check they would
  // play sounds and move the counts after the result is fixed.
  if (decidida()) {
    plat::log("CHA_3_4_2: the screen is decided; the tap is not taken");
    return;
  }
  GuardaVars* g = emMim ? emMim->get<GuardaVars>() : nullptr;
  if (!g) {
    plat::log("CHA_3_4_2: the tapped object is no target; the tap is ignored");
    return;
  }
  // `Colidindo` is kept by the box's trigger events, so the tap is right just while this target's
  // own box is over it. Otherwise it counts as a wrong answer.
  if (!g->Colidindo) {
    tocaSom("erro");
    return;
  }
  tocaSom("certo");
  kit::mostra(g->LiberaMeuCarinha, true);
  // The hit target goes away, so it cannot be tapped for a second point; the five right answers
  // have to come from five targets.
  emMim->setActive(false);
}

// Counts the answer, plays its clip and starts the matching wait. Any text other than "certo"
// counts as wrong.
void CHA_3_4_2::tocaSom(const std::string& qualsom) {
  // The count this tap made decides, once; not the counts when the wait ends.
  if (qualsom == "certo") {
    ++acertos;
    // The lock is tried only at the deciding count, since `&&` stops before it otherwise. The
    // fifth right tap and the third wrong one compete for the same lock, so one screen cannot hand
    // over both as won and as lost.
    const bool fim = acertos == 5 && trava_.fecha();
    kit::tocaUmaVez(tocador.get(), acAcerto);
    start(certoSeq(fim));
    return;
  }
  ++erros;
  const bool fim = erros == 3 && trava_.fecha();
  const double espera = kit::tocaUmaVez(tocador.get(), acErro);
  start(erroSeq(espera, fim));
}

// Each right tap starts its own run, but only the one that carries `fim` goes on, handing over
// about two seconds after the tap.
plat::Seq CHA_3_4_2::certoSeq(bool fim) {
  co_await plat::wait(0.01);
  if (!fim) co_return;
  co_await plat::wait(2.0);
  entrega(true);
}

// The third wrong tap hands over after the wait that `tocaUmaVez` returned; with a wait of zero or
// less it does so at once.
plat::Seq CHA_3_4_2::erroSeq(double espera, bool fim) {
  if (espera > 0) co_await plat::wait(espera);
  if (fim) entrega(false);
}

// Adds one to the won or lost counter, then swaps screens. This screen goes off even when there is
// no next one, which leaves only the log line to show where the chain stopped.
void CHA_3_4_2::entrega(bool ganhou) {
  kit::somaUm(ganhou ? "acertosCalc" : "errosCalc");
  if (proximoGame)
    proximoGame->setActive(true);
  else
    plat::log("CHA_3_4_2: no next screen");
  gameObject()->setActive(false);
}

void CHA_3_4_2Mov::Start() { posIni = go().position(); }

void CHA_3_4_2Mov::OnTriggerEnter2D(plat::Collider2D& outro) {
  // A box reacts to its own target alone; touching another row's target changes nothing.
  if (!Certo || &outro.go() != Certo.get()) return;
  if (GuardaVars* g = Certo->get<GuardaVars>()) {
    g->Colidindo = true;
    // The box lends its picture to the target, so the tap handler can show the right one without
    // knowing which box is there.
    g->LiberaMeuCarinha = MeuCarinha;
  }
}

void CHA_3_4_2Mov::OnTriggerExit2D(plat::Collider2D& outro) {
  if (!Certo || &outro.go() != Certo.get()) return;
  // Only the flag is cleared. The stored picture may stay, because it is not used while
  // `Colidindo` is false and the next entry writes it again.
  if (GuardaVars* g = Certo->get<GuardaVars>()) g->Colidindo = false;
}

void CHA_3_4_2Mov::animar() { start(animarSeq()); }

// Freezes the box by setting its animator's speed to 0 for 3.1 seconds, then sets it to 1,
// whatever the speed was before. In the sample this stops the movement too, because `VaiVem` takes
// the position from the animator's time.
plat::Seq CHA_3_4_2Mov::animarSeq() {
  if (controlaCaixas) controlaCaixas->speed = 0;
  co_await plat::wait(3.1);
  if (controlaCaixas) controlaCaixas->speed = 1;
}

// ---------------------------------------------------------------- CHA_Orvi2_2_4

CHA_Orvi2_2_4::CHA_Orvi2_2_4() {
  // Four right drops, one for each flower. `esperaFixa` belongs to the `EsperaFixa` hand-over and
  // has to be set together with it.
  acertosPrecisos = 4;
  errosPerde = 99;
  conta = Conta::Nunca;
  bloqueioNoSom = false;
  entrega = Entrega::EsperaFixa;
  esperaFixa = 2.0;
}

// Mixes the screen, lifts one cover and lets `checaPetalas` open the flower under it. The check
// has to come last, since it looks at which covers are already down.
void CHA_Orvi2_2_4::aoIniciar() {
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(textos));
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(latinhas));
  // This shuffles the order in which covers are lifted. `comparaFlor` holds the same covers but is
  // left in flower order, because `checaPetalas` uses its index for the flower, the request and
  // the sound alike.
  engine::Randomizar::RANDOMIZARARRAY(bloqueioFlor);
  if (!bloqueioFlor.empty()) kit::mostra(bloqueioFlor[0], false);
  checaPetalas();
}

// Opens each flower whose cover is down: turns its collider on and asks for its colour. It may run
// repeatedly, since `pedidas_` remembers which flowers have already asked.
void CHA_Orvi2_2_4::checaPetalas() {
  pedidas_.resize(comparaFlor.size(), false);
  for (size_t i = 0; i < 4 && i < comparaFlor.size() && i < peçasFlor.size(); ++i) {
    const GameObject* c = comparaFlor[i].get();
    // A cover still active means a closed flower. An empty entry is skipped as well, so a missing
    // cover never opens one.
    if (!c || c->activeSelf()) continue;
    if (GameObject* p = peçasFlor[i].get())
      if (auto* col = p->get<plat::PolygonCollider2D>(); col && !col->enabled()) col->setEnabled(true);
    if (!pedidas_[i]) {
      pedidas_[i] = true;
      // The first request comes 0.3 s after the start; once there has been a right drop the pause
      // is 1 s, which keeps the voice off the start of the right-answer sound.
      start(pede(i, rodadas > 0 ? 1.0 : 0.3));
    }
  }
}

// The written request shows at once and the voice follows after the wait. Both lists are checked
// by index, so a flower without text or sound still works with what it has.
plat::Seq CHA_Orvi2_2_4::pede(size_t flor, double espera) {
  if (flor < pedidos.size()) kit::mostra(pedidos[flor], true);
  co_await plat::wait(espera);
  if (flor < somPedidos.size() && voz) voz->playOneShot(somPedidos[flor]);
}

// Tells the caller whether the drop was taken, not whether it was right: a wrong drop on an
// undecided screen also returns true.
bool CHA_Orvi2_2_4::ConfereAcerto(bool acertou) {
  if (contou()) {
    plat::log("CHA_Orvi2_2_4: the screen is decided; the drop is not taken");
    return false;
  }
  testaAcerto(acertou ? 1 : 2);
  return true;
}

// 1 means right and any other value wrong. The screen is checked again here because this can be
// called without going through `ConfereAcerto`.
void CHA_Orvi2_2_4::testaAcerto(int32_t qqhouve) {
  if (contou()) {
    plat::log("CHA_Orvi2_2_4: the screen is decided; the drop is not taken");
    return;
  }
  if (qqhouve != 1) {
    TocaSom("erro");
    contaResposta(false);
    return;
  }
  TocaSom("certo");
  ++rodadas;
  checaPetalas();
  // Cover 0 went at the start, so right drops 1 to 3 lift covers 1 to 3. The fourth has no cover
  // left, and without the bound it would ask for index 4 of a list of four.
  if (rodadas <= 3) kit::mostra(kit::elemento(bloqueioFlor, rodadas, "CHA_Orvi2_2_4"), false);
  contaResposta(true);
}

CHA_Orvi2_2_4Drag::CHA_Orvi2_2_4Drag() {
  nomeParte = "Game2_part4";
  camadaErrada = kCamadaErrada;
  alvoFicaLigado = true;
  depois = Depois::Fica;
  desliga = kit::Figura::Nenhuma;
  pinta = kit::Figura::Imagem;
}

// Colours the flower that belongs to this can, not the can itself. The zone passed in is not
// needed, as `objCerto` already names the flower.
void CHA_Orvi2_2_4Drag::aoAcertar(GameObject&) {
  plat::Image* img = objCerto ? objCerto->get<plat::Image>() : nullptr;
  if (img)
    img->color = corAcerta;
  else
    plat::log("CHA_Orvi2_2_4Drag \"" + go().name() + "\": no picture to paint");
}

// ---------------------------------------------------------------- CHA_Orvi2_4_9

CHA_Orvi2_4_9::CHA_Orvi2_4_9() { acertosPrecisos = 3; }

// Adds two things to the base's judging: answers are refused once the screen is decided, and a
// rightly painted part stops taking taps, so it cannot be counted twice. Wrongly painted parts
// stay open for another try.
void CHA_Orvi2_4_9::acertouErrou(int32_t oque) {
  if (contou()) {
    plat::log("CHA_Orvi2_4_9: the screen is decided; the answer is not taken");
    return;
  }
  Pintura::acertouErrou(oque);
  if (oque != 1) return;
  if (GameObject* o = kit::elemento(objetos, clicouImg, "CHA_Orvi2_4_9"))
    if (auto* b = o->get<plat::Button>()) b->interactable = false;
}

// ---------------------------------------------------------------- CHA_Orvi3_1_2

void CHA_Orvi3_1_2::Start() { funcaoanima(); }

void CHA_Orvi3_1_2::funcaoanima() { start(andaSeq()); }

// Wanders without end: picks a point, glides there at an even pace, then picks the next. The wait
// uses the same duration as the tween, so one leg ends before the next begins.
plat::Seq CHA_Orvi3_1_2::andaSeq() {
  for (;;) {
    // The halves are whole-number divisions. On a 1920 by 1080 screen, x runs from 0 to 1110 and y
    // from 0 to 740, so targets have no negative coordinates and may lie past the edge.
    const float x = plat::randomRange(0.0f, static_cast<float>(plat::Input::screenWidth() / 2 + 150));
    const float y = plat::randomRange(0.0f, static_cast<float>(plat::Input::screenHeight() / 2 + 200));
    const float duracao = plat::randomRange(4.0f, 6.0f);
    plat::tweenMove(gameObject(), {x, y, go().position().z}, duracao).setEase(plat::Ease::Linear);
    co_await plat::wait(duracao);
  }
}

void CHA_Orvi3_1_2::processos() {
  if (!plat::engine().find("Game2_part2")) plat::log("CHA_Orvi3_1_2: no \"Game2_part2\"");
}

// ---------------------------------------------------------------- sample screens

void VaiVem::Update() {
  auto* a = go().get<plat::Animator>();
  if (!a) return;
  const float t = a->normalizedTime();
  // Keeps the fraction of the current cycle and folds it into a there-and-back path. At time 2.25
  // the fraction is 0.25 and `k` is 0.5, halfway out; at 2.75 `k` is 0.5 again, on the way back;
  // at 2.5 it is 1, the far end.
  const float f = t - std::floor(t);
  const float k = f < 0.5f ? f * 2 : 2 - f * 2;
  go().setLocalPosition(de + (ate - de) * k);
}

namespace {

// Makes the base of a sample screen, switched off until the caller shows it. Its full-size
// backdrop takes taps, so they do not reach what lies behind the screen.
GameObject* tela(GameObject* pai, const std::string& nome) {
  GameObject* t = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  t->setActive(false);
  plat::ui::image(t, nome + "Fundo", {0, 0, 1920, 1080}, "Imagens/orvik45/fundo")->raycastTarget = true;
  return t;
}

// A picture that lets taps through. The boxes need this: they pass over the targets, and a box
// that caught the tap would block it at the moment it is right.
GameObject* figura(GameObject* pai, const std::string& nome, plat::Rect r, plat::Color cor) {
  plat::Image* i = plat::ui::image(pai, nome, r, "", cor);
  i->raycastTarget = false;
  return &i->go();
}

}  // namespace

// Builds five rows, each with a target, a hidden face at the same spot and a box that sweeps
// across. Each box is tied to its own row's target and face; the pause button stops them all.
CHA_3_4_2* montaAlvoMovel(GameObject* pai, const std::string& nome) {
  GameObject* t = tela(pai, nome);
  auto* s = t->add<CHA_3_4_2>();
  auto hs = s->handle<CHA_3_4_2>();
  std::vector<CHA_3_4_2Mov*> movs;
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    const float y = 330.0f - 190.0f * static_cast<float>(i);
    plat::Button* alvo = plat::ui::button(t, "Alvo" + n, {0, y, 150, 150}, "", "Imagens/orvik2/alvo_toque");
    alvo->go().add<GuardaVars>();
    alvo->go().add<plat::BoxCollider2D>()->isTrigger = true;
    // The handles are tested when the tap comes, not when the button is built, so a tap after the
    // screen is gone does nothing.
    alvo->onClick.add([hs, a = alvo->go().handle()] { if (hs) hs->testaAcerto(a.get()); });
    GameObject* carinha = figura(t, "Carinha" + n, {0, y, 120, 120}, plat::Color::white());
    carinha->get<plat::Image>()->sprite = "Imagens/orvik45/carinha";
    carinha->setActive(false);
    GameObject* caixa = figura(t, "Caixa" + n, {-700, y, 100, 100}, plat::Color::white());
    caixa->get<plat::Image>()->sprite = "Imagens/orvik45/caixa";
    caixa->add<plat::BoxCollider2D>()->isTrigger = true;
    auto* anim = caixa->add<plat::Animator>();
    // Each row's cycle is longer than the one above, from 4.0 to 6.0, so the boxes drift apart
    // instead of crossing their targets together.
    anim->addState("anda", 4.0f + 0.5f * static_cast<float>(i));
    auto* vv = caixa->add<VaiVem>();
    // The path is centred on the target's x of 0, so the box meets it once on the way out and once
    // on the way back.
    vv->de = {-700, y, 0};
    vv->ate = {700, y, 0};
    auto* mov = caixa->add<CHA_3_4_2Mov>();
    mov->controlaCaixas = anim->handle<plat::Animator>();
    mov->scriptPrincipal = hs;
    mov->Certo = alvo->go().handle();
    mov->MeuCarinha = carinha;
    movs.push_back(mov);
  }
  plat::Button* pausa = engine::figura::botaoRotulado(t, "Pausa", {800, 330, 200, 90}, "pause");
  for (CHA_3_4_2Mov* m : movs) pausa->onClick.add([h = m->handle<CHA_3_4_2Mov>()] { if (h) h->animar(); });
  return s;
}

namespace {
// The colours of book 51's colour unit in the content table, by their place there.
engine::ItemConteudo cor(int i) { return engine::palavras(51, 2, "CHALLENGE_51_2")[i]; }
}  // namespace

// Builds four flowers with covers and requests, and four cans of paint. Index `i` means the same
// colour in each list, so the lists have to be filled in step; the flowers come first because each
// can stores a handle to its own.
CHA_Orvi2_2_4* montaFlores(GameObject* pai) {
  GameObject* t = tela(pai, "Game2_part4");
  auto* s = t->add<CHA_Orvi2_2_4>();
  const int nomesCores[4] = {0, 1, 2, 5};  // red, blue, yellow, purple
  const plat::Color cores[4] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.6f, 0.3f, 0.8f, 1}};
  // Each can is drawn in its paint's colour (its tint stays white, so the reset after a drag keeps it).
  const char* const potes[4] = {"Imagens/orvik2/pote_vermelho", "Imagens/orvik2/pote_azul", "Imagens/orvik2/pote_amarelo",
                                "Imagens/orvik2/pote_roxo"};
  // The flowers and the cans share their names: each sits in a group of its own ("Flores/cor0",
  // "Latas/cor0").
  GameObject* flores = plat::ui::node(t, "Flores", {0, 0, 1920, 1080});
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    const float x = -600.0f + 400.0f * static_cast<float>(i);
    GameObject* petala = figura(flores, "cor" + n, {x, 250, 160, 160}, {1, 1, 1, 1});
    petala->get<plat::Image>()->sprite = "Imagens/orvik2/flor";
    petala->setTag("colisor");
    auto* pol = petala->add<plat::PolygonCollider2D>();
    pol->isTrigger = true;
    pol->points = {{-80, -80}, {80, -80}, {80, 80}, {-80, 80}};
    // Closed to drops until `checaPetalas` finds its cover lifted.
    pol->setEnabled(false);
    GameObject* errada = figura(t, "errada" + n, {x, 50, 120, 120}, {0.7f, 0.7f, 0.7f, 1});
    errada->get<plat::Image>()->sprite = "Imagens/orvik2/flor";
    errada->setTag("colisor");
    errada->add<plat::BoxCollider2D>()->isTrigger = true;
    s->peçasFlor.push_back(petala);
    s->coresFlor.push_back(cores[i]);
    // The cover of a flower is its switch: once lifted, the flower's petal takes drops.
    GameObject* cobre = &plat::ui::image(t, "Bloqueio" + n, {x, 250, 200, 200}, "", {0, 0, 0, 0.5f})->go();
    s->bloqueioFlor.push_back(cobre);
    // The same cover goes into both lists: one will be shuffled into the lifting order, the other
    // keeps the flower's index.
    s->comparaFlor.push_back(cobre);
    // What the flower asks for, under it; said when its cover is lifted.
    plat::Text* pedido = plat::ui::text(t, "Pedido" + n, {x, 130, 260, 40}, cor(nomesCores[i]).texto, 32);
    pedido->raycastTarget = false;
    pedido->go().setActive(false);
    s->pedidos.push_back(&pedido->go());
    s->somPedidos.push_back(plat::AudioClip::load(cor(nomesCores[i]).clip));
  }
  s->voz = t->add<plat::AudioSource>();
  s->voz->playOnAwake = false;
  GameObject* latas = plat::ui::node(t, "Latas", {0, 0, 1920, 1080});
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    const float x = -600.0f + 400.0f * static_cast<float>(i);
    plat::Image* lata = plat::ui::image(latas, "cor" + n, {x, -300, 140, 140}, potes[i]);
    lata->go().add<plat::BoxCollider2D>()->isTrigger = true;
    auto* peca = lata->go().add<CHA_Orvi2_2_4Drag>();
    peca->corAcerta = cores[i];
    // Taken by index while the list is still in building order. The link is to the object, so it
    // holds wherever the shuffle later moves the can.
    peca->objCerto = s->peçasFlor[static_cast<size_t>(i)];
    peca->script = s->handle<plat::Component>();
    s->latinhas.push_back(&lata->go());
    // The can's colour word rides on the can wherever the shuffle puts it (so `textos`, shuffled on
    // their own, stays empty: a word shuffled apart from its can would name another can).
    plat::ui::text(&lata->go(), "Texto" + n, {0, -110, 200, 50}, cor(nomesCores[i]).texto, 36)->raycastTarget = false;
  }
  kit::camadaDaTela(*t);
  // The wrong zones get their layer after `camadaDaTela` has set the screen's; done before, that
  // call could overwrite it.
  for (int i = 0; i < 4; ++i)
    if (GameObject* e = t->findChild("errada" + std::to_string(i))) e->setLayer(CHA_Orvi2_2_4Drag::kCamadaErrada);
  // The cans, on the screen's layer, meet both flowers and wrong zones, while the wrong zones meet
  // only the screen's layer and not each other.
  kit::camadaEncontra(kit::kCamadaTela, {kit::kCamadaTela, CHA_Orvi2_2_4Drag::kCamadaErrada});
  kit::camadaEncontra(CHA_Orvi2_2_4Drag::kCamadaErrada, {kit::kCamadaTela});
  return s;
}

// Builds a painting screen with four pots at the left and six parts in two rows of three. Three
// parts are to be painted, which matches the three right answers the class asks for.
CHA_Orvi2_4_9* montaPintura(GameObject* pai, const std::string& nome) {
  GameObject* t = tela(pai, nome);
  auto* s = t->add<CHA_Orvi2_4_9>();
  auto hs = s->handle<CHA_Orvi2_4_9>();
  s->coresTinta = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.3f, 0.7f, 0.3f, 1}};
  // Starts with no paint chosen, so a part tapped before any pot is not judged by a leftover
  // colour.
  s->corTinta = kit::Pintura::kSemTinta;
  // The pots: red, blue, yellow and green, named by the colour words of the table.
  for (int i = 0; i < 4; ++i) {
    plat::Button* pote = plat::ui::button(t, "Cor" + std::to_string(i), {-750, 300.0f - 180.0f * static_cast<float>(i), 120, 120}, "",
                                          cor(i).figura);
    plat::ui::text(&pote->go(), "Text", {0, -76, 200, 32}, cor(i).texto, 28)->raycastTarget = false;
    pote->onClick.add([hs, i] { if (hs) hs->setaCor(i); });
  }
  // Parts 0, 2 and 4 are to be painted, in the pots 0, 1 and 2 (red, blue, yellow): right when
  // painted in their own colour; any other part, or another colour, is wrong.
  for (int i = 0; i < 6; ++i) {
    plat::Button* b = plat::ui::button(t, "Parte" + std::to_string(i),
                                       {-300.0f + 300.0f * static_cast<float>(i % 3), i < 3 ? 200.0f : -150.0f, 260, 260}, "",
                                       "Imagens/orvik2/flor");
    b->onClick.add([hs, i] {
      if (!hs) return;
      // The tapped index goes in before the judging, because `acertouErrou` uses `clicouImg` to
      // find the button to turn off.
      hs->imgClicada(i);
      // Part 2 is right with paint 1 and part 4 with paint 2, since the halves must match; part 4
      // with paint 1 is wrong. Odd parts fail with any paint, and green, paint 3, suits no part.
      hs->acertouErrou(i % 2 == 0 && hs->corTinta == i / 2 ? 1 : 2);
    });
    auto* r = b->go().add<pintarCha9>();
    r->id = i;
    r->script = hs->handle<kit::Pintura>();
    s->objetos.push_back(&b->go());
  }
  // Lies over all six parts but ends at x -500, so the pots around x -750 can still be tapped
  // while it is up. It is made after the parts so that it sits above them.
  GameObject* cobre = &plat::ui::image(t, "BloqueiaClick", {0, 25, 1000, 700}, "", {0, 0, 0, 0.2f})->go();
  s->bloqueiaClick = cobre;
  GameObject* espera = &plat::ui::panel(t, nome + "Espera", {0, 0, 0, 0.1f})->go();
  espera->setActive(false);
  s->fundoEspera = espera;
  return s;
}

// ---------------------------------------------------------------- CHA_3_2_4

void CHA_3_2_4::Start() {
  // This step has no play of its own: it reports the end of the chain as soon as it starts, so it
  // must stay inactive until the chain gets here.
  if (fechamento)
    fechamento->acabaJogo("C");
  else
    plat::log(gameObject()->name() + ": no closing step; the chain ends unreported");
}

}  // namespace orvik23

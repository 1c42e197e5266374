/*
 * Walks the map's character to tapped points and turns its collisions into section scrolls,
 * restarts, a swing ride and the closing video, with the alligator's jump beside them.
 * movimentacao advances the walk in Update, while the timed sequences run as coroutines next to
 * it. They meet in movimentacao's static flags: the contact and jump code raises ParaCaminhada,
 * and the next Update drops the walk target. Code that moves the character by a tween or puts it
 * elsewhere therefore has to deal with that target too, or the walk pulls it back.
 */
#include "navigation/mapa_grendo.h"

#include <variant>

#include "engine/kvy_tween.h"
#include "engine/uteis.h"
#include "navigation/controle_grendo.h"
#include "navigation/controle_menu.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/statics.h"
#include "platform/media/media.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_build.h"

namespace navigation {

using plat::GameObject;
using plat::Obj;
using plat::Vec3;

namespace {

// Static members outlive the scene objects they refer to, so this reset puts the shared walking
// state back to the defaults in the header.
const bool registered = plat::Statics::add([] {
  movimentacao::Personagem = {};
  movimentacao::liberaMovimento = true;
  movimentacao::ParaCaminhada = false;
  movimentacao::animando = false;
  movimentacao::atual = {};
});

// An unset object is skipped, so callers can pass optional scene references unchecked.
void ativa(const Obj& o, bool on) {
  if (o) o->setActive(on);
}

// The sprite of an object shown or hidden (its renderer switched on or off).
void mostraSprite(GameObject* o, bool on) {
  if (!o) return;
  if (auto* sr = o->get<plat::SpriteRenderer>()) sr->setEnabled(on);
}

// A substring match, so numbered names such as "pedraCai1" count as well.
bool contem(const std::string& s, const char* parte) { return s.find(parte) != std::string::npos; }

}  // namespace

std::string chaveParadaGrendo() { return progresso::prefixoAlunoLivro() + "atual"; }

int inteiroGuardado(const std::string& chave) {
  const plat::Prefs::Value* v = plat::prefs().value(chave);
  if (v && std::holds_alternative<std::string>(*v)) {
    plat::log("Grendo map: \"" + chave + "\" holds a text, read as 0");
    return 0;
  }
  return plat::prefs().getInt(chave);
}

// With 3 stored, a call with 2 changes nothing and a call with 4 stores 4. A key holding a text
// reads as 0, so any positive stop replaces it.
void guardaParadaGrendo(int parada) {
  const std::string chave = chaveParadaGrendo();
  if (parada > inteiroGuardado(chave)) plat::prefs().setInt(chave, parada);
}

// ------------------------------------------------------------------ walking

void movimentacao::Start() {
  Personagem = GO_Personagem;
  atual = this;
  // The target starts at the character's own place, so nothing walks before the first tap.
  if (GO_Personagem) pz = GO_Personagem->position();
  start(Anima());
}

void movimentacao::Update() {
  GameObject* p = GO_Personagem.get();
  if (!p) return;
  // Measured before this frame's step: the standing picture already returns for the last 0.3 units
  // of a walk.
  animando = Vec3::distance(pz, p->position()) > 0.3f;
  // The menu only pauses the walk: pz is kept, so the character goes on to the same point once the
  // menu is gone.
  if (ControleMenu::inMenu) {
    animando = false;
    return;
  }
  if (plat::Input::getMouseButtonUp(0)) {
    // The flag stands for one release and is used up here; left set, it would swallow the next tap
    // on the ground too.
    if (ControleMenu::clicado) {
      ControleMenu::clicado = false;
      return;
    }
    // A new tap lifts the stop left by an obstacle; otherwise the test further down would discard
    // the new target at once.
    ParaCaminhada = false;
    plat::Camera* cam = plat::Camera::main();
    const plat::Vec2 tela = plat::Input::mousePosition();
    Vec3 alvo = cam ? cam->screenToWorld({tela.x, tela.y, 10}) : Vec3(tela);
    pz = {alvo.x, alvo.y, 0};
    plat::Input::takePointerUp();  // the ground took the tap: the character walks there
    engine::uteis::TocarSom(audioClick);
    p->setLocalScale({pz.x < p->position().x ? -kEscala : kEscala, kEscala, 1});
  }
  const Vec3 aqui = p->position();
  // A target of exactly (0, 0, 0) counts as no target.
  if (pz == aqui || pz == Vec3{}) return;
  // The flag stays up until the next tap or scroll. Meanwhile pz follows the character, so a tween
  // can move it without the walk pulling it back.
  if (ParaCaminhada) {
    pz = aqui;
    return;
  }
  // A walking step switches the contacts back on after a section limit has switched them off.
  liberaMovimento = true;
  const Vec3 falta = pz - aqui;
  const float passo = Velocidade * static_cast<float>(plat::engine().deltaTime());
  const float d = falta.length();
  // The last step lands on pz itself, which avoids overshooting and a division by a zero distance.
  // At speed 2 and a frame of 0.02 s the step is 0.04, so from 1 unit away the character covers 4%
  // of the remaining way.
  p->setPosition(d <= passo ? pz : aqui + falta * (passo / d));
}

// A walk cut short by ParaCaminhada counts as ended too, because Update then sets pz to the
// character's place. Without a character the answer is true, so a caller waiting for the arrival
// is not held up.
bool movimentacao::chegou() const {
  return !GO_Personagem || Vec3::distance(pz, GO_Personagem->position()) < 0.01f;
}

// Runs endlessly at 0.05 s a picture, so the 12 frames take 0.6 s. Standing still resets the
// counter, and each walk begins with the first frame; the modulo keeps a shorter list within
// range.
plat::Seq movimentacao::Anima() {
  size_t quadro = 0;
  for (;;) {
    co_await plat::wait(0.05);
    plat::SpriteRenderer* sr = GO_Personagem ? GO_Personagem->get<plat::SpriteRenderer>() : nullptr;
    if (!sr || Animado.empty()) continue;
    if (animando) {
      sr->sprite = Animado[quadro % Animado.size()];
      quadro = quadro >= 11 ? 0 : quadro + 1;
    } else {
      sr->sprite = Animado[4 % Animado.size()];
      quadro = 0;
    }
  }
}

// ------------------------------------------------------------------ the character's contacts

void DetectaColisao::Start() {
  GameObject* base = plat::engine().find("controleBase");
  bloquearClick = base ? base->get<engine::BloquearClick>() : nullptr;
  if (bloquearClick)
    bloquearClick->LoadLista();
  else
    plat::log("DetectaColisao: no click blocker on controleBase");
}

// The stone, alligator, limit and end branches return, so the first match wins among them. The
// obstacle, fall and swing tests fall through, and one object may trigger several.
void DetectaColisao::OnCollisionEnter2D(plat::Collision2D& c) {
  GameObject* outro = c.gameObject.get();
  if (!movimentacao::liberaMovimento || !outro) return;
  const std::string& nome = outro->name();
  GameObject& eu = go();

  // The character shrinks away in 0.5 s; reinicia gives it its scale back after its own 1 s wait.
  if (contem(nome, "pedraCai")) {
    movimentacao::ParaCaminhada = true;
    plat::tweenScale(&eu, {0, 0, 0}, 0.5f);
    start(reinicia());
    return;
  }
  if (contem(nome, "Jacare")) {
    movimentacao::ParaCaminhada = true;
    GameObject* base = plat::engine().find("controleBase");
    engine::IKVYTween* tw = base ? base->get<engine::IKVYTween>() : nullptr;
    if (tw)
      tw->IniciarTweenEscala(plat::engine().find("Personagem"), 0.8f, 0.5f, {0, 0, 0}, plat::Ease::InBack);
    else
      plat::log("DetectaColisao: no tween starter on controleBase");
    GameObject* j = plat::engine().find("ClicadoJ");
    if (Jacare* jac = j ? j->get<Jacare>() : nullptr) {
      // The restart puts the character back before the river, so the alligator's next jump has to
      // begin on side 1 with the first figure.
      if (!jac->PersonagensAnima.empty()) jac->PersonagemAnima = jac->PersonagensAnima[0];
      jac->lado = 1;
    } else {
      plat::log("DetectaColisao: no alligator ClicadoJ");
    }
    // The restart comes 2 s after the contact: 1 s here and 1 s inside reinicia.
    start(aguardarTempoParaReiniciar(1));
    return;
  }
  if (contem(nome, "Limite")) {
    const size_t sub = nome.find('_');
    std::optional<int> n = sub == std::string::npos ? std::nullopt : plat::text::parseInt(nome.substr(sub + 1));
    if (!n) {
      plat::log("DetectaColisao: limit \"" + nome + "\" carries no section number");
      return;
    }
    // In section 2, "Limite_3" is the next section: posAtual becomes 3 and paraTirar 0. Touched
    // again from section 3 it is not 4, so posAtual goes back to 2 with paraTirar 1. Any number
    // other than the next one means a step back.
    if (*n == posAtual + 1) {
      posAtual = *n;
      paraTirar = 0;
    } else {
      posAtual = posAtual - 1;
      paraTirar = 1;
    }
    // The limit is off while the character is carried across it; moveCenario switches it on again.
    outro->setActive(false);
    movimentacao::liberaMovimento = false;
    start(moveCenario(outro));
    return;
  }
  if (outro->compareTag("fim")) {
    chegouAoFim();
    return;
  }
  if (outro->compareTag("obstaculo")) movimentacao::ParaCaminhada = true;
  if (nome == "Queda") {
    movimentacao::ParaCaminhada = true;
    const Vec3 p = eu.localPosition();
    plat::tweenLocalMove(&eu, {p.x, p.y - 6, 0}, 0.5f);
    start(reinicia());
  }
  if (nome == "FalsoBalanco") balanco(outro);
}

void DetectaColisao::chegouAoFim() {
  plat::log("DetectaColisao: ---- the end of the map ----");
  const std::string chave = progresso::prefixoAlunoLivro() + "viuAnimacao";
  // Only a stored "nao" plays the video, and "sim" is written at once so that the next contact
  // shows just the panel.
  if (plat::prefs().getString(chave) == "nao") {
    tocaVideoTelaCheia(kVideoFinal);
    plat::prefs().setString(chave, "sim");
  }
  movimentacao::ParaCaminhada = true;
  ativa(Fim, true);
}

// The character is put on the far side at once but stays hidden while the swing's picture shows
// for 1 s. Walking and clicks are off from here until voltaCara has run to its end.
void DetectaColisao::balanco(GameObject* balanco) {
  if (scriptMovimenta) scriptMovimenta->setEnabled(false);
  if (bloquearClick) bloquearClick->BloquearClicks(MapaParaMover.get());
  GameObject& eu = go();
  // The side comes from the position, not from the last ride: at x = 17.6 the character is on side
  // 2 and lands at 9.6, from where the next ride leads back to 17.6.
  Lado = eu.localPosition().x > 15 ? 2 : 1;
  movimentacao::ParaCaminhada = true;
  mostraSprite(&eu, false);
  mostraSprite(balanco, true);
  auto* sr = balanco->get<plat::SpriteRenderer>();
  if (Lado == 1) {
    Lado = 2;
    if (sr) sr->flipX = false;
    eu.setLocalPosition({17.6f, 25.1f, 0});
  } else {
    Lado = 1;
    if (sr) sr->flipX = true;
    eu.setLocalPosition({9.6f, 24.3f, 0});
  }
  start(voltaCara(balanco));
}

plat::Seq DetectaColisao::voltaCara(Obj balanco) {
  co_await plat::wait(1);
  mostraSprite(&go(), true);
  mostraSprite(balanco.get(), false);
  guardaParadaGrendo(2);
  co_await plat::wait(0.15);
  if (scriptMovimenta) scriptMovimenta->setEnabled(true);
  if (bloquearClick) bloquearClick->DesbloquearClicks();
}

plat::Seq DetectaColisao::moveCenario(Obj mc) {
  movimentacao::ParaCaminhada = false;
  // Each section has two entries, forward and backward: going on to section 3 gives 6, going back
  // to section 2 gives 2 x 2 + 1 = 5. An index past the list leaves the character where it is.
  const size_t entrada = static_cast<size_t>(2 * posAtual + paraTirar);
  if (posAtual >= 0 && entrada < PosicoesParaPersonagem.size())
    plat::tweenLocalMove(&go(), Vec3(PosicoesParaPersonagem[entrada]), 1);
  else
    plat::log("DetectaColisao: no entry position " + std::to_string(entrada));
  if (posAtual >= 0 && static_cast<size_t>(posAtual) < Posicoes.size() && MapaParaMover)
    plat::tweenMove(MapaParaMover.get(), Vec3(Posicoes[static_cast<size_t>(posAtual)]), 1);
  else
    plat::log("DetectaColisao: no map position for section " + std::to_string(posAtual));
  // As long as both tweens, so the limit does not return under a character still crossing it.
  co_await plat::wait(1);
  // Drops the old target: pz is a world point, and after the scroll it would lie on another part
  // of the map.
  movimentacao::ParaCaminhada = true;
  ativa(mc, true);
}

plat::Seq DetectaColisao::aguardarTempoParaReiniciar(float tempo) {
  co_await plat::wait(tempo);
  co_await reinicia();
}

plat::Seq DetectaColisao::reinicia() {
  engine::uteis::TocarSom(somNAO);
  co_await plat::wait(1);
  // Written directly, since guardaParadaGrendo would refuse to lower the stop.
  plat::prefs().setInt(chaveParadaGrendo(), 0);
  posAtual = 1;
  GameObject* c = plat::engine().find("Controle");
  if (Controle* ctl = c ? c->get<Controle>() : nullptr)
    ctl->ReiniciarMorte(0);
  else
    plat::log("DetectaColisao: no map controller Controle");
  // Undoes the shrinking of the stone and alligator contacts, and leaves the character facing
  // right.
  go().setLocalScale({movimentacao::kEscala, movimentacao::kEscala, 1});
}

// ------------------------------------------------------------------ the alligator

void Jacare::Start() {
  if (cabeca) cabeca->setEnabled(true);
  if (anima) start(aparece());
  if (PersonasFantasma.size() > 1) ativa(PersonasFantasma[1], false);
  if (PersonagensAnima.size() > 1) ativa(PersonagensAnima[1], false);
  if (!PersonasFantasma.empty()) PersonaFantasma = PersonasFantasma[0];
  if (!PersonagensAnima.empty()) PersonagemAnima = PersonagensAnima[0];
}

// The jump figure plays on the bank while the hidden character glides to the other side in 1 s, so
// it has arrived when voltaP shows it at 1.3 s. Until then pulando turns further taps away.
void Jacare::OnMouseDown() {
  if (pulando) return;
  pulando = true;
  ativa(PersonaFantasma, false);
  ativa(mao, false);
  movimentacao::ParaCaminhada = true;
  mostraSprite(Personagem.get(), false);
  if (PersonagemAnima) {
    mostraSprite(PersonagemAnima.get(), true);
    if (auto* a = PersonagemAnima->get<plat::Animation>()) a->play();
  }
  // Started before `lado` changes, but voltaP reads it only after its wait and so sees the new
  // side.
  start(voltaP());
  Vec3 alvo;
  if (lado == 1) {
    lado = 2;
    alvo = {28, 2.9f, 0};
  } else {
    lado = 1;
    alvo = {18, 3.6f, 0};
  }
  if (Personagem) plat::tweenLocalMove(Personagem.get(), alvo, 1);
}

// Brings the figures in line with the present `lado` after voltaP's wait, without moving the
// character.
void Jacare::mudaLado() { start(voltaP()); }

plat::Seq Jacare::voltaP() {
  co_await plat::wait(1.3);
  mostraSprite(Personagem.get(), true);
  mostraSprite(PersonagemAnima.get(), false);
  movimentacao::ParaCaminhada = true;
  if (PersonagemAnima)
    if (auto* a = PersonagemAnima->get<plat::Animation>()) a->stop();
  // Cleared before the check of the figures, so an incomplete set does not block later taps.
  pulando = false;
  if (PersonagensAnima.size() < 2 || PersonasFantasma.size() < 2) {
    plat::log("Jacare: the figures of both sides are not set");
    co_return;
  }
  if (PersonagensAnima[0]) PersonagensAnima[0]->setLocalPosition({19.23f, 3.64f, 0});
  if (PersonagensAnima[1]) PersonagensAnima[1]->setLocalPosition({26.16f, 3.59f, 0});
  for (size_t i = 0; i < 2; ++i) {
    ativa(PersonasFantasma[i], false);
    ativa(PersonagensAnima[i], false);
  }
  // Side 2 uses the second figures. The jump figure is active but its sprite stays hidden until
  // the next tap starts it.
  const size_t i = lado == 2 ? 1 : 0;
  PersonaFantasma = PersonasFantasma[i];
  PersonagemAnima = PersonagensAnima[i];
  ativa(PersonaFantasma, true);
  ativa(PersonagemAnima, true);
  mostraSprite(PersonagemAnima.get(), false);
}

// About four rounds in five open the mouth for 2 s with the ghost figure hidden; the others leave
// the ghost showing. A jump under way skips the mouth for that round.
plat::Seq Jacare::aparece() {
  for (;;) {
    co_await plat::wait(plat::randomRange(2, 5));
    if (pulando) {
      if (cabeca) cabeca->setEnabled(true);
    } else if (plat::randomRange(0, 100) <= 80) {
      ativa(PersonaFantasma, false);
      ativa(BocaAberta, true);
      co_await plat::wait(2);
      ativa(BocaAberta, false);
      if (cabeca) cabeca->setEnabled(true);
    } else {
      if (cabeca) cabeca->setEnabled(true);
      ativa(PersonaFantasma, true);
    }
    co_await plat::wait(plat::randomRange(2, 4));
    if (cabeca) cabeca->setEnabled(true);
    ativa(PersonaFantasma, true);
  }
}

plat::Seq Jacare::reinicia() {
  co_await plat::wait(1);
  if (plat::Scene* s = plat::engine().activeScene()) plat::engine().loadScene(s->name(), plat::LoadMode::Single);
}

// ------------------------------------------------------------------ the closing video

namespace {
// Sits on the video's canvas and destroys that whole object when playback ends, which takes the
// black panel and the player along.
struct VideoTelaCheia : plat::Component {
  plat::Comp<plat::VideoPlayer> player;
  void Start() override {
    if (!player) return;
    // The callback holds a handle instead of `this`, so an event arriving after the screen is gone
    // does nothing.
    auto fim = [h = handle<VideoTelaCheia>()](plat::VideoPlayer&) {
      if (h) plat::engine().destroy(&h->go());
    };
    player->loopPointReached.add(fim);
    player->errorReceived.add([fim](plat::VideoPlayer& v, const std::string& erro) {
      plat::log("video: " + erro);
      fim(v);
    });
    // Played only after both listeners are in place, so an early failure still removes the screen.
    player->play();
  }
};
}  // namespace

void tocaVideoTelaCheia(const std::string& arquivo) {
  plat::Scene* cena = plat::engine().activeScene();
  if (!cena) {
    plat::log("video: no scene to play " + arquivo + " in");
    return;
  }
  // Layer 100 lies above the map's own pieces (5) and the launcher panel (6).
  GameObject* canvas = plat::ui::canvas(*cena, "VideoTelaCheia", 100);
  plat::ui::panel(canvas, "FundoVideo", plat::Color{0, 0, 0, 1});
  auto* player = canvas->add<plat::VideoPlayer>();
  player->url = arquivo;
  canvas->add<VideoTelaCheia>()->player = player;
  plat::log("video: playing " + arquivo);
}

}  // namespace navigation

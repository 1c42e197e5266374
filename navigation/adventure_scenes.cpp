#include "navigation/adventure_scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "account/scenes.h"
#include "navigation/adventure.h"
#include "navigation/atalhos.h"
#include "navigation/estatico.h"
#include "navigation/personagem.h"
#include "navigation/principal_adventure.h"
#include "engine/conteudo_tela.h"
#include "engine/figuras.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/ui_build.h"

namespace navigation {

namespace figura = engine::figura;

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

// The stage's ground is at y = -3; the character stands with its centre at y = -2.2.
constexpr float kChao = -3;
constexpr float kAltura = -2;

GameObject* ponto(plat::Scene& s, const std::string& nome, Vec3 p) {
  GameObject* o = s.create(nome);
  o->setPosition(p);
  return o;
}

plat::BoxCollider2D* caixa(GameObject* o, Vec2 tamanho, bool gatilho) {
  auto* c = o->add<plat::BoxCollider2D>();
  c->size = tamanho;
  c->isTrigger = gatilho;
  return c;
}

// Scene units the ground's picture spans across (its height is the block's, one unit).
constexpr float kLarguraFiguraChao = 20;

// A stage's own pictures: each of the 13 stages has a scenery of its own (its sky and far land,
// its ground and soil, its two props), by the stage's number.
std::string figuraDaFase(const std::string& nome, int n) { return "Adventure/" + nome + std::to_string(n); }

// A static block of ground from x0 to x1, its top at kChao, in the stage's colours.
GameObject* chao(plat::Scene& s, const std::string& nome, float x0, float x1, int fase) {
  GameObject* o = ponto(s, nome, {(x0 + x1) / 2, kChao - 0.5f, 0});
  o->setLayer(kCamadaChao);
  // The picture is drawn on a child stretched to the block, so that the collider keeps its size.
  GameObject* figura = s.create("Figura", o);
  figura->setLocalScale({(x1 - x0) / kLarguraFiguraChao, 1, 1});
  figura->add<plat::SpriteRenderer>()->sprite = figuraDaFase("chao", fase);
  // Earth under the grass, six units deep, so that the ground does not float (its picture spans
  // 10 x 3 units).
  GameObject* terra = s.create("Terra", o);
  terra->setLocalPosition({0, -3.5f, 0});
  terra->setLocalScale({(x1 - x0) / 10, 2, 1});
  auto* terraSprite = terra->add<plat::SpriteRenderer>();
  terraSprite->sprite = figuraDaFase("terra", fase);
  terraSprite->sortingOrder = -1;
  caixa(o, {x1 - x0, 1}, false);
  return o;
}

// A trigger zone with a tag.
GameObject* zona(plat::Scene& s, const std::string& nome, const std::string& tag, Vec3 p, Vec2 tamanho,
                 int camada = 0) {
  GameObject* o = ponto(s, nome, p);
  o->setTag(tag);
  o->setLayer(camada);
  caixa(o, tamanho, true);
  return o;
}

plat::Comp<plat::SpriteRenderer> pedra(plat::Scene& s, const std::string& nome, float x, principalAdventure* pa,
                                       const std::string& tipo, int numero, const std::string& figura) {
  // In front of the character, so that a tap reaches the stone the character stands at.
  GameObject* o = ponto(s, nome, {x, kAltura, -1});
  auto* r = o->add<plat::SpriteRenderer>();
  r->sprite = figura;
  caixa(o, {1.2f, 1.2f}, true);
  auto* c = o->add<clickPedraAtv>();
  c->tipoAtv = tipo;
  c->numAtividade = numero;
  c->scriptPrincipal = pa->handle<principalAdventure>();
  return r->handle<plat::SpriteRenderer>();
}

// The character with its ground and ceiling checks, its view trigger and its controls.
GameObject* personagem(plat::Scene& s, Vec3 inicio, plat::Camera* cam) {
  GameObject* urso = ponto(s, "Urso", inicio);
  urso->setTag("Player");
  urso->add<plat::SpriteRenderer>()->sprite = "Adventure/urso";
  auto* rb = urso->add<plat::Rigidbody2D>();
  rb->setFreezeRotation(true);
  caixa(urso, {0.8f, 1.6f}, false)->friction = 0;
  auto* anim = urso->add<plat::Animator>();
  anim->addState("Idle");
  auto* som = urso->add<plat::AudioSource>();
  som->playOnAwake = false;
  s.create("GroundCheck", urso)->setLocalPosition({0, -0.8f, 0});
  s.create("CeilingCheck", urso)->setLocalPosition({0, 0.8f, 0});
  GameObject* visao = s.create("Visao", urso);
  visao->setLayer(kCamadaVisao);
  caixa(visao, {0.8f, 1.6f}, true);
  auto* dds = visao->add<deixaDeSeguir>();
  dds->campoVisao = cam->handle<plat::Camera>();

  auto* ch = urso->add<PlatformerCharacter2D>();
  ch->m_AirControl = true;
  ch->somPulo = plat::AudioClip::load("Sons/pulo");
  auto* ctl = urso->add<Platformer2DUserControl>();
  ctl->pulo = ch->somPulo;
  ctl->audiosource = som->handle<plat::AudioSource>();

  auto* segue = cam->go().add<SegueCamera>();
  segue->alvo = urso;
  segue->zona = dds->handle<deixaDeSeguir>();
  return urso;
}

// The stage's props along its ground, behind everything that plays: the theme's two props in turn,
// clear of the stones, the checkpoint, the platform and the portal.
void cenario(plat::Scene& s, int fase, float fim) {
  GameObject* cena = s.create("Cenario");
  std::vector<float> lugares{-12, -6, 4.5f, 12, 21};
  for (float x = 30; x < fim - 14; x += 7) lugares.push_back(x);
  for (size_t i = 0; i < lugares.size(); ++i) {
    // Each prop's picture is 3 units square, its foot at the bottom: the larger prop first.
    const float escala = i % 2 == 0 ? 0.9f : 0.7f;
    GameObject* o = s.create("Objeto" + std::to_string(i + 1), cena);
    o->setPosition({lugares[i], kChao + 1.5f * escala, 1});
    o->setLocalScale({escala, escala, 1});
    auto* r = o->add<plat::SpriteRenderer>();
    r->sprite = figuraDaFase("objeto", fase) + (i % 2 == 0 ? "a" : "b");
    r->sortingOrder = -10;
  }
}

template <class C, class F>
void liga(plat::Button* b, C* c, F f) {
  b->onClick.add([h = c->template handle<C>(), f] {
    if (h) f(*h);
  });
}

}  // namespace

void buildFase(plat::Scene& s, int livro, int n) {
  (void)livro;  // both series walk the same stages, each stage in its own scenery
  const bool ultima = n == adventure::kUltimaFase;
  const float fim = ultima ? 64 : 28;

  GameObject* camObj = ponto(s, "Main_Camera", {-8, kAltura, -10});
  camObj->setTag("MainCamera");
  auto* cam = camObj->add<plat::Camera>();
  cam->depth = 0;
  // The sky and hills behind the stage travel with the camera.
  GameObject* ceu = s.create("FundoCeu", camObj);
  ceu->setLocalPosition({0, 0, 20});
  ceu->setLocalScale({3, 3, 1});
  auto* ceuSprite = ceu->add<plat::SpriteRenderer>();
  ceuSprite->sprite = figuraDaFase("ceu", n);
  ceuSprite->sortingOrder = -100;

  GameObject* scripts = s.create("Scripts");
  auto* pa = scripts->add<principalAdventure>();
  scripts->add<controleGeralAdvOrvik>();
  pa->faseAtual = n;
  pa->camera = camObj;

  // Ground with a gap to jump, the fall zone under everything.
  chao(s, "Chao", -14, 6, n);
  chao(s, "Chao2", 8, fim, n);
  cenario(s, n, fim);
  for (float x : {-14.5f, fim + 0.5f}) {
    GameObject* parede = ponto(s, x < 0 ? "ParedeInicio" : "ParedeFim", {x, 0, 0});
    parede->setLayer(kCamadaChao);
    caixa(parede, {1, 20}, false)->friction = 0;
  }
  GameObject* queda = zona(s, "Queda", "fim", {fim / 2 - 6, -10, 0}, {fim + 20, 2}, kCamadaVisao);
  liga(queda->add<plat::Button>(), pa, [](principalAdventure& p) { p.perdeu(); });

  pa->posiInicio = ponto(s, "posiInicio", {-8, kAltura, 0});
  pa->posiaAtividades = ponto(s, "posiaAtividades", {-0.5f, kAltura, 0});
  ponto(s, "POSI_ATIVIDADES", {-0.5f, kAltura, 0});
  pa->posiPortal = ponto(s, "posiPortal", {fim - 7, kAltura, 0});

  if (!ultima) {
    zona(s, "ZonaAtividades", "colisorAtv", {-0.5f, kAltura, 0}, {6, 3});
    const bool impar = n % 2 == 1;
    const int k = impar ? (n - 1) / 2 : n / 2;
    pa->spriteA = impar ? "Adventure/pedraDitado" : "Adventure/pedraDesafio";
    pa->spriteB = "Adventure/pedraDitado";
    pa->spriteEfeitoA = pa->spriteA + "Feito";
    pa->spriteEfeitoB = pa->spriteB + "Feito";
    pa->RendererA = impar ? pedra(s, "PedraA", -2, pa, "D", 3 * k + 1, pa->spriteA)
                          : pedra(s, "PedraA", -2, pa, "C", k, pa->spriteA);
    pa->RendererB = impar ? pedra(s, "PedraB", 1, pa, "D", 3 * k + 2, pa->spriteB)
                          : pedra(s, "PedraB", 1, pa, "D", 3 * k, pa->spriteB);

    // The portal waits above its open place.
    GameObject* portal = zona(s, "Portal", "colisorPortal", {fim - 4, 6, 0}, {1, 2});
    portal->add<plat::SpriteRenderer>()->sprite = "Adventure/portal";
    portal->setActive(false);
    pa->portal = portal;
    ponto(s, "posiPortalLiberado", {fim - 4, kAltura, 0});
  } else {
    zona(s, "ZonaCastelo", "tiraCamera", {50, 0, 0}, {1, 12}, kCamadaVisao);
    zona(s, "PortaCastelo", "colisorPortaCastelo", {60, kAltura, 0}, {1, 2})->add<plat::SpriteRenderer>()->sprite =
        "Adventure/castelo";
    scripts->add<finalizaAdventure>();
  }
  if (n > 1)
    zona(s, "PortalInicio", ultima ? "colisorPortalCastelo" : "colisorPortalInicio", {-12, kAltura, 0}, {1, 2});

  GameObject* cp = zona(s, "CheckPoint", "checkPointOrvi", {10, kAltura + 2, 0}, {0.5f, 6});
  cp->add<plat::SpriteRenderer>()->sprite = "Adventure/checkpoint";
  s.create("Efeito", cp)->add<plat::ParticleSystem>()->playOnAwake = false;
  pa->checkPointOBJ = cp;

  GameObject* plataforma = ponto(s, "Plataforma", {15, -0.75f, 0});
  plataforma->setTag("plataforma");
  plataforma->setLayer(kCamadaChao);
  plataforma->add<plat::SpriteRenderer>()->sprite = "Adventure/plataforma";
  plataforma->add<plat::Rigidbody2D>()->setBodyType(plat::BodyType::Kinematic);
  caixa(plataforma, {3, 0.5f}, false);
  auto* mov = plataforma->add<PlataformaMovel>();
  mov->xMin = 14;
  mov->xMax = 18;

  pa->Player = personagem(s, {-8, kAltura, 0}, cam);

  auto* musica = s.create("audio-Fundo")->add<plat::AudioSource>();
  musica->clip = plat::AudioClip::load("Sons/fundoAdventure");
  musica->loop = true;

  namespace ui = plat::ui;
  GameObject* canvas = ui::canvas(s, "CanvasAdventure", 5);
  // The stage's number on a dark wooden sign, light letters, under the menu's head-up display
  // (which shows over the stage): it reads over every stage's sky.
  ui::image(canvas, "PlacaFase", {0, 320, 420, 100}, "Adventure/placaFase")->raycastTarget = false;
  plat::Text* nivel = ui::text(canvas, "Leveltxt", {0, 324, 380, 80}, "", 48);
  nivel->raycastTarget = false;
  nivel->color = {1, 0.96f, 0.86f, 1};
  liga(figura::botao(canvas, "BT_Pulo", {820, -420, 180, 180}, "", adventure::spritePulo()), pa->Player->get<Platformer2DUserControl>(),
       [](Platformer2DUserControl& c) { c.Pular(); });
  ui::image(canvas, "Joystick", {-700, -380, 240, 240}, "Adventure/joystick")->go().add<JoystickVirtual>();
  liga(figura::botaoRotulado(canvas, "BtnReiniciar", {-860, 300, 140, 120}, "restart"), pa,
       [](principalAdventure& p) { p.reiniciaposicao(); });
  plat::Button* pir = figura::botaoRotulado(canvas, "BtnPirata", {-860, 150, 140, 120}, "pirate");
  liga(pir, pir->go().add<pirata>(), [](pirata& p) { p.Clicou(); });
  ui::node(canvas, "UIAnimator", {0, 0, 10, 10});
  plat::Image* preto = ui::panel(canvas, "preto", {0, 0, 0, 1});
  preto->raycastTarget = false;
  pa->preto = preto->handle<plat::Image>();

  GameObject* loading = ui::canvas(s, "Canvas - Loading", 40);
  ui::panel(loading, "FundoLoading", {0, 0, 0, 0.8f});
  plat::Text* txtLoading = engine::rotulo(ui::text(loading, "TxtLoading", {0, 0, 600, 80}, "", 44), "loading");
  txtLoading->raycastTarget = false;
  txtLoading->color = plat::Color::white();  // light on the dark veil
}

void buildOrviInicio(plat::Scene& s) {
  GameObject* canvas = plat::ui::canvas(s, "CanvasIntro", 30);
  plat::Image* fundo = plat::ui::panel(canvas, "Fundo", plat::Color::white());
  fundo->sprite = figura::kPalco;
  fundo->raycastTarget = false;
  GameObject* intro = s.create("videoIntro");
  auto* vp = intro->add<plat::VideoPlayer>();
  vp->url = "videos/introOrvik.mp4";
  vp->playOnAwake = true;
  auto* vc = intro->add<videoControle>();
  vc->video = vp->handle<plat::VideoPlayer>();
  liga(figura::botaoRotulado(canvas, "BtnPularIntro", {800, -440, 240, 100}, "skip"), vc,
       [](videoControle& v) { v.pulaIntro(); });
}

namespace {

// The closing picture, played for the closing scene's time: over the first half the bear walks
// along the road to the castle with a little hop at every step; then it jumps for joy at the door
// while the confetti bursts out and falls, the castle's flags over it.
class festaFinal : public plat::Component {
 public:
  plat::Obj urso;
  plat::Obj confete;
  float tempo = 8;

  void Update() override {
    decorrido_ += static_cast<float>(plat::engine().deltaTime());
    const float chegada = 0.5f * tempo;
    const float k = std::min(decorrido_ / chegada, 1.0f);
    if (urso) {
      const float passo = std::fabs(std::sin(decorrido_ * 7.0f));
      const float pulo = k < 1 ? 14 * passo : 70 * std::fabs(std::sin((decorrido_ - chegada) * 4.0f));
      urso->setAnchoredPosition({kInicioX + (kPortaX - kInicioX) * k, kChaoY + pulo});
    }
    if (confete) {
      const bool festa = decorrido_ >= chegada;
      if (confete->activeSelf() != festa) confete->setActive(festa);
      if (festa) {
        const float t = decorrido_ - chegada;
        const float s = std::min(0.4f + t * 1.5f, 1.0f);
        confete->setLocalScale({s, s, 1});
        confete->setAnchoredPosition({kPortaX - 300, 160 - 40 * t});
      }
    }
  }

 private:
  static constexpr float kInicioX = -760, kPortaX = 300, kChaoY = -205;
  float decorrido_ = 0;
};

}  // namespace

void buildOrviCenaFinal(plat::Scene& s) {
  GameObject* cam = s.create("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->add<plat::Camera>();
  GameObject* canvas = plat::ui::canvas(s, "CanvasFinal");
  plat::Image* fundo = plat::ui::panel(canvas, "Fundo", plat::Color::white());
  fundo->sprite = "Adventure/finalFundo";
  fundo->raycastTarget = false;
  // The castle at the end of the road (the ground line of the backdrop is at y -330).
  plat::ui::image(canvas, "Castelo", {420, -210, 720, 720}, "Adventure/castelo")->raycastTarget = false;
  plat::Image* urso = plat::ui::image(canvas, "Urso", {-760, -205, 140, 250}, "Adventure/urso");
  urso->raycastTarget = false;
  plat::Image* confete = plat::ui::image(canvas, "Confete", {30, 160, 900, 900}, "Adventure/confete");
  confete->raycastTarget = false;
  confete->go().setActive(false);
  GameObject* fim = s.create("videoFinal");
  auto* vp = fim->add<plat::VideoPlayer>();
  vp->url = "videos/finalOrvik.mp4";
  auto* vf = fim->add<videoFinal>();
  vf->videoIntro = vp->handle<plat::VideoPlayer>();
  vf->tempo = 8;
  auto* festa = canvas->add<festaFinal>();
  festa->urso = urso->go().handle();
  festa->confete = confete->go().handle();
  festa->tempo = vf->tempo;
}

[[gnu::section(".text.startup")]] void registerAdventureScenes() {
  for (int n = 1; n <= adventure::kUltimaFase; ++n) {
    plat::Registry::addScene("adv1_" + std::to_string(n), [n](plat::Scene& s) { buildFase(s, 51, n); });
    plat::Registry::addScene("advOrviFase" + std::to_string(n), [n](plat::Scene& s) { buildFase(s, 4, n); });
  }
  plat::Registry::addScene("orviInicio", &buildOrviInicio);
  plat::Registry::addScene("orviCenaFinal", &buildOrviCenaFinal);
  // The completion-value sync with the adventure's intro on its object "video".
  plat::Registry::addScene("Sincronia", [](plat::Scene& s) {
    account::buildSincronia(s);
    for (GameObject* o : s.roots()) {
      if (o->name() != "video") continue;
      auto* vp = o->add<plat::VideoPlayer>();
      vp->url = "videos/introOrvik.mp4";
      auto* v = o->add<video>();
      v->videoIntro = vp->handle<plat::VideoPlayer>();
      v->tempoVideo = 6;
    }
  });
}

}  // namespace navigation

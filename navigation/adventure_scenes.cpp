#include "navigation/adventure_scenes.h"

#include "account/scenes.h"
#include "navigation/adventure.h"
#include "navigation/atalhos.h"
#include "navigation/estatico.h"
#include "navigation/personagem.h"
#include "navigation/principal_adventure.h"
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

// A static block of ground from x0 to x1, its top at kChao.
GameObject* chao(plat::Scene& s, const std::string& nome, float x0, float x1) {
  GameObject* o = ponto(s, nome, {(x0 + x1) / 2, kChao - 0.5f, 0});
  o->setLayer(kCamadaChao);
  // The picture is drawn on a child stretched to the block, so that the collider keeps its size.
  GameObject* figura = s.create("Figura", o);
  figura->setLocalScale({(x1 - x0) / kLarguraFiguraChao, 1, 1});
  figura->add<plat::SpriteRenderer>()->sprite = "Adventure/chao";
  // Earth under the grass, six units deep, so that the ground does not float.
  GameObject* terra = s.create("Terra", o);
  terra->setLocalPosition({0, -3.5f, 0});
  terra->setLocalScale({x1 - x0, 6, 1});
  auto* terraSprite = terra->add<plat::SpriteRenderer>();
  terraSprite->sprite = "Adventure/terra";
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

template <class C, class F>
void liga(plat::Button* b, C* c, F f) {
  b->onClick.add([h = c->template handle<C>(), f] {
    if (h) f(*h);
  });
}

}  // namespace

void buildFase(plat::Scene& s, int livro, int n) {
  (void)livro;  // both series walk the same stages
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
  ceuSprite->sprite = "Adventure/fundo";
  ceuSprite->sortingOrder = -100;

  GameObject* scripts = s.create("Scripts");
  auto* pa = scripts->add<principalAdventure>();
  scripts->add<controleGeralAdvOrvik>();
  pa->faseAtual = n;
  pa->camera = camObj;

  // Ground with a gap to jump, the fall zone under everything.
  chao(s, "Chao", -14, 6);
  chao(s, "Chao2", 8, fim);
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
  ui::text(canvas, "Leveltxt", {0, 470, 600, 80}, "", 44)->raycastTarget = false;
  liga(figura::botao(canvas, "BT_Pulo", {820, -420, 180, 180}, "", adventure::spritePulo()), pa->Player->get<Platformer2DUserControl>(),
       [](Platformer2DUserControl& c) { c.Pular(); });
  ui::image(canvas, "Joystick", {-700, -380, 240, 240}, "Adventure/joystick")->go().add<JoystickVirtual>();
  liga(figura::botao(canvas, "BtnReiniciar", {-860, 440, 140, 120}, "Reiniciar"), pa,
       [](principalAdventure& p) { p.reiniciaposicao(); });
  plat::Button* pir = figura::botao(canvas, "BtnPirata", {-860, 280, 140, 120}, "Pirata");
  liga(pir, pir->go().add<pirata>(), [](pirata& p) { p.Clicou(); });
  ui::node(canvas, "UIAnimator", {0, 0, 10, 10});
  plat::Image* preto = ui::panel(canvas, "preto", {0, 0, 0, 1});
  preto->raycastTarget = false;
  pa->preto = preto->handle<plat::Image>();

  GameObject* loading = ui::canvas(s, "Canvas - Loading", 40);
  ui::panel(loading, "FundoLoading", {0, 0, 0, 0.8f});
  plat::Text* txtLoading = ui::text(loading, "TxtLoading", {0, 0, 600, 80}, "Loading...", 44);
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
  liga(figura::botao(canvas, "BtnPularIntro", {800, -440, 240, 100}, "Skip"), vc,
       [](videoControle& v) { v.pulaIntro(); });
}

void buildOrviCenaFinal(plat::Scene& s) {
  GameObject* cam = s.create("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->add<plat::Camera>();
  GameObject* canvas = plat::ui::canvas(s, "CanvasFinal");
  plat::Image* fundo = plat::ui::panel(canvas, "Fundo", plat::Color::white());
  fundo->sprite = figura::kPalco;
  fundo->raycastTarget = false;
  GameObject* fim = s.create("videoFinal");
  auto* vp = fim->add<plat::VideoPlayer>();
  vp->url = "videos/finalOrvik.mp4";
  auto* vf = fim->add<videoFinal>();
  vf->videoIntro = vp->handle<plat::VideoPlayer>();
  vf->tempo = 8;
}

void registerAdventureScenes() {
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

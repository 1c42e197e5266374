#pragma once
// Small scene components: a countdown, layouts that adapt to the screen, a click sound, decoration
// that moves, buttons that swap pictures, and a few empty markers.
//
// None keeps state beyond its scene or talks to the web service; their sequences end when their
// object is switched off. The screen size is plat::Input's.
//
//   auto* relogio = painel->add<engine::Extra_Cronometro>();
//   relogio->Tempo = 30;
//   relogio->campoTexto = txtTempo;
//   relogio->executaQuandoAcaba.add([h] { if (h) h->acabouTempo(); });
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/camera.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace plat {
class Animator;
class Rigidbody2D;
class Renderer;
}  // namespace plat

namespace dictation {
class OV_1_2;  // the listen-and-pair screen; nothing here reads it
}

namespace engine {

// ------------------------------------------------------------------ countdown

// Counts Tempo seconds down on campoTexto, one a second, and then runs executaQuandoAcaba. It holds
// while the scene's "BT_Voltar" is not interactable (and always when there is no "BT_Voltar"), and
// while Pause(true) is in force.
class Extra_Cronometro : public plat::Component {
 public:
  int32_t Tempo = 10;
  bool Pausa = false;  // the last tick's pause: the automatic test or Pause(true)
  bool IniciaAutomaticamente = false;
  plat::UIEvent<> executaQuandoAcaba;
  plat::Comp<plat::Text> campoTexto;

  void Start() override;
  // Starts, or starts again from Tempo.
  void Inicia();
  // Holds the count (true) until Pause(false); the automatic test still holds it on its own.
  void Pause(bool sim);
  // Ends the countdown without running the handlers.
  void Para();
  // True when "BT_Voltar" is missing or its button is not interactable.
  bool pausaAutomatica() const;
  plat::Seq Correndo();

 private:
  void mostra(int32_t v);
  int32_t tempoCorrido = 0;
  bool acabou = false;
  bool pausaPedida = false;
};

// ------------------------------------------------------------------ layout

// Sizes its own rect to span the top 88 + d pixels of the screen, d the distance between elementA
// and elementB, once the layout has settled.
class AdaptaScrollview : public plat::Component {
 public:
  plat::Obj elementA, elementB;
  void Start() override;

 private:
  plat::Seq ajusta();
};

// Keeps the visible width of the scene at horizontalResolution / 100 units on any screen shape.
class AjusteResolucao2D : public plat::Component {
 public:
  plat::Comp<plat::Camera> EstaCamera;
  float horizontalResolution = 1280;
  void Start() override;
  void Update() override;
};

// Hangs its rect from the top of the screen.
class Alinha : public plat::Component {
 public:
  void Start() override;
};

// Scales its own rect and every active rect below it from the 2208 x 1242 reference screen by the
// width ratio (positions and sizes); the height ratio is kept and not applied.
class escalaParaTela : public plat::Component {
 public:
  bool bInitialised = false;  // not used
  void Start() override { escalaTela(); }
  void escalaTela();
  float escalaY() const { return yScale; }

 private:
  std::string renderTexture;  // not used
  float xScale = 1, yScale = 1;
};

// ------------------------------------------------------------------ small behaviours

// A hopping dance of its object: after a first random pause, twenty hops of 0.3 s, with a squeeze
// of the scale before and after when temPulinho.
class danca : public plat::Component {
 public:
  plat::Ease tipoAnimacao = plat::Ease::OutQuad;
  float espera = 0;
  bool temPulinho = true;
  // The heights of the twenty hops, in order.
  static const std::vector<float>& alturas();
  void Start() override;

 private:
  plat::Seq danceLoop();
  plat::Vec3 posIni;
};

// One click sound (uteis::TocarSom) per press of the primary pointer, at most one per 0.2 s.
class somQuandoClica : public plat::Component {
 public:
  plat::AudioClip audio;
  void Update() override;

 private:
  plat::Seq volta();
  bool tocando = false;
};

// On a button whose parent has an image: the parent shows the button's highlighted picture while
// the pointer is over it, its pressed picture on a press, and its own picture again on exit.
class tiraFocoBotao : public plat::Component {
 public:
  void OnPointerEnter(plat::PointerEvent&) override;
  void OnPointerExit(plat::PointerEvent&) override;
  void OnPointerDown(plat::PointerEvent&) override;

 private:
  void mostra(const std::string& figura);
};

// A jump sound on shared statics that nothing sets.
class tocaSom : public plat::Component {
 public:
  static inline plat::AudioClip pulo;
  static inline plat::Comp<plat::AudioSource> audiosource;
  // "PULO" plays `pulo` once on `audiosource`; any other text does nothing.
  static void Play(const std::string& tipo);
};

class VoltarBonus : public plat::Component {
 public:
  // Back to the main menu: "menuLogado", loaded alone.
  void voltarBonus();
};

class aaa : public plat::Component {
 public:
  plat::Comp<plat::Button> botao;
  std::string meusprite;
  void Start() override;
};

class animaNuvem : public plat::Component {
 public:
  void Start() override;
};

// Shows its image once BTStart is inactive, and keeps it shown from then on.
class bloqueiaSeStartExisir : public plat::Component {
 public:
  plat::Obj BTStart;
  plat::Comp<plat::Image> imagem;
  bool passou = false;
  void Start() override;
  void Update() override;
};

class botaoAjuda : public plat::Component {
 public:
  plat::Obj fechaAjuda;  // not used
  // Switches `imagem` on or off.
  void mostraDica(plat::GameObject* imagem);
  // Hides "pnlFundoAjuda".
  void fechaTela();
};

class controlaNuvens : public plat::Component {
 public:
  plat::Comp<plat::Animator> nuvem;
  float velocidade = 1;
  void Start() override;
};

class moveObjetos : public plat::Component {
 public:
  void Update() override;
  void transformar(float n);
};

// Scrolls its renderer's texture sideways: offset x = game time x scrollSpeed.
class moveOffSet : public plat::Component {
 public:
  float scrollSpeed = 0.5f;
  plat::Comp<plat::Renderer> quadRenderer;
  void Start() override;
  void Update() override;
};

class roda : public plat::Component {
 public:
  void Update() override;
};

// Destroys `alvo` once its own raw image is fully transparent, or when it is switched off.
class removeObjeto : public plat::Component {
 public:
  plat::Obj alvo;
  void Update() override;
  void OnDisable() override;
};

// Once its own raw image is fully transparent, makes the raw images of the objects tagged `tag`
// (collected at start) transparent too, once.
class removeRespostas : public plat::Component {
 public:
  bool liberaRemover = true;
  std::string tag;
  void Start() override;
  void Update() override;

 private:
  std::vector<plat::Obj> names;
};

// Pushes its body with the virtual axes "Horizontal" and "Vertical", harder while "Boost" is held.
class FloatingPlayer2DController : public plat::Component {
 public:
  float moveForce = 5;
  float boostMultiplier = 2;
  plat::Comp<plat::Rigidbody2D> myBody;
  void Start() override;
  void FixedUpdate() override;
};

// Marker: the input field that carries it is already wired to the on-screen keyboard.
class Nada : public plat::Component {};

// Holds a reference to a listen-and-pick screen (set in the scene); does nothing.
class tocaAnim : public plat::Component {
 public:
  plat::Comp<dictation::OV_1_2> orvik1;
};

class adicionaClasses : public plat::Component {};
class cadastrar : public plat::Component {};
class tstt : public plat::Component {};
class EditInIsolation : public plat::Component {
 public:
  std::vector<bool> _wasEnabled;  // not used
};
class LoadFromAltLoc {};

}  // namespace engine

#pragma once
// The app's on-screen keyboard, which replaces the device keyboard for the input fields of the
// loaded scenes.
//
// A scene that wants it carries a TecladoKVY (its `teclado`: the keyboard template, "Teclado" unless
// the scene names another). TecladoKVY wires every input field: device keyboard away, and a tap on
// the field opens the app's keyboard (one instance, under TecladoKVY's object) with that field as
// the target `Teclado::Texto`. The keys of the template call TecladoFuncoes; a screen may also set
// `Teclado::Texto` itself, and the next key tap types into that field. Letter boxes (one field per
// letter, each named by its number under one parent) carry PulaInput, which upper-cases the letter
// and moves to the next empty box ("_").
//
// One scan sequence runs per TecladoKVY, every 0.1 s while its object exists; a scene load restarts
// it. A field is wired once: the wiring marks its object with the empty component Nada.
//
// A scene with typed answers gets the keyboard with one call, `poeTeclado(scene)`: the object
// "ControleTeclado", a canvas of its own drawn over the scene's, carrying the TecladoKVY. A tap that
// lands on neither a key, the keyboard's panel nor a field closes the keyboard.
#include <array>
#include <string>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"

namespace engine {

class Teclado {
 public:
  static std::string teclado;  // the keyboard template's name; set by TecladoKVY when it starts
  static bool aberto;
  static plat::Comp<plat::InputField> Texto;
  static bool Ativo;
  static bool clicado;

  static void Abre(plat::GameObject* onde, plat::InputField* este);
  static void Fecha();
  static bool TemFocoEmInput();
  static void colocaTexto(const std::string& este);
  static void DeletaUltimo();
  static void PegaCampoTexto();
  static bool TecladoSoAberto();
  // The keyboard instance shown now (empty when closed).
  static plat::GameObject* instancia();

  Teclado() = delete;

 private:
  static void TiraFoco();
};

class TecladoKVY : public plat::Component {
 public:
  std::string teclado = "Teclado";

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Seleciona(plat::InputField* field);

  // One pass of the wiring over the input fields of the loaded scenes.
  void liga();
  // The scan sequences this component runs now (one at most).
  int varreduras() const { return varrendo_ ? 1 : 0; }

 private:
  plat::Seq Varredura();
  plat::Seq ConfereFechar(bool doTeclado);
  void recomecaVarredura();
  uint64_t varredura_ = 0;
  bool varrendo_ = false;
  int ouvinte_ = 0;
};

class TecladoFuncoes : public plat::Component {
 public:
  std::array<std::string, 36> listaTeclas{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "q", "w",
                                          "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f",
                                          "g", "h", "j", "k", "l", "z", "x", "c", "v", "b", "n", "m"};
  plat::Obj Tecladinho;
  plat::Obj Tecladao;
  // The keys ".", "@", "-" and "_", shown while the target is a field of an account (TeclasDeConta).
  plat::Obj Simbolos;

  void Start() override;
  void Update() override;
  void ClicouTecla(plat::GameObject* mim);
  void ClicouKey();
  void ClicouFundao();
  void gravaPos();
  void AdicionaTeclas(bool Minusculo);
  bool minusculas() const { return upper; }
  // The keyboard's form shown now (the small form or the full panel) keeps to the screen and clear
  // of the target field and of the controls of the screen it types into: where it stands in their
  // way, it moves to the lowest place of the screen that is in nobody's way (else the least bad).
  void afastaDoAlvo();
  void acomoda(plat::GameObject& painel);

 private:
  plat::Obj Tecla;  // not used
  bool upper = true;
};

class PulaInput : public plat::Component {
 public:
  int PosicaoPonteiro = 101;
  int NumGame = 0;

  void ToUpper();
  void Limpa();
  bool ExecutaFuncoes(int posPonteiro, bool verificaClique, bool bloqueia, bool liberaTab);
  void Click() {}

 private:
  void teclaTab();
  void teclaTabContrario();
  plat::GameObject* SelecionaPrimeiroVazio();
  plat::Obj go_;
  int PosicaoBox = 0;
};

// Marks a field that takes a user name, an e-mail address or a password: while the keyboard types
// into it, it offers the keys ".", "@", "-" and "_" as well. Other fields (a dictation's) keep the
// letters and digits alone.
class TeclasDeConta : public plat::Component {};

// The date mask: eight digits typed in a row become dd/mm/yyyy.
class MaskedInput : public plat::Component {
 public:
  plat::Comp<plat::InputField> _inputField;
  void Awake() override;
  void OnValueChanged(std::string value);
};

// Logs each character of its field against the mask the field held at start. For date fields only:
// it writes everything typed to the debug log.
class InputComMascara : public plat::Component {
 public:
  plat::Comp<plat::InputField> input;
  std::string mascara;
  std::string textoAgora;
  void Start() override;
  void Digitou();

 private:
  std::string limpa() const;
};

// An input field that never calls up the device keyboard.
class InputFieldWithoutKeyboard : public plat::InputField {
 public:
  void Start() override;
};

inline constexpr const char* kControleTeclado = "ControleTeclado";
// Adds the keyboard's object "ControleTeclado" (a canvas over every activity canvas, with the
// TecladoKVY) to a scene with typed answers.
TecladoKVY* poeTeclado(plat::Scene& s);

// The keyboard template "Teclado": the collapsed key "Tecladinho", the full panel "Tecladao" with
// the keys "t0".."t35" and the function keys "►", "↑", "└┘", "←" (objects "TeclaFecha",
// "TeclaShift", "TeclaEspaco", "TeclaApaga"; the close key shows "×", which the app's typeface
// draws, and the space key a drawn space mark, their labels kept unseen), and at the ends of the rows
// the group "Simbolos" of the keys "TeclaPonto", "TeclaArroba", "TeclaHifen" and "TeclaSublinhado"
// for the fields of an account; the panel moves by dragging and keeps its place.
void buildTemplateTeclado(plat::GameObject& raiz);

}  // namespace engine

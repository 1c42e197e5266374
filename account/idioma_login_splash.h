#pragma once
// Small account screens: the language flags, the older login screen and the splash, and two sample
// components that send one request each.
#include <string>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace account {

class AcoesMenu;

// The language flags: each flag button calls clicaBandeiras with its language (0 Portuguese,
// 1 English, 2 Spanish), which is stored under "ZeltoMikosAdventure_idiomaSel" and set as the current
// language (engine::DLgs). When the object starts it sets the stored language (0 when never chosen).
class loginMudaIdioma : public plat::Component {
 public:
  void Start() override;
  void clicaBandeiras(int idioma);

 private:
  int idioma = 0;
};

// The older, simpler login screen. A saved login ("loginSalvo" "sim") or a login the service accepts
// loads the main menu "menuLogado" alone (the app has no scene "principal"); an accepted login also
// stores the login record, the student code and the book lists, which the main menu reads. Its
// messages are Portuguese only.
class login : public plat::Component {
 public:
  plat::Comp<plat::InputField> txtLogUser;
  plat::Comp<plat::InputField> txtLogPassword;
  plat::Comp<plat::Button> btLogin;
  plat::Comp<AcoesMenu> scriptAcoesMenu;  // not used here
  plat::Obj Alerta;

  void Start() override;
  void OnEnable() override { enviando_ = false; }
  // Starts the login (one at a time).
  void entrar();
  // Diagnostic lines about the device and its network interfaces. Identifiers of the device and
  // hardware or network addresses are never written.
  void infoHardware_OS();
  static void DisplayTypeAndAddress();

  // Where a saved or accepted login goes.
  static constexpr const char* kCenaPrincipal = "menuLogado";
  static constexpr const char* kRecusado = "Senha ou usuário incorreto";
  static constexpr const char* kSemConexao = "Sem conexão com a internet";

 private:
  plat::Seq Login();
  void SalvarLogin(std::string resposta, std::string usuario, std::string senha);
  plat::Seq enviaEmailRecuperacao();
  bool enviando_ = false;
};

// The splash: 4 s after its object starts, loads `cenaACarregar` alone.
class inicio : public plat::Component {
 public:
  std::string cenaACarregar = "menuLogado";
  void Start() override;

 private:
  plat::Seq Espera();
};

// Samples: one request when the object starts, the payload to the debug log (or to `texto`).
class exemploExecuta : public plat::Component {
 public:
  void Start() override;

 private:
  plat::Seq Executa();
};

class exemploMensagens : public plat::Component {
 public:
  plat::Comp<plat::Text> texto;
  void Start() override;

 private:
  plat::Seq Executa();
};

}  // namespace account

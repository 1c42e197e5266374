/*
 * Stores and applies the chosen language, signs a user in on the simple login screen, and runs a
 * timed splash and two sample requests. Work that has to wait runs as a sequence started from
 * Start() or from the login button. A login goes from entrar() to Login(), which awaits the reply
 * and hands an accepted record to SalvarLogin(). That stores the account before it asks for the
 * menu scene, because the menu reads what was stored. The flag enviando_ keeps a second login from
 * starting while one is under way.
 */
#include "account/idioma_login_splash.h"

#include "account/cliente_servidor.h"
#include "account/registro_login.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/net/http.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/text/text.h"

namespace account {

// ---------------------------------------------------------------- language flags

void loginMudaIdioma::Start() {
  idioma = plat::prefs().getInt(chave::idiomaSel);
  plat::log("RECEBE IDIOMA" + std::to_string(idioma));
  engine::DLgs::SetaIdioma(idioma);
}

void loginMudaIdioma::clicaBandeiras(int valor) {
  // The member, the stored setting and the current language change together, so the next Start()
  // finds the same choice.
  idioma = valor;
  plat::prefs().setInt(chave::idiomaSel, valor);
  plat::log("IDIOMA: " + std::to_string(valor));
  engine::DLgs::SetaIdioma(valor);
}

// ---------------------------------------------------------------- older login screen

void login::Start() {
  infoHardware_OS();
  DisplayTypeAndAddress();
  // Start() does not return here: the button is bound even when a saved login has already asked
  // for the menu scene.
  if (temLoginSalvo()) plat::engine().loadScene(kCenaPrincipal);
  if (btLogin)
    btLogin->onClick.add([c = handle<login>()] {
      // The click may come after the component is gone, so the handler holds a handle and tests
      // it.
      if (c) c->entrar();
    });
}

void login::entrar() {
  // Drops further clicks while a request is out or after an accepted login.
  if (enviando_) return;
  start(Login());
}

void login::infoHardware_OS() {
  const plat::DeviceInfo i = plat::Device::info();
  plat::log("Graphics device name: " + i.graphicsDeviceName);
  plat::log("Graphics device vendor: " + i.graphicsDeviceVendor);
  plat::log("Graphics device version: " + i.graphicsDeviceVersion);
  plat::log("Operating system: " + i.operatingSystem);
  plat::log("Processor type: " + i.processorType);
  plat::log("Memory size: " + std::to_string(i.memoryMB) + " MB");
  plat::log("Device type: " + i.deviceType);
  plat::log("Device model: " + i.deviceModel);
}

void login::DisplayTypeAndAddress() {
  const std::vector<plat::NetworkInterface> lista = plat::Device::networkInterfaces();
  plat::log(std::to_string(lista.size()) + " nics");
  for (const plat::NetworkInterface& n : lista) {
    plat::log(n.name);
    // Underlines the name with one '=' for each byte: "eth0" gets "====".
    plat::log(std::string(n.name.size(), '='));
    plat::log(std::string("  Interface type .......................... : ") + (n.loopback ? "Loopback" : "Ethernet"));
    plat::log(std::string("  Is receive only.......................... : ") + (n.receiveOnly ? "True" : "False"));
    plat::log(std::string("  Multicast................................ : ") + (n.multicast ? "True" : "False"));
  }
}

plat::Seq login::Login() {
  // Set ahead of the co_await, since clicks can arrive while the sequence is suspended.
  enviando_ = true;
  // Both fields are copied before the wait, so SalvarLogin stores what was sent even if the user
  // types on meanwhile.
  std::string usuario = txtLogUser ? txtLogUser->text() : std::string();
  std::string senha = txtLogPassword ? txtLogPassword->text() : std::string();
  plat::HttpRequestPtr req = ClienteServidor::comando("login", {{"usuario", usuario}, {"senha", senha}});
  plat::HttpResult r = co_await req;
  // Cleared before the reply is judged, so each refusal below leaves the screen ready for another
  // try.
  enviando_ = false;
  // Without an Alerta object the message is dropped; the login itself goes on the same way.
  auto alerta = [this](const char* texto) {
    if (!Alerta) return;
    Alerta->setActive(true);
    if (auto* t = Alerta->get<plat::Text>()) t->text = texto;
  };
  if (ClienteServidor::falhou(r)) {
    plat::log(plat::maskSecrets(r.error));
    // Only a "400 Bad Request" error reads as wrong credentials. Any other error text, including
    // another error status, shows the connection message.
    alerta(ClienteServidor::credenciaisErradas(r.error) ? kRecusado : kSemConexao);
    co_return;
  }
  std::string p = ClienteServidor::pegaRespostaServidor(r.body);
  // A request can succeed and still carry a refusal, so the payload must look like a login record
  // before anything is stored.
  if (ehRegistro(p)) {
    plat::log("---> " + plat::text::charAt(p, 3));
    enviando_ = true;  // the screen is left
    SalvarLogin(p, usuario, senha);
  } else {
    alerta(kRecusado);
  }
}

void login::SalvarLogin(std::string resposta, std::string usuario, std::string senha) {
  RegistroLogin r = RegistroLogin::ler(resposta);
  plat::Prefs& p = plat::prefs();
  p.setString(chave::usuarioMikos, usuario);
  // The password goes to the credential store, while the other values go to the preferences.
  plat::secrets().put(segredo::senhaMikos, senha);
  p.setString(chave::loginSalvo, "sim");
  p.setInt("Cod_Zelto", plat::text::toInt(r.codAluno()));
  p.setString(chave::Nome, r.nome());
  p.setString(chave::sexo, r.sexo());
  p.setString(chave::email, r.email());
  p.setInt("logado", 1);
  // What the main menu reads of the account, as the main login stores it.
  gravaRegistro(r);
  // The book lists are stored only when the record is a student's.
  if (r.aluno()) gravaLivros(r);
  gravaTipoUsuario();
  // Comes last, so the account data is in place before the menu scene is asked for.
  plat::engine().loadScene(kCenaPrincipal);
}

plat::Seq login::enviaEmailRecuperacao() {
  plat::log("Enviar E-mail");
  plat::HttpRequestPtr req =
      ClienteServidor::comando("envia_email", {{"eAluno", "S"}, {"email", plat::prefs().getString(chave::email)}});
  plat::HttpResult r = co_await req;
  if (ClienteServidor::falhou(r)) {
    plat::log(ClienteServidor::credenciaisErradas(r.error) ? kRecusado : kSemConexao);
  } else {
    plat::log("sucesso!!!!");
    plat::log(r.body);
  }
}

// ---------------------------------------------------------------- splash

void inicio::Start() { start(Espera()); }

plat::Seq inicio::Espera() {
  co_await plat::wait(4);
  // The scene name is read after the wait, so a change made during the 4 seconds still counts.
  plat::engine().loadScene(cenaACarregar);
}

// ---------------------------------------------------------------- samples

void exemploExecuta::Start() { start(Executa()); }

plat::Seq exemploExecuta::Executa() {
  plat::HttpRequestPtr req = ClienteServidor::comando(
      "trabalhos_aluno", {{"usuario", "1001"}, {"data1", "13/01/2015"}, {"data2", "31/12/2015"}});
  plat::HttpResult r = co_await req;
  // The error text passes through maskSecrets before it is logged, as in Login().
  plat::log(ClienteServidor::falhou(r) ? "exemploExecuta: " + plat::maskSecrets(r.error)
                                       : "exemploExecuta: " + ClienteServidor::pegaRespostaServidor(r.body));
}

void exemploMensagens::Start() { start(Executa()); }

plat::Seq exemploMensagens::Executa() {
  plat::HttpRequestPtr req =
      ClienteServidor::comando("pega_mensagens_recebidas", {{"codigo", plat::prefs().getString(chave::CodAluno)}});
  plat::HttpResult r = co_await req;
  // Error text and payload share one output path: the bound text if there is one, otherwise the
  // log.
  std::string saida = ClienteServidor::falhou(r) ? plat::maskSecrets(r.error) : ClienteServidor::pegaRespostaServidor(r.body);
  if (texto)
    texto->text = saida;
  else
    plat::log("exemploMensagens: " + saida);
}

}  // namespace account

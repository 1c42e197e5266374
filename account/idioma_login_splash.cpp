#include "account/idioma_login_splash.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <set>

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
  idioma = valor;
  plat::prefs().setInt(chave::idiomaSel, valor);
  plat::log("IDIOMA: " + std::to_string(valor));
  engine::DLgs::SetaIdioma(valor);
}

// ---------------------------------------------------------------- older login screen

void login::Start() {
  infoHardware_OS();
  DisplayTypeAndAddress();
  if (temLoginSalvo()) plat::engine().loadScene("principal");
  if (btLogin)
    btLogin->onClick.add([c = handle<login>()] {
      if (c) c->entrar();
    });
}

void login::entrar() {
  if (enviando_) return;
  start(Login());
}

void login::infoHardware_OS() {
  utsname u{};
  const bool temUname = uname(&u) == 0;
  long paginas = sysconf(_SC_PHYS_PAGES), tamanho = sysconf(_SC_PAGE_SIZE);
  long long mb = paginas > 0 && tamanho > 0 ? static_cast<long long>(paginas) * tamanho / (1024 * 1024) : 0;
  const char* tipo = plat::Device::isMobile() ? "Handheld" : "Desktop";
  plat::log("Graphics device name: headless");
  plat::log("Graphics device vendor: none");
  plat::log("Graphics device version: none");
  plat::log(std::string("Operating system: ") + (temUname ? std::string(u.sysname) + " " + u.release : "unknown"));
  plat::log(std::string("Processor type: ") + (temUname ? u.machine : "unknown"));
  plat::log("Memory size: " + std::to_string(mb) + " MB");
  plat::log(std::string("Device type: ") + tipo);
  plat::log(std::string("Device model: ") + (temUname ? u.machine : "unknown"));
}

void login::DisplayTypeAndAddress() {
  struct Interface {
    bool loopback = false, multicast = false;
  };
  std::vector<std::pair<std::string, Interface>> lista;
  std::set<std::string> vistos;
  ifaddrs* todas = nullptr;
  if (getifaddrs(&todas) == 0) {
    for (ifaddrs* i = todas; i; i = i->ifa_next) {
      if (!i->ifa_name || !vistos.insert(i->ifa_name).second) continue;
      lista.push_back({i->ifa_name, {(i->ifa_flags & IFF_LOOPBACK) != 0, (i->ifa_flags & IFF_MULTICAST) != 0}});
    }
    freeifaddrs(todas);
  }
  plat::log(std::to_string(lista.size()) + " nics");
  for (const auto& [nome, info] : lista) {
    plat::log(nome);
    plat::log(std::string(nome.size(), '='));
    plat::log(std::string("  Interface type .......................... : ") + (info.loopback ? "Loopback" : "Ethernet"));
    plat::log("  Is receive only.......................... : False");
    plat::log(std::string("  Multicast................................ : ") + (info.multicast ? "True" : "False"));
  }
}

plat::Seq login::Login() {
  enviando_ = true;
  std::string usuario = txtLogUser ? txtLogUser->text() : std::string();
  std::string senha = txtLogPassword ? txtLogPassword->text() : std::string();
  plat::HttpRequestPtr req = ClienteServidor::comando("login", {{"usuario", usuario}, {"senha", senha}});
  plat::HttpResult r = co_await req;
  enviando_ = false;
  auto alerta = [this](const char* texto) {
    if (!Alerta) return;
    Alerta->setActive(true);
    if (auto* t = Alerta->get<plat::Text>()) t->text = texto;
  };
  if (ClienteServidor::falhou(r)) {
    plat::log(plat::maskSecrets(r.error));
    alerta(ClienteServidor::credenciaisErradas(r.error) ? kRecusado : kSemConexao);
    co_return;
  }
  std::string p = ClienteServidor::pegaRespostaServidor(r.body);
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
  plat::secrets().put(segredo::senhaMikos, senha);
  p.setString(chave::loginSalvo, "sim");
  p.setInt("Cod_Zelto", plat::text::toInt(r.codAluno()));
  p.setString(chave::Nome, r.nome());
  p.setString(chave::sexo, r.sexo());
  p.setString(chave::email, r.email());
  p.setInt("logado", 1);
  plat::engine().loadScene("principal");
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
  plat::engine().loadScene(cenaACarregar);
}

// ---------------------------------------------------------------- samples

void exemploExecuta::Start() { start(Executa()); }

plat::Seq exemploExecuta::Executa() {
  plat::HttpRequestPtr req = ClienteServidor::comando(
      "trabalhos_aluno", {{"usuario", "1001"}, {"data1", "13/01/2015"}, {"data2", "31/12/2015"}});
  plat::HttpResult r = co_await req;
  plat::log(ClienteServidor::falhou(r) ? "exemploExecuta: " + plat::maskSecrets(r.error)
                                       : "exemploExecuta: " + ClienteServidor::pegaRespostaServidor(r.body));
}

void exemploMensagens::Start() { start(Executa()); }

plat::Seq exemploMensagens::Executa() {
  plat::HttpRequestPtr req =
      ClienteServidor::comando("pega_mensagens_recebidas", {{"codigo", plat::prefs().getString(chave::CodAluno)}});
  plat::HttpResult r = co_await req;
  std::string saida = ClienteServidor::falhou(r) ? plat::maskSecrets(r.error) : ClienteServidor::pegaRespostaServidor(r.body);
  if (texto)
    texto->text = saida;
  else
    plat::log("exemploMensagens: " + saida);
}

}  // namespace account

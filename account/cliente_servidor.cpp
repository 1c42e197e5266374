#include "account/cliente_servidor.h"

#include <algorithm>

#include "platform/text/encoding.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace account {

namespace {
struct Config {
  std::string host = "escola.zelto.example";
  int porta = 175;
  std::string sonda = "https://www.example.org/";
  std::string lab, executa;
  void forma() {
    lab = "https://" + host + ":" + std::to_string(porta) + "/zeltoqesknew/";
    executa = lab + "ws/executa.aspx?";
  }
};
Config& cfg() {
  static Config c = [] {
    Config k;
    k.forma();
    return k;
  }();
  return c;
}
const bool registered = plat::Statics::add([] {
  cfg() = Config{};
  cfg().forma();
});
}  // namespace

void ClienteServidor::configura(const std::string& host, int porta) {
  cfg().host = host;
  cfg().porta = porta;
  cfg().forma();
}
void ClienteServidor::configuraSonda(const std::string& endereco) { cfg().sonda = endereco; }
const std::string& ClienteServidor::host() { return cfg().host; }
int ClienteServidor::porta() { return cfg().porta; }
const std::string& ClienteServidor::URL_LAB() { return cfg().lab; }
const std::string& ClienteServidor::URL_Executa() { return cfg().executa; }
const std::string& ClienteServidor::enderecoSonda() { return cfg().sonda; }

std::string ClienteServidor::enderecoComando(const std::string& comando, const Parametros& params) {
  std::string url = URL_Executa() + "comando=" + plat::percentEncode(comando);
  for (const auto& [nome, valor] : params) url += "&" + nome + "=" + plat::percentEncode(valor);
  return url;
}

bool ClienteServidor::grava(const std::string& comando) {
  static const char* const kGrava[] = {"cadastra",       "cadastra_avatar", "gravaDados",          "trabalho_aluno",
                                       "mensagem_lida", "grava_mensagem",  "envia_email", "cadastro_validaEmail"};
  return std::any_of(std::begin(kGrava), std::end(kGrava), [&](const char* c) { return comando == c; });
}

plat::HttpRequestPtr ClienteServidor::comando(const std::string& comando, const Parametros& params) {
  auto req = std::make_shared<plat::HttpRequest>();
  req->method = "GET";
  req->url = enderecoComando(comando, params);
  req->write = grava(comando);
  return plat::http().start(std::move(req));
}

plat::HttpRequestPtr ClienteServidor::arquivo(const std::string& caminho, bool binario) {
  return plat::http().get(URL_LAB() + plat::percentEncode(caminho), binario);
}

plat::HttpRequestPtr ClienteServidor::baixaArquivo(const std::string& caminho, const std::string& destino) {
  return plat::http().download(URL_LAB() + plat::percentEncode(caminho), destino);
}

plat::HttpRequestPtr ClienteServidor::enviaFormulario(const std::string& endereco, const std::string& campo,
                                                      const std::string& texto) {
  return plat::http().post(endereco, campo, texto);
}

plat::HttpRequestPtr ClienteServidor::sonda() { return plat::http().get(enderecoSonda()); }

namespace {
const std::string kMarca = "\"Label1\">";
}

bool ClienteServidor::temResposta(const std::string& corpo) { return corpo.find(kMarca) != std::string::npos; }

bool ClienteServidor::respostaInteira(const std::string& corpo) {
  const size_t p = corpo.find(kMarca);
  return p != std::string::npos && corpo.find('<', p + kMarca.size()) != std::string::npos;
}

std::string ClienteServidor::pegaRespostaServidor(const std::string& corpo) {
  const std::string& marca = kMarca;
  size_t p = corpo.find(marca);
  if (p == std::string::npos) return "";
  p += marca.size();
  size_t fim = corpo.find('<', p);
  return corpo.substr(p, fim == std::string::npos ? std::string::npos : fim - p);
}

bool ClienteServidor::credenciaisErradas(const std::string& erro) {
  return erro.find("400 Bad Request") != std::string::npos;
}

std::string ClienteServidor::semInternet(int idioma) {
  if (idioma == 0) return "Sem conexão com a internet.";
  if (idioma == 1) return "No internet connection.";
  return "No hay conexión a internet.";
}

}  // namespace account

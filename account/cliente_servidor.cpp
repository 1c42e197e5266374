/*
 * Builds command addresses for the school service, starts the requests and cuts the payload out of
 * reply pages. One process-wide setting holds host, port and probe, together with two addresses
 * derived from host and port, which are formed again whenever either is configured. A command goes
 * through enderecoComando to pedeEndereco, which reads the name back out of the address to decide
 * whether the request is a write. File requests, the form upload and the probe go straight to the
 * transport. The reply helpers share one marker and keep no state.
 */
#include "account/cliente_servidor.h"

#include <algorithm>

#include "platform/text/encoding.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace account {

namespace {
// lab and executa are derived and stay empty until forma() runs, so code that changes host or
// porta has to call it afterwards.
struct Config {
  std::string host = "escola.zelto.example";
  int porta = 175;
  std::string sonda = "https://www.example.org/";
  std::string lab, executa;
  void forma() {
    // lab comes first because executa is built from it.
    lab = "https://" + host + ":" + std::to_string(porta) + "/zeltoqesknew/";
    executa = lab + "ws/executa.aspx?";
  }
};
Config& cfg() {
  // Built on first use with the addresses already formed, so even a call made during static
  // initialisation finds them complete.
  static Config c = [] {
    Config k;
    k.forma();
    return k;
  }();
  return c;
}
// Puts the defaults back. A fresh Config has empty derived addresses, hence the forma() after the
// assignment.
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
// The probe address takes no part in lab or executa, so nothing is formed again.
void ClienteServidor::configuraSonda(const std::string& endereco) { cfg().sonda = endereco; }
const std::string& ClienteServidor::host() { return cfg().host; }
int ClienteServidor::porta() { return cfg().porta; }
const std::string& ClienteServidor::URL_LAB() { return cfg().lab; }
const std::string& ClienteServidor::URL_Executa() { return cfg().executa; }
const std::string& ClienteServidor::enderecoSonda() { return cfg().sonda; }

std::string ClienteServidor::enderecoComando(const std::string& comando, const Parametros& params) {
  // URL_Executa ends in '?', so the command follows without a '&' and each parameter brings its
  // own.
  std::string url = URL_Executa() + "comando=" + plat::percentEncode(comando);
  // Only values are encoded; names are joined as given and must already be fit for an address. The
  // pair usuario, "a&b" becomes "&usuario=a%26b".
  for (const auto& [nome, valor] : params) url += "&" + nome + "=" + plat::percentEncode(valor);
  return url;
}

namespace {
// Every command the app sends, each marked by what it does to the service's data. A command not in
// the table counts as a write: a read sent on a connection of its own costs a handshake, a write
// sent twice stores twice.
struct TipoComando {
  const char* nome;
  bool grava;
};
constexpr TipoComando kComandos[] = {
    // reads
    {"login", false},
    {"pega_avatar", false},
    {"pega_rank", false},
    {"existe", false},
    {"veja_codigo", false},
    {"select", false},
    {"pegaDados", false},
    {"trabalhos_aluno", false},
    {"LivroAlunoRelatorio", false},
    {"pega_dados_trabalho_aluno", false},
    {"select_lista", false},
    {"ranking_nacional", false},
    {"ranking_nacional_livro", false},
    {"ranking_escola", false},
    {"ranking_escola_livro", false},
    {"ranking_grupo", false},
    {"ranking_grupo_livro", false},
    {"pega_mensagens_recebidas", false},
    {"pega_mensagens_enviadas", false},
    {"pegagrupos_prof", false},
    {"alunos_grupo", false},
    {"pegaalunos", false},
    {"pega_pasta", false},
    {"pegaAudio", false},
    // writes: they store, mark or send something
    {"cadastra", true},
    {"cadastra_avatar", true},
    {"gravaDados", true},
    {"trabalho_aluno", true},
    {"mensagem_lida", true},
    {"grava_mensagem", true},
    {"gravaAudio", true},
    {"envia_email", true},
    {"cadastro_validaEmail", true},
};

// The decoded value of the "comando" parameter of a command address, "" without one.
std::string comandoDoEndereco(const std::string& endereco) {
  const size_t q = endereco.find('?');
  if (q == std::string::npos) return "";
  // Steps from one parameter to the next. For "?usuario=ana&comando=login" the first piece is
  // "usuario=ana", then at moves past the '&' and the second piece yields "login".
  for (size_t at = q + 1; at < endereco.size();) {
    size_t fim = endereco.find('&', at);
    // The last parameter has no '&' behind it and ends with the string; at then passes the size
    // and the loop stops.
    if (fim == std::string::npos) fim = endereco.size();
    const std::string_view par(endereco.data() + at, fim - at);
    // Tested at the start of a piece, so the same text inside another value does not match. 8 is
    // the length of "comando=".
    if (par.starts_with("comando=")) return plat::percentDecode(par.substr(8));
    at = fim + 1;
  }
  return "";
}
}  // namespace

bool ClienteServidor::grava(const std::string& comando) {
  // The match is exact and case-sensitive. A new read command needs a row in kComandos, or it is
  // sent as a write; so is an address that names no command.
  for (const TipoComando& c : kComandos)
    if (comando == c.nome) return c.grava;
  return true;
}

plat::HttpRequestPtr ClienteServidor::comando(const std::string& comando, const Parametros& params) {
  return pedeEndereco(enderecoComando(comando, params));
}

plat::HttpRequestPtr ClienteServidor::pedeEndereco(const std::string& endereco) {
  auto req = std::make_shared<plat::HttpRequest>();
  req->method = "GET";
  req->url = endereco;
  // The table holds plain names, so the name is decoded from the address before the lookup.
  req->write = grava(comandoDoEndereco(endereco));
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
// Shared by the three reply helpers, so they agree on where a payload starts.
const std::string kMarca = "\"Label1\">";
}

bool ClienteServidor::temResposta(const std::string& corpo) { return corpo.find(kMarca) != std::string::npos; }

bool ClienteServidor::respostaInteira(const std::string& corpo) {
  const size_t p = corpo.find(kMarca);
  // The search starts behind the marker, because a '<' before it says nothing about the payload's
  // end.
  return p != std::string::npos && corpo.find('<', p + kMarca.size()) != std::string::npos;
}

std::string ClienteServidor::pegaRespostaServidor(const std::string& corpo) {
  const std::string& marca = kMarca;
  size_t p = corpo.find(marca);
  if (p == std::string::npos) return "";
  p += marca.size();
  size_t fim = corpo.find('<', p);
  // A marker followed by "12*Ana" and a tag gives "12*Ana". If the page is cut after "12*A", the
  // rest is returned as it is, and only respostaInteira tells the two apart.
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

#pragma once
// The single client of the school's web service. Every request of every screen is built and sent
// here; screens await the request inside a timed step sequence and read the result.
//
// Addresses: URL_LAB is "https://" + host + ":" + port + "/zeltoqesknew/" and URL_Executa is URL_LAB +
// "ws/executa.aspx?", formed once whenever the host setting changes. A command address is
// URL_Executa + "comando=" + command, then "&name=value" for each parameter in order. Every value is
// percent-encoded exactly once, so a typed '&', '=', '+', '#' or '%' reaches the service as typed
// and cannot add, cut or change parameters.
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http.h"

namespace account {

using Parametros = std::vector<std::pair<std::string, std::string>>;

class ClienteServidor {
 public:
  // Settings: host of the web service, its port (175 unless a local run or a test gives another)
  // and the address of the reachability probe.
  static void configura(const std::string& host, int porta = 175);
  static void configuraSonda(const std::string& endereco);
  static const std::string& host();
  static int porta();
  static const std::string& URL_LAB();
  static const std::string& URL_Executa();
  static const std::string& enderecoSonda();

  // The address of a command, values encoded once.
  static std::string enderecoComando(const std::string& comando, const Parametros& params);
  // True for a command that stores, marks or sends something (gravaDados, trabalho_aluno,
  // grava_mensagem, mensagem_lida …), and for any command the app does not know as a read.
  static bool grava(const std::string& comando);
  // An HTTP GET of a command address; a command that stores something goes out as a write
  // (plat::HttpRequest::write): on a connection of its own, never sent again by the transport.
  static plat::HttpRequestPtr comando(const std::string& comando, const Parametros& params);
  // The same for a command address already built: a write by the command it names.
  static plat::HttpRequestPtr pedeEndereco(const std::string& endereco);
  // An HTTP GET of URL_LAB followed by a relative path (each path character encoded as needed).
  static plat::HttpRequestPtr arquivo(const std::string& caminho, bool binario = false);
  // A download of URL_LAB followed by a relative path into the file `destino` of the file store,
  // written as it arrives and kept only when the whole file came (at most plat::kMaxDownloadBytes).
  static plat::HttpRequestPtr baixaArquivo(const std::string& caminho, const std::string& destino);
  // The one form upload: a POST of one form field to a command address.
  static plat::HttpRequestPtr enviaFormulario(const std::string& endereco, const std::string& campo,
                                              const std::string& texto);
  // The reachability probe: online when it completes with an empty error text.
  static plat::HttpRequestPtr sonda();
  static bool online(const plat::HttpResult& r) { return r.error.empty(); }

  // The payload of a reply page: the text after the first "Label1"> up to the next '<' (or the end).
  // A page without the marker gives the empty payload.
  static std::string pegaRespostaServidor(const std::string& corpo);
  // True when the body is a reply page of the service: it holds the payload marker. A captive
  // portal's page, an empty body or a page cut before the marker is none.
  static bool temResposta(const std::string& corpo);
  // True when the payload after the marker ends with the '<' of its element: a page cut within its
  // payload is not whole.
  static bool respostaInteira(const std::string& corpo);
  // True when the error text says the service refused the data ("400 Bad Request").
  static bool credenciaisErradas(const std::string& erro);
  // Failure in the error-text form: any non-empty error text.
  static bool falhou(const plat::HttpResult& r) { return !r.error.empty(); }
  // Failure in the network-flag form: only when no answer came; an error status is an answer.
  static bool falhouRede(const plat::HttpResult& r) { return r.networkFailure; }

  // The debug line of a failed command: the last '/'-separated piece of its address, ": Error: " and
  // the error text.
  static std::string linhaErro(const std::string& endereco, const std::string& erro) {
    return endereco.substr(endereco.rfind('/') + 1) + ": Error: " + erro;
  }

  // "No internet connection." in the language index given (0 Portuguese, 1 English, other Spanish).
  static std::string semInternet(int idioma);
};

}  // namespace account

#include "navigation/relatorio.h"

#include <algorithm>
#include <vector>

#include "account/cliente_servidor.h"
#include "navigation/progresso.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace navigation::relatorio {

using account::ClienteServidor;

namespace {

struct Estado {
  bool rodando = false;
  bool outraVez = false;  // a completion asked for a run while this one was going on
};
Estado& estado() {
  static Estado e;
  return e;
}
const bool registrado = plat::Statics::add([] { estado() = Estado{}; });

// Marks the run as going on for as long as the sequence frame lives: it also ends when the screen
// that owns the run is unloaded in the middle of a request.
struct Corrida {
  Corrida() { estado().rodando = true; }
  ~Corrida() { estado().rodando = false; }
  Corrida(const Corrida&) = delete;
  Corrida& operator=(const Corrida&) = delete;
};

bool decimal(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "page: Error: text" for a failed request, the reply's payload otherwise.
void registraDesfecho(const std::string& endereco, const plat::HttpResult& r) {
  if (!r.error.empty()) {
    std::string pagina = endereco.substr(endereco.rfind('/') + 1);
    plat::log(pagina + ": Error: " + r.error);
  } else {
    plat::log("==> " + ClienteServidor::pegaRespostaServidor(r.body));
  }
}

// Replaces the record `peca` of the pending key (the first one that matches whole) by `nova`, or
// takes it out when `nova` is empty.
void troca(const std::string& chave, const std::string& peca, const std::string& nova = "") {
  plat::Prefs& p = plat::prefs();
  std::string texto = p.getString(chave);
  const std::string alvo = "*" + peca;
  for (size_t at = texto.find(alvo); at != std::string::npos; at = texto.find(alvo, at + 1)) {
    size_t fim = at + alvo.size();
    if (fim == texto.size() || texto[fim] == '*') {
      texto.replace(at, alvo.size(), nova.empty() ? "" : "*" + nova);
      p.setString(chave, texto);
      return;
    }
  }
}
void retira(const std::string& chave, const std::string& peca) { troca(chave, peca); }

constexpr const char* kIncerto = "?";

// The work record as trabalho_aluno sends it, in the order of its parameters.
account::Parametros trabalhoDe(const std::string& aluno, bool desafio, const std::string& titulo, const Registro& reg,
                               const std::string& nivel) {
  return {{"id_aluno", aluno},
          {"trabalho", desafio ? "Zelto Challenge" : "Zelto Dictation"},
          {"livro", titulo},
          {"score", reg.nota + "%"},
          {"hini", reg.hini},
          {"hfim", reg.hfim},
          {"nivel", (desafio ? "Lessons " : "Lesson ") + nivel}};
}

// Whether the service's work history since the record's date holds this work record: a history
// record "date|start|work|end|book|score|level" whose fields 1 to 6 are the values sent. Nothing
// when the history could not be read.
plat::Seq procuraNoHistorico(account::Parametros trabalho, std::string desde, std::optional<bool>* achou) {
  *achou = std::nullopt;
  auto valor = [&trabalho](const char* nome) {
    for (const auto& [k, v] : trabalho)
      if (k == nome) return v;
    return std::string();
  };
  const std::string hoje = plat::format(plat::now(), "dd/MM/yyyy");
  if (desde.size() != 10 || desde[2] != '/' || desde[5] != '/') desde = hoje;
  plat::HttpRequestPtr pedido = ClienteServidor::comando(
      "trabalhos_aluno", {{"usuario", valor("id_aluno")}, {"data1", desde}, {"data2", hoje}});
  plat::HttpResult r = co_await pedido;
  registraDesfecho(pedido->url, r);
  const std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  if (!r.error.empty() || payload.empty()) co_return;
  const std::vector<std::string> esperado = {valor("hini"),  valor("trabalho"), valor("hfim"),
                                             valor("livro"), valor("score"),    valor("nivel")};
  bool visto = false;
  for (const std::string& linha : plat::text::split(plat::text::replaceAll(payload, "*$", "\n"), '\n')) {
    std::vector<std::string> f = plat::text::split(linha, '|');
    if (f.size() >= 7 && std::equal(esperado.begin(), esperado.end(), f.begin() + 1)) visto = true;
  }
  *achou = visto;
}

// Sends the records of one pending key, in order.
plat::Seq enviaChave(std::string tipo) {
  plat::Prefs& p = plat::prefs();
  const bool desafio = tipo == "CHALLENGE";
  const std::string chave = progresso::prefixoAlunoLivro() + tipo + "_Rel";
  const std::string aluno = p.getString("CodAluno");
  const std::string titulo = progresso::tituloLivro(p.getInt("livroEscolhido"));
  const std::string texto = p.getString(chave);
  if (!p.has(chave)) p.setString(chave, "");
  plat::log("==> relatorio " + chave + ": " + texto);

  const std::vector<std::string> pecas = plat::text::split(texto, '*');
  if (!pecas[0].empty()) plat::log("relatorio: text before the first record of " + chave + " ignored");
  for (size_t i = 1; i < pecas.size(); ++i) {
    const std::string& peca = pecas[i];
    std::optional<Registro> reg = leRegistro(peca);
    if (!reg) {
      plat::log("relatorio: \"" + peca + "\" is no report record; dropped from " + chave);
      retira(chave, peca);
      continue;
    }
    const std::string aprovado = plat::text::toInt(reg->nota) > 69 ? "S" : "N";
    const std::string nivel = desafio ? faixaLicoes(reg->atividade) : reg->atividade;
    const account::Parametros historico = trabalhoDe(aluno, desafio, titulo, *reg, nivel);
    if (reg->incerto) {
      std::optional<bool> achou;
      co_await procuraNoHistorico(historico, reg->data, &achou);
      if (!achou) {
        plat::log("relatorio: the work history could not be read; \"" + peca + "\" waits for the next run");
        continue;
      }
      if (*achou) {
        plat::log("relatorio: \"" + peca + "\" is in the work history already; not sent again");
        retira(chave, peca);
        continue;
      }
    }
    plat::log("==> enviando " + peca);

    plat::HttpRequestPtr dados = ClienteServidor::comando(
        "gravaDados", {{"vlr", (desafio ? "cha_" : "dic_") + aluno + "_" + reg->livro + "_" + nivel},
                       {"texto_gravar", aprovado},
                       {desafio ? "pontosRankCha" : "pontosRankDic", reg->nota}});
    plat::HttpResult r = co_await dados;
    registraDesfecho(dados->url, r);
    if (!r.error.empty()) continue;

    plat::HttpRequestPtr trabalho = ClienteServidor::comando("trabalho_aluno", historico);
    r = co_await trabalho;
    registraDesfecho(trabalho->url, r);
    if (!r.error.empty()) {
      // The service may have stored it all the same: look it up before sending it again.
      if (!reg->incerto) troca(chave, peca, peca + "|" + kIncerto);
      continue;
    }
    retira(chave, peca);
  }
}

}  // namespace

std::optional<Registro> leRegistro(std::string_view peca) {
  std::vector<std::string> f = plat::text::split(peca, '|');
  if (f.size() < 6 || !decimal(f[0]) || !decimal(f[1]) || !decimal(f[2])) return std::nullopt;
  return Registro{f[0], f[1], f[2], f[3], f[4], f[5], f.size() > 6 && f[6] == kIncerto};
}

std::string faixaLicoes(const std::string& n) {
  static const char* const faixas[] = {"1-3", "4-6", "7-9", "10-12", "13-15", "16-18"};
  for (int i = 1; i <= 6; ++i)
    if (n == std::to_string(i)) return faixas[i - 1];
  return n;
}

bool emAndamento() { return estado().rodando; }

plat::Seq envia(Comeco comeco) {
  if (estado().rodando) {
    estado().outraVez = true;
    plat::log("relatorio: an upload is under way; it sends the new record as well");
    co_return;
  }
  Corrida corrida;
  do {
    estado().outraVez = false;
    if (comeco == Comeco::Sonda) {
      plat::HttpResult sonda = co_await ClienteServidor::sonda();
      if (!ClienteServidor::online(sonda)) {
        plat::log("relatorio: no network (" + sonda.error + "); the records wait for the next completion");
        continue;
      }
    } else {
      co_await plat::wait(0.2);
    }
    co_await enviaChave("CHALLENGE");
    co_await enviaChave("DICTATION");
  } while (estado().outraVez);
}

}  // namespace navigation::relatorio

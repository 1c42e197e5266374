#include "navigation/relatorio.h"

#include <algorithm>
#include <chrono>
#include <utility>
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
  plat::prefs().updateString(chave, [&](std::string texto) {
    const std::string alvo = "*" + peca;
    for (size_t at = texto.find(alvo); at != std::string::npos; at = texto.find(alvo, at + 1)) {
      size_t fim = at + alvo.size();
      if (fim == texto.size() || texto[fim] == '*') {
        texto.replace(at, alvo.size(), nova.empty() ? "" : "*" + nova);
        break;
      }
    }
    return texto;
  });
}
void retira(const std::string& chave, const std::string& peca) { troca(chave, peca); }

// The seventh field of a record sent once with an unknown outcome: "?1" its flag and score may
// have been stored, "?" (or "?2") its flag and score were, and its work record may have been.
constexpr const char* kDadosIncertos = "?1";
constexpr const char* kTrabalhoIncerto = "?";

std::string semMarca(const std::string& peca) {
  for (const char* m : {kDadosIncertos, kTrabalhoIncerto, "?2"}) {
    const std::string fim = std::string("|") + m;
    if (peca.size() > fim.size() && peca.compare(peca.size() - fim.size(), fim.size(), fim) == 0)
      return peca.substr(0, peca.size() - fim.size());
  }
  return peca;
}

// Writes down, before a request goes out, that it may be stored from now on: a kill, a lost answer
// or a failure then leads to a look-up, never to a second send by itself. Returns the piece as it
// now stands in the key.
std::string marca(const std::string& chave, const std::string& peca, const char* marcaNova) {
  const std::string nova = semMarca(peca) + "|" + marcaNova;
  if (nova != peca) troca(chave, peca, nova);
  return nova;
}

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

// Days from the epoch to the calendar date of `t`.
long diaDe(const plat::DateTime& t) {
  using namespace std::chrono;
  return static_cast<long>(sys_days{year{t.year} / t.month / t.day}.time_since_epoch().count());
}

// The days the service may have filed a record under: the service dates it by its own clock, which
// may differ from the app's by a day or more, and the app's clock may have been set back since. From
// two days before the earlier of the record's date and today to two days after the later; with
// `desvio`, the days the service's clock is ahead of the device's, the same two dates moved by it
// count as well.
std::pair<plat::DateTime, plat::DateTime> diasDaConsulta(const std::string& data, long desvio) {
  const plat::DateTime hoje = plat::now();
  plat::DateTime de = hoje, ate = hoje;
  if (std::optional<plat::DateTime> d = plat::parseDate(data)) {
    de = std::min(de, *d);
    ate = std::max(ate, *d);
  }
  const int mover = static_cast<int>(std::clamp(desvio, -36500L, 36500L));
  return {plat::addDays(std::min(de, plat::addDays(de, mover)), -2), plat::addDays(std::max(ate, plat::addDays(ate, mover)), 2)};
}

// Whether the history the service gives for `de` to `ate` holds the record `esperado` (fields 1 to
// 6 of a history record); nothing when it could not be read. `resposta` is the answer.
plat::Seq consultaHistorico(std::string aluno, std::pair<plat::DateTime, plat::DateTime> dias,
                            std::vector<std::string> esperado, std::optional<bool>* achou, plat::HttpResult* resposta) {
  *achou = std::nullopt;
  plat::HttpRequestPtr pedido = ClienteServidor::comando(
      "trabalhos_aluno", {{"usuario", aluno},
                          {"data1", plat::format(dias.first, "dd/MM/yyyy")},
                          {"data2", plat::format(dias.second, "dd/MM/yyyy")}});
  *resposta = co_await pedido;
  const plat::HttpResult& r = *resposta;
  registraDesfecho(pedido->url, r);
  if (!r.error.empty() || !ClienteServidor::temResposta(r.body)) co_return;
  const std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  bool visto = false;
  for (const std::string& linha : plat::text::split(plat::text::replaceAll(payload, "*$", "\n"), '\n')) {
    std::vector<std::string> f = plat::text::split(linha, '|');
    if (f.size() >= 7 && std::equal(esperado.begin(), esperado.end(), f.begin() + 1)) visto = true;
  }
  *achou = visto;
}

// Whether the service's work history around the record's date holds this work record: a history
// record "date|start|work|end|book|score|level" whose fields 1 to 6 are the values sent. Nothing
// when the history could not be read. The days asked are those of the device's clock; when the
// record is not there and the service's answer says its clock is days away from the device's,
// the days of the service's clock are asked as well, so a device clock set days off still finds it.
plat::Seq procuraNoHistorico(account::Parametros trabalho, std::string data, std::optional<bool>* achou) {
  *achou = std::nullopt;
  auto valor = [&trabalho](const char* nome) {
    for (const auto& [k, v] : trabalho)
      if (k == nome) return v;
    return std::string();
  };
  const std::vector<std::string> esperado = {valor("hini"),  valor("trabalho"), valor("hfim"),
                                             valor("livro"), valor("score"),    valor("nivel")};
  const auto dias = diasDaConsulta(data, 0);
  plat::HttpResult r;
  co_await consultaHistorico(valor("id_aluno"), dias, esperado, achou, &r);
  if (!*achou || **achou) co_return;
  const std::optional<plat::DateTime> dataServico = plat::parseHttpDate(r.date);
  if (!dataServico) co_return;
  const long desvio = diaDe(*dataServico) - diaDe(plat::now());
  const auto outros = diasDaConsulta(data, desvio);
  if (outros.first >= dias.first && outros.second <= dias.second) co_return;  // nothing new to ask
  plat::log("relatorio: the service's clock is " + std::to_string(desvio) +
            " days from this device's; its history is asked by its days too");
  co_await consultaHistorico(valor("id_aluno"), outros, esperado, achou, &r);
}

// Whether the service holds the flag `texto` under `vlr` already (pegaDados); nothing when it could
// not be read. The flag and its points replace what the key held, so a flag found there is one a
// second send would not change.
plat::Seq procuraDados(std::string vlr, std::string texto, std::optional<bool>* achou) {
  *achou = std::nullopt;
  plat::HttpRequestPtr pedido = ClienteServidor::comando("pegaDados", {{"vlr", vlr}});
  plat::HttpResult r = co_await pedido;
  registraDesfecho(pedido->url, r);
  if (!r.error.empty() || !ClienteServidor::temResposta(r.body)) co_return;
  *achou = ClienteServidor::pegaRespostaServidor(r.body) == texto;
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
    std::string peca = pecas[i];
    std::optional<Registro> reg = leRegistro(peca);
    if (!reg) {
      plat::log("relatorio: \"" + peca + "\" is no report record; dropped from " + chave);
      retira(chave, peca);
      continue;
    }
    const std::string aprovado = plat::text::toInt(reg->nota) > 69 ? "S" : "N";
    const std::string nivel = desafio ? faixaLicoes(reg->atividade) : reg->atividade;
    const std::string vlr = (desafio ? "cha_" : "dic_") + aluno + "_" + reg->livro + "_" + nivel;
    const account::Parametros historico = trabalhoDe(aluno, desafio, titulo, *reg, nivel);
    bool dadosGuardados = reg->etapa == Etapa::TrabalhoIncerto;
    if (reg->etapa == Etapa::DadosIncertos) {
      std::optional<bool> achou;
      co_await procuraDados(vlr, aprovado, &achou);
      if (!achou) {
        plat::log("relatorio: the stored flag could not be read; \"" + peca + "\" waits for the next run");
        continue;
      }
      if (*achou) plat::log("relatorio: the flag of \"" + peca + "\" is stored already; not sent again");
      dadosGuardados = *achou;
    }
    if (reg->etapa == Etapa::TrabalhoIncerto) {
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

    if (!dadosGuardados) {
      peca = marca(chave, peca, kDadosIncertos);
      plat::HttpRequestPtr dados = ClienteServidor::comando(
          "gravaDados", {{"vlr", vlr}, {"texto_gravar", aprovado}, {desafio ? "pontosRankCha" : "pontosRankDic", reg->nota}});
      plat::HttpResult r = co_await dados;
      registraDesfecho(dados->url, r);
      if (!r.error.empty()) continue;
    }

    peca = marca(chave, peca, kTrabalhoIncerto);
    plat::HttpRequestPtr trabalho = ClienteServidor::comando("trabalho_aluno", historico);
    plat::HttpResult r = co_await trabalho;
    registraDesfecho(trabalho->url, r);
    if (!r.error.empty()) continue;  // perhaps stored: looked up before it goes again
    retira(chave, peca);
  }
}

}  // namespace

std::optional<Registro> leRegistro(std::string_view peca) {
  std::vector<std::string> f = plat::text::split(peca, '|');
  if (f.size() < 6 || !decimal(f[0]) || !decimal(f[1]) || !decimal(f[2])) return std::nullopt;
  Etapa etapa = Etapa::Nova;
  if (f.size() > 6 && f[6] == kDadosIncertos) etapa = Etapa::DadosIncertos;
  if (f.size() > 6 && (f[6] == kTrabalhoIncerto || f[6] == "?2")) etapa = Etapa::TrabalhoIncerto;
  return Registro{f[0], f[1], f[2], f[3], f[4], f[5], etapa};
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

/*
 * Runs the plain activity menu: it shows which activities were passed, opens the chosen one over
 * the menu and records the result when it ends. Ticks come from two sources, the local flag
 * strings read at start and the work history fetched from the web service, and both only add
 * ticks. A tap stores the zero-based activity index, which `completouAtvSemAdv` later reads back
 * to mark the flag, register the result and start the upload. That entry is static and reaches the
 * menu through `instance`, which `Start` sets.
 */
#include "navigation/click_seleciona_didatico.h"

#include "account/cliente_servidor.h"
#include "account/sincroniza_banco.h"
#include "navigation/progresso.h"
#include "navigation/relatorio.h"
#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace navigation {

using account::ClienteServidor;
using plat::LoadMode;
namespace text = plat::text;

plat::Comp<ClickSelecionaDidatico> ClickSelecionaDidatico::instance;

namespace {

// Runs during static initialisation and registers how to empty `instance`, so that the handle can
// be reset together with the other statics.
const bool registrado = plat::Statics::add([] { ClickSelecionaDidatico::instance = {}; });

// Flag slot of each challenge by its zero-based number: the third challenge, index 2, uses slot 9.
// The highest slot is 15, so a challenge flag list must hold at least 16 entries.
constexpr int kSlotsDesafio[] = {3, 5, 9, 11, 13, 15};

void ativa(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

void ligaImagem(plat::GameObject* o) {
  if (!o) return;
  if (auto* img = o->get<plat::Image>()) img->setEnabled(true);
}

// The level of a history record as an activity index: the second word of the level; for a
// challenge the lesson range gives the challenge's index from 0. -1 when it is no number.
int nivelDoRegistro(std::string nivel, bool desafio) {
  // This one spelling carries a colon, which would otherwise end up in the number.
  if (nivel == "Lesson 2:") nivel = "Lesson 2";
  size_t espaco = nivel.find(' ');
  // A level without a space gives an empty number and so -1 in the end.
  std::string numero = espaco == std::string::npos ? "" : nivel.substr(espaco + 1);
  if (desafio) {
    static const char* const faixas[] = {"1-3", "4-6", "7-9", "10-12", "13-15", "16-18"};
    if (numero == "1") return 0;
    for (int i = 0; i < 6; ++i)
      if (numero == faixas[i]) return i;
  }
  // Dictations end here with a number counted from 1: "Lesson 4" gives 4, which the caller lowers
  // to 3. A challenge is already an index from 0: "Lesson 7-9" returned 2 above, and one that
  // matches no range has its plain number taken as the index.
  return text::toInt(numero, -1);
}

}  // namespace

bool cenaDisponivel(const std::string& cena, const std::string& entrada) {
  if (plat::Registry::scene(cena)) return true;
  plat::log(entrada + ": no scene " + cena + "; the entry is off");
  return false;
}

std::string ClickSelecionaDidatico::cenaDe(bool ditado, int n) {
  return std::string(ditado ? "DICTATION_" : "CHALLENGE_") + std::to_string(plat::prefs().getInt("livroEscolhido")) +
         "_" + std::to_string(n);
}

void ClickSelecionaDidatico::desligaSemCena(plat::Button* b, const std::string& cena) {
  if (!b || cenaDisponivel(cena, "EscolheDidaticos " + b->go().name())) return;
  b->interactable = false;
  if (plat::Image* face = b->go().get<plat::Image>()) face->color.a = kAlfaDesligada;
}

int ClickSelecionaDidatico::slotDesafio(int m) { return m >= 0 && m < 6 ? kSlotsDesafio[m] : -1; }

std::string ClickSelecionaDidatico::gravaHora() { return progresso::hora(); }

std::string ClickSelecionaDidatico::CodParaLivro(int livro) { return progresso::tituloLivro(livro); }

void ClickSelecionaDidatico::Awake() { plat::Input::setMultiTouchEnabled(false); }

void ClickSelecionaDidatico::Start() {
  instance = handle<ClickSelecionaDidatico>();
  plat::Prefs& p = plat::prefs();
  const std::string sufixo = progresso::sufixoJogador();
  // The flag strings are created only when absent, so earlier progress is kept, and before
  // `atualizaCheck` reads them.
  for (const char* nome : {"dicsCompletosSemAdv", "chasCompletosSemAdv"})
    if (!p.has(nome + sufixo)) p.setString(nome + sufixo, progresso::kFlagsNovas);
  atualizaCheck();
  if (account::SincronizaBanco::baixou(true)) ativa(envioCha, true);
  if (account::SincronizaBanco::baixou(false)) ativa(envioDic, true);
  // Comes after the local ticks, which therefore show even when the service does not answer.
  start(BuscaInfoRelatorio());
}

void ClickSelecionaDidatico::seleciona(std::string tipo) {
  std::vector<std::string> pecas = text::split(tipo, '_');
  // The text must split into exactly two parts: "d_4" gives 4, while "d" or "d_4_1" gives 0 and is
  // refused below.
  const int n = pecas.size() == 2 ? text::toInt(pecas[1], 0) : 0;
  if (n < 1 || n > progresso::kSlots) {
    plat::log("EscolheDidaticos: \"" + tipo + "\" names no activity; nothing opens");
    return;
  }
  const std::string cena = cenaDe(pecas[0] == "d", n);
  // Tested before the loading screen goes up, so a missing scene does not leave the child behind
  // it.
  if (!cenaDisponivel(cena, "EscolheDidaticos \"" + tipo + "\"")) return;
  ativa(TelaLoading, true);
  plat::Prefs& p = plat::prefs();
  p.setString("HoraInicioAtv", gravaHora());
  // Stored counting from 0, so "c_3" stores 2; `completouAtvSemAdv` adds the 1 back when it
  // registers the result.
  p.setInt("atvJogadaAdv" + progresso::sufixoJogador(), n - 1);
  start(CarregaCenaAsyncScene(cena));
}

plat::Seq ClickSelecionaDidatico::CarregaCenaAsyncScene(std::string nome) {
  co_await plat::wait(2);
  // The activity's back buttons close it by this name.
  plat::prefs().setString("CenaChamada", nome);
  plat::AsyncOp carga = plat::engine().loadScene(nome, LoadMode::Additive);
  while (!carga->done) {
    plat::log("Carrega cena");
    co_await plat::wait(0.3);
    // The loading screen comes down 0.3 s after the load was requested, even if the load is still
    // going on.
    ativa(TelaLoading, false);
  }
}

plat::Seq ClickSelecionaDidatico::BuscaInfoRelatorio() {
  ativa(TelaLoading, true);
  plat::HttpRequestPtr pedido = ClienteServidor::comando(
      "trabalhos_aluno", {{"usuario", plat::prefs().getString("CodAluno")},
                          {"data1", "13/01/2015"},
                          {"data2", plat::format(plat::now(), "dd/MM/yyyy")}});
  plat::HttpResult r = co_await pedido;
  ativa(TelaLoading, false);
  // On an error the ticks already shown from the local flags stay as they are.
  if (!r.error.empty()) {
    plat::log("trabalhos_aluno: Error: " + r.error);
    co_return;
  }
  std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  if (payload == "0" || payload.empty()) {
    plat::log("==> trabalhos_aluno: nenhum trabalho");
    co_return;
  }
  // The closing separator is dropped, or the split below would yield an empty last record and log
  // it as too short.
  if (text::endsWith(payload, "*$")) payload.resize(payload.size() - 2);
  const std::string livro = progresso::tituloLivro(plat::prefs().getInt("livroEscolhido"));
  if (!livro.empty()) nomeLivro = livro;
  // "New " is removed here and from each record's book name, so the two editions of a title count
  // as the same book.
  const std::string meuLivro = text::replaceAll(nomeLivro, "New ", "");

  // `split` takes a single character, so the two-character separator is first turned into a line
  // break.
  for (const std::string& registro : text::split(text::replaceAll(payload, "*$", "\n"), '\n')) {
    std::vector<std::string> f = text::split(registro, '|');
    // Field 2 is the kind, 4 the book, 5 the score with its percent sign and 6 the level, so at
    // least seven fields are needed.
    if (f.size() < 7) {
      plat::log("trabalhos_aluno: record \"" + registro + "\" has too few fields; skipped");
      continue;
    }
    if (text::replaceAll(f[4], "New ", "") != meuLivro) continue;
    const bool desafio = f[2] == "Zelto Challenge";
    if (!desafio && f[2] != "Zelto Dictation") continue;
    const int k = nivelDoRegistro(f[6], desafio);
    const int nota = text::toInt(text::replaceAll(f[5], "%", ""), -1);
    if (k < 0 || nota < 0) {
      plat::log("trabalhos_aluno: record \"" + registro + "\" has no level or score number; skipped");
      continue;
    }
    // A failed attempt is passed over and does not take back a tick earned by another record.
    if (nota < progresso::kNotaAprovacao) continue;
    std::vector<std::string>& marcas = desafio ? checkCHA : checkDIC;
    // A challenge level is already an index, while a dictation number counts from 1.
    const int i = desafio ? k : k - 1;
    if (i < 0 || static_cast<size_t>(i) >= marcas.size()) {
      plat::log("trabalhos_aluno: record \"" + registro + "\" names no activity of this menu; skipped");
      continue;
    }
    marcas[static_cast<size_t>(i)] = "S";
    mostraTickDe(desafio ? botoesCha : botoesDic, i);
  }
}

void ClickSelecionaDidatico::mostraTick(const std::string& objeto) { ligaImagem(plat::engine().find(objeto)); }

void ClickSelecionaDidatico::mostraTickDe(const std::vector<plat::Obj>& botoes, int i) {
  // A negative index becomes a huge value in the cast and is turned away by the same test.
  if (static_cast<size_t>(i) >= botoes.size() || !botoes[static_cast<size_t>(i)]) return;
  plat::GameObject* b = botoes[static_cast<size_t>(i)].get();
  if (b->childCount() < 2) return;
  if (auto* img = b->child(1)->getInChildren<plat::Image>()) img->setEnabled(true);
}

void ClickSelecionaDidatico::atualizaCheck() {
  const std::string sufixo = progresso::sufixoJogador();
  if (auto d = progresso::leFlags("dicsCompletosSemAdv" + sufixo))
    for (size_t i = 0; i < d->size(); ++i)
      if ((*d)[i] == "S") mostraTick("checkDic" + std::to_string(i + 1));
  if (auto c = progresso::leFlags("chasCompletosSemAdv" + sufixo))
    for (int m = 0; m < 6; ++m)
      if ((*c)[static_cast<size_t>(kSlotsDesafio[m])] == "S") mostraTick("checkCha" + std::to_string(m + 1));
}

void ClickSelecionaDidatico::cliqueVoltar() { start(voltaParaModulos()); }

plat::Seq ClickSelecionaDidatico::voltaParaModulos() {
  ativa(TelaLoading, true);
  co_await plat::wait(2);
  // The next menu is requested before this one is unloaded, so the app is not left without a scene
  // in between.
  plat::engine().loadScene("Modulos", LoadMode::Additive);
  plat::engine().unloadScene("EscolheDidaticos");
}

void ClickSelecionaDidatico::completouAtvSemAdv(std::string tipo) {
  plat::Prefs& p = plat::prefs();
  const int nota = p.getInt("totalJogo");
  // Without the menu the flag and the result are still stored; only the history refresh and the
  // upload are left out.
  if (instance)
    instance->start(instance->BuscaInfoRelatorio());
  else
    plat::log("EscolheDidaticos: the menu is not loaded; no history refresh, the report waits");
  const std::string sufixo = progresso::sufixoJogador();
  const int m = p.getInt("atvJogadaAdv" + sufixo);
  const std::string kind = progresso::tipoDe(tipo);
  // A lower score sets no flag but is still registered below.
  if (nota >= progresso::kNotaAprovacao) {
    if (kind == "DICTATION") {
      if (auto d = progresso::marcaFlag("dicsCompletosSemAdv" + sufixo, m))
        for (size_t i = 0; i < d->size(); ++i)
          if ((*d)[i] == "S") mostraTick("checkDic" + std::to_string(i + 1));
    } else if (slotDesafio(m) >= 0) {
      if (progresso::marcaFlag("chasCompletosSemAdv" + sufixo, slotDesafio(m)))
        mostraTick("checkCha" + std::to_string(m + 1));
    }
  }
  // Must come before the upload starts, so that the new record is among the pending ones. For
  // challenge index 2 the number registered is 3, while its flag is in slot 9.
  progresso::registraResultado(kind, m + 1, nota, gravaHora());
  if (instance) instance->start(instance->GravaRelatorioSemAdv());
}

plat::Seq ClickSelecionaDidatico::GravaRelatorioSemAdv() { co_await relatorio::envia(relatorio::Comeco::Sonda); }

}  // namespace navigation

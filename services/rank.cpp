/*
 * Fills the ranking table from a web-service reply and rebuilds it when asked again. Start loads
 * the user's codes from the preferences; users of type S or N first pass through criaClasse, which
 * fills the class dropdown, and the others go straight to chamarInfo. chamarInfo numbers a request
 * and starts mostraInfo, which picks the command from the three dropdowns, waits for the reply and
 * adds a row per usable record. Rows pile up in informacoes, so a refresh goes through
 * destruirRank, which empties the table before asking again.
 */
#include "services/rank.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "services/ajudantes.h"
#include "services/pedido.h"

namespace services {

using ajuda::ativa;
namespace txt = plat::text;

namespace {

plat::Text* rotulo(plat::GameObject* o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }

// The empty string is refused explicitly, since all_of alone would accept it.
bool soDigitos(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An index past the options is ignored. The caption is refreshed because the changed entry may be
// the one selected.
void opcao(const plat::Comp<plat::Dropdown>& d, size_t i, const std::string& texto) {
  if (!d || i >= d->options.size()) return;
  d->options[i].text = texto;
  d->refreshShownValue();
}

}  // namespace

// The code goes into the text without quotes, hence the digit test: "123" with ID_ALUNO gives
// WHERE ID_ALUNO = 123, while "12a" gives an empty string, which criaClasse takes as no classes.
// The column is not checked; criaClasse passes its own two literals.
std::string retornaInfo::consultaClasses(const std::string& coluna, const std::string& codigo) {
  if (!soDigitos(codigo)) return "";
  return "SELECT GRUPO, ID_PROF FROM gride_alunos_modulo WHERE " + coluna + " = " + codigo + " GROUP BY GRUPO, ID_PROF";
}

void retornaInfo::Start() {
  auto& p = plat::prefs();
  idAluno = p.getString("CodAluno");
  idLivro = p.getInt("livroEscolhido", 0);
  idEscola = p.getString("IdUnidade");
  idPais = p.getInt("idPais", 0);
  tipoUsuario = p.getString("tipoUsuario");
  // The header reads in the app's language from the start, also when no ranking comes.
  traduzir();
  if (tipoUsuario == "S" || tipoUsuario == "N")
    start(criaClasse());
  else
    chamarInfo();
}

plat::Seq retornaInfo::pede(std::string comando, account::Parametros params,
                  std::shared_ptr<std::optional<std::string>> payload) {
  return ajuda::pede(std::move(comando), std::move(params), std::move(payload));
}

// Asks for the classes by ID_ALUNO and, for type S, again by IDPROF, whose reply replaces the
// first one. Apart from a failed first request, each way out ends in chamarInfo, so a user without
// classes still gets a ranking.
plat::Seq retornaInfo::criaClasse() {
  std::string lista;
  for (const char* coluna : {"ID_ALUNO", "IDPROF"}) {
    if (std::string(coluna) == "IDPROF" && tipoUsuario != "S") break;
    const std::string consulta = consultaClasses(coluna, idAluno);
    if (consulta.empty()) {
      plat::log("select_lista: user code is not a number, no classes");
      lista.clear();
      break;
    }
    account::Parametros params;
    params.emplace_back("select", consulta);
    params.emplace_back("qtdColumn", "2");
    params.emplace_back("nome_column1", "GRUPO");
    params.emplace_back("nome_column2", "ID_PROF");
    auto payload = std::make_shared<std::optional<std::string>>();
    co_await pede(std::string("select_lista"), params, payload);
    // An unset optional means that no reply came; a reply that came but is empty goes on and gives
    // an empty list.
    if (!*payload) {
      if (std::string(coluna) == "ID_ALUNO") co_return;  // no ranking without the class list
      lista.clear();  // a teacher's failed second request gives no classes
      break;
    }
    // The first character is dropped before splitting: "*A|7*B|9" becomes "A|7*B|9", which gives
    // the names A and B with the ids 7 and 9.
    lista = (*payload)->empty() ? "" : (*payload)->substr(1);
  }
  if (lista.empty()) {
    plat::log("NÃO TEM CLASSE");
  } else {
    // Both lists grow in step, so a name and its id share an index; a record of fewer than two
    // fields enters neither.
    nomeClasse.clear();
    idClasse.clear();
    for (const std::string& r : txt::split(lista, '*')) {
      const auto f = txt::split(r, '|');
      if (f.size() < 2) {
        plat::log("select_lista: class skipped, no '|'");
        continue;
      }
      nomeClasse.push_back(txt::trim(f[0]));
      idClasse.push_back(f[1]);
    }
    // mostraInfo reads option C as idClasse[C - 1], so one entry must stand before these: the
    // prompt that traduzir writes at index 0.
    if (dropClasse) {
      dropClasse->addOptions(nomeClasse);
      dropClasse->refreshShownValue();
    }
  }
  chamarInfo();
}

// Raising the number makes a mostraInfo that is still waiting stale. A stale one leaves without
// touching the loading screen, which the latest one turns off.
void retornaInfo::chamarInfo() {
  ativa(TelaLoading, true);
  start(mostraInfo(++pedidoAtual_));
}

// Options 1 to 4 give the ids 51, 52, 4 and 5. Option 0 or a missing dropdown leaves idLivro as it
// was, from the preferences or an earlier choice.
void retornaInfo::defineIDLivro() {
  static const int ids[] = {0, 51, 52, 4, 5};
  const int i = dropLivros ? dropLivros->value() : 0;
  if (i >= 1 && i <= 4) idLivro = ids[i];
}

// The choices are read before the wait, so the command, its parameters and the field layout
// expected of the reply agree even if a dropdown changes meanwhile.
plat::Seq retornaInfo::mostraInfo(int pedido) {
  defineIDLivro();
  const int C = dropClasse ? dropClasse->value() : 0;
  const int P = dropPais ? dropPais->value() : 0;
  const int L = dropLivros ? dropLivros->value() : 0;
  if (tipoUsuario == "S" || tipoUsuario == "N") {
    // The first ranking of an S or N user leaves idGrupo alone; later ones take the class behind
    // the option, so option 3 reads idClasse[2].
    if (idAcesso == "primeira vez")
      idAcesso = "acessou";
    else if (C >= 1 && C - 1 < static_cast<int>(idClasse.size()))
      idGrupo = idClasse[C - 1];
  }
  const std::string livro = "'" + std::to_string(idLivro) + "'";
  const std::string pais = std::to_string(idPais);
  std::string comando;
  account::Parametros params;
  // A chosen class comes before the national or school choice: P counts only while C is 0.
  if (C >= 1) {
    comando = L == 0 ? "ranking_grupo" : "ranking_grupo_livro";
    params.emplace_back("idGrupo", idGrupo);
    if (L != 0) params.emplace_back("idLivro", livro);
  } else if (P == 0 && L == 0) {
    comando = "ranking_nacional";
    params = {{"categoria", pais}, {"categoria2", pais}, {"idAluno", idAluno}};
  } else if (P == 0) {
    comando = "ranking_nacional_livro";
    params = {{"categoria", pais}, {"idLivro", livro}, {"categoria2", pais}, {"idAluno", idAluno}};
  } else if (P == 1 && L == 0) {
    comando = "ranking_escola";
    params = {{"idEscola", idEscola}, {"idAluno", idAluno}, {"idEscola2", idEscola}};
  } else {
    comando = "ranking_escola_livro";
    params = {{"idLivro", livro}, {"idEscola", idEscola}, {"idAluno", idAluno}, {"idEscola2", idEscola}, {"idLivro2", livro}};
  }
  auto payload = std::make_shared<std::optional<std::string>>();
  co_await pede(comando, params, payload);
  if (pedido != pedidoAtual_) co_return;  // a newer request owns the table
  plat::GameObject* lugar = plat::engine().find("mostraInfo");
  // No reply, or the reply "0", adds no rows, but the method still runs on to turn the loading
  // screen off.
  if (*payload && **payload != "0" && infos && lugar) {
    const bool classe = C >= 1;
    const std::string nome = plat::prefs().getString("Nome");
    std::vector<std::string> registros = txt::split(**payload, '*');
    // A reply that ends in '*' splits into a last empty record, which would otherwise be logged as
    // skipped.
    if (!registros.empty() && registros.back().empty()) registros.pop_back();
    for (const std::string& r : registros) {
      const auto f = txt::split(r, '|');
      // Class records are read up to f[5] and the others up to f[4], so a shorter record must not
      // get past this test.
      if (f.size() < (classe ? 6u : 5u)) {
        plat::log(comando + ": record skipped, " + std::to_string(f.size()) + " fields");
        continue;
      }
      // Counted from the rows made, not the records read, so a skipped record leaves no gap in the
      // row names or the stripes.
      const size_t i = informacoes.size();
      plat::GameObject* linha = plat::engine().instantiate(infos.get(), lugar);
      linha->setActive(true);
      linha->setName("aluno" + std::to_string(i));
      linha->setLocalPosition({static_cast<float>(i), 1, 0});
      linha->tf().localScale = plat::Vec3::one();
      const std::string textos[4] = {classe ? f[5] : f[4], f[1], classe ? f[3] : f[2],
                                     classe ? (f[4].empty() ? "0" : f[4]) : f[3]};
      // The user's row is told by its name matching the Nome preference; it gets white text on red
      // instead of a stripe.
      const bool propria = f[1] == nome;
      for (size_t k = 0; k < 4 && k < linha->childCount(); ++k)
        if (plat::Text* t = rotulo(linha->child(k))) {
          t->text = textos[k];
          if (propria) t->color = plat::Color::white();
        }
      if (auto* fundo = linha->get<plat::Image>()) {
        const float cinza = (classe ? 194 : 233) / 255.0f;
        fundo->color = propria ? plat::Color{217 / 255.0f, 0, 0, 1}
                               : (i % 2 == 0 ? plat::Color::white() : plat::Color{cinza, cinza, cinza, 1});
      }
      informacoes.emplace_back(linha);
    }
    contagemSplit = static_cast<int>(informacoes.size());
  }
  traduzir();
  ativa(TelaLoading, false);
}

// The request sent at the end also makes an earlier pending reply stale, so that reply cannot add
// rows to the emptied table.
void retornaInfo::destruirRank() {
  for (const plat::Obj& l : informacoes)
    if (l) {
      l->setParent(nullptr, false);
      plat::engine().destroy(l.get());
    }
  informacoes.clear();
  contagemSplit = 0;
  chamarInfo();
}

void retornaInfo::FecharRank() {
  if (RankObject) plat::engine().destroy(RankObject.get());
}

// Language 1 is English and 2 Spanish; any other value keeps the texts the screen already has.
void retornaInfo::traduzir() {
  const int i = plat::prefs().getInt("ZeltoMikosAdventure_idiomaSel", 0);
  if (i != 1 && i != 2) return;
  const bool en = i == 1;
  opcao(dropPais, 0, en ? "National Ranking" : "Clasificación Nacional");
  opcao(dropPais, 1, en ? "My School" : "Mi escuela");
  opcao(dropClasse, 0, en ? "Select the Class" : "Selecciona la clase");
  opcao(dropLivros, 0, en ? "Select the Book" : "Selecciona el libro");
  const char* rotulos[] = {en ? "National Ranking" : "Clasificación nacional", en ? "Select the Class" : "Selecciona la clase",
                           en ? "Select the Book" : "Selecciona el libro"};
  for (size_t k = 0; k < labelsDropDown.size() && k < 3; ++k)
    if (labelsDropDown[k]) labelsDropDown[k]->text = rotulos[k];
  if (en) {
    if (rotuloNome) rotuloNome->text = "Name";
    if (rotuloEscola) rotuloEscola->text = "School";
  }
}

}  // namespace services

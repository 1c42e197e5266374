#pragma once
// The activity report, component `GraficosRelatorios` of the screen template "Relatorio": the
// activities recorded for the user's code between two dates, in pages of 50 rows filtered by
// language, with the month calendar that fills the two date fields.
//
// Each generate request is numbered; a reply that a newer request superseded is dropped, so two
// replies never mix.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace services {

class Calendar;

struct InfoLinhaRelatorio {
  std::string Data, Hora, Livro, Modalidade, Licao, Acertos, Saida;
};

struct LivroInfo {
  std::string Nome, Codigo;
};

// 0 English, 1 Portuguese, 2 Spanish: the language of a book by its name, in the filter's order.
int idiomaDoLivro(const std::string& nomeLivro);

class GraficosRelatorios : public plat::Component {
 public:
  static std::string URL;
  static std::string IdAluno;

  // --- user ---
  std::vector<std::string> dadosAluno, TodosLivrosAluno;
  plat::Comp<plat::Text> nomeAluno;
  // --- date range ---
  plat::Obj DataInicial, DataFinal;
  plat::Obj calendario;
  int idCampoDataIniFim = 0;
  // --- report rows ---
  std::vector<InfoLinhaRelatorio> ListaInfo;
  plat::Obj Content, PagRelatorioClonada, PrefabLinha, PrefabLinha2, NovaLinha;
  std::vector<plat::Comp<plat::Text>> TextsLinha;
  plat::Obj objHorizontalbtnPaginacao, btnPaginacaoConado, objHorizontalScrollSnap;
  plat::Comp<plat::ScrollRect> ScrollRectPaginacao;
  plat::Obj Aviso, TelaLoad;
  plat::Comp<plat::Dropdown> DropdownIdioma;
  plat::Obj ContentTopo;
  std::vector<plat::Comp<plat::Text>> camposParaTraduzir;
  std::vector<std::string> rotuloRelatorio;
  // --- books ---
  std::vector<LivroInfo> ListaLivros;
  std::vector<std::string> ListaNomeLivros{"New Orvik 1", "New Orvik 2", "Orvik 3", "Orvik 4"};
  plat::Comp<plat::Dropdown> DropDownLivros;
  plat::Comp<plat::Button> btnGrafico;

  static constexpr size_t kLinhasPorPagina = 50;

  void Start() override;

  // --- handlers ---
  void ChamaBuscaInformacoes();
  void RemoveRelatorio();
  void AbreCalendario(int idData);
  void FechaCalendario(std::string dataSelecionada);
  void traduzirRelatorio();
  void InstanciaLinhasRelatorio();

  plat::Seq CarregaLivros();
  plat::Seq BuscaInfoRelatorio(int pedido);

 private:
  static plat::Seq pede(std::string comando, account::Parametros params,
                        std::shared_ptr<std::optional<std::string>> payload);
  plat::GameObject* novaPagina(int numero);
  int idioma_ = 0;
  int pedidoAtual_ = 0;
};

}  // namespace services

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

// The size of a book for the completion chart.
struct NumeroLicoesLivro {
  std::string NomeLivro;
  int NumDictation = 0, NumChallenge = 0, NumLab = 0;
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
  // The book chooser's prompt, shown while it shows its empty first entry (or nothing).
  plat::Comp<plat::Text> conviteLivros;
  plat::Comp<plat::Button> btnGrafico;

  // --- charts ---
  std::vector<NumeroLicoesLivro> NumeroLicoesLivros{{"New Orvik 1", 18, 6, 10}, {"New Orvik 2", 18, 6, 10},
                                                    {"Orvik 1", 18, 6, 10},     {"Orvik 2", 18, 6, 10},
                                                    {"Orvik 3", 18, 6, 10},     {"Orvik 4", 18, 6, 10}};
  int idLivroSelecionado = 0;
  plat::Obj TelaGraficos;
  std::vector<plat::Obj> todosOsGraficos;  // 0 completion, 1 dictation lessons, 2 challenge lessons
  int idGraficoSelecionado = 0;
  plat::Comp<plat::Button> BotaoAvancaGrafico, BotaoVoltaGrafico;
  std::vector<std::string> atividades, atividadesLAB, atividadesDIC, atividadesCHA;
  std::vector<plat::Comp<plat::Image>> Barras;  // challenges, dictations, Lab lessons
  std::vector<double> DadosBarras{0, 0, 0};
  plat::Obj ContentBarrasTPDictation, ContentBarrasTPChallenge;
  std::vector<plat::Obj> BarrasTPDic, BarrasTPCha;
  plat::Obj LegendasBarrasTPPontosDic, LegendasBarrasTPPontosCha;
  std::vector<std::string> rotulosLessonsDic, rotulosLessonsCha, todosOsPontosDic, todosOsPontosCha;
  std::vector<double> DadosPizza;
  std::vector<plat::Color> CoresLayers;
  plat::Obj PrefabLayerPizza, NovaLayerPizza, ContentPizza, PosiGraficoPizza;

  // The scaling of the chart panel and of the calendar, set by the screen's aspect.
  plat::Comp<plat::LayoutScaler> escalaGraficos, escalaCalendario;

  static constexpr size_t kLinhasPorPagina = 50;

  // The layout rule: at exactly 4:3 the chart panel follows the width and the calendar the height;
  // on screens wider than 1.99:1 the calendar follows the height.
  void adaptaLayout();

  void Start() override;

  // --- handlers ---
  void ChamaBuscaInformacoes();
  void RemoveRelatorio();
  void AbreCalendario(int idData);
  void FechaCalendario(std::string dataSelecionada);
  void traduzirRelatorio();
  // Shows the book chooser's prompt while its caption is empty.
  void mostraConviteLivros();
  void InstanciaLinhasRelatorio();

  void ChamaCarregaDadosGrafico();
  void AlternarGrafico(int idDirecao);
  void fecharGrafico();
  void CriaGraficoPizza();
  void LigaBotoesAlternaGrafico();
  void DesligaBotoesAlternaGrafico();
  void CriaGraficoBarra();
  void CriaGraficoBarraTPDictation();
  void CriaGraficoBarraTPChallenge();
  void zeraGraficoBarra();
  void zeraGraficoBarraTPDictation();
  void zeraGraficoBarraTPChallenge();
  void animaBarraGrafico(plat::Image* barra, double porcentagem);
  void animaBarraGraficoTPDictation(plat::Image* barra, double porcentagem);
  void animaBarraGraficoTPChallenge(plat::Image* barra, double porcentagem);

  plat::Seq CarregaLivros();
  plat::Seq CarregaDadosGraficos(int pedido, int desafios, int ditados, int labs, bool achado);
  plat::Seq aguardaMontaGrafico();
  plat::Seq BuscaInfoRelatorio(int pedido);

 private:
  static plat::Seq pede(std::string comando, account::Parametros params,
                        std::shared_ptr<std::optional<std::string>> payload);
  plat::GameObject* novaPagina(int numero);
  // The page indicator and the snapping of the page strip, on or off together.
  void paginacao(bool ligada);
  void zeraGrafico(int id);
  void animaFill(plat::Image* barra, float alvo);
  void desenhaLicoes(const std::vector<plat::Obj>& barras, const plat::Obj& legendas,
                     const std::vector<std::string>& rotulos, const std::vector<std::string>& pontos);
  int idioma_ = 0;
  int pedidoAtual_ = 0;
  int pedidoGrafico_ = 0;
};

}  // namespace services

#pragma once
// The activity report, component `GraficosRelatorios` of the screen template "Relatorio": the
// activities recorded for the user's code between two dates, in pages of 50 rows filtered by
// language, with the month calendar that fills the two date fields.
//
// Each generate request is numbered; a reply that a newer request superseded is dropped, so two
// replies never mix.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The report's records as the reply holds them: the reply's text itself, and where each record's
// line lies in it (its seven fields split again when read). A history of 100,000 records costs
// its reply's size and eight bytes a record, not seven strings a record.
class ListaRegistros {
 public:
  size_t size() const { return registros_.size(); }
  bool empty() const { return registros_.empty(); }
  void clear();
  // The records become those of `texto` (the payload of trabalhos_aluno), each with the reply's
  // fields 0 date, 1 time, 2 mode, 3 exit, 4 book, 5 hits, 6 lesson. `aceita(book)` gives a
  // record's mark (0 to 255, kept with it: tag()) or -1 to leave it out; a line of fewer than
  // seven fields is skipped, told to `pula(its fields)`.
  template <class Aceita, class Pula>
  void read(std::string texto, const Aceita& aceita, const Pula& pula);
  InfoLinhaRelatorio operator[](size_t i) const;
  // Field k of record i in InfoLinhaRelatorio's order: Data, Hora, Livro, Modalidade, Licao,
  // Acertos, Saida.
  std::string_view campo(size_t i, int k) const;
  int tag(size_t i) const { return registros_[i].marca; }
  void reverse();

 private:
  struct Linha {
    uint32_t de;
    uint32_t tamanho : 24;
    uint32_t marca : 8;
  };
  // The reply's fields 0 to 6 of a line (further ones left aside); how many there are, up to 7.
  static size_t campos(std::string_view linha, std::string_view (&f)[7]);
  std::string texto_;
  std::vector<Linha> registros_;
};

template <class Aceita, class Pula>
void ListaRegistros::read(std::string texto, const Aceita& aceita, const Pula& pula) {
  registros_.clear();
  texto_ = std::move(texto);
  // Records end in "*$" (the last one's is dropped); a line break ends one too.
  std::string_view t = texto_;
  if (t.size() >= 2 && t.ends_with("*$")) t.remove_suffix(2);
  registros_.reserve(t.size() / 32 + 1);  // room enough for short records; room never touched costs nothing
  size_t marca = t.find("*$"), quebra = t.find('\n');
  for (size_t pos = 0;;) {
    if (marca != std::string_view::npos && marca < pos) marca = t.find("*$", pos);
    if (quebra != std::string_view::npos && quebra < pos) quebra = t.find('\n', pos);
    const size_t fim = std::min({marca, quebra, t.size()});
    std::string_view f[7];
    if (const size_t n = campos(t.substr(pos, fim - pos), f); n < 7) pula(n);
    else if (const int m = aceita(f[4]); m >= 0)
      registros_.push_back({static_cast<uint32_t>(pos), static_cast<uint32_t>(fim - pos) & 0xFFFFFFu,
                            static_cast<uint32_t>(m) & 0xFFu});
    if (fim == t.size()) break;
    pos = fim + (fim == marca ? 2 : 1);
  }
}

struct LivroInfo {
  std::string Nome, Codigo;
};

// The size of a book for the completion chart.
struct NumeroLicoesLivro {
  std::string NomeLivro;
  int NumDictation = 0, NumChallenge = 0, NumLab = 0;
};

// 0 English, 1 Portuguese, 2 Spanish: the language of a book by its name, in the filter's order.
int idiomaDoLivro(std::string_view nomeLivro);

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
  ListaRegistros ListaInfo;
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
  // The pages made at a time around the page shown (with their buttons); only the page shown and
  // its two neighbours hold rows, so a history of any length costs the same on screen.
  static constexpr int kPaginasNaJanela = 9;

  // The layout rule: at exactly 4:3 the chart panel follows the width and the calendar the height;
  // on screens wider than 1.99:1 the calendar follows the height.
  void adaptaLayout();

  void Start() override;
  // Fills the page shown at once and its neighbours one a frame; moves the window of pages along
  // once the strip rests.
  void Update() override;

  // --- handlers ---
  void ChamaBuscaInformacoes();
  void RemoveRelatorio();
  void AbreCalendario(int idData);
  void FechaCalendario(std::string dataSelecionada);
  void traduzirRelatorio();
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
  // The pages [primeira, primeira + quantas) and their buttons, in order, keeping the ones made.
  void montaJanela(int primeira);
  // Builds the rows of a page of the window (numbered from 1), once.
  void preenchePagina(int numero);
  void esvaziaPagina(plat::GameObject* pagina);
  plat::GameObject* linhasDa(plat::GameObject* pagina) const;
  struct PaginaFeita {
    int numero;
    plat::GameObject *pagina, *botao;
    bool cheia;
  };
  std::vector<PaginaFeita> janela_;
  std::vector<uint32_t> mostrados_;  // the records that pass the language filter, in order
  int paginasTotal_ = 0;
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

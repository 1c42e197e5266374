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
// its reply's size and eight bytes a record, not seven strings a record. The records are read from
// the reply's end back, the latest first (the report's order), a share at a time: the first page
// shows while the rest is read over the next frames.
class ListaRegistros {
 public:
  size_t size() const { return registros_.size(); }
  bool empty() const { return registros_.empty(); }
  void clear();
  // The records to read become those of `texto` (the payload of trabalhos_aluno), each with the
  // reply's fields 0 date, 1 time, 2 mode, 3 exit, 4 book, 5 hits, 6 lesson.
  void begin(std::string texto);
  // Reads up to `linhas` more lines, from the last one read back to the first. `aceita(book)`
  // gives a record's mark (0 to 255, kept with it: tag()) or -1 to leave it out; a line of fewer
  // than seven fields is skipped, told to `pula(its fields)`. False once every line is read.
  template <class Aceita, class Pula>
  bool readBack(size_t linhas, const Aceita& aceita, const Pula& pula);
  bool reading() const { return lendo_; }
  InfoLinhaRelatorio operator[](size_t i) const;
  // Field k of record i in InfoLinhaRelatorio's order: Data, Hora, Livro, Modalidade, Licao,
  // Acertos, Saida.
  std::string_view campo(size_t i, int k) const;
  int tag(size_t i) const { return registros_[i].marca; }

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
  bool lendo_ = false;
  size_t fim_ = 0;  // where the line to read next ends
  size_t marca_ = std::string_view::npos;  // the last "*$" before it
};

template <class Aceita, class Pula>
bool ListaRegistros::readBack(size_t linhas, const Aceita& aceita, const Pula& pula) {
  const std::string_view t = texto_;
  constexpr size_t npos = std::string_view::npos;
  for (; lendo_ && linhas > 0; --linhas) {
    // Records end in "*$" (the last one's was dropped); a line break ends one too.
    if (marca_ != npos && marca_ + 2 > fim_) marca_ = fim_ >= 2 ? t.rfind("*$", fim_ - 2) : npos;
    const size_t depoisMarca = marca_ == npos ? 0 : marca_ + 2;
    // A line break within the record's stretch (looked for there only).
    const size_t quebra = t.substr(depoisMarca, fim_ - depoisMarca).rfind('\n');
    const size_t depoisQuebra = quebra == npos ? 0 : depoisMarca + quebra + 1;
    const size_t de = std::max(depoisMarca, depoisQuebra);
    std::string_view f[7];
    if (const size_t n = campos(t.substr(de, fim_ - de), f); n < 7) pula(n);
    else if (const int m = aceita(f[4]); m >= 0)
      registros_.push_back({static_cast<uint32_t>(de), static_cast<uint32_t>(fim_ - de) & 0xFFFFFFu,
                            static_cast<uint32_t>(m) & 0xFFu});
    if (de == 0) lendo_ = false;
    else fim_ = de - (quebra == npos ? 2 : 1);
  }
  return lendo_;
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
  // The pages [primeira, primeira + quantas) and their buttons, in order, keeping the ones made.
  void montaJanela(int primeira);
  // Builds the rows of a page of the window (numbered from 1), once.
  void preenchePagina(int numero);
  void esvaziaPagina(plat::GameObject* pagina);
  plat::GameObject* linhasDa(plat::GameObject* pagina) const;
  // Reads more of the reply's records (up to `linhas` lines), those that pass the filter
  // added to the pages; the notice once all are read and none passes.
  void leMais(size_t linhas);
  // A record's mark for ListaRegistros: its book's language, or -1 for a book the report leaves out.
  int marcaDoLivro(std::string_view livro);
  struct PaginaFeita {
    int numero;
    plat::GameObject *pagina, *botao;
    size_t linhas;  // rows made
  };
  std::vector<PaginaFeita> janela_;
  std::vector<uint32_t> mostrados_;  // the records that pass the language filter, in order
  size_t vistos_ = 0;                // the records read that the filter has seen
  int filtro_ = 0;
  int paginasTotal_ = 0;
  std::string ultimoLivro_;  // books repeat: the last one's mark is kept
  int ultimaMarca_ = -2;
  // Lines read at once when a reply comes (enough for the first pages of most histories), then a frame.
  static constexpr size_t kLinhasDeUmaVez = 5000;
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

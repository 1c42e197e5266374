/*
 * Turns one long text reply into a paged, filtered report while keeping few objects on screen.
 * ChamaBuscaInformacoes clears the old report and starts BuscaInfoRelatorio, which hands the reply
 * to ListaRegistros and has InstanciaLinhasRelatorio build the first pages. From then on Update
 * drives the work: leMais reads another share and sifts it into mostrados_, montaJanela moves the
 * window of pages, and preenchePagina and esvaziaPagina give rows to pages and take them away.
 * mostrados_ holds indices into ListaInfo and janela_ holds plain pointers to page objects, so
 * each must be emptied whenever what it refers to goes.
 */
#include "services/relatorio.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/scroll_snap.h"
#include "services/ajudantes.h"
#include "services/pedido.h"
#include "services/calendario.h"

namespace services {

using ajuda::ativa;
using ajuda::porIdioma;

// Static, so these two are shared by every instance and hold what the last Start stored.
std::string GraficosRelatorios::URL;
std::string GraficosRelatorios::IdAluno;

namespace {

plat::Text* rotulo(plat::GameObject* o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }
// Does nothing when the object is missing or has no label, so callers need not check.
void escreve(plat::GameObject* o, const std::string& s) {
  if (plat::Text* t = rotulo(o)) t->text = s;
}
bool contem(std::string_view s, const char* p) { return s.find(p) != std::string::npos; }

}  // namespace

// A fresh vector replaces the old one because clear() would keep its capacity after a long
// history. fim_ and marca_ may stay stale: nothing reads them until begin sets them again.
void ListaRegistros::clear() {
  texto_ = std::string();
  registros_ = std::vector<Linha>();
  lendo_ = false;
}

// Sets the cursor for reading backwards. For "A*$B*$" the closing mark is cut, so fim_ is 4, and
// the search from 2 finds the mark at 1: readBack then takes "B" from 3 to 4, moves fim_ to 1 and
// takes "A". Stored positions point into texto_, so the text must not change until the next begin
// or clear.
void ListaRegistros::begin(std::string texto) {
  registros_.clear();
  texto_ = std::move(texto);
  const std::string_view t = texto_;
  fim_ = t.size() >= 2 && t.ends_with("*$") ? t.size() - 2 : t.size();
  marca_ = fim_ >= 2 ? t.rfind("*$", fim_ - 2) : std::string_view::npos;
  registros_.reserve(fim_ / 32 + 1);  // room enough for short records; room never touched costs nothing
  lendo_ = true;
}

// "a|b" gives 2 and an empty line gives 1, so readBack can tell a short line by the count. Slots
// past the count are left as the caller passed them.
size_t ListaRegistros::campos(std::string_view linha, std::string_view (&f)[7]) {
  size_t n = 0;
  for (size_t de = 0; n < 7;) {
    const size_t barra = linha.find('|', de);
    f[n++] = linha.substr(de, barra == std::string_view::npos ? std::string_view::npos : barra - de);
    if (barra == std::string_view::npos) break;
    de = barra + 1;
  }
  return n;
}

// Splits the line again at each call and maps the screen's order to the reply's: k = 2, the book,
// reads reply field 4. All seven fields exist because readBack stores no shorter line. The view
// points into texto_ and dies with the next begin or clear; k must be 0 to 6.
std::string_view ListaRegistros::campo(size_t i, int k) const {
  static constexpr int kDaResposta[7] = {0, 1, 4, 2, 6, 5, 3};  // Data, Hora, Livro, Modalidade, Licao, Acertos, Saida
  const Linha& l = registros_[i];
  std::string_view f[7];
  campos(std::string_view(texto_).substr(l.de, l.tamanho), f);
  return f[kDaResposta[k]];
}

// Copies the fields, so the result outlives the list's text, unlike the views of campo.
InfoLinhaRelatorio ListaRegistros::operator[](size_t i) const {
  auto c = [&](int k) { return std::string(campo(i, k)); };
  return {c(0), c(1), c(2), c(3), c(4), c(5), c(6)};
}

// Looks for parts of the name, Portuguese first, so a name that matches both groups counts as 1. A
// name without a match, such as "Orvik 1" or an empty one, gives 0.
int idiomaDoLivro(std::string_view n) {
  if (contem(n, "Portu")) return 1;
  if (contem(n, "Espa") || contem(n, "Chiq") || contem(n, "ctate ")) return 2;
  return 0;
}

void GraficosRelatorios::adaptaLayout() {
  const plat::Aspect a = plat::screenAspect();
  if (a == plat::Aspect{4, 3}) {
    if (escalaGraficos) escalaGraficos->matchWidthOrHeight = 0;
    if (escalaCalendario) escalaCalendario->matchWidthOrHeight = 1;
  }
  // The ratio is taken in hundredths: 16:9 comes to about 177 and changes nothing, 2:1 comes to
  // 200 and does.
  if (a.w * 100 / a.h > 199 && escalaCalendario) escalaCalendario->matchWidthOrHeight = 1;
}

// dadosAluno and IdAluno must be set before CarregaLivros starts, as it reads both. The loading
// screen turned on here is turned off by CarregaLivros, whether or not it sends a request.
void GraficosRelatorios::Start() {
  adaptaLayout();
  URL = account::ClienteServidor::URL_Executa() + "comando=";
  auto& p = plat::prefs();
  TodosLivrosAluno = plat::text::split(p.getString("NomeLivrosCadastrados"), '|');
  ativa(TelaLoad, true);
  if (nomeAluno) nomeAluno->text = "Relatório de atividades: " + p.getString("Nome");
  const plat::DateTime hoje = plat::now();
  escreve(DataFinal.get(), plat::format(hoje, "dd/MM/yyyy"));
  // The default period is the last month. These labels are the only store of the dates:
  // BuscaInfoRelatorio reads them back as text when it builds the request.
  escreve(DataInicial.get(), plat::format(plat::addMonths(hoje, -1), "dd/MM/yyyy"));
  // The click handler keeps a handle and tests it, so a click that comes after the component is
  // gone does nothing.
  for (auto [campo, id] : {std::pair{DataInicial, 0}, std::pair{DataFinal, 1}})
    if (campo)
      if (auto* b = campo->get<plat::Button>()) b->onClick.add([h = handle<GraficosRelatorios>(), id] {
          if (h) h->AbreCalendario(id);
        });
  idioma_ = p.getInt("ZeltoMikosAdventure_idiomaSel", 0);
  if (idioma_ != 0) traduzirRelatorio();
  dadosAluno = plat::text::split(p.getString("AlunoLogado"), '*');
  IdAluno = p.getString("CodAluno");
  BarrasTPDic.clear();
  BarrasTPCha.clear();
  if (ContentBarrasTPDictation)
    for (plat::GameObject* b : ContentBarrasTPDictation->children()) BarrasTPDic.emplace_back(b);
  if (ContentBarrasTPChallenge)
    for (plat::GameObject* b : ContentBarrasTPChallenge->children()) BarrasTPCha.emplace_back(b);
  start(CarregaLivros());
  zeraGraficoBarra();
  zeraGraficoBarraTPDictation();
  zeraGraficoBarraTPChallenge();
}

// The shared payload keeps the reply's place alive for as long as either the request or the
// waiting caller holds it.
plat::Seq GraficosRelatorios::pede(std::string comando, account::Parametros params,
                  std::shared_ptr<std::optional<std::string>> payload) {
  return ajuda::pede(std::move(comando), std::move(params), std::move(payload));
}

// Only a user whose second AlunoLogado field is "N" gets the book list; for others the charts
// button is disabled and its image faded, with no request sent. It is meant to run once per
// instance, since it appends to ListaLivros and puts another empty entry into ListaNomeLivros each
// time.
plat::Seq GraficosRelatorios::CarregaLivros() {
  if (dadosAluno.size() < 2 || dadosAluno[1] != "N") {
    ativa(TelaLoad, false);
    if (btnGrafico) {
      btnGrafico->interactable = false;
      plat::GameObject* g = btnGrafico->gameObject();
      if (g->childCount() > 1)
        if (auto* img = g->child(1)->getInChildren<plat::Image>(true))
          img->color = {255 / 255.0f, 255 / 255.0f, 225 / 255.0f, 20 / 255.0f};
    }
    co_return;
  }
  auto payload = std::make_shared<std::optional<std::string>>();
  account::Parametros params;
  params.emplace_back("id_aluno", IdAluno);
  co_await pede(std::string("LivroAlunoRelatorio"), params, payload);
  ativa(TelaLoad, false);
  if (!*payload || (*payload)->empty()) co_return;
  // A reply that starts with '0' shows the notice. Of any other reply nothing more is read: the
  // books come from the preferences.
  if ((**payload)[0] == '0') {
    ativa(Aviso, true);
    co_return;
  }
  // Names and ids are paired by position; a name beyond the end of the ids gets an empty code.
  const auto ids = plat::text::split(plat::prefs().getString("IdLivrosCadastrados"), '|');
  for (size_t i = 0; i < TodosLivrosAluno.size(); ++i)
    ListaLivros.push_back({TodosLivrosAluno[i], i < ids.size() ? ids[i] : ""});
  if (DropDownLivros) {
    DropDownLivros->clearOptions();
    // The empty first entry leaves the caption blank, which is what makes mostraConviteLivros show
    // the prompt. It also makes marcaDoLivro accept records without a book name.
    ListaNomeLivros.insert(ListaNomeLivros.begin(), "");
    DropDownLivros->addOptions(ListaNomeLivros);
    DropDownLivros->refreshShownValue();
  }
  mostraConviteLivros();
}

// A missing dropdown or caption counts as empty, so the prompt shows then too.
void GraficosRelatorios::mostraConviteLivros() {
  if (!conviteLivros) return;
  const plat::Text* mostrado = DropDownLivros ? DropDownLivros->captionText.get() : nullptr;
  conviteLivros->go().setActive(!mostrado || mostrado->text.empty());
}

// Clearing ListaInfo stops the reading in Update, and clearing janela_ drops its pointers to the
// pages destroyed below. The new number is given last, and a reply still on its way for an older
// number is then ignored.
void GraficosRelatorios::ChamaBuscaInformacoes() {
  ListaInfo.clear();
  TextsLinha.clear();
  mostrados_.clear();
  janela_.clear();
  paginasTotal_ = 0;
  paginacao(false);
  plat::Engine& eng = plat::engine();
  for (plat::GameObject* pai : {Content.get(), objHorizontalbtnPaginacao.get()})
    if (pai)
      for (plat::GameObject* c : pai->children()) {
        c->setParent(nullptr, false);
        eng.destroy(c);
      }
  start(BuscaInfoRelatorio(++pedidoAtual_));
}

plat::Seq GraficosRelatorios::BuscaInfoRelatorio(int pedido) {
  ativa(TelaLoad, true);
  const std::string de = rotulo(DataInicial.get()) ? rotulo(DataInicial.get())->text : "";
  const std::string ate = rotulo(DataFinal.get()) ? rotulo(DataFinal.get())->text : "";
  auto payload = std::make_shared<std::optional<std::string>>();
  account::Parametros params;
  params.emplace_back("usuario", IdAluno);
  params.emplace_back("data1", de);
  params.emplace_back("data2", ate);
  co_await pede(std::string("trabalhos_aluno"), params, payload);
  if (pedido != pedidoAtual_) co_return;  // a newer request owns the screen
  ativa(TelaLoad, false);
  // Without a reply, or with an empty one, the screen stays blank and no notice is shown; the
  // notice is for the reply "0".
  if (!*payload || (*payload)->empty()) co_return;
  if (**payload == "0") {
    ativa(Aviso, true);
    co_return;
  }
  // The reply becomes the list's text, read from its end (the latest record first): the first
  // pages' worth at once, the rest over the next frames.
  ListaInfo.begin(std::move(**payload));
  payload->reset();
  // Forgets the remembered book, because the accepted names may have changed since the last
  // report: CarregaLivros adds the empty one while it runs.
  ultimaMarca_ = -2;
  mostrados_.clear();
  vistos_ = 0;
  // Records are marked with their language whatever the filter says, so the filter can be applied
  // later without reading the reply again.
  ListaInfo.readBack(kLinhasDeUmaVez, [this](std::string_view l) { return marcaDoLivro(l); }, [](size_t campos) {
    plat::log("trabalhos_aluno: record skipped, " + std::to_string(campos) + " fields");
  });
  InstanciaLinhasRelatorio();
}

// A record is kept when its book is one of the list's (for a student this holds the empty first
// entry), "Orvik 1" or "Orvik 2", marked with its book's language for the filter.
int GraficosRelatorios::marcaDoLivro(std::string_view livro) {
  // The test for -2 is needed because ultimoLivro_ starts empty and would match a record without a
  // book name before any mark was worked out. The name is kept as a copy, since the view points
  // into text that a later report replaces.
  if (ultimaMarca_ == -2 || livro != ultimoLivro_) {
    ultimoLivro_ = livro;
    const bool aceito = std::find(ListaNomeLivros.begin(), ListaNomeLivros.end(), livro) != ListaNomeLivros.end() ||
                        livro == "Orvik 1" || livro == "Orvik 2";
    ultimaMarca_ = aceito ? idiomaDoLivro(livro) : -1;
  }
  return ultimaMarca_;
}

// With linhas 0 nothing is read and only the records already there are sifted. vistos_ remembers
// how far the filter has come, so no record is added twice.
void GraficosRelatorios::leMais(size_t linhas) {
  if (linhas > 0 && ListaInfo.reading())
    ListaInfo.readBack(linhas, [this](std::string_view l) { return marcaDoLivro(l); }, [](size_t campos) {
      plat::log("trabalhos_aluno: record skipped, " + std::to_string(campos) + " fields");
    });
  for (; vistos_ < ListaInfo.size(); ++vistos_)  // each record is marked with its book's language
    if (ListaInfo.tag(vistos_) == filtro_) mostrados_.push_back(static_cast<uint32_t>(vistos_));
  // A new page follows every 50th row: exactly 50 rows leave an empty second page.
  const int total = 1 + static_cast<int>(mostrados_.size() / kLinhasPorPagina);
  if (total != paginasTotal_) {
    paginasTotal_ = total;
    // The window is rebuilt here only while it is shorter than it could be, from the same first
    // page. Once it holds nine pages, later ones come in when Update moves it.
    if (!janela_.empty() && static_cast<int>(janela_.size()) < std::min(kPaginasNaJanela, paginasTotal_))
      montaJanela(janela_.front().numero - 1);
  }
  // An empty result is final only when reading has ended, as a later share may still hold a match.
  if (!ListaInfo.reading()) ativa(Aviso, mostrados_.empty());
}

// Goes down through the first child at most three times. The limit matters once a page has rows:
// without it the walk would go on into the first row instead of stopping at their container.
plat::GameObject* GraficosRelatorios::linhasDa(plat::GameObject* pag) const {
  plat::GameObject* linhas = pag;
  for (int i = 0; i < 3 && linhas->childCount() > 0; ++i) linhas = linhas->child(0);
  return linhas;
}

// The page and its button are made together and appended to janela_ with no rows; montaJanela
// relies on the new entry being the last.
plat::GameObject* GraficosRelatorios::novaPagina(int numero) {
  plat::Engine& eng = plat::engine();
  plat::GameObject* pag = eng.instantiate(PagRelatorioClonada.get(), Content.get());
  pag->setActive(true);
  pag->setName("Pagina " + std::to_string(numero));
  plat::GameObject* btn = eng.instantiate(btnPaginacaoConado.get(), objHorizontalbtnPaginacao.get());
  btn->setActive(true);
  btn->setName("btnPagina " + std::to_string(numero));
  escreve(btn, std::to_string(numero));
  janela_.push_back({numero, pag, btn, 0});
  return pag;
}

void GraficosRelatorios::montaJanela(int primeira) {
  const int quantas = std::min(kPaginasNaJanela, paginasTotal_);
  // Keeps the window within the report: with 20 pages and a window of 9, a start of 15 becomes 11,
  // which shows pages 12 to 20.
  primeira = std::clamp(primeira, 0, paginasTotal_ - quantas);
  std::vector<PaginaFeita> antes = std::move(janela_);
  janela_.clear();
  for (int k = 0; k < quantas; ++k) {
    const int numero = primeira + k + 1;
    auto feita = std::find_if(antes.begin(), antes.end(), [&](const PaginaFeita& p) { return p.numero == numero; });
    if (feita == antes.end()) {
      novaPagina(numero);
    } else {
      janela_.push_back(*feita);
      // Marks the page as taken over, so the loop at the end destroys only those left out of the
      // new window.
      feita->pagina = nullptr;
    }
    // New objects are not created in their place, so the order is set by hand. Update uses the
    // strip's page index as an index into janela_, and the two must agree.
    janela_.back().pagina->setSiblingIndex(k);
    janela_.back().botao->setSiblingIndex(k);
  }
  plat::Engine& eng = plat::engine();
  for (const PaginaFeita& p : antes)
    if (p.pagina)
      for (plat::GameObject* o : {p.pagina, p.botao}) {
        o->setParent(nullptr, false);
        eng.destroy(o);
      }
}

// Page 3 covers entries 100 to 149 of mostrados_. The loop starts after the rows already made, so
// repeated calls are cheap and a page half filled while reading went on is completed later. A page
// outside the window is ignored.
void GraficosRelatorios::preenchePagina(int numero) {
  auto feita = std::find_if(janela_.begin(), janela_.end(), [&](const PaginaFeita& p) { return p.numero == numero; });
  if (feita == janela_.end()) return;
  plat::GameObject* linhas = linhasDa(feita->pagina);
  plat::Engine& eng = plat::engine();
  const size_t de = static_cast<size_t>(numero - 1) * kLinhasPorPagina;
  const size_t ate = std::min(mostrados_.size(), de + kLinhasPorPagina);
  for (size_t m = de + feita->linhas; m < ate; ++m, ++feita->linhas) {
    const size_t i = mostrados_[m];
    // The template is chosen by the record's index in ListaInfo, not by the row's place on the
    // page.
    plat::GameObject* linha = eng.instantiate((i % 2 == 0 ? PrefabLinha : PrefabLinha2).get(), linhas);
    linha->setActive(true);
    NovaLinha = plat::Obj(linha);
    TextsLinha.clear();
    int k = 0;
    // A child without a label uses up no field, so the seven values go to the first seven labelled
    // children in campo's order.
    for (plat::GameObject* c : linha->children())
      if (plat::Text* t = rotulo(c); t && k < 7) {
        t->text = std::string(ListaInfo.campo(i, k++));
        TextsLinha.emplace_back(t);
      }
  }
}

// The caller must set the page's linhas to 0 afterwards, or preenchePagina would take the rows as
// still there.
void GraficosRelatorios::esvaziaPagina(plat::GameObject* pagina) {
  plat::Engine& eng = plat::engine();
  for (plat::GameObject* l : linhasDa(pagina)->children()) {
    l->setParent(nullptr, false);
    eng.destroy(l);
  }
}

// Builds the pages from the records already held, so a change of the language filter needs no new
// request.
void GraficosRelatorios::InstanciaLinhasRelatorio() {
  if (!Content || !PagRelatorioClonada || !objHorizontalbtnPaginacao || !btnPaginacaoConado) return;
  // With a total of 0 the window comes out empty, and montaJanela destroys the pages that stood
  // before.
  paginasTotal_ = 0;
  montaJanela(0);  // the pages of an earlier build go
  filtro_ = DropdownIdioma ? DropdownIdioma->value() : 0;
  mostrados_.clear();
  vistos_ = 0;
  // Sifts what has been read and sets the total to at least 1, so page 1 exists for the calls
  // below even with no rows.
  leMais(0);
  montaJanela(0);
  preenchePagina(1);
  ativa(Aviso, !ListaInfo.reading() && mostrados_.empty());
  paginacao(true);
  if (plat::ScrollSnap* s = objHorizontalScrollSnap ? objHorizontalScrollSnap->get<plat::ScrollSnap>() : nullptr)
    s->goToPage(0, false);
  if (ScrollRectPaginacao) ScrollRectPaginacao->setHorizontalNormalizedPosition(0);
}

void GraficosRelatorios::Update() {
  // Reading goes on before any test of the pages, so it finishes even while the strip is off.
  if (ListaInfo.reading()) leMais(kLinhasDeUmaVez);
  plat::ScrollSnap* s = objHorizontalScrollSnap ? objHorizontalScrollSnap->get<plat::ScrollSnap>() : nullptr;
  if (janela_.empty() || !s || !s->enabled()) return;
  // currentPage is a place within the window, not a page number; the number comes from janela_.
  const int indice = s->currentPage();
  if (indice < 0 || indice >= static_cast<int>(janela_.size())) return;
  const int atual = janela_[static_cast<size_t>(indice)].numero;
  preenchePagina(atual);  // a page is never shown empty when it has rows
  // At rest, the page shown goes to the middle of the window (the buttons with it).
  const bool arrastando = ScrollRectPaginacao && ScrollRectPaginacao->dragging();
  // Waits until the strip neither glides nor is dragged, because moving the window changes the
  // index of each page in it.
  if (!s->gliding() && !arrastando && paginasTotal_ > kPaginasNaJanela) {
    // With 30 pages and page 12 shown, the window starts at 12 - 1 - 4 = 7 and holds pages 8 to
    // 16. goToPage then aims at index 4, where page 12 now lies.
    const int primeira = std::clamp(atual - 1 - kPaginasNaJanela / 2, 0, paginasTotal_ - kPaginasNaJanela);
    if (primeira != janela_.front().numero - 1) {
      montaJanela(primeira);
      s->goToPage(atual - 1 - primeira, false);
    }
  }
  // The neighbours, one a frame, so that a drag shows their rows; pages further away let theirs go.
  for (int vizinha : {atual + 1, atual - 1}) {
    auto p = std::find_if(janela_.begin(), janela_.end(), [&](const PaginaFeita& f) { return f.numero == vizinha; });
    if (p == janela_.end()) continue;
    const size_t de = static_cast<size_t>(vizinha - 1) * kLinhasPorPagina;
    // The inner min keeps the unsigned subtraction from wrapping. With 120 rows, page 3 should
    // have 20 rows, and page 4, which would start at 150, should have 0.
    if (p->linhas < std::min(kLinhasPorPagina, mostrados_.size() - std::min(mostrados_.size(), de))) {
      preenchePagina(vizinha);
      break;
    }
  }
  for (PaginaFeita& p : janela_)
    if (p.linhas > 0 && std::abs(p.numero - atual) > 1) {
      esvaziaPagina(p.pagina);
      // The count must go back to 0 so that preenchePagina builds the rows again when the page
      // comes near.
      p.linhas = 0;
    }
}

// Update checks whether the snapping is enabled, so turning it off here also stops the filling and
// moving of pages.
void GraficosRelatorios::paginacao(bool ligada) {
  if (ScrollRectPaginacao) ScrollRectPaginacao->setEnabled(ligada);
  if (objHorizontalScrollSnap)
    if (auto* s = objHorizontalScrollSnap->get<plat::ScrollSnap>()) s->setEnabled(ligada);
  if (objHorizontalbtnPaginacao)
    if (auto* i = objHorizontalbtnPaginacao->get<plat::PageIndicator>()) i->setEnabled(ligada);
}

// Destroys the parent of this component's object, not just the object itself.
void GraficosRelatorios::RemoveRelatorio() {
  if (plat::GameObject* raiz = gameObject()->parent()) plat::engine().destroy(raiz);
}

// The id is kept for FechaCalendario: 1 means the final date, anything else the initial one.
void GraficosRelatorios::AbreCalendario(int idData) {
  idCampoDataIniFim = idData;
  ativa(calendario, true);
}

// An empty date closes the calendar and leaves the field as it was. A chosen date only changes the
// label; the report stays until it is asked for again.
void GraficosRelatorios::FechaCalendario(std::string dataSelecionada) {
  ativa(calendario, false);
  if (dataSelecionada.empty()) return;
  escreve((idCampoDataIniFim == 1 ? DataFinal : DataInicial).get(), dataSelecionada);
}

// Languages other than 1 and 2 keep the screen's own texts. The tables go by position in
// camposParaTraduzir; slot 1 is blank in both because its text is put together with the user's
// name.
void GraficosRelatorios::traduzirRelatorio() {
  const int i = idioma_;
  if (i != 1 && i != 2) return;
  const std::string nome = plat::prefs().getString("Nome");
  const char* en[] = {"Reports", "", "Period:", "* The 'Hits' field does not apply to this activity.",
                      "There is no data to display", "Next", "Back", "Generate Report", "Completion of Modules",
                      "Maximum Score Dictation -%", "Maximum Score Challenge -%"};
  const char* es[] = {"Informes", "", "Período:", "* El campo 'Hits' no se aplica a esta actividad.",
                      "No hay datos para mostrar", "Próximo", "Atrás", "Generar Informe", "Finalización de Módulos",
                      "Máximo Puntaje de Dictation -%", "Máximo Puntaje de Challenge -%"};
  for (size_t k = 0; k < camposParaTraduzir.size() && k < 11; ++k) {
    if (!camposParaTraduzir[k]) continue;
    camposParaTraduzir[k]->text =
        k == 1 ? (i == 1 ? "Activities Report: " : "Reporte de actividades: ") + nome : (i == 1 ? en[k] : es[k]);
  }
  // Ours: the completion bars' captions and the charts button's label.
  const char* legendas[3] = {i == 1 ? "Challenges" : "Desafíos", i == 1 ? "Dictations" : "Dictados", "Lab"};
  for (size_t k = 0; k < Barras.size() && k < 3; ++k)
    if (plat::GameObject* b = Barras[k] ? Barras[k]->gameObject()->parent() : nullptr)
      if (plat::GameObject* t = b->findChild("LegendaBarra"))
        if (auto* legenda = t->get<plat::Text>()) legenda->text = legendas[k];
  if (plat::GameObject* t = btnGrafico ? btnGrafico->gameObject()->findChild("Text") : nullptr)
    if (auto* rotuloGrafico = t->get<plat::Text>()) rotuloGrafico->text = i == 1 ? "Charts" : "Gráficos";
  // The titles follow the order of ListaRegistros::campo, so each stands over its own column.
  rotuloRelatorio = i == 1 ? std::vector<std::string>{"Date", "Time", "Book", "Mode", "Lesson", "Hits", "Exit"}
                           : std::vector<std::string>{"Fecha", "Hora", "Libro", "Modo", "Lección", "Éxito", "Salida"};
  if (ContentTopo) {
    size_t k = 0;
    for (plat::GameObject* c : ContentTopo->children())
      if (plat::Text* t = rotulo(c); t && k < rotuloRelatorio.size()) t->text = rotuloRelatorio[k++];
  }
  // The position of an option is its filter value, compared with the mark from idiomaDoLivro, so
  // the order must stay English, Portuguese, Spanish in both languages.
  if (DropdownIdioma) {
    DropdownIdioma->clearOptions();
    DropdownIdioma->addOptions(i == 1 ? std::vector<std::string>{"English", "Portuguese", "Spanish"}
                                      : std::vector<std::string>{"Inglés", "Portugués", "Español"});
    DropdownIdioma->refreshShownValue();
  }
}

}  // namespace services

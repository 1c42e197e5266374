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

std::string GraficosRelatorios::URL;
std::string GraficosRelatorios::IdAluno;

namespace {

plat::Text* rotulo(plat::GameObject* o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }
void escreve(plat::GameObject* o, const std::string& s) {
  if (plat::Text* t = rotulo(o)) t->text = s;
}
bool contem(const std::string& s, const char* p) { return s.find(p) != std::string::npos; }

}  // namespace

int idiomaDoLivro(const std::string& n) {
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
  if (a.w * 100 / a.h > 199 && escalaCalendario) escalaCalendario->matchWidthOrHeight = 1;
}

void GraficosRelatorios::Start() {
  adaptaLayout();
  URL = account::ClienteServidor::URL_Executa() + "comando=";
  auto& p = plat::prefs();
  TodosLivrosAluno = plat::text::split(p.getString("NomeLivrosCadastrados"), '|');
  ativa(TelaLoad, true);
  if (nomeAluno) nomeAluno->text = "Relatório de atividades: " + p.getString("Nome");
  const plat::DateTime hoje = plat::now();
  escreve(DataFinal.get(), plat::format(hoje, "dd/MM/yyyy"));
  escreve(DataInicial.get(), plat::format(plat::addMonths(hoje, -1), "dd/MM/yyyy"));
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

plat::Seq GraficosRelatorios::pede(std::string comando, account::Parametros params,
                  std::shared_ptr<std::optional<std::string>> payload) {
  return ajuda::pede(std::move(comando), std::move(params), std::move(payload));
}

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
  if ((**payload)[0] == '0') {
    ativa(Aviso, true);
    co_return;
  }
  const auto ids = plat::text::split(plat::prefs().getString("IdLivrosCadastrados"), '|');
  for (size_t i = 0; i < TodosLivrosAluno.size(); ++i)
    ListaLivros.push_back({TodosLivrosAluno[i], i < ids.size() ? ids[i] : ""});
  if (DropDownLivros) {
    DropDownLivros->clearOptions();
    ListaNomeLivros.insert(ListaNomeLivros.begin(), "");
    DropDownLivros->addOptions(ListaNomeLivros);
    DropDownLivros->refreshShownValue();
  }
  mostraConviteLivros();
}

void GraficosRelatorios::mostraConviteLivros() {
  if (!conviteLivros) return;
  const plat::Text* mostrado = DropDownLivros ? DropDownLivros->captionText.get() : nullptr;
  conviteLivros->go().setActive(!mostrado || mostrado->text.empty());
}

void GraficosRelatorios::ChamaBuscaInformacoes() {
  ListaInfo.clear();
  TextsLinha.clear();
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
  if (!*payload || (*payload)->empty()) co_return;
  if (**payload == "0") {
    ativa(Aviso, true);
    co_return;
  }
  std::string texto = **payload;
  if (texto.size() >= 2 && texto.ends_with("*$")) texto.resize(texto.size() - 2);
  for (const std::string& linha : plat::text::split(plat::text::replaceAll(texto, "*$", "\n"), '\n')) {
    const auto f = plat::text::split(linha, '|');
    if (f.size() < 7) {
      plat::log("trabalhos_aluno: record skipped, " + std::to_string(f.size()) + " fields");
      continue;
    }
    const bool aceito = std::find(ListaNomeLivros.begin(), ListaNomeLivros.end(), f[4]) != ListaNomeLivros.end() ||
                        f[4] == "Orvik 1" || f[4] == "Orvik 2";
    if (aceito) ListaInfo.push_back({f[0], f[1], f[4], f[2], f[6], f[5], f[3]});
  }
  std::reverse(ListaInfo.begin(), ListaInfo.end());
  InstanciaLinhasRelatorio();
}

plat::GameObject* GraficosRelatorios::novaPagina(int numero) {
  plat::Engine& eng = plat::engine();
  plat::GameObject* pag = eng.instantiate(PagRelatorioClonada.get(), Content.get());
  pag->setActive(true);
  pag->setName("Pagina " + std::to_string(numero));
  plat::GameObject* btn = eng.instantiate(btnPaginacaoConado.get(), objHorizontalbtnPaginacao.get());
  btn->setActive(true);
  btn->setName("btnPagina " + std::to_string(numero));
  escreve(btn, std::to_string(numero));
  plat::GameObject* linhas = pag;
  for (int i = 0; i < 3 && linhas->childCount() > 0; ++i) linhas = linhas->child(0);
  return linhas;
}

void GraficosRelatorios::InstanciaLinhasRelatorio() {
  if (!Content || !PagRelatorioClonada || !objHorizontalbtnPaginacao || !btnPaginacaoConado) return;
  int paginas = 1;
  plat::GameObject* linhas = novaPagina(paginas);
  size_t naPagina = 0, feitas = 0;
  const int filtro = DropdownIdioma ? DropdownIdioma->value() : 0;
  plat::Engine& eng = plat::engine();
  for (size_t i = 0; i < ListaInfo.size(); ++i) {
    const InfoLinhaRelatorio& r = ListaInfo[i];
    if (idiomaDoLivro(r.Livro) != filtro) continue;
    plat::GameObject* linha = eng.instantiate((i % 2 == 0 ? PrefabLinha : PrefabLinha2).get(), linhas);
    linha->setActive(true);
    NovaLinha = plat::Obj(linha);
    TextsLinha.clear();
    const std::string campos[] = {r.Data, r.Hora, r.Livro, r.Modalidade, r.Licao, r.Acertos, r.Saida};
    size_t k = 0;
    for (plat::GameObject* c : linha->children())
      if (plat::Text* t = rotulo(c); t && k < 7) {
        t->text = campos[k++];
        TextsLinha.emplace_back(t);
      }
    ++feitas;
    if (++naPagina == kLinhasPorPagina) {
      naPagina = 0;
      linhas = novaPagina(++paginas);
    }
  }
  ativa(Aviso, feitas == 0);
  paginacao(true);
  if (plat::ScrollSnap* s = objHorizontalScrollSnap ? objHorizontalScrollSnap->get<plat::ScrollSnap>() : nullptr)
    s->goToPage(0, false);
  if (ScrollRectPaginacao) ScrollRectPaginacao->setHorizontalNormalizedPosition(0);
}

void GraficosRelatorios::paginacao(bool ligada) {
  if (ScrollRectPaginacao) ScrollRectPaginacao->setEnabled(ligada);
  if (objHorizontalScrollSnap)
    if (auto* s = objHorizontalScrollSnap->get<plat::ScrollSnap>()) s->setEnabled(ligada);
  if (objHorizontalbtnPaginacao)
    if (auto* i = objHorizontalbtnPaginacao->get<plat::PageIndicator>()) i->setEnabled(ligada);
}

void GraficosRelatorios::RemoveRelatorio() {
  if (plat::GameObject* raiz = gameObject()->parent()) plat::engine().destroy(raiz);
}

void GraficosRelatorios::AbreCalendario(int idData) {
  idCampoDataIniFim = idData;
  ativa(calendario, true);
}

void GraficosRelatorios::FechaCalendario(std::string dataSelecionada) {
  ativa(calendario, false);
  if (dataSelecionada.empty()) return;
  escreve((idCampoDataIniFim == 1 ? DataFinal : DataInicial).get(), dataSelecionada);
}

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
  rotuloRelatorio = i == 1 ? std::vector<std::string>{"Date", "Time", "Book", "Mode", "Lesson", "Hits", "Exit"}
                           : std::vector<std::string>{"Fecha", "Hora", "Libro", "Modo", "Lección", "Éxito", "Salida"};
  if (ContentTopo) {
    size_t k = 0;
    for (plat::GameObject* c : ContentTopo->children())
      if (plat::Text* t = rotulo(c); t && k < rotuloRelatorio.size()) t->text = rotuloRelatorio[k++];
  }
  if (DropdownIdioma) {
    DropdownIdioma->clearOptions();
    DropdownIdioma->addOptions(i == 1 ? std::vector<std::string>{"English", "Portuguese", "Spanish"}
                                      : std::vector<std::string>{"Inglés", "Portugués", "Español"});
    DropdownIdioma->refreshShownValue();
  }
}

}  // namespace services

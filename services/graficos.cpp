// The chart panel of the activity report: how much of a book's challenges, dictations and Lab
// lessons is done, and the score of each dictation lesson and of each challenge.
//
// The completion bars count distinct lessons: a lesson passed twice counts once, and no bar passes
// 100 %. A lesson bar shows the score of the lesson's latest item (the reply comes in time order).
#include <algorithm>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/text/text.h"
#include "platform/ui/tween.h"
#include "services/ajudantes.h"
#include "services/relatorio.h"

namespace services {

using ajuda::ativa;
namespace txt = plat::text;

namespace {

plat::Text* rotulo(plat::GameObject* o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }
void escreve(plat::GameObject* o, const std::string& s) {
  if (plat::Text* t = rotulo(o)) t->text = s;
}
// Takes child 1 of a bar as its fill image, so the order of the children in the scene matters. A
// bar that is missing or has fewer than two children gives null, which callers must test for.
plat::Image* preenchimento(const plat::Obj& barra) {
  return barra && barra->childCount() > 1 ? barra->child(1)->get<plat::Image>() : nullptr;
}

// The lesson text (field 3) and the score (field 4) of an item; false, with one debug line, for an
// item too short or with a score that is no whole number.
bool campos(const std::string& item, std::string& licao, int& pontos) {
  const auto f = txt::split(item, '|');
  // f[3] and f[4] are read below, so five pieces are the least an item may have; further fields
  // are ignored.
  if (f.size() < 5) {
    plat::log("pega_dados_trabalho_aluno: item skipped, " + std::to_string(f.size()) + " fields");
    return false;
  }
  const auto n = txt::parseInt(f[4]);
  if (!n) {
    plat::log("pega_dados_trabalho_aluno: item skipped, score " + f[4]);
    return false;
  }
  licao = f[3];
  pontos = *n;
  return true;
}

// The distinct lessons passed (70 or more), as a percentage of `total`, at most 100.
double concluido(const std::vector<std::string>& itens, int total) {
  std::set<std::string> licoes;
  for (const std::string& i : itens) {
    std::string licao;
    int p = 0;
    // campos stands first in the test because p gets its value only when that call succeeds. A
    // score of 70 counts and 69 does not; a lesson failed once and passed later still enters the
    // set, since failed tries remove nothing.
    if (campos(i, licao, p) && p >= 70) licoes.insert(licao);
  }
  // With 7 lessons passed out of 18 this gives 700.0 / 18, about 38.9; the 100.0 keeps the
  // division from being an integer one. A total of zero or less gives 0 instead of a division by
  // zero.
  return total > 0 ? std::min(100.0, licoes.size() * 100.0 / total) : 0;
}

// A Lab visit's lesson, by its number: "Lesson 3" and "Lessons 3" (a lesson whose title holds a
// dash) are the same lesson 3.
std::string numeroLicao(const std::string& nivel) {
  // The part after the last blank is the key the set compares, and a text without a blank is its
  // own key.
  const size_t espaco = nivel.find_last_of(' ');
  return espaco == std::string::npos ? nivel : nivel.substr(espaco + 1);
}

}  // namespace

void GraficosRelatorios::LigaBotoesAlternaGrafico() {
  if (BotaoAvancaGrafico) BotaoAvancaGrafico->interactable = true;
  if (BotaoVoltaGrafico) BotaoVoltaGrafico->interactable = true;
}

void GraficosRelatorios::DesligaBotoesAlternaGrafico() {
  if (BotaoAvancaGrafico) BotaoAvancaGrafico->interactable = false;
  if (BotaoVoltaGrafico) BotaoVoltaGrafico->interactable = false;
}

void GraficosRelatorios::ChamaCarregaDadosGrafico() {
  ativa(TelaGraficos, true);
  // Clears the bars of the chart on show before the request goes out, so that the figures of the
  // book chosen before do not stay up while the reply is awaited.
  zeraGrafico(idGraficoSelecionado);
  if (idGraficoSelecionado == 0 && BotaoVoltaGrafico) BotaoVoltaGrafico->interactable = false;
  rotulosLessonsDic.clear();
  rotulosLessonsCha.clear();
  idLivroSelecionado = 0;
  // A missing dropdown, or a value past the end of its options, gives an empty name instead of a
  // read outside the list.
  const std::string escolhido = DropDownLivros && DropDownLivros->value() < static_cast<int>(DropDownLivros->options.size())
                                    ? DropDownLivros->options[DropDownLivros->value()].text
                                    : "";
  int desafios = 0, ditados = 0, labs = 0;
  bool achado = false;
  for (const NumeroLicoesLivro& n : NumeroLicoesLivros)
    if (n.NomeLivro == escolhido) {
      desafios = n.NumChallenge;
      ditados = n.NumDictation;
      labs = n.NumLab;
      // Tells a book whose counts are zero from a name that is not in NumeroLicoesLivros: the
      // loader recomputes DadosBarras for the first and leaves it untouched for the second.
      achado = true;
    }
  for (const LivroInfo& l : ListaLivros)
    if (l.Nome == escolhido) idLivroSelecionado = txt::toInt(l.Codigo);
  // Each load carries its own number, and pedidoGrafico_ holds the newest. If load 4 is still
  // waiting when load 5 starts, load 4 finds 5 in the field after its wait and stops there.
  start(CarregaDadosGraficos(++pedidoGrafico_, desafios, ditados, labs, achado));
}

plat::Seq GraficosRelatorios::CarregaDadosGraficos(int pedido, int desafios, int ditados, int labs, bool achado) {
  ativa(TelaLoad, true);
  atividadesLAB.clear();
  atividadesDIC.clear();
  atividadesCHA.clear();
  account::Parametros params;
  params.emplace_back("id_aluno", IdAluno);
  params.emplace_back("id_livro", std::to_string(idLivroSelecionado));
  // Shared with the request, which fills it while this coroutine waits. An optional without a
  // value and an empty reply are treated alike below: the three activity lists stay empty.
  auto payload = std::make_shared<std::optional<std::string>>();
  co_await pede(std::string("pega_dados_trabalho_aluno"), params, payload);
  if (pedido != pedidoGrafico_) co_return;  // a newer load owns the panel
  if (*payload && !(*payload)->empty()) {
    atividades = txt::split(**payload, ';');
    for (const std::string& a : atividades) {
      if (a.empty()) {
        plat::log("pega_dados_trabalho_aluno: empty item skipped");
        continue;
      }
      // The first name found decides the list, and an item that holds none of the three is dropped
      // without a log line.
      if (txt::contains(a, "Zelto Lab")) atividadesLAB.push_back(a);
      else if (txt::contains(a, "Zelto Dictation")) atividadesDIC.push_back(a);
      else if (txt::contains(a, "Zelto Challenge")) atividadesCHA.push_back(a);
    }
  }
  todosOsPontosDic.clear();
  todosOsPontosCha.clear();
  rotulosLessonsDic.clear();
  // One label for each of 18 dictation lessons, while a challenge label spans three lessons, which
  // makes 6. The labels serve both as captions and as the keys by which an item finds its bar, so
  // their spelling must match the item's text once its prefix is gone.
  for (int i = 1; i <= 18; ++i) rotulosLessonsDic.push_back(std::to_string(i));
  rotulosLessonsCha = {"1-3", "4-6", "7-9", "10-12", "13-15", "16-18"};
  if (idGraficoSelecionado == 0) {
    if (achado) {
      std::set<std::string> labsFeitos;
      for (const std::string& a : atividadesLAB) {
        const auto f = txt::split(a, '|');
        if (f.size() < 5) {
          plat::log("pega_dados_trabalho_aluno: item skipped, " + std::to_string(f.size()) + " fields");
          continue;
        }
        // A Lab item counts when its score field is a lone dash. campos would reject such an item
        // because a dash is no whole number, which is why the fields are split here instead.
        if (f[4] == "-") labsFeitos.insert(numeroLicao(f[3]));
      }
      // The order challenge, dictation, Lab must match the order of Barras, because
      // CriaGraficoBarra pairs the two lists by index.
      DadosBarras = {concluido(atividadesCHA, desafios), concluido(atividadesDIC, ditados),
                     labs > 0 ? std::min(100.0, labsFeitos.size() * 100.0 / labs) : 0};
    }
    CriaGraficoBarra();
  } else {
    // Every lesson starts at "0", so one without a usable item is drawn as an empty bar labelled
    // 0% and the score list has the same length as its labels.
    todosOsPontosDic.assign(rotulosLessonsDic.size(), "0");
    todosOsPontosCha.assign(rotulosLessonsCha.size(), "0");
    const bool dic = idGraficoSelecionado == 1;
    const auto& itens = dic ? atividadesDIC : atividadesCHA;
    const auto& rotulos = dic ? rotulosLessonsDic : rotulosLessonsCha;
    auto& pontos = dic ? todosOsPontosDic : todosOsPontosCha;
    for (const std::string& i : itens) {
      std::string licao;
      int p = 0;
      if (!campos(i, licao, p)) continue;
      // "Lesson 5" becomes "5" and "Lessons 4-6" becomes "4-6", the forms used in the labels. What
      // still differs from every label, such as a lesson 19, is passed over below.
      licao = txt::replaceAll(licao, dic ? "Lesson " : "Lessons ", "");
      auto it = std::find(rotulos.begin(), rotulos.end(), licao);
      if (it == rotulos.end()) continue;
      pontos[it - rotulos.begin()] = std::to_string(p);  // the lesson's latest item gives its bar
    }
    dic ? CriaGraficoBarraTPDictation() : CriaGraficoBarraTPChallenge();
  }
  ativa(TelaLoad, false);
}

void GraficosRelatorios::animaFill(plat::Image* barra, float alvo) {
  ativa(TelaLoad, false);
  if (!barra) return;
  // The tween outlives this call, so its callbacks hold h and test it at each step instead of
  // keeping the raw pointer to the image.
  plat::Comp<plat::Image> h(barra);
  plat::tweenFloat(
      plat::Obj(barra->gameObject()), [h] { return h ? h->fillAmount : 0.f; },
      [h](float v) {
        if (h) h->fillAmount = v;
      },
      alvo, 1.0f)
      .setEase(plat::Ease::OutQuint);
}

void GraficosRelatorios::animaBarraGrafico(plat::Image* barra, double porcentagem) {
  // Turns a percentage of 0 to 100 into a fill of 0 to 1: 45 becomes 0.45.
  animaFill(barra, static_cast<float>(porcentagem / 100));
}
void GraficosRelatorios::animaBarraGraficoTPDictation(plat::Image* barra, double porcentagem) {
  animaFill(barra, static_cast<float>(porcentagem));
}
void GraficosRelatorios::animaBarraGraficoTPChallenge(plat::Image* barra, double porcentagem) {
  animaFill(barra, static_cast<float>(porcentagem));
}

void GraficosRelatorios::CriaGraficoBarra() {
  // Stops at the shorter list, so bars without a figure keep what they show and figures without a
  // bar are ignored.
  for (size_t i = 0; i < Barras.size() && i < DadosBarras.size(); ++i) {
    if (!Barras[i]) continue;
    escreve(Barras[i]->gameObject(), txt::formatDecimal(DadosBarras[i], 1) + "%");
    animaBarraGrafico(Barras[i].get(), DadosBarras[i]);
  }
}

void GraficosRelatorios::desenhaLicoes(const std::vector<plat::Obj>& barras, const plat::Obj& legendas,
                                       const std::vector<std::string>& rotulos, const std::vector<std::string>& pontos) {
  // The three lists run in step and the shortest sets the end. Captions are optional: a bar whose
  // caption object is missing is still drawn.
  for (size_t i = 0; i < rotulos.size() && i < barras.size() && i < pontos.size(); ++i) {
    ativa(barras[i], true);
    if (legendas && i < legendas->childCount()) {
      ativa(plat::Obj(legendas->child(i)), true);
      escreve(legendas->child(i), rotulos[i]);
    }
    escreve(barras[i].get(), pontos[i] + "%");
    // A score of "85" is written as "85%" and fills the bar to 0.85.
    animaFill(preenchimento(barras[i]), txt::toInt(pontos[i]) / 100.f);
  }
}

void GraficosRelatorios::CriaGraficoBarraTPDictation() {
  desenhaLicoes(BarrasTPDic, LegendasBarrasTPPontosDic, rotulosLessonsDic, todosOsPontosDic);
}
void GraficosRelatorios::CriaGraficoBarraTPChallenge() {
  desenhaLicoes(BarrasTPCha, LegendasBarrasTPPontosCha, rotulosLessonsCha, todosOsPontosCha);
}

void GraficosRelatorios::zeraGraficoBarra() {
  for (auto& b : Barras)
    if (b) {
      // Clears what is on screen but not DadosBarras, which keeps its figures for the next
      // drawing.
      b->fillAmount = 0;
      escreve(b->gameObject(), "0%");
    }
}

namespace {
void zeraLicoes(const std::vector<plat::Obj>& barras) {
  for (const plat::Obj& b : barras) {
    if (plat::Image* f = preenchimento(b)) f->fillAmount = 0;
    escreve(b.get(), "0%");
  }
}
}  // namespace

void GraficosRelatorios::zeraGraficoBarraTPDictation() { zeraLicoes(BarrasTPDic); }
void GraficosRelatorios::zeraGraficoBarraTPChallenge() { zeraLicoes(BarrasTPCha); }

void GraficosRelatorios::zeraGrafico(int id) {
  // Any id other than 0 and 1 clears the challenge bars, so a fourth chart would need a branch of
  // its own.
  if (id == 0) zeraGraficoBarra();
  else if (id == 1) zeraGraficoBarraTPDictation();
  else zeraGraficoBarraTPChallenge();
}

void GraficosRelatorios::AlternarGrafico(int idDirecao) {
  const int novo = idGraficoSelecionado + (idDirecao == 1 ? 1 : -1);
  if (novo < 0 || novo >= static_cast<int>(std::max<size_t>(todosOsGraficos.size(), 3))) return;
  // Both buttons stay off until aguardaMontaGrafico sets them again, which keeps a second switch
  // from starting during the wait.
  DesligaBotoesAlternaGrafico();
  // Must come before idGraficoSelecionado changes, as it clears the chart being left.
  zeraGrafico(idGraficoSelecionado);
  if (idGraficoSelecionado < static_cast<int>(todosOsGraficos.size())) ativa(todosOsGraficos[idGraficoSelecionado], false);
  idGraficoSelecionado = novo;
  if (novo < static_cast<int>(todosOsGraficos.size())) ativa(todosOsGraficos[novo], true);
  start(aguardaMontaGrafico());
}

plat::Seq GraficosRelatorios::aguardaMontaGrafico() {
  co_await plat::wait(3.0);
  ChamaCarregaDadosGrafico();
  const int g = idGraficoSelecionado;
  // Chart 0 can go forward only, chart 1 both ways and chart 2 back only. These lines follow the
  // load call because that call also sets the back button.
  if (BotaoAvancaGrafico) BotaoAvancaGrafico->interactable = g == 0 || g == 1;
  if (BotaoVoltaGrafico) BotaoVoltaGrafico->interactable = g == 1 || g == 2;
}

void GraficosRelatorios::fecharGrafico() {
  ++pedidoGrafico_;  // a load still pending no longer draws
  if (DropDownLivros && DropDownLivros->value() != 0) {
    std::fill(DadosBarras.begin(), DadosBarras.end(), 0.0);
    DropDownLivros->setValue(0);
  }
  for (const plat::Obj& g : todosOsGraficos) ativa(g, false);
  idGraficoSelecionado = 0;
  ativa(TelaGraficos, false);
  // Chart 0 is made active again inside the hidden panel, so that the next opening finds the chart
  // that idGraficoSelecionado names.
  if (!todosOsGraficos.empty()) ativa(todosOsGraficos[0], true);
}

void GraficosRelatorios::CriaGraficoPizza() {
  double soma = 0;
  for (double v : DadosPizza) soma += v;
  // A sum of zero or less leaves nothing to share out and would spoil the division below.
  if (soma <= 0 || !PrefabLayerPizza || !ContentPizza) return;
  float angulo = 0;
  for (size_t k = 0; k < DadosPizza.size(); ++k) {
    plat::GameObject* fatia = plat::engine().instantiate(PrefabLayerPizza.get(), ContentPizza.get());
    fatia->setActive(true);
    NovaLayerPizza = plat::Obj(fatia);
    if (PosiGraficoPizza) fatia->setLocalPosition(PosiGraficoPizza->localPosition());
    auto* img = fatia->get<plat::Image>();
    const float parte = static_cast<float>(DadosPizza[k] / soma);
    if (img) {
      if (k < CoresLayers.size()) img->color = CoresLayers[k];
      img->fillAmount = parte;
    }
    fatia->setLocalEuler({0, 0, angulo});
    // Each slice is filled by its share and turned to where the one before it ended. Values 1, 1
    // and 2 give shares 0.25, 0.25 and 0.5 at angles 0, -90 and -180.
    angulo -= parte * 360;
  }
}

}  // namespace services

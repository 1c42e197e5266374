/*
 * Turns the book row kept in the prefs into a list of lesson buttons, and a press on one into a
 * page made from the template named after the book and lesson. The list's Start has to come before
 * ClickLesson, because it sets the book code that begins the page name. The new page is handed on
 * through Lab::atualAtividadeCarregada. Within a page, the switcher moves a page number and the
 * container reads it when segue runs; pictures and the answer key work on their own.
 */
#include "lab/tela_lessons.h"

#include "lab/data_lab.h"
#include "lab/lab.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"

namespace lab {

using plat::GameObject;

const std::vector<std::string> telaLessons::SiglasYuvens = {"KR1", "KR2", "KR3", "KR4", "YPI", "YI",
                                                            "YUI", "YAD", "YH1", "YH2", "YE1", "YE2"};

namespace {

// Added to the top padding when the key opens and taken off when it closes; unequal amounts would
// make the page drift with use.
constexpr float kAlturaChave = 159;

void mostra(const plat::Obj& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

std::string enderecoImagemLab(const std::string& arquivo) {
  return Lab::URL_LAB() + "Lab/Images-Atividades/" + arquivo;
}

// The sound comes before the panel check, so a press without a panel still plays it and returns
// false.
bool alternaChave(const plat::Obj& painel) {
  Lab::TocaSomGenerico("chave");
  GameObject* p = painel.get();
  if (!p) return false;
  p->setActive(!p->activeSelf());
  return p->activeSelf();
}

// ---------------------------------------------------------------- the lesson list

void telaLessons::Start() {
  int posicao = plat::prefs().getInt("posOrdemLivro");
  // Rows 0 to 11 pass. The same row indexes Lab::listaNomeLivros below, so that list must be at
  // least as long as this one.
  if (posicao < 0 || posicao >= static_cast<int>(SiglasYuvens.size())) {
    plat::log("telaLessons: \"posOrdemLivro\" " + std::to_string(posicao) + " names no Lab book; no lessons");
    return;
  }
  SiglaLivro = SiglasYuvens[static_cast<size_t>(posicao)];
  plat::prefs().setString("siglaLivro", SiglaLivro);

  const std::vector<std::string>* titulos = DataLab::titulos(Lab::listaNomeLivros[static_cast<size_t>(posicao)]);
  totalLesson = titulos ? static_cast<int>(titulos->size()) : 0;
  Lab::numMaxLesson = totalLesson;

  int livro = plat::prefs().getInt("livroEscolhido");
  const std::string palavra = livro == 41 || livro == 43 ? "Unit " : "Lesson ";
  // Checked only when there are lessons, so a book without titles ends with an empty list and no
  // log line.
  if (totalLesson > 0 && (!botaoLessonClonado || !panelBotoes)) {
    plat::log("telaLessons: no lesson button template or panel");
    return;
  }
  for (int i = 0; i < totalLesson; ++i) {
    GameObject* b = plat::engine().instantiate(botaoLessonClonado.get(), panelBotoes.get());
    b->setLocalPosition({0, 0, 0});
    b->setLocalEuler({0, 0, 0});
    b->setName("btLesson" + std::to_string(i + 1));
    b->setActive(true);
    if (auto* botao = b->get<plat::Button>())
      botao->onClick.add([h = handle<telaLessons>(), i] {
        // The handle turns a press into nothing once the list is gone; i is copied, so the third
        // button passes 2.
        if (h) h->ClickLesson(i);
      });
    if (GameObject* rotulo = b->child(0))
      if (auto* t = rotulo->get<plat::Text>()) t->text = palavra + std::to_string(i + 1);
  }
}

void telaLessons::ClickLesson(int n) {
  // Zero-based here, one-based in the pref and page name: the third button gives 2, then 3 and
  // "KR1-Lesson3".
  Lab::numLessonSelecionada = n;
  mostra(TelaLab, true);
  plat::prefs().setInt("NumLessonSelLab", n + 1);
  if (fundoLabImage) fundoLabImage->sprite = (n + 1) % 2 == 0 ? "FundoPar" : "FundoImpar";

  mostra(TelaLoading, true);
  const std::string pagina = SiglaLivro + "-Lesson" + std::to_string(n + 1);
  GameObject* p = nullptr;
  if (plat::Registry::templ(pagina)) {
    p = plat::engine().instantiate(pagina, areaPagina.get());
    p->setLocalPosition({0, 0, 0});
    p->setLocalEuler({0, 0, 0});
  } else {
    plat::log("telaLessons: no lesson page " + pagina);
  }
  // Null when there is no template, so the previous lesson's page is not left as the current one.
  Lab::atualAtividadeCarregada = p;
  start(escondeLoading());
}

plat::Seq telaLessons::escondeLoading() {
  co_await plat::nextFrame();
  mostra(TelaLoading, false);
}

void telaLessons::voltarParaMenu() { plat::engine().loadScene("menuLogado", plat::LoadMode::Single); }

// ---------------------------------------------------------------- page switcher and container

void MudaTextoAtividade::Start() {
  if (textAtv) textAtv->text = "Activity 1";
  go().add<plat::AudioSource>()->playOnAwake = false;
  if (GameObject* c = Content.get())
    for (GameObject* k : c->children())
      if (k->name() == "Child Item") ++maxPag;
}

void MudaTextoAtividade::AvancaPag() {
  if (atualPag == maxPag) return;
  ++atualPag;
  start(mudaPagina(atualPag));
}

void MudaTextoAtividade::VoltaPag() {
  if (atualPag == 1) return;
  --atualPag;
  start(mudaPagina(atualPag));
}

// atualPag has already changed, while the title follows a second later. Since v is a copy, two
// quick presses from page 1 write 2 and then 3.
plat::Seq MudaTextoAtividade::mudaPagina(int v) {
  std::vector<plat::Comp<plat::ScrollRect>> rolagens;
  if (GameObject* c = Content.get())
    for (plat::ScrollRect* s : c->getAllInChildren<plat::ScrollRect>(true)) rolagens.emplace_back(s);
  Lab::TocaSomGenerico("transicao_lab");
  for (auto& s : rolagens)
    if (s) s->setNormalizedPosition({1, 1});
  co_await plat::wait(1);
  if (textAtv) textAtv->text = "Activity " + std::to_string(v);
}

// Counts only the "Child Item" children and leaves others as they are; without a switcher page 1
// is shown.
void ContainerPaginas::segue() {
  GameObject* c = Content.get();
  if (!c) return;
  int atual = switcher ? switcher->atualPag : 1;
  int n = 0;
  for (GameObject* k : c->children())
    if (k->name() == "Child Item") k->setActive(++n == atual);
}

// ---------------------------------------------------------------- pictures and the answer key

void ImagemLab::Start() { start(carrega()); }

plat::Seq ImagemLab::carrega() {
  std::string endereco = enderecoImagemLab(URL_Imagem);
  co_await Lab::loadImagemLab(endereco, plat::Obj(&go()));
  std::optional<plat::Vec2> t = Lab::tamanhoImagem(endereco);
  if (!t) co_return;
  tamanhoOriginal = *t;
  if (manterTamanhoOriginal) go().setSizeDelta(tamanhoOriginal);
}

void SetActive_Switch_Chave::AlternarSetActive() {
  // The padding moves only if the panel's state really changed, so it cannot gain height without a
  // panel.
  bool antes = Target && Target->activeSelf();
  bool agora = alternaChave(Target);
  if (!Target || antes == agora) return;
  if (vertical_layout_group) vertical_layout_group->padding.top += agora ? kAlturaChave : -kAlturaChave;
}

void aniChaveResposta::OnEnable() {
  // Reset on each showing; otherwise the second one would start at full size.
  go().setLocalScale({0, 0, 1});
  plat::tweenScale(&go(), {1, 1, 1}, 0.5f).setEase(tipo);
}

}  // namespace lab

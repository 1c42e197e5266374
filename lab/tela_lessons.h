#pragma once
// The Lab's lesson list and the small parts of a lesson page.
//
//  - telaLessons: one button per lesson of the open Lab book; a press shows the Lab screen and loads
//    the lesson's page template ("KR1-Lesson1" for the first lesson of the first book) into it;
//  - MudaTextoAtividade: the page switcher's "Activity N" title, sound and scroll reset;
//  - ContainerPaginas: the page container that shows one "Child Item" page at a time;
//  - ImagemLab: a picture of an activity downloaded from the service's pictures folder;
//  - SetActive_Switch_Chave: the answer-key button of a page, which makes room for the key;
//  - aniChaveResposta: the key's grow-in each time it is shown.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace lab {

class telaLessons : public plat::Component {
 public:
  // Book codes in the order of Lab::listaNomeLivros.
  static const std::vector<std::string> SiglasYuvens;

  // --- set in the scene ---
  plat::Obj panelBotoes;
  plat::Obj botaoLessonClonado;  // its first child holds the label
  plat::Obj TelaLab;             // the Lab screen's parent: showing it shows the screen
  plat::Obj TelaLoading;
  plat::Comp<plat::Image> fundoLabImage;
  plat::Obj areaPagina;          // where a lesson page is made inside the Lab screen

  std::string SiglaLivro;
  int totalLesson = 0;

  void Start() override;
  void ClickLesson(int numLessonSelecionada);
  void voltarParaMenu();

 private:
  plat::Seq escondeLoading();
};

class MudaTextoAtividade : public plat::Component {
 public:
  plat::Comp<plat::Text> textAtv;
  plat::Obj Content;  // its direct children named "Child Item" are the pages
  int maxPag = 0;
  int atualPag = 1;

  void Start() override;
  void AvancaPag();
  void VoltaPag();

 private:
  plat::Seq mudaPagina(int v);
};

// Shows the page `atual` of `Content`'s "Child Item" children and hides the others.
class ContainerPaginas : public plat::Component {
 public:
  plat::Obj Content;
  plat::Comp<MudaTextoAtividade> switcher;
  void Start() override { segue(); }
  void segue();
};

class ImagemLab : public plat::Component {
 public:
  std::string URL_Imagem;
  plat::Comp<plat::RawImage> rawimage;
  bool manterTamanhoOriginal = false;
  plat::Vec2 tamanhoOriginal{0, 0};

  void Start() override;

 private:
  plat::Seq carrega();
};

class SetActive_Switch_Chave : public plat::Component {
 public:
  plat::Obj Target;
  plat::Comp<plat::VerticalLayoutGroup> vertical_layout_group;
  void AlternarSetActive();
};

class aniChaveResposta : public plat::Component {
 public:
  plat::Ease tipo = plat::Ease::OutBack;
  void OnEnable() override;
};

class aniChave : public plat::Component {};

// The key panel of a widget or page: plays "chave" and shows the panel when hidden, hides it when
// shown. Returns whether it is shown now.
bool alternaChave(const plat::Obj& painel);

// The address of an activity picture in the service's pictures folder.
std::string enderecoImagemLab(const std::string& arquivo);

}  // namespace lab

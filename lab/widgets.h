#pragma once
// The item widgets of a Lab lesson page. Each is one exercise line with up to five controls (model
// audio, record, listen to the recording, answer key, text); the class name gives their initials.
// The widgets hold names and flags only: every sound is played or recorded by the Lab screen.
//
//   PGOCT_1        Play, Gravar, Ouvir, Chave, Texto
//   PGOCTI_1       the same and an Imagem downloaded from the service's pictures folder
//   PGOCT_1_GROUP  N PGOCT_1 items in two columns, their sounds named after the open book
//   GTTTCT_1       Gravar Tudo, Toca Tudo, Chave, Texto: record all and play all of a page
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace lab {

class PGOCT_1 : public plat::Component {
 public:
  bool temBotaoPlay = false, temBotaoGravar = false, temBotaoOuvir = false, temBotaoChave = false, temTexto = false;
  std::vector<plat::Obj> objetos;  // 0 play, 1 record, 2 listen, 3 key, 4 text
  std::string nomeSomPlay;
  std::string nomeAtividade;
  std::string texto;
  std::string textoChaveResposta;
  plat::Obj conteudo;
  plat::Obj chaveResposta;
  float tempoDeGravacao = 5;

  void Start() override;
  void clickPlay();
  void clickGravar();
  void clickOuvirGravacao();
  void clickChave();

 protected:
  // Finds "conteudo" and "chaResp" among the direct children and fills `objetos`.
  void achaPartes();
  // Wires or drops the controls; `destroi`: unwanted controls are destroyed instead of hidden.
  void montaControles(bool destroi);
};

class PGOCTI_1 : public PGOCT_1 {
 public:
  bool temImagem = false;
  std::string URL_imagem;
  bool forcarTamanhoImagem = false;
  plat::Vec2 tamanhoImagem{0, 0};
  plat::Comp<plat::RawImage> rawimage;
  plat::Vec2 tamanhoOriginal{0, 0};

  void Start() override;

 private:
  plat::Seq monta();
};

struct ChaveTextoResposta {
  std::string Campo;
};

class PGOCT_1_GROUP : public plat::Component {
 public:
  bool temBotaoPlay = false, temBotaoGravar = false, temBotaoOuvir = false, temBotaoChave = false, temTexto = false;
  plat::Obj conteudoColuna1, conteudoColuna2;
  plat::Obj PGOCT;  // the item template, an object with a PGOCT_1
  int quantidade = 0;
  float distanciaX = 0, distanciaY = 0;
  std::vector<ChaveTextoResposta> textosChaveResposta;
  std::vector<plat::Obj> TodasChaves;
  std::vector<std::string> textos;
  int numLesson = 0, numActivity = 0;
  std::string letraAtividade;
  plat::Obj loading;

  void Start() override;

 private:
  plat::Seq arruma();
};

class GTTTCT_1 : public plat::Component {
 public:
  bool temBotaoTocaTudo = false, temBotaoGravarTudo = false, temBotaoChave = false, temTexto = false;
  std::vector<plat::Obj> objetos;  // 0 record all, 1 play all, 2 key, 3 text
  std::vector<std::string> nomeTodosSonsPlay;
  std::string texto;
  std::string textoChaveResposta;  // key lines separated by '*'
  plat::Obj conteudo;
  plat::Obj chaveResposta;

  void Start() override;
  void clickTocaTudo();
  void clickGravatudo();
  void clickChave();
};

}  // namespace lab

#pragma once
// The video lessons, scene "VideoPlayer", loaded on top of the module chooser: the book's lesson
// list from the service's videos folder, one row per lesson, under a tapped row a panel with one
// thumbnail per video, and a tapped video streamed into the player with a play/pause label and a
// seek bar. The back button returns to the chooser.
//
// List file ("videos/modulo<book>/lista.txt"): records separated by '|', fields by ';': number,
// title, '{' and the video names separated by ','. A record with fewer fields or without '{' is
// skipped with one debug line.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/media.h"
#include "platform/ui/ui.h"

namespace navigation {

struct Estaticos {
  static std::string url;     // the service root followed by "videos", without a final '/'
  static std::string modulo;  // "modulo" + the chosen book id
  static std::string video;   // the cleaned name of the video to play
  static bool DeveriaEstarTocando;
};

class ControleMenuVideo : public plat::Component {
 public:
  int QualAberto = -1;
  plat::Obj GOLesson, GOThumbs, GOPainel;
  plat::Comp<plat::VideoPlayer> VideoP;
  plat::Obj Load, TelaErro;
  plat::Comp<plat::Text> Titulo;
  std::vector<plat::Obj> Licoes;
  std::string listaLesson =
      "1;Lesson 1 - Lição 1;{v1,v2,v3|2;Lesson 2 - Lição 2;{v4,v5|3;Lesson 3 - Lição 3;{v,v7,v8|1;Lesson 4 - Lição 4;{v9";
  int cc = 0;

  void Start() override;
  void Clicou(int qual, std::vector<std::string> videos, int index);
  void Toca();
  void Continua();
  void FechaVideo();
  void Volta();

 private:
  plat::Seq Inicia();
  plat::Seq Vigia();
  void Coloca();
  void CarregaLicoes();
  void Atualiza();
  void erroVideo();
};

class item : public plat::Component {
 public:
  std::vector<std::string> videos;
  plat::Obj thumbs;
  int id = 0;
  std::string NomeVideo;

  void Start() override;
  void Clicou();
  void ClicouPlay();
  // Without a blank the name stays as listed; with one, every blank and every '!' goes.
  static std::string Limpa(std::string nomeVideo);
  // The part between the first and the second '_' (to the end with only one); the whole name without '_'.
  static std::string Rotulo(const std::string& nomeVideo);

 private:
  plat::Seq CarregaMiniatura();
};

class barra : public plat::Component {
 public:
  plat::Comp<plat::VideoPlayer> videoPlayer;
  plat::Comp<plat::Text> PlayPausaTxt;
  int Quanto = 0;
  bool barrando = false;

  void Update() override;
  void PausaPlay();
  void Avanca(int quanto);
  void InicioToqueBarra() { barrando = true; }
  void FimToqueBarra() { barrando = false; }
};

}  // namespace navigation

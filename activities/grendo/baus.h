#pragma once
// The objects-into-chests listening game (Licao5, Grendo 1 lesson 5): ten object pictures on the
// buttons "btn-objeto0".."btn-objeto9"; a word names one; a right object flies into the boy's or the
// girl's chest and vanishes, and the next word follows. Ten right answers end it.
//
// Taps are locked from a taken answer through its feedback (the current word's length + 1 s), the
// flight and the next word. A replay with the sound button leaves taps open; when an answer is
// taken during it, the replay's end does not unlock: only the next word's end does.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "engine/kvy_tween.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace grendo {

struct Objetos {
  std::string Imagem;  // the sprite's name
  bool Menino = false;
  bool Menina = false;
};

struct Audios {
  std::string Titulo;  // the sprite that answers the word
  plat::AudioClip Audio;
};

class Licao5 : public plat::Component {
 public:
  float TempoAnimacao = 1;
  plat::Obj btnAudio;
  plat::Comp<plat::Button> botaoAudio;
  plat::Obj pnlLicao;
  plat::Obj btnStart;
  plat::Obj btnStartfundo;
  plat::Obj BauMenino;
  plat::Obj BauMenina;
  plat::AudioClip acCerto;
  plat::AudioClip acErrado;
  std::vector<Objetos> objetos;
  std::vector<Audios> audios;
  std::vector<int32_t> ListaObjetos{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int32_t> ListaAudios{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  int pergunta = 0;
  bool liberado = false;
  plat::Comp<plat::AudioSource> audio;
  plat::Obj goObjeto;
  plat::Obj goBau;
  // The marks shown over the tapped object while its feedback sounds: right, wrong.
  plat::Obj marcaCerto;
  plat::Obj marcaErrado;
  plat::Comp<engine::IKVYTween> IKVYTween;

  void Start() override;

  void ComecarJogo();
  void EventoBtnAudio();
  void TocaAudio() { start(palavra(false)); }
  void ConfirmaResposta(std::string _botao);
  plat::Seq Resultado(bool _retorno, std::string _resposta, std::string _numero);
  plat::Seq MoverPara(std::string _resposta, std::string _numero);
  void volta() { voltaSemFigurinha(); }

  bool terminou() const { return fim_.terminou(); }
  // The entry of `audios` asked now (null past the last or on a bad list).
  const Audios* atual() const;

 private:
  plat::Seq palavra(bool repeticao);
  void libera();
  bool respondendo_ = false;
  FinalComum fim_{47, 5};
};

}  // namespace grendo

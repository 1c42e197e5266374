#pragma once
// The truck and line matching games of the balloon and word chain, with one scoring step.
//
// Trucks (`ValidaJogo5`, a `DragBaloes5` on each picture): five trucks with words ride a panel at
// 100 units a second, back to the start once it passes x 1300. A picture let go decides by the
// last truck it touched during that drag (its word, read off the truck's child text): its own word
// shows that truck's cargo and hides the picture; another word sends it home with the miss sound;
// no truck sends it home in silence. Five right win, three wrong lose.
//
// Lines (`ValidaJogo6`, a `DragBaloes6` on each plate's handle "Botao" + k under its line object
// "Opcao" + k): a line runs from the line object to the dragged handle; a handle let go on the
// target "Resposta" + k stays there with its line drawn and shows the picture "Imagem" + k; a
// wrong target sends it home and the line vanishes. Four right win, three wrong lose. The line game
// zeroes the chain counters when it starts.
//
// The scoring step shows the blocker while it judges, counts, and hides it again unless the game
// ended; each game counts once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/peca_colisor.h"
#include "engine/ui_line_renderer.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

// What the truck and the line games share: the sounds, the blocker, the counts and the scoring step.
class JogoDeLigar : public plat::Component {
 public:
  int32_t Acertos = 0;
  int32_t Erros = 0;
  std::vector<plat::AudioClip> Sons;  // 0 hit, 1 miss
  plat::Comp<plat::AudioSource> Orelha;
  plat::Obj Bloqueio;

  // The scoring step, run on the drag piece `quem`: 0 a right drop, anything else a wrong one.
  plat::Seq TocaSom(int Posicao);
  bool acabou() const { return trava_.fechada(); }
  virtual void FimJogo(const std::string& Acao) = 0;

 protected:
  int32_t acertosPrecisos = 5;
  virtual void aoGanhar() {}
  virtual void aoPerder() {}
  // Counts "acertou" or "errou" once; false when the game had already counted or the text is other.
  bool conta(const std::string& Acao);

 private:
  kit::Trava trava_;
};

class ValidaJogo5 : public JogoDeLigar {
 public:
  std::array<std::string, 5> Palavras{"PINS", "UMBRELLA", "UNICORN", "INSECT", "OCTOPUS"};
  std::array<int32_t, 5> PosicoesPalavras{0, 1, 2, 3, 4};
  std::array<int32_t, 5> PosicoesImagens{0, 1, 2, 3, 4};
  std::vector<plat::Obj> Caminhoes;
  std::vector<plat::Obj> Cargas;
  std::vector<plat::Obj> Perguntas;
  std::vector<std::string> Imagens;  // sprites, in the order of Palavras
  plat::Obj proxJogo;
  bool PodeCorrer = false;
  float Speed = 100;
  plat::Obj PainelCaminhoes;
  plat::Vec2 posiInicial;

  ValidaJogo5() { acertosPrecisos = 5; }
  void Start() override;
  void Update() override;
  void IniciaJogo();
  void FimJogo(const std::string& Acao) override;
  // Shows the cargo of truck i ("tag" + i); a truck index out of range shows nothing (logged).
  void mostraCarga(int i);

 protected:
  void aoGanhar() override;
  void aoPerder() override;
};

class DragBaloes5 : public kit::PecaColisor {
 public:
  plat::Comp<ValidaJogo5> ScriptValidaJogo5;
  int32_t caminhao = -1;

  DragBaloes5();
  void GetOriginal() {}
  void EnquantoDrag() {}
  void EndDrag();

 protected:
  void aoSoltar() override { EndDrag(); }
  bool aceita(const plat::GameObject& outro) const override;
  void aoTocar(plat::GameObject& outro) override;
};

class ValidaJogo6 : public JogoDeLigar {
 public:
  std::array<std::string, 4> Palavras{"BIRD", "FERRET", "IGUANA", "HAMSTER"};
  std::array<int32_t, 4> PosicoesPalavras{0, 1, 2, 3};
  std::vector<plat::Obj> FundoPerguntas;
  std::vector<std::string> Imagens;  // sprites, in the order of Palavras
  std::vector<plat::Obj> PontosPergunta;
  plat::Obj proximoJogo;

  ValidaJogo6() { acertosPrecisos = 4; }
  void Start() override;
  void IniciaJogo();
  void ChamaTocaSom(int Posicao);
  void FimJogo(const std::string& Acao) override;
};

class DragBaloes6 : public kit::PecaColisor {
 public:
  plat::Obj GO;
  plat::Obj GOColisor;
  plat::Obj GOImagemCorreta;
  plat::Comp<ValidaJogo6> ScriptValidaJogo6;
  std::vector<plat::Vec2> Points;                                // not used
  plat::Comp<engine::UILineRenderer_Personal> ScriptUiLineRenderer;  // not used
  int32_t Opcao = -1;

  DragBaloes6();
  void GetOriginal();
  void EnquantoDrag();
  void EndDrag();

 protected:
  void aoPegar() override { GetOriginal(); }
  void aoArrastar() override { EnquantoDrag(); }
  void aoSoltar() override { EndDrag(); }
  bool aceita(const plat::GameObject& outro) const override { return !outro.tag().empty(); }
  std::string chaveDe(const plat::GameObject& o) const override;

 private:
  void linha(plat::Vec2 fim);
};

}  // namespace orvik1

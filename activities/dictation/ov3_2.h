#pragma once
// The one-character answer fields of the third book: each item shows a row of one-character
// fields; the child types one character into each and presses Enter (or keypad Enter). Every field
// is checked at once: right characters turn brown, wrong ones red; all right solves the item and
// the next comes, in a shuffled order; wrong checks may be repeated without limit. After the last
// item the fireworks play and the host page's "FimJogo" is called with the game number. No score,
// no preference key, no completion entry. Tab upper-cases a field and moves the focus on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace dictation {

class OV3_2 : public plat::Component {
 public:
  struct respClass {
    std::string label;
    std::vector<std::string> respostas;
  };
  struct inputClass {
    std::string Label;
    std::vector<plat::Comp<plat::InputField>> inputF;
  };

  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip acFogos;
  int32_t numJogo = 0;
  std::vector<respClass> respostas;
  std::vector<std::string> checksEscudos;  // not used
  std::string respAluno, respCerta, guardaPP, livroSel, idAluno, horaInicio;  // not used
  plat::Color32 color32{120, 79, 23, 255};
  int32_t qtdeAtvs = 0;
  int32_t atvAtual = 0;
  int32_t qtdeTxts = 0;
  int32_t acertoRodada = 0;
  int32_t erroRodada = 0;
  int32_t acertos = 0;
  int32_t errosRodada = 0;
  int32_t errosPermitidos = 3;  // nothing reads it
  int32_t numImgClicada = 0;    // not used
  int32_t guardaNumCampo = 1;
  std::vector<int32_t> sortRodada;
  bool podeJogar = false;
  bool podeEnter = false;
  bool acabou = false;  // not used
  bool acertouPalavra = false;
  bool entrouCampo = false;
  plat::Obj textoAtual;  // not used
  plat::Obj imgEspera;
  plat::Obj janAtividade;
  plat::Obj teclado;  // not used
  plat::Obj atvAtual_go;
  plat::Obj txtAtual;
  std::vector<plat::Obj> TxtsAtvAtual;
  std::vector<plat::Obj> atividades;
  plat::Obj canvasRecompensa;  // not used
  plat::Vec2 posiAtv;
  plat::Comp<plat::AudioSource> tocador;
  std::vector<inputClass> inputs;
  // What the child sees at the end when no page hosts the app (set in the scene): shown once the
  // end has been told, in the page's place.
  plat::Obj fimSemPagina;

  void Start() override;
  void Update() override;

  void testarAcerto();
  void mudaMaiuscula(plat::InputField* inputMudadao);
  void selecionouCampo(int32_t numCampo);
  void tocarSom(const std::string& veioErro);
  void clicouFechar() {}

 private:
  plat::Seq LiberaAcao(std::string qualAcao, std::string qualParte);
  plat::Seq fechaJogo();
  void preparaItem();
  plat::InputField* campo(int32_t i) const;
  int32_t item() const;
  bool fim_ = false;
};

}  // namespace dictation

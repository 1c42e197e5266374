#pragma once
// Memory-card games: pictures are shown, hidden, and found again from memory; the word of a picture
// is heard when it is found.
//
//   Game7 (47, 7)    two turns of five fruits dealt twice onto cards "carta<n>" (the back, a
//                    button) and "cartaFruta<n>" (the fruit), n = 1..10; shown 8 s; a fruit's
//                    word is the clip of `AudiosFruta` named like its picture (the part after the
//                    last "/"); a pair is tested after the second card's word, wrong pairs turn
//                    back after 0.5 s; the ending 0.5 s after the last pair of turn 2.
//   Game10 (47, 10)  three of seven pictures on three cards, shown 10 s; the three words; the cards
//                    are tapped in the words' order; the ending 1.5 s after the third. Every card
//                    carries a Game10 of its own whose `PosicaoBtn` is the picture dealt to it.
//   ScriptPrincipal_cha_48_Game9 (48, 9)  twenty cards ending with a pair digit, shuffled; faces
//                    shown `tempoEspera` s; pair d plays "Sons/fun_gv2_l9_<d+1>"; the ending 3 s
//                    after the tenth pair.
//
// A pool short of fruits or pictures deals what it has and the turn ends with the pairs dealt; a
// missing clip plays for 0 s. Each ending runs once. Every tried pair (Game10: every tapped card) is
// marked as its feedback sound starts: a green tick that stays on a found one, a red cross on a
// wrong one until its cards turn back.
#include <array>
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "engine/grava_didaticos.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

struct FrutasEmJogo {
  plat::Obj objPosicao1;
  plat::Obj objPosicao2;
};

class Game7 : public plat::Component {
 public:
  plat::Obj PnlEspera;
  plat::Obj pnlCartas;
  plat::Comp<plat::AudioSource> audioSource;
  plat::AudioClip AudioAcerto;
  plat::AudioClip AudioErro;
  std::vector<std::string> Frutas;
  std::vector<plat::AudioClip> AudiosFruta;
  plat::Comp<engine::gravaDidaticos> GravaDidaticos;
  std::vector<FrutasEmJogo> listaFrutasEmJogo;
  std::vector<std::string> frutasEmbaralhadas;
  std::vector<int> posicoesAleatorias{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  int contador = 0;
  std::string objSelecionado1;
  std::string objSelecionado2;
  int turno = 1;
  int respondidas = 0;
  bool podeClicar = false;

  void btnOK(plat::GameObject* pnlOK);
  void SelecionaCarta(plat::GameObject* carta);
  void BtnVoltar() { voltaSemFigurinha(); }
  bool terminou() const { return fim_.terminou(); }

 private:
  plat::Seq EmbaralharFrutas();
  plat::Seq MostrarFrutas();
  void liberarJogo();
  plat::Seq tocaSomFruta(plat::Obj carta, plat::Obj cartaFruta);
  plat::Seq tocarSom(plat::AudioClip clip, bool habilitarEsperar);
  plat::Seq confereSeAcertou();
  plat::Seq confereTurno();
  plat::AudioClip audioDaFruta(const std::string& figura) const;
  void viraCarta(int n, bool fruta);
  // A wrong pair turns back after this long.
  static constexpr double kCartasVoltam = 0.5;
  FinalComum fim_{47, 7};
};

class Game10 : public plat::Component {
 public:
  plat::Obj PnlEspera;
  plat::Obj fundoStart;
  plat::Comp<plat::AudioSource> audioSource;
  plat::AudioClip AudioAcerto;
  plat::AudioClip AudioErro;
  plat::Comp<engine::gravaDidaticos> GravaDidaticos;
  std::vector<plat::AudioClip> ListaAudios;
  std::vector<std::string> ListaImagens;
  std::vector<plat::Obj> ListaCartas;
  std::string VersoCarta;
  int PosicaoBtn = -1;
  std::vector<int> cartasSelecionadas;
  int questaoAtual = 0;
  bool tocando = false;

  void PnlOK(plat::GameObject* btnOk);
  void BtnCarta(plat::GameObject* btn);
  void BtnSom();
  void BtnVoltar() { voltaSemFigurinha(); }
  bool terminou() const { return fim_.terminou(); }

 private:
  plat::Seq EmbaralharLista();
  plat::Seq tocaPalavras();
  plat::Seq confereAcertoErro(plat::Obj btn);
  plat::Seq tocarSom(plat::AudioClip clip);
  plat::Seq BtnTocarSom();
  FinalComum fim_{47, 10};
};

class ScriptPrincipal_cha_48_Game9 : public plat::Component {
 public:
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip acPergunta;
  std::string idCarta;
  int idSegundaCarta = -1;
  plat::Obj primeiraCarta;
  plat::Obj segundaCarta;
  int acertos = 0;
  int tempoEspera = 10;
  std::array<std::string, 10> figurasAcertadas;
  bool tocou = false;
  bool podeTocar = true;
  bool jaAcabou = false;
  plat::Obj fundoEspera;
  std::string imagemPadrao;
  std::vector<plat::Obj> figuras;
  std::vector<std::string> imagensFiguras;
  plat::Obj btStart;
  plat::Obj jogoMemoria;
  plat::Comp<engine::gravaDidaticos> gravaD;

  void Start() override;
  void Update() override;
  void comeca();
  void clicaCarta(plat::GameObject* carta);
  void BtnVoltar() { voltaSemFigurinha(); }
  bool terminou() const { return fim_.terminou(); }

 private:
  plat::Seq esperaCartas();
  plat::Seq tocaSom(std::string oque);
  plat::Seq acabaJogo();
  void mostraFace(const plat::Obj& carta, int d);
  FinalComum fim_{48, 9};
};

}  // namespace grendo

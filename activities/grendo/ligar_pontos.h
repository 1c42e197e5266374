#pragma once
// Connect-the-dots games: the child joins the dot of an upper picture to the dot of the matching
// lower picture. Every dot is a button whose name ends with its pair's number; the rest of the name
// is its row. A tap on a picture plays its word; a right pair locks both dots and leaves a line, a
// wrong pair draws a red line that goes 2 s later (each timer destroys the copy it was started for).
//
//                                  parts   part-1 words           part-2 words          ending
//   ScriptPrincipal_cha_48_Game12  2 x 4   "Sons/fun_gv2_l12_<id>" "Sons/fun_gv2_l12_B<id>" 48, 12
//   cha11_2                        2 x 4   "Sons/cha_gv3_l11_<id>" the clip last loaded     48, 12
//   cha11                          4 rounds "Sons/fun_gv3_l11_<id>" -                        49, 11
//
// The two-part games shuffle the lower row at start and again for part 2, which begins 2 s after the
// fourth right pair; `cha11` keeps its places, asks one word per round ("Sons/fun_gv3_l11_0".."3")
// and counts only the round's pair. Each ending waits the right sound's length, once.
//
// The line template `linha` (an inactive object with the UI line graphic) takes the pair's two
// points and colour; its copy "linha<n>" under `canvasPai` draws them. In `cha11` the copy of a right
// pair stays hidden: the placed line of `linhas` stands for it.
#include <array>
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "engine/grava_didaticos.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

class LigaPontos : public plat::Component {
 public:
  plat::Obj jogo;
  plat::Obj fundoEspera;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip acPergunta;
  bool estaTocando = false;
  plat::Vec3 ponto1;
  plat::Obj primeiroPonto;
  plat::Vec3 ponto2;
  plat::Obj segundoPonto;
  std::array<std::string, 2> imagensPonto;  // normal, selected
  std::string perguntaOuResposta;
  std::vector<plat::Obj> pontosCima;
  std::vector<plat::Obj> pontosBaixo;
  plat::Obj novaLinha;
  plat::Obj linha;
  plat::Color corLinha{0.2f, 0.6f, 0.2f, 1};
  plat::Obj linhaAtual;
  std::array<plat::Obj, 4> guardaLinhas;
  plat::Obj canvasPai;
  plat::Obj btStart;
  int numeroDaLinha = 1;
  int parte = 1;
  plat::Comp<engine::gravaDidaticos> gravaD;

  void Start() override;  // names every dot without a pair number (one line each)
  virtual void comeca();
  void setaIdSom(int id);
  void ligaPonto(plat::GameObject* clicado);
  void BtnVoltar() { voltaSemFigurinha(); }
  bool terminou() const { return fim_.terminou(); }

 protected:
  LigaPontos(int livro, int figurinha) : fim_(livro, figurinha) {}
  // The clip a picture tap loads in the current part; empty: play `acPergunta` as it is.
  virtual std::string clipDaFigura(int id) const = 0;
  virtual void testaAcerto(const std::string& nome1, const std::string& nome2) = 0;
  // On "certo", before and after the right sound (cha11 shows its picture and placed line).
  virtual void aoComecarAcerto() {}
  virtual void aoTerminarAcerto() {}

  plat::Seq tocaSom(std::string oque);
  void voltaImagem();
  // The template takes the pair's points and colour.
  void desenhaNoModelo(plat::Color cor);
  // A copy of the template under `canvasPai`, "linha<numeroDaLinha>", shown or hidden.
  void instanciaLinha(bool visivel);
  plat::Seq esperaDrestroi(plat::Obj copia);
  void destroiTodasAsLinhas();
  void liberaPontos();
  void travaPar();
  plat::Seq acabaJogo();

 private:
  FinalComum fim_;
};

// The two-part game of Grendo 2, lesson 12.
class ScriptPrincipal_cha_48_Game12 : public LigaPontos {
 public:
  std::string imagemAudio;                  // the sound icon of the upper pictures in part 2
  std::vector<std::string> imagensParte2;   // the lower pictures of part 2
  std::vector<plat::Obj> imagensBaixo;      // dot i of pontosBaixo follows picture i
  std::vector<plat::Obj> imagensCima;
  plat::Obj todasImagens;

  ScriptPrincipal_cha_48_Game12() : LigaPontos(48, 12) {}
  void Start() override {
    LigaPontos::Start();
    randomizaImagens();
  }

 protected:
  std::string clipDaFigura(int id) const override;
  void testaAcerto(const std::string& nome1, const std::string& nome2) override;
  virtual std::string prefixoParte1() const { return "Sons/fun_gv2_l12_"; }
  virtual std::string prefixoParte2() const { return "Sons/fun_gv2_l12_B"; }

 private:
  void randomizaImagens();
  void carregaParte2();
  plat::Seq esperaSegundaParte();
};

// The same game with clips of its own: in part 1 the upper pictures' words, in part 2 the lower ones' ("B").
class cha11_2 : public ScriptPrincipal_cha_48_Game12 {
 protected:
  std::string prefixoParte1() const override { return "Sons/cha_gv3_l11_"; }
  std::string prefixoParte2() const override { return "Sons/cha_gv3_l11_B"; }  // each sound icon its own word
};

// Grendo 3, lesson 11: four rounds in fixed order, each asking for one pair.
class cha11 : public LigaPontos {
 public:
  int idPraDesabilitar = 0;
  std::vector<plat::Obj> imgsCompletas;
  std::vector<plat::Obj> linhas;
  int contaAcertos = 0;
  std::array<int, 4> rodadas{0, 1, 2, 3};
  int rodadaAtual = 0;

  cha11() : LigaPontos(49, 11) {}
  void comeca() override;
  void tocarSom();
  void transformaParente(plat::GameObject*) {}
  void IdentificaObjetos() {}

 protected:
  std::string clipDaFigura(int id) const override { return "Sons/fun_gv3_l11_" + std::to_string(id); }
  void testaAcerto(const std::string& nome1, const std::string& nome2) override;
  void aoComecarAcerto() override;
  void aoTerminarAcerto() override;

 private:
  plat::Seq tocaAudio();
  kit::Trava fimIniciado_;
};

}  // namespace grendo

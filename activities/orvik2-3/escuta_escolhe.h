#pragma once
// Listen-and-choose screens of book 4: the child hears a question and picks the answer; answers are
// judged at once with a sound behind the blocker, a right answer moves to the next round, a fixed
// number of right answers wins the screen and (all but `CHA_3_6_6`) the third wrong answer loses
// it. Each answer button calls `setaId` (or `setaIdObj`) with its id, then the judging handler.
// A decided screen judges nothing more. Only the two closers touch the chain counters.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik23 {

// What the members share: the sounds, the counts, the blocker and the hand-over.
class EscutaEscolhe : public plat::Component {
 public:
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::Obj proximoJogo;
  plat::Obj fundoEspera;
  int32_t rodada = 0;
  int32_t idObjeto = 0;
  int32_t acertos = 0;
  int32_t erros = 0;

  void setaId(int32_t id) { idObjeto = id; }
  void setaIdObj(int32_t id) { idObjeto = id; }
  bool decidida() const { return trava_.fechada(); }

 protected:
  // Gives false, with one log line, once the screen is decided.
  bool julga();
  // Decides the screen; true the first time only.
  bool decide() { return trava_.fecha(); }
  // Blocker on, `clip` once, wait `espera` (the clip's length when below 0), blocker off.
  void somBloqueado(const plat::AudioClip& clip, double espera = -1);
  // The blocker off, unless the screen is decided: a decided screen takes no more answers, so it
  // stays blocked until it hands over (its closer's own steps free it for the score panel).
  void soltaBloqueio();
  // Own object off, `proximoJogo` on.
  void entrega();
  // The element `i` of a list, or null with one log line.
  plat::GameObject* em(const std::vector<plat::Obj>& lista, int32_t i) const;
  const plat::AudioClip* clipEm(const std::vector<plat::AudioClip>& lista, int32_t i) const;

 private:
  plat::Seq somSeq(plat::AudioClip clip, double espera);
  kit::Trava trava_;
};

// Book 3, unit 4, screen 6: ten rounds of animal questions, the answer id is the round's number.
class CHA_3_4_6 : public EscutaEscolhe {
 public:
  plat::AudioClip palmas;
  plat::AudioClip erroFinal;
  plat::Obj animaTudo;
  plat::Obj principais;
  std::vector<plat::Obj> animacoes;  // not used
  std::vector<plat::AudioClip> audioAnimais;
  std::vector<plat::AudioClip> audioAnimaisCerto;

  void tocarAudio();
  void testaAcerto();
  void tocaSom(const std::string& qual);
  void acabaJogo(const std::string& comoAcaba);

 private:
  plat::Seq acertoSeq(plat::AudioClip clip);
  plat::Seq fimSeq(bool ganhou);
};

// Book 3, unit 3, screen 2: the child picks a word from shuffled sound buttons, then its picture;
// the magnifier shows the picture, whole for a right answer, broken for a wrong one. 8 rights win.
class CHA_3_3_2 : public EscutaEscolhe {
 public:
  std::vector<plat::Obj> btsSom;
  std::vector<plat::AudioClip> acExercicio;
  plat::Obj clickIni;
  plat::Obj lupa;
  std::vector<plat::Obj> imgs;
  std::vector<plat::Obj> imgsAmpliadas;
  std::vector<plat::Obj> imgsQuebrada;
  int32_t idSom = 0;

  void Start() override;
  void setaIdSom(int32_t id);
  void tocaPergunta();
  void testaAcerto();

 private:
  plat::Seq acertoSeq(int32_t id);
  plat::Seq fimSeq();
  void lupaEm(int32_t id);
  plat::Vec3 lupaInicio_{};
};

// Book 3, unit 3, screen 4: twelve rounds; each right answer hides its "e" object and shows its
// note; the 12th hides "objs" and shows `animaTudo`.
class CHA_3_3_4 : public EscutaEscolhe {
 public:
  std::vector<plat::AudioClip> acExercicio;
  plat::Obj clickIni;
  std::vector<plat::Obj> animaNotas;
  plat::Obj animaTudo;
  float velocidade = 3;  // not used
  int32_t idSom = 0;

  void setaIdSom(int32_t id);
  void tocaPergunta();
  void testeAcerto();

 private:
  plat::Seq fimSeq();
};

// Book 3, unit 5, screen 6 (and, as a setting, the unit's closer): seven rounds of questions played
// on the object "audio"; after a right answer the next question plays by itself; brushes mark the
// round.
class CHA_3_5_6 : public EscutaEscolhe {
 public:
  std::vector<plat::AudioClip> audios;
  std::vector<plat::Obj> pinceis;
  plat::Obj pincelPerdeu;
  plat::Obj animaTexto;
  plat::Obj perdeu;

  void tocarPergunta();
  void testaAcerto();
  void proxRodada();

 protected:
  virtual void aoErrar() {}
  virtual void fim(bool ganhou);

 private:
  plat::Seq acertoSeq();
  plat::Seq fimSeq(bool ganhou);
};

// Book 3, unit 5, screen 7: closes the unit at 7 rights or 3 wrongs (counting nothing itself);
// a wrong answer bursts the duck `setaErro` named for the wrong sound's length.
class CHA_3_5_7 : public CHA_3_5_6 {
 public:
  std::vector<plat::Obj> patos;
  std::vector<plat::Obj> patosFurados;
  plat::Comp<kit::Fechamento> fechamento;
  int32_t idErro = 0;

  void setaErro(int32_t id) { idErro = id; }

 protected:
  void aoErrar() override;
  void fim(bool ganhou) override;

 private:
  plat::Seq patoSeq(int32_t id);
  plat::Seq fechaSeq();
};

// Book 3, unit 6, screen 6: closes the unit after four rounds, each answered right; its third wrong
// answer counts one lost screen and play goes on.
class CHA_3_6_6 : public EscutaEscolhe {
 public:
  std::vector<plat::Obj> imagensResp;
  std::vector<plat::Obj> trocaImagens;
  std::vector<plat::Obj> respostas;  // the six answer buttons
  plat::AudioClip somRodada;
  plat::Comp<kit::Fechamento> fechamento;

  void Start() override;
  void testaAcerto();
  void proximaRodada();
  void checaIdObj();

 private:
  void respostasAtivas(bool on);
  plat::Seq rodadaSeq();
  plat::Seq acertoSeq();
  plat::Seq erroSeq();
};

// Book 3, unit 1, screen 2 (on "Game2_part2"): hides each picture answered right; hands over at
// once at 12 rights or 3 wrongs.
class CHA_Orvi3_1_2Principal : public EscutaEscolhe {
 public:
  std::vector<plat::AudioClip> acRodadas;
  int32_t rodadas = 0;

  void tocaPerg();
  void testaAcerto(plat::GameObject* goj);
};

}  // namespace orvik23

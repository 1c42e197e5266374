#pragma once
// Letter-fill word screens: the first screen of challenges 1, 3 and 5 of book 5, and the opener of
// their chains (the first word is built, then both chain counters go back to 0). Six words come one
// after the other, each a row of letter boxes with some letters shown; the child presses letter
// buttons to fill the rest. Each button takes one press per word. A solved word lifts its cover; a
// word with too many wrong letters is lost and keeps it. The screen is won only when all six words
// are solved, and lost at once when the lost words reach the kind's limit or the last word is lost.
//
// Kinds, as settings of one base:
//                          Orvi4_1_part1            Orvi4_3_part1              Orvi4_5_part1
//   box name               "Letra"+letter+place     "Letra"+letter             "Letra"+letter
//   button locked          `Clicado`                letter+"2" ("A2")          "Bt"+letter ("BtA")
//   right test             the last place decides   the first place decides    as unit 3
//   a right letter fills   every box of it          its one box                as unit 3
//   wrong letters          3rd loses, 1st/2nd mute  4th loses, each clip 1     as unit 3
//   lost words that end    3rd                      4th                        4th
//   solved word            clip 2                   clip 2, blocker off        clip 0, blocker off
//   all six solved         clip 0                   clip 3, tail swings        clips 0 and 2, the ball
//   wait after each press  0.5 s (blocker off       1.5 s (blocker off)        1.5 s
//                          while 2 or fewer lost)
//   hand-over (2 s)        own object off, blocker off, next on      own object off, next on
// A lost screen plays clip 1 then clip 0 (the later one is heard). The sixth word solved after a
// loss ends the screen as lost 2 s later, without a sound.
//
// Each letter box is a copy of `LetrasPalavra` under `PainelLetras`; its own text shows the letter,
// and its child "Underline" (the blank mark) is renamed "Underline-" plus a text unique to the copy,
// its text cleared where the letter is shown from the start.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

class PalavrasComLetras : public Tela {
 public:
  using Grade = std::array<std::array<std::string, 10>, 6>;

  plat::Obj LetrasPalavra;
  std::vector<plat::Obj> TampaoQuadro;
  plat::Obj Moldura;
  int32_t Rodada = 0;
  int32_t AcertosRodadaGeral = 0;
  int32_t ErrosRodadaGeral = 0;
  int32_t AcertosRodada = 0;
  int32_t ErrosRodada = 0;
  plat::Obj JogoAtual;
  plat::Obj ProximoJogo;
  plat::Obj PainelBotoes;
  Grade Letras;            // word r: its letters in columns 0..8, its length in column 9
  Grade LetrasPreenchidas; // the letters shown from the start; their number in column 9
  std::vector<std::string> Letra;  // not used
  plat::Obj PainelLetras;
  plat::Obj Bloqueio;
  plat::Comp<plat::AudioSource> Orelha;
  std::vector<plat::AudioClip> Sons;
  std::vector<plat::AudioClip> SonsPalavras;  // each word said, by row

  // Says the current word: as it is built, and from its loudspeaker button.
  void OuvePalavra();

  void Start() override;
  void PreenchePalavras();
  // A letter button's press: one upper-case letter. Anything else, or a press after the last
  // word, is ignored with one debug line.
  void ChamaValidaClique(const std::string& LetraClicada);
  void TocaSom(int Posicao);

  // Word r as it is stored: its letters and how many of them are shown from the start.
  std::string palavra(int r) const;
  int comprimento(int r) const;
  int preenchidas(int r) const;

 protected:
  enum class Trancado { Clicado, LetraDois, BtLetra };
  // The rules of unit 1; `posteriores` gives those of units 3 and 5.
  struct Regras {
    bool nomeComPosicao = true;      // box names carry the letter's place
    Trancado botao = Trancado::Clicado;
    bool primeiraDecide = false;     // the first place holding the letter decides the right test
    int errosPerdePalavra = 3;       // the wrong letter that loses a word
    bool erroSoa = false;            // every wrong letter plays clip 1
    int perdidasFim = 3;             // the lost word that ends the screen
    int somResolvida = 2;            // a solved word, not the last
    bool resolvidaLibera = false;    // ... and the blocker off at once
    double esperaPressao = 0.5;      // the wait at the end of each press
    bool bloqueioSoComPoucasPerdas = true;  // after it: blocker off only while 2 or fewer are lost
  };
  static Regras posteriores(Trancado botao, int somResolvida);

  // `palavras`: the six words, `padroes` the same with "_" for each box to fill.
  PalavrasComLetras(const std::array<const char*, 6>& palavras, const std::array<const char*, 6>& padroes, Regras r,
                    Avanco formaAvanco);

  plat::Obj proximaTela() const override { return ProximoJogo; }
  plat::Obj telaAtual() const override { return JogoAtual ? JogoAtual : plat::Obj(gameObject()); }
  void aoIniciar() override;
  void aoFinalizar() override;
  // The button the press locks.
  virtual plat::Obj botaoDe(const std::string& letra) const;
  // Sounds and movement when all six are solved.
  virtual void festa() { TocaSom(0); }

  Regras regras;

 private:
  plat::Seq ValidaClique(std::string LetraClicada);
  plat::Seq TocaSomSeq(int Posicao);
  bool preenchida(int r, int i) const;
  // Fills the boxes of a right letter; gives how many it filled.
  int preenche(const std::string& letra);
  int32_t copias_ = 0;
};

class Orvi4_1_part1 : public PalavrasComLetras {
 public:
  plat::Obj Clicado;  // the letter button pressed last

  Orvi4_1_part1();
  void ChamaValidaCliqueObj(plat::Obj objeto) { Clicado = std::move(objeto); }

 protected:
  plat::Obj botaoDe(const std::string&) const override { return Clicado; }
};

class Orvi4_3_part1 : public PalavrasComLetras {
 public:
  plat::Obj CaudaCachorro0, CaudaCachorro1;  // the dog's tail down and up, an image each

  Orvi4_3_part1();
  // Swings the tail from `vezes` up to 5 times, 0.4 s a swing.
  void MexeCauda(int32_t vezes);

 protected:
  void festa() override;

 private:
  plat::Seq mexe(int32_t vezes);
};

class Orvi4_5_part1 : public PalavrasComLetras {
 public:
  plat::Obj Bola;  // the basketball, with a rect transform

  Orvi4_5_part1();
  // The ball drops to -123.3 over 1 s, then bounces to -118 and back.
  void AnimaBolaBasquete();

 protected:
  void festa() override;

 private:
  plat::Seq quica();
};

}  // namespace orvik4

#pragma once
// What every Grendo lesson game shares: its book's sticker album and the common ending.
//
// A lesson game is one scene that the Grendo map's launcher loads on top of the map after storing
// its name under "CenaChamada". A won game calls its FinalComum once:
//
//   grendo::FinalComum fim{49, 5};   // book, sticker (normally the lesson number)
//   ...
//   fim.termina();                   // only the first call of a scene load acts
//
// which unloads the scene named under "CenaChamada" (the game itself), stores the book's album
// scene there, loads the album on top of the map and stores the sticker under the book's game key.
// No percentage, completion flag, best score or report: "totalJogo" is left alone. The back button
// of every game is `voltaSemFigurinha()`: the same unload, nothing stored.
//
//   book  album         game key   reward key ending   clip prefix
//   47    "GameScore"   "GG"       none                "Audio/Score/fun_gv1_recompensa_"
//   48    "GameScore2"  "GG_gv2"   "_gv2"              "Audio/Score2/fun_gv2_recompensa_"
//   49    "GameScore3"  "GG_gv3"   "_gv3"              "Sons/fun_gv3_recompensa_"
#include <string>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/media/audio.h"

namespace grendo {

struct DadosAlbum {
  int livro;
  const char* cena;
  const char* chaveJogo;
  const char* sufixo;
  const char* prefixoClip;
};

// The album of a Grendo book (47, 48, 49); null for any other book.
const DadosAlbum* albumDoLivro(int livro);
// The reward key of sticker `n` in an album: the student-book prefix ("livroEscolhido" in decimal,
// then "CodAluno"), "recompensa", n and the album's ending.
std::string chaveRecompensa(const DadosAlbum& album, int n);
class FinalComum {
 public:
  FinalComum(int livro, int figurinha) : livro_(livro), figurinha_(figurinha) {}

  // The common ending; true for the call that performed it.
  bool termina();
  bool terminou() const { return trava_.fechada(); }
  int livro() const { return livro_; }
  int figurinha() const { return figurinha_; }

 private:
  int livro_;
  int figurinha_;
  kit::Trava trava_;
};

// A lesson game's back button: unloads the scene named under "CenaChamada"; no sticker.
void voltaSemFigurinha();

// Plays `clip` once at volume 1 on the audio source of `o` (a missing source or clip: one line).
void tocaUmaVez(plat::GameObject& o, const plat::AudioClip& clip);
// The screen's instruction becomes the one under `chave`, laid out anew for its own text (a game
// whose second stage asks another thing).
void trocaInstrucao(plat::GameObject* tela, const std::string& chave);
// Shows a found picture untinted: its raw image's colour (else its image's) becomes opaque white.
void revela(plat::GameObject* o);

}  // namespace grendo

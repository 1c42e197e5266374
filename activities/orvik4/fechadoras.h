#pragma once
// The listen-and-pick screens that close the book-5 challenges of units 1, 3 and 5. Each is decided
// once (`FinalizaJogo`: one count into "acertosCalc" or "errosCalc"), then its hand-over runs the
// closing step of the chain; after the verdict nothing the child does counts again.
//
//   Orvi4_1_part7  play one of six nouns, answer "this" or "that"; 6 right win, the 3rd wrong of the
//                  screen loses; 2 s later the closing step, then own object off and next on
//   Orvi4_3_part7  play one of five prompts and build its sentence: one verb on the verb slot, one
//                  noun picture on the zone "Substantivo" (pieces `Drag_Orvi4_3_part7`); 5 sentences
//                  win, the 3rd wrong drop loses; 2 s, closing step, hand-over
//   Orvi4_5_part7  six pictures in shuffled order, the activity typed into one of two fields and
//                  compared exactly; a round is lost at its second wrong try; the 3rd lost round
//                  ends the screen with "errou" (whatever the round), six rounds played with
//                  "acertou"; picture, title and back hidden at once, closing step 1 s later
//
// A sentence of Orvi4_3_part7 is open from its prompt until both its parts are placed. A drop while
// no sentence is open is not judged (the piece goes home, nothing counts or sounds). A prompt press
// starts its sentence afresh: a noun already placed for an unfinished sentence goes back to its
// place, so no part placed for one prompt counts for another and every prompt stays completable.
// A clip index outside `Sons`, or a prompt or answer outside the lists, plays or judges nothing
// (one debug line).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/peca_colisor.h"
#include "activities/orvik4/tela_sons.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik4 {

// What the three closers share: the blocker, the feedback source and clips, the own object and the
// next one (the first two closers), and the closing step (`fechamento`, set in the scene).
class TelaFechadora : public TelaComSons {
 public:
  TelaFechadora();

 protected:
  // Sons[posicao], or an empty clip (one debug line) when it lies outside.
  plat::AudioClip som(int32_t posicao) const;
  // Plays Sons[posicao] once and waits its length; a frame at least, also without a clip.
  plat::Seq tocaSom(int32_t posicao);
  static void poeNoTopo(const plat::Obj& o);
  static void mostra(const plat::Obj& o, bool on);
  static void interativo(const plat::Obj& botao, bool on);
};

// ---------------------------------------------------------------- this or that

class Orvi4_1_part7 : public TelaFechadora {
 public:
  std::vector<std::string> Potes;  // not used
  int32_t AcertosRodada = 0;
  int32_t ErrosRodada = 0;         // of the whole screen
  plat::Obj BotaoResposta1;        // "this": a button with an image and a child text
  plat::Obj BotaoResposta2;        // "that"
  plat::Obj ImagemThis;            // where a noun answered "this" shows its picture
  plat::Obj ImagemThat;
  // Sons: 0 to 5 the prompts of nouns 0 to 5, 6 right, 7 wrong.
  std::vector<std::string> Imagens;  // the picture of nouns 0 to 5
  std::vector<plat::Obj> BotoesAudio;  // the six prompt buttons
  bool BloqueiaAudio = false;          // not used
  std::vector<int32_t> OrdemSubstantivos{0, 1, 2, 3, 4, 5};  // prompt button i plays noun [i]
  std::vector<std::string> PalavraCerta{"this", "that", "this", "that", "this", "this"};
  int32_t BotaoSelecionado = 0;  // the prompt pressed last; 100 (none) after a reset
  bool acerto = false;           // not used
  std::vector<int32_t> SonsCertos;  // prompt buttons answered right
  int32_t PosicaoResposta = 0;      // not used

  void ClicaNoBotaoAudio(int32_t Clicado);
  void ValidaResposta(const std::string& Resposta);
  void ReiniciaNivel();

 protected:
  void aoIniciar() override;

 private:
  plat::Seq TocaSons(int32_t posicao);
  void respostas(bool botoes, bool imagens, bool textos) const;
  void travaPerguntas();
};

// ---------------------------------------------------------------- verb and noun sentences

class Drag_Orvi4_3_part7;

class Orvi4_3_part7 : public TelaFechadora {
 public:
  std::vector<std::string> Potes;  // not used
  plat::Obj PainelBotoes;          // hidden by the verdict
  int32_t AcertosRodada = 0;       // parts of the open sentence placed, 0 to 2
  int32_t AcertosRodadaGeral = 0;  // sentences completed
  int32_t ErrosRodada = 0;         // wrong drops of the whole screen
  plat::Obj BloqueioBaixo;         // raised and lowered with `Bloqueio`
  // Sons: 0 win, 1 wrong drop, 2 to 6 the completed sentences, 7 + k the prompt of noun k.
  std::vector<std::string> ImagensSubstantivos;  // the picture of nouns 0 to 4
  std::vector<plat::Obj> BotoesVerbo;            // three: image, child text, 2D collider, drag piece
  std::vector<plat::Obj> BotoesSubstantivo;      // five: image, 2D collider, drag piece
  std::vector<plat::Obj> BotoesAudio;            // the five prompt buttons
  plat::Obj LocalTextoVerbo;        // the verb slot: a text and a 2D trigger, named the expected verb
  plat::Obj LocalTextoSubstantivo;  // the noun slot's text; the zone is the object "Substantivo"
  plat::Vec3 PosicaoBotaoVerbo1, PosicaoBotaoVerbo2, PosicaoBotaoVerbo3;  // local, at the start
  plat::Obj PainelFrase;            // hidden at the win
  bool BloqueiaAudio = false;
  std::vector<int32_t> OrdemVerbos{0, 1, 2};  // verb piece i shows Verbos[OrdemVerbos[i]]
  std::vector<int32_t> OrdemSubstantivos{0, 1, 2, 3, 4};  // noun piece i and prompt i: noun [i]
  std::vector<std::string> PalavraCerta{"see", "wear", "eat", "eat", "wear"};
  std::vector<std::string> NomeSubstantivo{"my pet", "a hat", "fries", "beans", "a uniform"};
  std::vector<std::string> Verbos{"see", "eat", "wear"};
  int32_t BotaoSelecionado = 0;
  bool acerto = false;
  std::vector<int32_t> SonsCertos;  // prompt buttons whose sentence is complete
  int32_t PosicaoResposta = 0;      // the clip of the completed sentence (2 to 6)
  // Per noun row: the verb, then the nouns accepted (an empty cell accepts nothing).
  std::array<std::array<std::string, 3>, 5> RespostasCertas{{
      {"see", "my pet", ""},
      {"wear", "a hat", "a uniform"},
      {"eat", "fries", "beans"},
      {"eat", "fries", "beans"},
      {"wear", "a hat", "a uniform"},
  }};

  void ClicaNoBotaoAudio(int32_t Clicado);
  // Called by a piece with its own name and the name of the zone it was let go over; true for a
  // right part.
  bool ValidaResposta(const std::string& Resposta, const std::string& Tipo);
  void FinalizaJogo(const std::string& Acao);
  // Whether a sentence is open (a prompt played and not completed yet).

 protected:
  void aoIniciar() override;

 private:
  plat::Seq TocaSons(int32_t posicao);
  void GeraSubstantivos();
  void OrdenaBotoes();
  void EscolheSomResposta(const std::string& substantivo);
  void verbosVisiveis(bool on) const;
  void verbosEmCasa() const;
  void perguntas(bool on);
  void devolveSubstantivo();
  int32_t linha() const;
  bool fraseAberta_ = false;
  bool verboPosto_ = false;
  plat::Obj substantivoPosto_;  // the noun piece placed for the open sentence
};

// The piece of a verb or a noun of Orvi4_3_part7: held, it stands at the pointer and on top of its
// siblings; it remembers the zone it is over by name ("Substantivo", "eat", "wear", "see"; another
// object gives the empty text; "vazio" over none, at creation and at each drag's begin). Leaving
// one of two colliders it overlaps leaves it over the other, so a drop is judged where it ends
// (a noun crossing a verb card on its way to the slot is judged on the slot). Let go over a zone,
// the screen judges it: a right noun fills the noun slot and hides; a right verb fills the verb
// slot and stays where it was let go, invisible; anything else goes home.
//
// A piece stands for its word (`palavra`: "my pet"); its object bears the word with "_" for each
// blank ("my_pet"), a name a person can type.
class Drag_Orvi4_3_part7 : public kit::PecaColisor {
 public:
  bool podeTestar = false;  // not read
  plat::Comp<Orvi4_3_part7> ScriptOrvi4_3_part7;
  bool acertou = false;
  bool verbo = false;  // the scene binds EndDragVerbo (a verb piece), else EndDragSubstantivo
  std::string palavra;  // the word judged and shown; the object's name when empty

  // Gives the piece on `o` its word and `o` the word's name.
  static void nomeia(plat::GameObject& o, const std::string& palavra);
  const std::string& palavraDaPeca() const { return palavra.empty() ? go().name() : palavra; }

  Drag_Orvi4_3_part7();
  void Start() override;
  void GetOriginal();
  void EnquantoDrag() {}  // the piece follows the pointer itself
  void EndDragSubstantivo();
  void EndDragVerbo();
  std::string chaveDe(const plat::GameObject& o) const override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;

 protected:
  void aoPegar() override { GetOriginal(); }
  void aoSoltar() override;
  void aoTocar(plat::GameObject& outro) override;
  void aoSair() override { colisor = "vazio"; }

 private:
  plat::Vec3 inicio_;
  bool julga();
};

// ---------------------------------------------------------------- type the activity

class Orvi4_5_part7 : public TelaFechadora {
 public:
  std::vector<std::string> Imagens;  // the picture of answers 0 to 5
  plat::Obj FundoImagem;             // with an image: the current picture
  int32_t acertos = 0;               // rounds won
  int32_t erros = 0;                 // rounds lost
  plat::Obj Bloqueio1;               // a cover over the first field
  plat::Obj Bloqueio2;               // a cover over the second field
  // Sons: 0 right, 1 wrong.
  std::vector<int32_t> OrdemRespostas{0, 1, 2, 3, 4, 5};
  std::vector<std::string> RespostasCertas{"make a sandwich", "dive", "drive", "skate", "take pictures",
                                           "ride a bike"};
  plat::Comp<plat::InputField> Input1;
  plat::Comp<plat::InputField> Input2;
  int32_t Rodada = 0;       // 0 to 6
  int32_t ErrosRodada = 0;  // 1 once the round has had a wrong try
  bool PodeChamarReinicio = true;
  plat::Obj Titulo;
  plat::Obj Voltar;
  int32_t InputSelecionado = 0;  // 1 or 2: the field picked last

  Orvi4_5_part7();
  void PegaClique(int32_t posicao);
  void ValidaResposta();

 protected:
  void aoIniciar() override;

 private:
  plat::Seq TocaSons(int32_t posicao);
  void SorteiaRespostas();
  std::string esperado() const;
};

}  // namespace orvik4

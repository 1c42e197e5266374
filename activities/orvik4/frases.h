#pragma once
// The drag-to-sentence screens of challenge 2: a sentence with a gap and a few word pieces. One
// component on every piece does the whole screen: the right piece dropped on its zone (same tag)
// completes the sentence and wins; a piece's third counted wrong drop loses. A piece counts wrong
// drops only once it has touched a zone; a release outside every zone then counts too, silently.
// The first screen zeroes the chain counters (each of its pieces does, when it first shows).
//
//   member               opens   sentence shown for the piece tagged "Resposta 1"
//   Cha_orvi4_2_part1    yes     "Look! This is my bike and that's my scooter."
//   Cha_orvi4_2_part2    no      "I like pizza"
//   Cha_orvi4_2_part3    no      "That's my backpack and that is my favorite book."
//
// `botoes` is permuted once per screen, by the first piece that starts; every piece records its
// place (`posicaoOriginal`) after that permutation, so a wrong drop sends each piece to its own
// shown place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/kit/peca_colisor.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik4 {

struct MembroFrase {
  std::string_view classe;
  bool abridor;
  std::string_view frase;
};
const std::vector<MembroFrase>& membrosFrase();

class PecaFrase : public kit::PecaColisor {
 public:
  // `colisor` (the zone's tag, "vazio" over none), `arrastando` and `posicaoOriginal` are the base's.
  int32_t erros = 0;
  std::vector<plat::AudioClip> Sons;  // 0..2 prompts, 3 right, 4 wrong
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<plat::Text> Resposta1;
  plat::Obj GameAtual;
  plat::Obj proximoJogo;
  plat::Obj fundoEspera;
  std::vector<plat::Obj> botoes;
  bool podeTestar = false;

  void Start() override;
  // Press and release (the drag begin and end of the piece).
  void GetOriginal();
  void EndDrag();
  // A prompt button: prompt 0, 1 or 2.
  void ChamaTocaSom(int32_t posicao);
  // The hand-over: blocker on, the count, `GameAtual` off, `proximoJogo` on.
  void FimJogo(const std::string& Acao);

  const MembroFrase& membro() const { return membro_; }
  bool foraDasZonas() const { return colisor.empty() || colisor == "vazio"; }

 protected:
  explicit PecaFrase(std::string_view classe);
  bool aceita(const plat::GameObject& outro) const override;
  void aoPegar() override { GetOriginal(); }
  void aoSoltar() override { EndDrag(); }
  void aoTocar(plat::GameObject&) override { podeTestar = true; }
  void aoSair() override { colisor = "vazio"; }

 private:
  void embaralhaUmaVez();
  void TocaSons(int32_t posicao);
  plat::Seq aguarde(std::string acao);
  static void desligaImagem(plat::GameObject* o);
  MembroFrase membro_;
};

class Cha_orvi4_2_part1 : public PecaFrase {
 public:
  Cha_orvi4_2_part1() : PecaFrase("Cha_orvi4_2_part1") {}
};
class Cha_orvi4_2_part2 : public PecaFrase {
 public:
  Cha_orvi4_2_part2() : PecaFrase("Cha_orvi4_2_part2") {}
};
class Cha_orvi4_2_part3 : public PecaFrase {
 public:
  Cha_orvi4_2_part3() : PecaFrase("Cha_orvi4_2_part3") {}
};

// The member of that class put on the piece `o`; null (one log line) for a class the table does not
// hold.
PecaFrase* poePecaFrase(plat::GameObject& o, std::string_view classe);

// A sample screen of that member under `pai`, inactive: the sentence "Frase" with its gap (the zone
// tagged "Resposta 1"), three pieces "Peca1".."Peca3" tagged "Resposta 1".."Resposta 3" each with its
// word as first child, the prompt buttons "Prompt1".."Prompt3" (piece "Peca1"'s prompts), the
// answer line "Resposta1" and the blocker "<nome>Espera" last. `proximo` is the next screen.
plat::GameObject* montaTelaFrase(plat::GameObject* pai, const std::string& nome, std::string_view classe,
                                 const std::vector<std::string>& palavras, plat::Obj proximo);

}  // namespace orvik4

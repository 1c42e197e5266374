#pragma once
// What the typing and letter games share about their exercises: showing one of a list by index
// (an index outside the list is one debug line, never a read past it), the walk through eight
// exercises in a shuffled order, and the answer display of the race games.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace dictation {

// Shows or hides `lista[i]`; an index outside the list or an empty entry: one debug line.
void ativa(const std::vector<plat::Obj>& lista, int64_t i, bool on, const std::string& quem);

// The next exercise of a game played in the order `ordem` after `rodadas` finished: with
// `rodadas` 1 to 7 the exercise at position `rodadas` - 1 is hidden and the one at `rodadas` shown;
// with 0 the one at position 0 is shown; with 8 or more the one at position 7 (the last shown) is
// hidden and nothing comes. Gives false when no exercise is left.
bool proximoExercicio(const std::vector<plat::Obj>& exercicios, const std::array<int32_t, 8>& ordem, int32_t rodadas,
                      const std::string& quem);

// The answer display of the race games: shows the blocker, clears the text of the object named
// "txt", shows every answer object for 4 s, then hides them and the blocker.
plat::Seq mostraRespostas(plat::Obj fundoEspera, std::vector<plat::Obj> respostas);

// Sets the text of a Text object; an empty handle is one debug line.
void escreve(plat::GameObject* alvo, const std::string& texto, const std::string& quem);

// The closing step of the games that pass unless three rounds were lost, fed from their own counts
// (`codigo` "D" reports a dictation, "" nothing); one debug line.
void fechaMenosDeTres(const plat::Comp<kit::Fechamento>& f, const std::string& codigo, int32_t acertos,
                      int32_t perdidos, const std::string& quem);

}  // namespace dictation

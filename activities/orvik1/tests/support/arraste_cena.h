#pragma once
// Fixture pieces for the drag parts: a part's common fields, pieces and targets, and the score
// block of a closer. The blockers are small markers, so that a test reads their state without them
// covering the pieces.
#include <string>

#include "activities/kit/fechamento.h"
#include "activities/kit/parte.h"
#include "platform/core/engine.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace orvik1::teste {

// The part's clips ("acerto" 1.0 s, "erro" 0.3 s), audio source, blocker "<prefixo>Espera" and, when
// `proximo`, a next part "<prefixo>Proximo" (switched off).
void preparaParte(kit::Parte& p, const std::string& prefixo, bool proximo = true);
// A closer's score block, with the panel "<prefixo>Painel" (switched off).
kit::Fechamento* placar(plat::GameObject* o, const std::string& prefixo);
// A target tagged "colisor" (or `tag`) with a trigger area.
plat::GameObject* alvo(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& tag = "colisor");
// A piece of that class: a button with a trigger area.
plat::GameObject* peca(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& classe);

// A person's drag of `peca` from its centre onto `alvo`'s centre, then one more frame, in which the
// exit of the jump home is reported.
void solta(plat::TestApp& app, plat::Driver& d, plat::GameObject* peca, plat::GameObject* alvo);

// How many times the audio log played a clip since the log was cleared.
int tocou(const std::string& clip);

}  // namespace orvik1::teste

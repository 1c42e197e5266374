/*
 * Writes progress straight into the preference store and moves a stage on without playing it.
 * Score and map-stop writes share one student-and-book prefix, while the stage button finds its
 * targets by object name.
 */
#include "navigation/atalhos.h"

#include "navigation/principal_adventure.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace navigation {

namespace {
const bool registrado = plat::Statics::add([] { pirata::dominioDesenvolvedor.clear(); });
}  // namespace

void completaJogos::completarJogos() {
  plat::Prefs& p = plat::prefs();
  const std::string prefixo = progresso::prefixoAlunoLivro();
  for (int n = 1; n <= 12; ++n) {
    // Overwrites whatever is stored, so a best score of 80 drops to 10.
    p.setInt(prefixo + "CHALLENGE_Comp" + std::to_string(n), 10);
    p.setInt(prefixo + "DICTATION_Comp" + std::to_string(n), 10);
  }
  plat::log("==> jogos completados: " + prefixo);
}

void zeraPF::Start() {
  if (!PodeMudar) return;
  // The full erase wins over `fase`; with the default fields, merely starting this component
  // empties the store for every student.
  if (zeraTudo)
    plat::prefs().eraseAll();
  else
    plat::prefs().setInt(progresso::prefixoAlunoLivro() + "atual", fase);
}

bool pirata::doDesenvolvedor(const std::string& email, const std::string& dominio) {
  const size_t arroba = email.rfind('@');
  if (dominio.empty() || arroba == std::string::npos) return false;
  // Whole domains are compared, so "sub.escola.br" does not match "escola.br".
  return plat::text::lower(email.substr(arroba + 1)) == plat::text::lower(dominio);
}

bool pirata::contaDesenvolvedor() { return doDesenvolvedor(plat::prefs().getString("email"), dominioDesenvolvedor); }

void pirata::Start() {
  if (contaDesenvolvedor()) return;
  // Removes the whole object, so the button beside this component goes too.
  plat::engine().destroy(gameObject());
}

void pirata::Clicou() {
  plat::Engine& e = plat::engine();
  plat::GameObject* urso = e.find("Urso");
  plat::GameObject* alvo = e.find("POSI_ATIVIDADES");
  // The move and the portal are independent: a missing place still lets the portal open.
  if (urso && alvo) urso->setPosition(alvo->position());
  plat::GameObject* scripts = e.find("Scripts");
  auto* pa = scripts ? scripts->get<principalAdventure>() : nullptr;
  if (pa)
    pa->liberaPortal();
  else
    plat::log("pirata: no stage controller on \"Scripts\"");
}

}  // namespace navigation

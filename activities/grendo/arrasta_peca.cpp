/*
 * Adds the Grendo conditions to the kit's drag handlers and reads numbers out of object names.
 * FimDrag carries the state of the drag from the begin and end handlers to fimDrag(), while
 * derived kinds judge the trigger left in saiuDe.
 */
#include "activities/grendo/arrasta_peca.h"

#include <charconv>

#include "engine/arrastar.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace grendo {

void PecaGrendo::OnBeginDrag(plat::PointerEvent& e) {
  if (!podeArrastar) return;
  kit::Peca::OnBeginDrag(e);
  plat::prefs().setInt("FimDrag", 0);
}

void PecaGrendo::OnDrag(plat::PointerEvent& e) {
  if (!podeArrastar || congelada()) return;
  if (movimento == Movimento::PeloDelta) {
    arrastando = true;
    engine::ArrastaPeca(go(), e, somenteY, XFixo);
  } else {
    kit::Peca::OnDrag(e);
  }
}

void PecaGrendo::OnEndDrag(plat::PointerEvent&) {
  arrastando = false;
  // Stored before the jump home, so a trigger exit caused by that jump already finds the drag
  // ended.
  if (escreveFimDrag()) plat::prefs().setInt("FimDrag", 1);
  aoSoltar();
  if (voltaAoSoltar()) voltaParaCasa();
}

void PecaGrendo::OnTriggerExit2D(plat::Collider2D& outro) { saiuDe(outro); }

bool PecaGrendo::fimDrag() { return plat::prefs().getInt("FimDrag") == 1; }

plat::Seq PecaGrendo::soltou(std::string) { co_return; }

std::string semParte(std::string nome, const std::string& parte) {
  // An empty part matches everywhere and erases nothing, so the loop below would never end.
  if (parte.empty()) return nome;
  for (size_t p = nome.find(parte); p != std::string::npos; p = nome.find(parte, p)) nome.erase(p, parte.size());
  return nome;
}

std::optional<int> numeroDoNome(const std::string& nome, const std::string& parte, const std::string& quem) {
  const std::string resto = semParte(nome, parte);
  int n = 0;
  const char* fim = resto.data() + resto.size();
  auto [p, ec] = std::from_chars(resto.data(), fim, n);
  // The whole rest must be digits, with an optional minus: "peca12" without "peca" gives 12, but
  // "peca12b" gives none.
  if (resto.empty() || ec != std::errc() || p != fim) {
    plat::log(quem + ": \"" + nome + "\" carries no number");
    return std::nullopt;
  }
  return n;
}

}  // namespace grendo

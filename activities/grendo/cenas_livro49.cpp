#include "activities/grendo/cenas_livro49.h"

#include <cstddef>
#include <string>
#include <vector>

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/scenes.h"
#include "engine/grava_didaticos.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace grendo {

namespace {

constexpr int kLivro = 49;

using Tipo = engine::gravaDidaticos::tipo;
constexpr Tipo CHA = engine::gravaDidaticos::CHALLENGE;
constexpr Tipo DIC = engine::gravaDidaticos::DICTATION;

// A bonus road opens on top of whatever the claw left loaded, which does not name it: it names
// itself under "CenaChamada" as it opens, so that its back button and its ending close it.
class NomeiaBonus : public plat::Component {
 public:
  std::string cena;
  void Awake() override { plat::prefs().setString("CenaChamada", cena); }
};

// One scene of the book: its name, its family, the lesson whose words it plays (and whose sticker
// it gives), and what its start record says (the marker's kind and number).
struct Entrada {
  const char* cena;
  JogoLivro49 jogo;
  int licao;
  Tipo tipo;
  int numero;
  bool bonus = false;
  std::vector<size_t> errados = {};  // listen and pick: where the wrong pictures come from
};

constexpr JogoLivro49 P4 = JogoLivro49::OuveQuatro, P3 = JogoLivro49::OuveTres, R = JogoLivro49::Rodadas,
                      RS = JogoLivro49::RodadasSome, D = JogoLivro49::Pares, T = JogoLivro49::DuasFiguras;

// The markers of the map (challenge n and dictation n of lesson ((n - 1) mod 12) + 1, never the
// same family in one lesson's four markers) and the claw's bonus roads, one a lesson.
const Entrada kEntradas[] = {
    {"CHALLENGE_49_5", P4, 5, CHA, 5, false, {1, 5, 7}},
    {"CHALLENGE_49_6", R, 6, CHA, 6},
    {"CHALLENGE_49_7", JogoLivro49::Cha7, 7, CHA, 7},
    {"CHALLENGE_49_8", D, 8, CHA, 8},
    {"CHALLENGE_49_9", P3, 9, CHA, 9, false, {1, 2}},
    {"CHALLENGE_49_10", JogoLivro49::Cha10, 10, CHA, 10},
    {"CHALLENGE_49_11", JogoLivro49::Cha11, 11, CHA, 11},
    {"DICTATION_49_11", JogoLivro49::Cha11Dois, 11, DIC, 11},
    {"CHALLENGE_49_12", JogoLivro49::Cha12, 12, CHA, 12},
    {"CHALLENGE_49_1", P4, 1, CHA, 1, false},    {"DICTATION_49_1", R, 1, DIC, 1, false},
    {"CHALLENGE_49_2", D, 2, CHA, 2, false},     {"DICTATION_49_2", P3, 2, DIC, 2, false},
    {"CHALLENGE_49_3", R, 3, CHA, 3, false},     {"DICTATION_49_3", T, 3, DIC, 3, false},
    {"CHALLENGE_49_4", T, 4, CHA, 4, false},     {"DICTATION_49_4", D, 4, DIC, 4, false},
    {"DICTATION_49_5", T, 5, DIC, 5, false},     {"DICTATION_49_6", D, 6, DIC, 6, false},
    {"DICTATION_49_7", P3, 7, DIC, 7, false},    {"DICTATION_49_8", P4, 8, DIC, 8, false},
    {"DICTATION_49_9", R, 9, DIC, 9, false},     {"DICTATION_49_10", T, 10, DIC, 10, false},
    {"DICTATION_49_12", RS, 12, DIC, 12, false},
    {"CHALLENGE_49_13", D, 1, CHA, 13, false},   {"DICTATION_49_13", T, 1, DIC, 13, false},
    {"CHALLENGE_49_14", R, 2, CHA, 14, false},   {"DICTATION_49_14", T, 2, DIC, 14, false},
    {"CHALLENGE_49_15", P4, 3, CHA, 15, false},  {"DICTATION_49_15", D, 3, DIC, 15, false},
    {"CHALLENGE_49_16", P3, 4, CHA, 16, false},  {"DICTATION_49_16", RS, 4, DIC, 16, false},
    {"CHALLENGE_49_17", P3, 5, CHA, 17, false},  {"DICTATION_49_17", R, 5, DIC, 17, false},
    {"CHALLENGE_49_18", P4, 6, CHA, 18, false},  {"DICTATION_49_18", T, 6, DIC, 18, false},
    {"CHALLENGE_49_19", D, 7, CHA, 19, false},   {"DICTATION_49_19", RS, 7, DIC, 19, false},
    {"CHALLENGE_49_20", T, 8, CHA, 20, false},   {"DICTATION_49_20", R, 8, DIC, 20, false},
    {"CHALLENGE_49_21", D, 9, CHA, 21, false},   {"DICTATION_49_21", P4, 9, DIC, 21, false},
    {"CHALLENGE_49_22", P4, 10, CHA, 22, false}, {"DICTATION_49_22", RS, 10, DIC, 22, false},
    {"CHALLENGE_49_23", P3, 11, CHA, 23, false}, {"DICTATION_49_23", D, 11, DIC, 23, false},
    {"CHALLENGE_49_24", R, 12, CHA, 24, false},  {"DICTATION_49_24", P3, 12, DIC, 24, false},
    {"DICTATION_49_1B", P3, 1, DIC, 1, true},    {"DICTATION_49_2B", P4, 2, DIC, 2, true},
    {"DICTATION_49_3B", P3, 3, DIC, 3, true},    {"DICTATION_49_4B", P4, 4, DIC, 4, true},
    {"DICTATION_49_5B", RS, 5, DIC, 5, true},    {"DICTATION_49_6B", P3, 6, DIC, 6, true},
    {"DICTATION_49_7B", P4, 7, DIC, 7, true},    {"DICTATION_49_8B", P3, 8, DIC, 8, true},
    {"DICTATION_49_9B", T, 9, DIC, 9, true},     {"DICTATION_49_10B", P3, 10, DIC, 10, true},
    {"DICTATION_49_11B", R, 11, DIC, 11, true},  {"DICTATION_49_12B", P4, 12, DIC, 12, true},
};

void constroi(plat::Scene& s, const Entrada& e) {
  switch (e.jogo) {
    case JogoLivro49::OuveQuatro: cenaOuveEscolhe(s, kLivro, e.licao, 4, e.errados); break;
    case JogoLivro49::OuveTres: cenaOuveEscolhe(s, kLivro, e.licao, 3, e.errados); break;
    case JogoLivro49::Rodadas: cenaRodadasSom(s, kLivro, e.licao, false); break;
    case JogoLivro49::RodadasSome: cenaRodadasSom(s, kLivro, e.licao, true); break;
    case JogoLivro49::Pares: cenaPares(s, kLivro, e.licao); break;
    case JogoLivro49::DuasFiguras: cenaDuasFiguras(s, kLivro, e.licao); break;
    case JogoLivro49::Cha7: cenaCha7(s); break;
    case JogoLivro49::Cha10: cenaCha10(s); break;
    case JogoLivro49::Cha11: cenaCha11(s); break;
    case JogoLivro49::Cha11Dois: cenaCha11Dois(s); break;
    case JogoLivro49::Cha12: cenaCha12(s); break;
    case JogoLivro49::Nenhum: break;
  }
  plat::GameObject* controle = nullptr;
  for (plat::GameObject* o : s.roots())
    if (!controle && o->name() == "controle") controle = o;
  auto* gd = controle ? controle->get<engine::gravaDidaticos>() : nullptr;
  if (!gd) {
    plat::log(std::string("Grendo 3: ") + e.cena + " has no start record");
    return;
  }
  gd->Game = e.numero;  // the marker's kind and number, as the map counts it
  gd->tipoGame = e.tipo;
  if (e.bonus) controle->add<NomeiaBonus>()->cena = e.cena;
}

}  // namespace

JogoLivro49 jogoDaCena49(const std::string& cena) {
  for (const Entrada& e : kEntradas)
    if (cena == e.cena) return e.jogo;
  return JogoLivro49::Nenhum;
}

int licaoDaCena49(const std::string& cena) {
  for (const Entrada& e : kEntradas)
    if (cena == e.cena) return e.licao;
  return 0;
}

std::vector<std::string> cenasLivro49() {
  std::vector<std::string> out;
  for (const Entrada& e : kEntradas) out.push_back(e.cena);
  return out;
}

void registraLivro49() {
  for (const Entrada& e : kEntradas)
    plat::Registry::addScene(e.cena, [&e](plat::Scene& s) { constroi(s, e); });
}

}  // namespace grendo

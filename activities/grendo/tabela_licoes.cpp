/*
 * Turns the rows of a book's table into scenes. registraLivro registers each row with the
 * description made by linhaDe and a builder that runs constroiEntrada. That function calls the
 * builder of the row's family first, then looks up the start record the builder left on "controle"
 * and adjusts it to the row, so the order of the two steps matters. kFamilias and kProprias feed
 * the description alone: what is built depends on the row's own `familia` and `propria`.
 */
#include "activities/grendo/tabela_licoes.h"

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/scenes.h"
#include "engine/grava_didaticos.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace grendo {

namespace {

using F = FamiliaLicao;

// A bonus road opens on top of whatever the claw left loaded, which does not name it: it names
// itself under "CenaChamada" as it opens, so that its back button and its ending close it.
class NomeiaBonus : public plat::Component {
 public:
  // Set by constroiEntrada just after the component is added and read by Awake, so it counts on
  // Awake running later than the add itself.
  std::string cena;
  void Awake() override { plat::prefs().setString("CenaChamada", cena); }
};

// Searching backwards from position 0 can match at the very start only, which makes this a test of
// the prefix: "DICTATION_47_3" passes, "CHALLENGE_47_3" does not.
bool ehDitado(const std::string& cena) { return cena.rfind("DICTATION_", 0) == 0; }

}  // namespace

// Taking 1 off before the remainder and putting it back keeps lesson 12 at 12, where a plain licao
// % 12 would give 0. Lesson 13 gives 12 % 12 + 1 = 1. Lessons count from 1.
int figurinhaDaLicao(int licao) { return (licao - 1) % 12 + 1; }

// These names repeat those the scene builders give their buttons, capitals included ("btStart" but
// "BtnStart"), so a button renamed there has to be renamed here.
const char* botaoDeInicio(FamiliaLicao f) {
  switch (f) {
    case F::OuveEscolhe:
    case F::OuveQuatro:
    case F::ArrastaOuve: return "btStart";
    case F::Rodadas:
    case F::RodadasSome:
    case F::Caixas: return "BtnStart";
    case F::Turnos:
    case F::TurnosPares: return "BtnOk";
    case F::Propria: break;
  }
  return nullptr;
}

void constroiEntrada(plat::Scene& s, int livro, const EntradaLivro& e) {
  const int figurinha = figurinhaDaLicao(e.licao);
  switch (e.familia) {
    case F::OuveEscolhe: ouveEscolheLicao(s, livro, e.licao, figurinha, 3, e.vitorias); break;
    case F::OuveQuatro: ouveEscolheLicao(s, livro, e.licao, figurinha, 4, e.vitorias); break;
    case F::Rodadas: rodadasLicao(s, livro, e.licao, figurinha); break;
    case F::RodadasSome: rodadasLicao(s, livro, e.licao, figurinha, true); break;
    case F::Turnos: turnosLicao(s, livro, e.licao, figurinha); break;
    case F::TurnosPares: turnosLicao(s, livro, e.licao, figurinha, true); break;
    case F::Caixas: caixasLicao(s, livro, e.licao, figurinha); break;
    case F::ArrastaOuve: arrastaOuveLicao(s, livro, e.licao, figurinha); break;
    // A row of this family must carry its `propria`, which is null by default and is called here
    // without a test.
    case F::Propria: e.propria(s); break;
  }
  // The start record says which marker of the map is being played.
  plat::GameObject* controle = nullptr;
  // Looks among the root objects and keeps the first one named "controle".
  for (plat::GameObject* o : s.roots())
    if (!controle && o->name() == "controle") controle = o;
  auto* gd = controle ? controle->get<engine::gravaDidaticos>() : nullptr;
  // The scene stays built and playable, but the marker, the dictation type and the bonus name
  // below are not applied.
  if (!gd) {
    plat::log(std::string("Grendo: ") + e.cena + " has no start record");
    return;
  }
  // A zero marker leaves the Game number the record already has.
  if (e.marcador) gd->Game = e.marcador;
  if (ehDitado(e.cena)) gd->tipoGame = engine::gravaDidaticos::DICTATION;
  if (e.bonus) controle->add<NomeiaBonus>()->cena = e.cena;
}

namespace {

// The families by name, the class of their game and the file that holds it.
struct DadosFamilia {
  FamiliaLicao familia;
  const char* nome;
  const char* jogo;
  const char* fonte;
};
// Two families can share a class and a file and differ in settings alone. Propria has no line
// here, since its rows are described from kProprias. A new family left out would still be built,
// but its description would have no name, class or source.
constexpr DadosFamilia kFamilias[] = {
    {F::OuveEscolhe, "OuveEscolhe", "OuveEscolheLicao", "activities/grendo/ouve_escolhe.cpp"},
    {F::OuveQuatro, "OuveQuatro", "OuveEscolheLicao", "activities/grendo/ouve_escolhe.cpp"},
    {F::Rodadas, "Rodadas", "RodadasLicao", "activities/grendo/rodadas_som.cpp"},
    {F::RodadasSome, "RodadasSome", "RodadasLicao", "activities/grendo/rodadas_som.cpp"},
    {F::Turnos, "Turnos", "gv1_l12", "activities/grendo/gv1_l12.cpp"},
    {F::TurnosPares, "TurnosPares", "gv1_l12", "activities/grendo/gv1_l12.cpp"},
    {F::Caixas, "Caixas", "gv1_l6", "activities/grendo/arrastar_lugar.cpp"},
    {F::ArrastaOuve, "ArrastaOuve", "ArrastaOuveLicao", "activities/grendo/arrastar_som.cpp"},
};

// The games made for their lesson: the builder's name (the row's family names it) and its file.
struct DadosPropria {
  // Compared by address with the row's `propria` to find the name to print.
  void (*propria)(plat::Scene&);
  const char* nome;
  const char* fonte;
};
const DadosPropria kProprias[] = {
    {&cenaGame1, "cenaGame1", "activities/grendo/scenes.cpp"},
    {&cenaGv1L12, "cenaGv1L12", "activities/grendo/scenes.cpp"},
    {&cenaGame9, "cenaGame9", "activities/grendo/scenes.cpp"},
    {&cenaG7, "cenaG7", "activities/grendo/scenes.cpp"},
    {&cenaCha5, "cenaCha5", "activities/grendo/scenes.cpp"},
    {&cenaCha6, "cenaCha6", "activities/grendo/scenes.cpp"},
    {&cenaCha7, "cenaCha7", "activities/grendo/scenes.cpp"},
    {&cenaCha9, "cenaCha9", "activities/grendo/scenes.cpp"},
    {&cenaGv1L2, "cenaGv1L2", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaLicao5, "cenaLicao5", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaLesson3, "cenaLesson3", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaCha48Game2, "cenaCha48Game2", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaCha8, "cenaCha8", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaCha10, "cenaCha10", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaCha12, "cenaCha12", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaLesson11, "cenaLesson11", "activities/grendo/cenas_arrastar.cpp"},
    {&cenaGame7, "cenaGame7", "activities/grendo/cenas_toque.cpp"},
    {&cenaGame10, "cenaGame10", "activities/grendo/cenas_toque.cpp"},
    {&cenaLesson8, "cenaLesson8", "activities/grendo/cenas_toque.cpp"},
    {&cenaCha48Game12, "cenaCha48Game12", "activities/grendo/cenas_toque.cpp"},
    {&cenaGame9Livro48, "cenaGame9Livro48", "activities/grendo/cenas_toque.cpp"},
    {&cenaComida, "cenaComida", "activities/grendo/cenas_toque.cpp"},
    {&cenaCha11, "cenaCha11", "activities/grendo/cenas_toque.cpp"},
    {&cenaCha11Dois, "cenaCha11Dois", "activities/grendo/cenas_toque.cpp"},
};

}  // namespace

plat::SceneRow linhaDe(int livro, const EntradaLivro& e) {
  // The family text starts with a prefix and is completed below: a Turnos row reads "grendo
  // Turnos", and one built by cenaG7 reads "grendo Propria: cenaG7".
  plat::SceneRow l{.name = e.cena, .family = "grendo "};
  for (const DadosFamilia& f : kFamilias)
    if (f.familia == e.familia) {
      l.family += f.nome;
      l.screens = {f.jogo};
      l.source = f.fonte;
    }
  // For a game of its own `screens` is not filled in; the name of the builder stands in the family
  // text instead.
  for (const DadosPropria& p : kProprias)
    if (e.familia == F::Propria && p.propria == e.propria) {
      l.family += std::string("Propria: ") + p.nome;
      l.source = p.fonte;
    }
  // Book, lesson and scene in one key: lesson 7 of book 48 under the scene CHALLENGE_48_7 gives
  // "48/7/CHALLENGE_48_7".
  l.content = std::to_string(livro) + "/" + std::to_string(e.licao) + "/" + e.cena;
  return l;
}

[[gnu::section(".text.startup")]] void registraLivro(int livro, std::span<const EntradaLivro> entradas) {
  // The builder keeps a reference to the row, not a copy, and a span owns nothing: the table has
  // to live as long as the scenes can be opened, so it must not be a local array of the caller.
  for (const EntradaLivro& e : entradas) plat::Registry::addScene(linhaDe(livro, e), [livro, &e](plat::Scene& s) { constroiEntrada(s, livro, e); });
}

// Compares the text, not the pointers, and gives the first match. The result points into the
// caller's table and is good for as long as that table is.
const EntradaLivro* entradaDaCena(std::span<const EntradaLivro> entradas, const std::string& cena) {
  for (const EntradaLivro& e : entradas)
    if (cena == e.cena) return &e;
  return nullptr;
}

}  // namespace grendo

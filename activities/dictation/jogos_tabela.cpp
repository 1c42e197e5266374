/*
 * Holds the table of dictation games and turns its rows into registered scenes. A scene's name,
 * content key and description all derive from its row, so adding a game of an existing family
 * means adding one row. registraFamilias walks the table, describes each matching row through
 * linhaDe and hands the row to the family's builder when the scene is built.
 */
#include "activities/dictation/jogos_tabela.h"

#include "platform/core/log.h"

namespace dictation {

// The table is a local static, built on the first call, so it is ready even for code that runs
// during static initialisation. References to its rows stay valid afterwards.
const std::vector<JogoDitado>& jogosDitado() {
  using F = Familia;
  // The dictation entries of each book that are not dictation screens. Unit u of a book covers
  // entries 3u-2 .. 3u and shares its words with that unit's challenge; the first games of the
  // fourth and fifth books read units 11 to 15 of their own.
  static const std::vector<JogoDitado> tabela = {
    {F::ArrastaOuvindo, 51, 2, 2},
    {F::Digita, 51, 3, 1},
    {F::BotoesDeLetras, 51, 5, 2},
    {F::LetrasRefeito, 51, 6, 2},
    {F::Corrida, 51, 8, 3},
    {F::UmaLetraPorCampo, 51, 11, 4},
    {F::ParesChute, 51, 12, 5},
    {F::ParesLaco, 51, 13, 4},
    {F::ArrastaOuvindo, 51, 14, 5},
    {F::Digita, 51, 15, 5},
    {F::ParesChute, 51, 17, 6},
    {F::ParesChute, 52, 2, 1},
    {F::BotoesDeLetras, 52, 3, 1},
    {F::ArrastaOuvindo, 52, 5, 2},
    {F::LetrasRefeito, 52, 6, 2},
    {F::Digita, 52, 8, 3},
    {F::Corrida, 52, 11, 4},
    {F::ParesLaco, 52, 12, 4},
    {F::BotoesDeLetras, 52, 14, 5},
    {F::Digita, 52, 15, 5},
    {F::UmaLetraPorCampo, 52, 17, 6},
    {F::ArrastaOuvindo, 4, 2, 1},
    {F::BotoesDeLetras, 4, 3, 1},
    {F::ParesChute, 4, 5, 2},
    {F::Corrida, 4, 6, 2},
    {F::LetrasRefeito, 4, 8, 3},
    {F::Digita, 4, 11, 11, "dictation"},
    {F::UmaLetraPorCampo, 4, 12, 12, "dictation"},
    {F::ParesLaco, 4, 14, 5},
    {F::Digita, 4, 15, 5},
    {F::Corrida, 4, 17, 6},
    {F::Digita, 5, 2, 1},
    {F::UmaLetraPorCampo, 5, 3, 1},
    {F::ArrastaOuvindo, 5, 5, 2},
    {F::ParesLaco, 5, 6, 2},
    {F::BotoesDeLetras, 5, 8, 3},
    {F::Corrida, 5, 11, 11, "dictation"},
    {F::LetrasRefeito, 5, 12, 12, "dictation"},
    {F::CorridaSemRelatorio, 5, 13, 11, "dictation"},
    {F::BotoesDeLetras, 5, 14, 14, "dictation"},
    {F::LetrasAntigo, 5, 15, 15, "dictation"},
    {F::ParesChute, 5, 17, 6},
  };
  return tabela;
}

// A linear search that builds each row's name to compare it. An unknown name gives the first row,
// DICTATION_51_2, so the caller gets a playable row and the log line is the only sign of the
// mismatch.
const JogoDitado& jogoDitado(const std::string& cena) {
  for (const JogoDitado& j : jogosDitado())
    if (j.cena() == cena) return j;
  plat::log("dictation: no game row for " + cena);
  return jogosDitado().front();
}

// Lists the silent families, so a family added to the enum counts as reporting until it is named
// here.
bool reporta(Familia f) {
  return f != Familia::UmaLetraPorCampo && f != Familia::CorridaSemRelatorio && f != Familia::LetrasAntigo;
}

// The row {Digita, 4, 15, 5} has no activity name and reads book 4, unit 5, "DICTATION_4_15";
// {Digita, 4, 11, 11, "dictation"} reads "dictation" in unit 11. Rows 5/11 and 5/13 both point to
// unit 11 of book 5 and so share their words.
const engine::AtividadeConteudo& atividadeDe(const JogoDitado& j) {
  return engine::conteudo().atividade(j.livro, j.unidade, j.atividade.empty() ? j.cena() : j.atividade);
}

std::string instrucaoDe(Familia f) {
  // There is no default case, so a compiler that warns about unhandled enum values can point out a
  // new family. The typing families break out to the shared key below the switch.
  switch (f) {
    case Familia::ArrastaOuvindo:  // the pictures go onto the sound buttons
      return "listen_drag_picture_sound";
    case Familia::ParesChute:
    case Familia::ParesLaco:
      return "listen_match";
    case Familia::LetrasRefeito:
      return "listen_touch_word";
    case Familia::LetrasAntigo:
    case Familia::BotoesDeLetras:
      return "listen_spell";
    case Familia::Digita:
    case Familia::UmaLetraPorCampo:
    case Familia::Corrida:
    case Familia::CorridaSemRelatorio:
      break;
  }
  return "listen_write";
}

namespace {
// Each family by name, its screen's class and the file that holds the screen.
struct DadosFamilia {
  Familia familia;
  const char* nome;
  const char* tela;
  const char* fonte;
};
// linhaDe looks families up here by value, so the order is free. A family without an entry would
// still get its scenes, but their rows would carry no family, screen or source.
constexpr DadosFamilia kFamilias[] = {
    {Familia::ArrastaOuvindo, "ArrastaOuvindo", "ov_1_1", "activities/dictation/ov_1_1.cpp"},
    {Familia::ParesChute, "ParesChute", "OV_1_2", "activities/dictation/ov_1_2.cpp"},
    {Familia::ParesLaco, "ParesLaco", "OV_2_2", "activities/dictation/ov_1_2.cpp"},
    {Familia::Digita, "Digita", "OV3_1", "activities/dictation/ov3_1.cpp"},
    {Familia::UmaLetraPorCampo, "UmaLetraPorCampo", "OV3_2", "activities/dictation/ov3_2.cpp"},
    {Familia::Corrida, "Corrida", "OV4_1", "activities/dictation/ov4_1.cpp"},
    {Familia::CorridaSemRelatorio, "CorridaSemRelatorio", "OV4_3", "activities/dictation/ov4_1.cpp"},
    {Familia::LetrasRefeito, "LetrasRefeito", "OV4_2Refeito", "activities/dictation/ov4_2.cpp"},
    {Familia::LetrasAntigo, "LetrasAntigo", "OV4_2", "activities/dictation/ov4_2.cpp"},
    {Familia::BotoesDeLetras, "BotoesDeLetras", "OV4_Dict", "activities/dictation/ov4_dict.cpp"},
};
}  // namespace

plat::SceneRow linhaDe(const JogoDitado& j) {
  plat::SceneRow l{.name = j.cena()};
  for (const DadosFamilia& f : kFamilias)
    if (f.familia == j.familia) {
      l.family = std::string("dictation ") + f.nome;
      l.screens = {f.tela};
      l.source = f.fonte;
    }
  // Must pick the activity name the same way as atividadeDe, or the printed row would name other
  // content than the game reads. Example: "5/11/dictation" for DICTATION_5_11.
  l.content = std::to_string(j.livro) + "/" + std::to_string(j.unidade) + "/" + (j.atividade.empty() ? j.cena() : j.atividade);
  return l;
}

// The attribute puts this function in the section GCC uses for startup code. A family listed twice
// would have its rows added twice.
[[gnu::section(".text.startup")]] void registraFamilias(std::initializer_list<Familia> familias, MontaJogo monta) {
  for (const JogoDitado& j : jogosDitado())
    for (Familia f : familias)
      if (j.familia == f) plat::Registry::addScene(linhaDe(j), [monta, j](plat::Scene& s) { monta(s, j); });
}

}  // namespace dictation

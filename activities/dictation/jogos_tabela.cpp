#include "activities/dictation/jogos_tabela.h"

#include "platform/core/log.h"

namespace dictation {

const std::vector<JogoDitado>& jogosDitado() {
  using F = Familia;
  // The dictation entries of each book that are not dictation screens. Unit u of a book covers
  // entries 3u-2 .. 3u and shares its words with that unit's challenge; the first games of the
  // fourth and fifth books read units 11 to 15 of their own.
  static const std::vector<JogoDitado> tabela = {
    {"DICTATION_51_2", F::ArrastaOuvindo, 51, 2, "DICTATION_51_2", 2},
    {"DICTATION_51_3", F::Digita, 51, 1, "DICTATION_51_3", 3},
    {"DICTATION_51_5", F::BotoesDeLetras, 51, 2, "DICTATION_51_5", 5},
    {"DICTATION_51_6", F::LetrasRefeito, 51, 2, "DICTATION_51_6", 6},
    {"DICTATION_51_8", F::Corrida, 51, 3, "DICTATION_51_8", 8},
    {"DICTATION_51_11", F::UmaLetraPorCampo, 51, 4, "DICTATION_51_11", 11},
    {"DICTATION_51_12", F::ParesChute, 51, 5, "DICTATION_51_12", 12},
    {"DICTATION_51_13", F::ParesLaco, 51, 4, "DICTATION_51_13", 13},
    {"DICTATION_51_14", F::ArrastaOuvindo, 51, 5, "DICTATION_51_14", 14},
    {"DICTATION_51_15", F::Digita, 51, 5, "DICTATION_51_15", 15},
    {"DICTATION_51_17", F::ParesChute, 51, 6, "DICTATION_51_17", 17},
    {"DICTATION_52_2", F::ParesChute, 52, 1, "DICTATION_52_2", 2},
    {"DICTATION_52_3", F::BotoesDeLetras, 52, 1, "DICTATION_52_3", 3},
    {"DICTATION_52_5", F::ArrastaOuvindo, 52, 2, "DICTATION_52_5", 5},
    {"DICTATION_52_6", F::LetrasRefeito, 52, 2, "DICTATION_52_6", 6},
    {"DICTATION_52_8", F::Digita, 52, 3, "DICTATION_52_8", 8},
    {"DICTATION_52_11", F::Corrida, 52, 4, "DICTATION_52_11", 11},
    {"DICTATION_52_12", F::ParesLaco, 52, 4, "DICTATION_52_12", 12},
    {"DICTATION_52_14", F::BotoesDeLetras, 52, 5, "DICTATION_52_14", 14},
    {"DICTATION_52_15", F::Digita, 52, 5, "DICTATION_52_15", 15},
    {"DICTATION_52_17", F::UmaLetraPorCampo, 52, 6, "DICTATION_52_17", 17},
    {"DICTATION_4_2", F::ArrastaOuvindo, 4, 1, "DICTATION_4_2", 2},
    {"DICTATION_4_3", F::BotoesDeLetras, 4, 1, "DICTATION_4_3", 3},
    {"DICTATION_4_5", F::ParesChute, 4, 2, "DICTATION_4_5", 5},
    {"DICTATION_4_6", F::Corrida, 4, 2, "DICTATION_4_6", 6},
    {"DICTATION_4_8", F::LetrasRefeito, 4, 3, "DICTATION_4_8", 8},
    {"DICTATION_4_11", F::Digita, 4, 11, "dictation", 11},
    {"DICTATION_4_12", F::UmaLetraPorCampo, 4, 12, "dictation", 12},
    {"DICTATION_4_14", F::ParesLaco, 4, 5, "DICTATION_4_14", 14},
    {"DICTATION_4_15", F::Digita, 4, 5, "DICTATION_4_15", 15},
    {"DICTATION_4_17", F::Corrida, 4, 6, "DICTATION_4_17", 17},
    {"DICTATION_5_2", F::Digita, 5, 1, "DICTATION_5_2", 2},
    {"DICTATION_5_3", F::UmaLetraPorCampo, 5, 1, "DICTATION_5_3", 3},
    {"DICTATION_5_5", F::ArrastaOuvindo, 5, 2, "DICTATION_5_5", 5},
    {"DICTATION_5_6", F::ParesLaco, 5, 2, "DICTATION_5_6", 6},
    {"DICTATION_5_8", F::BotoesDeLetras, 5, 3, "DICTATION_5_8", 8},
    {"DICTATION_5_11", F::Corrida, 5, 11, "dictation", 11},
    {"DICTATION_5_12", F::LetrasRefeito, 5, 12, "dictation", 12},
    {"DICTATION_5_13", F::CorridaSemRelatorio, 5, 11, "dictation", 13},
    {"DICTATION_5_14", F::BotoesDeLetras, 5, 14, "dictation", 14},
    {"DICTATION_5_15", F::LetrasAntigo, 5, 15, "dictation", 15},
    {"DICTATION_5_17", F::ParesChute, 5, 6, "DICTATION_5_17", 17},
  };
  return tabela;
}

const JogoDitado& jogoDitado(const std::string& cena) {
  for (const JogoDitado& j : jogosDitado())
    if (j.cena == cena) return j;
  plat::log("dictation: no game row for " + cena);
  return jogosDitado().front();
}

bool reporta(Familia f) {
  return f != Familia::UmaLetraPorCampo && f != Familia::CorridaSemRelatorio && f != Familia::LetrasAntigo;
}

const engine::AtividadeConteudo& atividadeDe(const JogoDitado& j) {
  return engine::conteudo().atividade(j.livro, j.unidade, j.atividade);
}

std::string instrucaoDe(Familia f) {
  switch (f) {
    case Familia::ArrastaOuvindo:
      return "listen_drag";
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

void registraFamilias(std::initializer_list<Familia> familias, MontaJogo monta) {
  for (const JogoDitado& j : jogosDitado())
    for (Familia f : familias)
      if (j.familia == f) plat::Registry::addScene(j.cena, [monta, j](plat::Scene& s) { monta(s, j); });
}

}  // namespace dictation

#include "activities/grendo/cenas_livro48.h"

#include <string>

#include "activities/grendo/album.h"
#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/scenes.h"
#include "engine/grava_didaticos.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace grendo {

namespace {

constexpr int kLivro = 48;

using F = Familia;

// A lesson's challenge and dictation are never the same game; the families take turns along the road.
constexpr CenaDoLivro kCenas[] = {
    {"CHALLENGE_48_1", F::OuveEscolhe4, 1, false},    {"CHALLENGE_48_2", F::BotoesNasFiguras, 2, false},
    {"CHALLENGE_48_3", F::RodadasAcende, 3, false},   {"CHALLENGE_48_4", F::ArrastaAoSom, 4, false},
    {"CHALLENGE_48_5", F::RodadasSome, 5, false},     {"CHALLENGE_48_6", F::Comida, 6, false},
    {"CHALLENGE_48_7", F::OuveEscolheG7, 7, false},      {"CHALLENGE_48_8", F::OuveEscolhe4, 8, false},
    {"CHALLENGE_48_9", F::Memoria, 9, false},      {"CHALLENGE_48_10", F::ArrastaAoSom, 10, false},
    {"CHALLENGE_48_11", F::QuebraCabeca, 11, false},    {"CHALLENGE_48_12", F::LigaPontos, 12, false},
    {"CHALLENGE_48_13", F::RodadasAcende, 13, false}, {"CHALLENGE_48_14", F::DuasFiguras, 14, false},
    {"CHALLENGE_48_15", F::RodadasSome, 15, false},   {"CHALLENGE_48_16", F::ArrastaAoSom, 16, false},
    {"CHALLENGE_48_17", F::OuveEscolhe4, 17, false},  {"CHALLENGE_48_18", F::RodadasAcende, 18, false},
    {"CHALLENGE_48_19", F::ArrastaAoSom, 19, false},  {"CHALLENGE_48_20", F::DuasFiguras, 20, false},
    {"CHALLENGE_48_21", F::RodadasSome, 21, false},   {"CHALLENGE_48_22", F::OuveEscolhe4, 22, false},
    {"CHALLENGE_48_23", F::ArrastaAoSom, 23, false},  {"CHALLENGE_48_24", F::RodadasAcende, 24, false},
    {"DICTATION_48_1", F::RodadasAcende, 1, true},    {"DICTATION_48_2", F::OuveEscolhe3, 2, true},
    {"DICTATION_48_3", F::ArrastaAoSom, 3, true},     {"DICTATION_48_4", F::OuveEscolhe4, 4, true},
    {"DICTATION_48_5", F::DuasFiguras, 5, true},     {"DICTATION_48_6", F::OuveEscolhe4, 6, true},
    {"DICTATION_48_7", F::RodadasAcende, 7, true},    {"DICTATION_48_8", F::RodadasSome, 8, true},
    {"DICTATION_48_9", F::ArrastaAoSom, 9, true},     {"DICTATION_48_10", F::RodadasAcende, 10, true},
    {"DICTATION_48_11", F::OuveEscolhe4, 11, true},   {"DICTATION_48_12", F::RodadasSome, 12, true},
    {"DICTATION_48_13", F::OuveEscolhe4, 13, true},   {"DICTATION_48_14", F::ArrastaAoSom, 14, true},
    {"DICTATION_48_15", F::OuveEscolhe4, 15, true},   {"DICTATION_48_16", F::DuasFiguras, 16, true},
    {"DICTATION_48_17", F::RodadasSome, 17, true},    {"DICTATION_48_18", F::ArrastaAoSom, 18, true},
    {"DICTATION_48_19", F::OuveEscolhe4, 19, true},   {"DICTATION_48_20", F::RodadasAcende, 20, true},
    {"DICTATION_48_21", F::ArrastaAoSom, 21, true},   {"DICTATION_48_22", F::RodadasAcende, 22, true},
    {"DICTATION_48_23", F::RodadasSome, 23, true},    {"DICTATION_48_24", F::OuveEscolhe4, 24, true},
};

void constroi(plat::Scene& s, const CenaDoLivro& c) {
  const int figurinha = figurinhaDaLicao(c.licao);
  switch (c.familia) {
    case F::OuveEscolhe3: ouveEscolheDaLicao(s, kLivro, c.licao, figurinha, 3); break;
    case F::OuveEscolhe4: ouveEscolheDaLicao(s, kLivro, c.licao, figurinha, 4); break;
    case F::RodadasAcende: rodadasDaLicao(s, kLivro, c.licao, figurinha, false); break;
    case F::RodadasSome: rodadasDaLicao(s, kLivro, c.licao, figurinha, true); break;
    case F::ArrastaAoSom: arrastaDaLicao(s, kLivro, c.licao, figurinha); break;
    case F::DuasFiguras: duasFigurasDaLicao(s, kLivro, c.licao, figurinha); break;
    case F::BotoesNasFiguras: cenaBotoesNasFiguras48(s); break;
    case F::Comida: cenaComida48(s); break;
    case F::OuveEscolheG7: cenaOuveEscolhe48(s); break;
    case F::Memoria: cenaMemoria48(s); break;
    case F::QuebraCabeca: cenaQuebraCabeca48(s); break;
    case F::LigaPontos: cenaLigaPontos48(s); break;
  }
  if (!c.ditado) return;
  // the start record of a dictation marker
  for (plat::GameObject* o : s.roots())
    if (auto* gd = o->get<engine::gravaDidaticos>()) gd->tipoGame = engine::gravaDidaticos::DICTATION;
}

}  // namespace

std::span<const CenaDoLivro> cenasDoLivro48() { return kCenas; }

const char* botaoDeInicio(Familia f) {
  switch (f) {
    case F::RodadasAcende:
    case F::RodadasSome: return "BtnStart";
    case F::DuasFiguras: return "BtnOk";
    default: return "btStart";  // the book's own games too
  }
}

int figurinhaDaLicao(int licao) { return (licao - 1) % AlbumFigurinhas::kFigurinhas + 1; }

void registraCenasLivro48() {
  for (const CenaDoLivro& c : kCenas) plat::Registry::addScene(c.cena, [&c](plat::Scene& s) { constroi(s, c); });
}

}  // namespace grendo

#include "activities/grendo/cenas_livro48.h"

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/scenes.h"

namespace grendo {

namespace {

constexpr int kLivro = 48;

using F = FamiliaLicao;

constexpr EntradaLivro kEntradas[] = {
    {"CHALLENGE_48_2", F::Propria, 2, &cenaCha48Game2},   {"CHALLENGE_48_6", F::Propria, 6, &cenaComida},
    {"CHALLENGE_48_7", F::Propria, 7, &cenaG7},           {"CHALLENGE_48_9", F::Propria, 9, &cenaGame9Livro48},
    {"CHALLENGE_48_11", F::Propria, 11, &cenaLesson11},   {"CHALLENGE_48_12", F::Propria, 12, &cenaCha48Game12},
};

}  // namespace

std::span<const EntradaLivro> entradasLivro48() { return kEntradas; }

void registraLivro48() { registraLivro(kLivro, kEntradas); }

}  // namespace grendo

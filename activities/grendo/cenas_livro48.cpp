/*
 * Gives book 48's lesson scenes as one constant table: 24 challenges, then 24 dictations. Most
 * rows need only a scene name, a family and a lesson number, while the Propria rows point to a
 * builder from the drag or touch games. The same table serves both functions at the end, one
 * handing it out as a view and the other passing it to registraLivro.
 */
#include "activities/grendo/cenas_livro48.h"

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/scenes.h"

namespace grendo {

namespace {

// Goes to registraLivro beside the table, whose scene names repeat the number as text. Keep the
// two in step. The dictations of lessons 2 and 6 use designated initializers to set vitorias
// without filling the fields before it; such names must follow the order of the struct's
// declaration and can't be mixed with positional values in one row.
constexpr int kLivro = 48;

using F = FamiliaLicao;

// Listen and pick over a lesson of more words is won after eight right answers.
constexpr int kVitorias = 8;

// A lesson's challenge and dictation are never the same game; the families take turns along the road.
constexpr EntradaLivro kEntradas[] = {
    {"CHALLENGE_48_1", F::OuveQuatro, 1},                {"CHALLENGE_48_2", F::Propria, 2, &cenaCha48Game2},
    {"CHALLENGE_48_3", F::Rodadas, 3},                   {"CHALLENGE_48_4", F::ArrastaOuve, 4},
    {"CHALLENGE_48_5", F::RodadasSome, 5},               {"CHALLENGE_48_6", F::Propria, 6, &cenaComida},
    {"CHALLENGE_48_7", F::Propria, 7, &cenaG7},          {"CHALLENGE_48_8", F::OuveQuatro, 8},
    {"CHALLENGE_48_9", F::Propria, 9, &cenaGame9Livro48}, {"CHALLENGE_48_10", F::ArrastaOuve, 10},
    {"CHALLENGE_48_11", F::Propria, 11, &cenaLesson11},  {"CHALLENGE_48_12", F::Propria, 12, &cenaCha48Game12},
    {"CHALLENGE_48_13", F::Rodadas, 13},                 {"CHALLENGE_48_14", F::Turnos, 14},
    {"CHALLENGE_48_15", F::RodadasSome, 15},             {"CHALLENGE_48_16", F::ArrastaOuve, 16},
    {"CHALLENGE_48_17", F::OuveQuatro, 17},              {"CHALLENGE_48_18", F::Rodadas, 18},
    {"CHALLENGE_48_19", F::ArrastaOuve, 19},             {"CHALLENGE_48_20", F::Turnos, 20},
    {"CHALLENGE_48_21", F::RodadasSome, 21},             {"CHALLENGE_48_22", F::OuveQuatro, 22},
    {"CHALLENGE_48_23", F::ArrastaOuve, 23},             {"CHALLENGE_48_24", F::Rodadas, 24},
    {"DICTATION_48_1", F::Rodadas, 1},                   {.cena = "DICTATION_48_2", .familia = F::OuveEscolhe, .licao = 2, .vitorias = kVitorias},
    {"DICTATION_48_3", F::ArrastaOuve, 3},               {"DICTATION_48_4", F::OuveQuatro, 4},
    {"DICTATION_48_5", F::Turnos, 5},                    {.cena = "DICTATION_48_6", .familia = F::OuveQuatro, .licao = 6, .vitorias = kVitorias},
    {"DICTATION_48_7", F::Rodadas, 7},                   {"DICTATION_48_8", F::RodadasSome, 8},
    {"DICTATION_48_9", F::ArrastaOuve, 9},               {"DICTATION_48_10", F::Rodadas, 10},
    {"DICTATION_48_11", F::OuveQuatro, 11},              {"DICTATION_48_12", F::RodadasSome, 12},
    {"DICTATION_48_13", F::OuveQuatro, 13},              {"DICTATION_48_14", F::ArrastaOuve, 14},
    {"DICTATION_48_15", F::OuveQuatro, 15},              {"DICTATION_48_16", F::Turnos, 16},
    {"DICTATION_48_17", F::RodadasSome, 17},             {"DICTATION_48_18", F::ArrastaOuve, 18},
    {"DICTATION_48_19", F::OuveQuatro, 19},              {"DICTATION_48_20", F::Rodadas, 20},
    {"DICTATION_48_21", F::ArrastaOuve, 21},             {"DICTATION_48_22", F::Rodadas, 22},
    {"DICTATION_48_23", F::RodadasSome, 23},             {"DICTATION_48_24", F::OuveQuatro, 24},
};

}  // namespace

// Unlike book 47's table, the challenges all come first: challenge n is at index n - 1 and
// dictation n at n + 23, so DICTATION_48_3 is at 26. The view stays valid for the whole run, since
// the array is static.
std::span<const EntradaLivro> entradasLivro48() { return kEntradas; }

// Adds no scenes beyond the table's rows, so a new marker of this book needs just a new row.
[[gnu::section(".text.startup")]] void registraLivro48() { registraLivro(kLivro, kEntradas); }

}  // namespace grendo

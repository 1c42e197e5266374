/*
 * Holds book 49's 60 lesson scenes: 24 challenges, 24 dictations and 12 bonus rows whose names end
 * in B. The book has 12 lessons, so markers 13 to 24 go through them a second time with other
 * families. As with the other books, the Propria rows bring their own builder and the table is
 * passed whole to registraLivro.
 */
#include "activities/grendo/cenas_livro49.h"

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/scenes.h"

namespace grendo {

namespace {

// This constant has internal linkage, so the files of the other books can each have a kLivro of
// their own.
constexpr int kLivro = 49;

// Short names keep the table's rows narrow. T stands for TurnosPares here, not the Turnos used by
// books 47 and 48. In the rows, an empty fourth value means no builder. For markers 13 to 24 the
// fifth value repeats the marker's number, because the lesson no longer equals it: marker 14 has
// lesson (13 mod 12) + 1 = 2. The bonus rows leave it at 0 and set the last flag.
constexpr FamiliaLicao P4 = FamiliaLicao::OuveQuatro, P3 = FamiliaLicao::OuveEscolhe, R = FamiliaLicao::Rodadas,
                       RS = FamiliaLicao::RodadasSome, D = FamiliaLicao::ArrastaOuve, T = FamiliaLicao::TurnosPares,
                       P = FamiliaLicao::Propria;

// The markers of the map (challenge n and dictation n of lesson ((n - 1) mod 12) + 1, never the
// same family in one lesson's four markers) and the claw's bonus roads, one a lesson.
constexpr EntradaLivro kEntradas[] = {
    {"CHALLENGE_49_5", P, 5, &cenaCha5},
    {"CHALLENGE_49_6", P, 6, &cenaCha6},
    {"CHALLENGE_49_7", P, 7, &cenaCha7},
    {"CHALLENGE_49_8", P, 8, &cenaCha8},
    {"CHALLENGE_49_9", P, 9, &cenaCha9},
    {"CHALLENGE_49_10", P, 10, &cenaCha10},
    {"CHALLENGE_49_11", P, 11, &cenaCha11},
    {"DICTATION_49_11", P, 11, &cenaCha11Dois, 11},
    {"CHALLENGE_49_12", P, 12, &cenaCha12},
    {"CHALLENGE_49_1", P4, 1},           {"DICTATION_49_1", R, 1},
    {"CHALLENGE_49_2", D, 2},            {"DICTATION_49_2", P3, 2},
    {"CHALLENGE_49_3", R, 3},            {"DICTATION_49_3", T, 3},
    {"CHALLENGE_49_4", T, 4},            {"DICTATION_49_4", D, 4},
    {"DICTATION_49_5", T, 5},            {"DICTATION_49_6", D, 6},
    {"DICTATION_49_7", P3, 7},           {"DICTATION_49_8", P4, 8},
    {"DICTATION_49_9", R, 9},            {"DICTATION_49_10", T, 10},
    {"DICTATION_49_12", RS, 12},
    {"CHALLENGE_49_13", D, 1, {}, 13},   {"DICTATION_49_13", T, 1, {}, 13},
    {"CHALLENGE_49_14", R, 2, {}, 14},   {"DICTATION_49_14", T, 2, {}, 14},
    {"CHALLENGE_49_15", P4, 3, {}, 15},  {"DICTATION_49_15", D, 3, {}, 15},
    {"CHALLENGE_49_16", P3, 4, {}, 16},  {"DICTATION_49_16", RS, 4, {}, 16},
    {"CHALLENGE_49_17", P3, 5, {}, 17},  {"DICTATION_49_17", R, 5, {}, 17},
    {"CHALLENGE_49_18", P4, 6, {}, 18},  {"DICTATION_49_18", T, 6, {}, 18},
    {"CHALLENGE_49_19", D, 7, {}, 19},   {"DICTATION_49_19", RS, 7, {}, 19},
    {"CHALLENGE_49_20", T, 8, {}, 20},   {"DICTATION_49_20", R, 8, {}, 20},
    {"CHALLENGE_49_21", D, 9, {}, 21},   {"DICTATION_49_21", P4, 9, {}, 21},
    {"CHALLENGE_49_22", P4, 10, {}, 22}, {"DICTATION_49_22", RS, 10, {}, 22},
    {"CHALLENGE_49_23", P3, 11, {}, 23}, {"DICTATION_49_23", D, 11, {}, 23},
    {"CHALLENGE_49_24", R, 12, {}, 24},  {"DICTATION_49_24", P3, 12, {}, 24},
    {"DICTATION_49_1B", P3, 1, {}, 0, true},  {"DICTATION_49_2B", P4, 2, {}, 0, true},
    {"DICTATION_49_3B", P3, 3, {}, 0, true},  {"DICTATION_49_4B", P4, 4, {}, 0, true},
    {"DICTATION_49_5B", RS, 5, {}, 0, true},  {"DICTATION_49_6B", P3, 6, {}, 0, true},
    {"DICTATION_49_7B", P4, 7, {}, 0, true},  {"DICTATION_49_8B", P3, 8, {}, 0, true},
    {"DICTATION_49_9B", T, 9, {}, 0, true},   {"DICTATION_49_10B", P3, 10, {}, 0, true},
    {"DICTATION_49_11B", R, 11, {}, 0, true}, {"DICTATION_49_12B", P4, 12, {}, 0, true},
};

}  // namespace

// The rows are not in map order, as the table starts with challenge 5, so look a row up by its
// scene name and not by its index.
std::span<const EntradaLivro> entradasLivro49() { return kEntradas; }

// The array converts to a span with its length, so added rows are passed on with no count to
// update.
[[gnu::section(".text.startup")]] void registraLivro49() { registraLivro(kLivro, kEntradas); }

}  // namespace grendo

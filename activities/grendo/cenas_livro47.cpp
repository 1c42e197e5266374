/*
 * Holds the table of book 47's lesson scenes, two rows for each of 24 lessons, and builds the page
 * that shows a won sticker. A row names its scene, a game family and the lesson; the Propria rows
 * also carry the function that builds the scene. Registration hands the whole table to
 * registraLivro, then adds two reward scenes that have no row in it.
 */
#include "activities/grendo/cenas_livro47.h"

#include <string>

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/quadro.h"
#include "activities/grendo/recompensas.h"
#include "activities/grendo/scenes.h"
#include "engine/grava_didaticos.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace {

// The rows below spell 47 out in their scene names, so this number and those strings have to
// change together. No lesson has the same family in both of its rows.
constexpr int kLivro = 47;

using F = FamiliaLicao;

// One row per marker of the map: lesson by lesson, its challenge and its dictation.
constexpr EntradaLivro kEntradas[] = {
    {"CHALLENGE_47_1", F::Propria, 1, &cenaGame1},       {"DICTATION_47_1", F::OuveEscolhe, 1},
    {"CHALLENGE_47_2", F::Propria, 2, &cenaGv1L2},       {"DICTATION_47_2", F::Turnos, 2},
    {"CHALLENGE_47_3", F::Propria, 3, &cenaLesson3},     {"DICTATION_47_3", F::Caixas, 3},
    {"CHALLENGE_47_4", F::Rodadas, 4},                   {"DICTATION_47_4", F::OuveEscolhe, 4},
    {"CHALLENGE_47_5", F::Propria, 5, &cenaLicao5},      {"DICTATION_47_5", F::Rodadas, 5},
    {"CHALLENGE_47_6", F::Caixas, 6},                    {"DICTATION_47_6", F::Turnos, 6},
    {"CHALLENGE_47_7", F::Propria, 7, &cenaGame7},       {"DICTATION_47_7", F::OuveEscolhe, 7},
    {"CHALLENGE_47_8", F::Propria, 8, &cenaLesson8},     {"DICTATION_47_8", F::Rodadas, 8},
    {"CHALLENGE_47_9", F::Propria, 9, &cenaGame9},       {"DICTATION_47_9", F::OuveEscolhe, 9},
    {"CHALLENGE_47_10", F::Propria, 10, &cenaGame10},    {"DICTATION_47_10", F::Turnos, 10},
    {"CHALLENGE_47_11", F::Caixas, 11},                  {"DICTATION_47_11", F::Rodadas, 11},
    {"CHALLENGE_47_12", F::Propria, 12, &cenaGv1L12},    {"DICTATION_47_12", F::Caixas, 12},
    {"CHALLENGE_47_13", F::OuveEscolhe, 13},             {"DICTATION_47_13", F::Caixas, 13},
    {"CHALLENGE_47_14", F::Turnos, 14},                  {"DICTATION_47_14", F::Rodadas, 14},
    {"CHALLENGE_47_15", F::Rodadas, 15},                 {"DICTATION_47_15", F::OuveEscolhe, 15},
    {"CHALLENGE_47_16", F::Caixas, 16},                  {"DICTATION_47_16", F::Turnos, 16},
    {"CHALLENGE_47_17", F::OuveEscolhe, 17},             {"DICTATION_47_17", F::Rodadas, 17},
    {"CHALLENGE_47_18", F::Turnos, 18},                  {"DICTATION_47_18", F::Caixas, 18},
    {"CHALLENGE_47_19", F::Rodadas, 19},                 {"DICTATION_47_19", F::OuveEscolhe, 19},
    {"CHALLENGE_47_20", F::Caixas, 20},                  {"DICTATION_47_20", F::Turnos, 20},
    {"CHALLENGE_47_21", F::OuveEscolhe, 21},             {"DICTATION_47_21", F::Rodadas, 21},
    {"CHALLENGE_47_22", F::Turnos, 22},                  {"DICTATION_47_22", F::Caixas, 22},
    {"CHALLENGE_47_23", F::Rodadas, 23},                 {"DICTATION_47_23", F::OuveEscolhe, 23},
    {"CHALLENGE_47_24", F::Caixas, 24},                  {"DICTATION_47_24", F::Turnos, 24},
};

// A bonus page of Grendo 1: the sticker just won ("GG"), big on a card, and the leave button that
// takes the child to the reward scene.
void buildBonus47(plat::Scene& s) {
  // The pictures are not raycast targets, so they take no pointer input meant for the button. The
  // sticker is a child of the card and moves with it; at 440 by 520 it leaves 140 at each side and
  // 100 at top and bottom of the 720 square. The button spans -500 to -380, clear of the card's
  // edge at -360. Its callback keeps a handle and tests it, because the component may be gone when
  // the click comes.
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::image(canvas, "Fundo", {0, 0, 1920, 1080}, "Imagens/GV1/fundo_bonus")->raycastTarget = false;
  plat::Image* cartao = plat::ui::image(canvas, "Cartao", {0, 0, 720, 720}, "Imagens/GV1/bonus_cartao");
  cartao->raycastTarget = false;
  plat::Image* figura = plat::ui::image(&cartao->go(), "FigurinhaBonus", {0, 0, 440, 520}, "");
  figura->raycastTarget = false;
  auto* bonus = canvas->add<FigurinhaBonus>();
  bonus->cartao = cartao->go().handle();
  bonus->figura = figura->go().handle();
  auto* sai = canvas->add<SaiDoBonnus>();
  botaoClaro(canvas, "btnSai", {0, -440, 300, 120}, "OK")->onClick.add([h = sai->handle<SaiDoBonnus>()] {
    if (h) h->sai();
  });
}

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
// Challenge n sits at index 2(n - 1) with its dictation right after: CHALLENGE_47_3 is at 4,
// DICTATION_47_3 at 5.
std::span<const EntradaLivro> entradasLivro47() { return kEntradas; }

// The section attribute only chooses where the code is placed; the function still has to be
// called. Mind the two names: kCenaBonus47 opens the album, while kCenaPaginaBonus47 opens the
// single sticker's page built above.
[[gnu::section(".text.startup")]] void registraLivro47() {
  registraLivro(kLivro, kEntradas);
  plat::Registry::addScene(kCenaBonus47, [](plat::Scene& s) { buildAlbum(s, kLivro); });
  plat::Registry::addScene(kCenaPaginaBonus47, &buildBonus47);
}

}  // namespace grendo

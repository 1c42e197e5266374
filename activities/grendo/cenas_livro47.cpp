#include "activities/grendo/cenas_livro47.h"

#include <string>

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/quadro.h"
#include "activities/grendo/recompensas.h"
#include "activities/grendo/scenes.h"
#include "engine/grava_didaticos.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace {

constexpr int kLivro = 47;

// One row per marker of the map that a family plays with its lesson's words. The challenges the
// rows leave out are games of their own (see the other scene files).
constexpr EntradaLivro47 kEntradas[] = {
    {"CHALLENGE_47_4", FamiliaLicao::Rodadas, 4},      {"CHALLENGE_47_11", FamiliaLicao::Caixas, 11},
    {"CHALLENGE_47_13", FamiliaLicao::OuveEscolhe, 13}, {"CHALLENGE_47_14", FamiliaLicao::Turnos, 14},
    {"CHALLENGE_47_15", FamiliaLicao::Rodadas, 15},     {"CHALLENGE_47_16", FamiliaLicao::Caixas, 16},
    {"CHALLENGE_47_17", FamiliaLicao::OuveEscolhe, 17}, {"CHALLENGE_47_18", FamiliaLicao::Turnos, 18},
    {"CHALLENGE_47_19", FamiliaLicao::Rodadas, 19},     {"CHALLENGE_47_20", FamiliaLicao::Caixas, 20},
    {"CHALLENGE_47_21", FamiliaLicao::OuveEscolhe, 21}, {"CHALLENGE_47_22", FamiliaLicao::Turnos, 22},
    {"CHALLENGE_47_23", FamiliaLicao::Rodadas, 23},     {"CHALLENGE_47_24", FamiliaLicao::Caixas, 24},
    {"DICTATION_47_1", FamiliaLicao::OuveEscolhe, 1},   {"DICTATION_47_2", FamiliaLicao::Turnos, 2},
    {"DICTATION_47_3", FamiliaLicao::Caixas, 3},        {"DICTATION_47_4", FamiliaLicao::OuveEscolhe, 4},
    {"DICTATION_47_5", FamiliaLicao::Rodadas, 5},       {"DICTATION_47_6", FamiliaLicao::Turnos, 6},
    {"DICTATION_47_7", FamiliaLicao::OuveEscolhe, 7},   {"DICTATION_47_8", FamiliaLicao::Rodadas, 8},
    {"DICTATION_47_9", FamiliaLicao::OuveEscolhe, 9},   {"DICTATION_47_10", FamiliaLicao::Turnos, 10},
    {"DICTATION_47_11", FamiliaLicao::Rodadas, 11},     {"DICTATION_47_12", FamiliaLicao::Caixas, 12},
    {"DICTATION_47_13", FamiliaLicao::Caixas, 13},      {"DICTATION_47_14", FamiliaLicao::Rodadas, 14},
    {"DICTATION_47_15", FamiliaLicao::OuveEscolhe, 15}, {"DICTATION_47_16", FamiliaLicao::Turnos, 16},
    {"DICTATION_47_17", FamiliaLicao::Rodadas, 17},     {"DICTATION_47_18", FamiliaLicao::Caixas, 18},
    {"DICTATION_47_19", FamiliaLicao::OuveEscolhe, 19}, {"DICTATION_47_20", FamiliaLicao::Turnos, 20},
    {"DICTATION_47_21", FamiliaLicao::Rodadas, 21},     {"DICTATION_47_22", FamiliaLicao::Caixas, 22},
    {"DICTATION_47_23", FamiliaLicao::OuveEscolhe, 23}, {"DICTATION_47_24", FamiliaLicao::Turnos, 24},
};

bool ehDitado(const std::string& cena) { return cena.rfind("DICTATION_", 0) == 0; }

void constroi(plat::Scene& s, const EntradaLivro47& e) {
  const int figurinha = figurinhaDaLicao(e.licao);
  switch (e.familia) {
    case FamiliaLicao::OuveEscolhe: ouveEscolheLicao(s, kLivro, e.licao, figurinha); break;
    case FamiliaLicao::Rodadas: rodadasLicao(s, kLivro, e.licao, figurinha); break;
    case FamiliaLicao::Turnos: turnosLicao(s, kLivro, e.licao, figurinha); break;
    case FamiliaLicao::Caixas: caixasLicao(s, kLivro, e.licao, figurinha); break;
  }
  // The start record says which marker of the map is being played.
  if (!ehDitado(e.cena)) return;
  for (plat::GameObject* o : s.roots())
    if (auto* gd = o->name() == "controle" ? o->get<engine::gravaDidaticos>() : nullptr) gd->tipoGame = engine::gravaDidaticos::DICTATION;
}

// A bonus page of Grendo 1: the sticker just won ("GG"), big on a card, and the leave button that
// takes the child to the reward scene.
void buildBonus47(plat::Scene& s) {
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

int figurinhaDaLicao(int licao) { return (licao - 1) % 12 + 1; }

std::span<const EntradaLivro47> entradasLivro47() { return kEntradas; }

void registraLivro47() {
  for (const EntradaLivro47& e : kEntradas) plat::Registry::addScene(e.cena, [e](plat::Scene& s) { constroi(s, e); });
  plat::Registry::addScene(kCenaBonus47, [](plat::Scene& s) { buildAlbum(s, kLivro); });
  plat::Registry::addScene(kCenaPaginaBonus47, &buildBonus47);
}

}  // namespace grendo

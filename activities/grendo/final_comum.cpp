/*
 * Ends a won lesson game by replacing it with its book's sticker album, and holds the small sound,
 * picture and instruction helpers the games share. termina() finds the album in kAlbuns and passes
 * the scene name and sticker on through the stored preferences.
 */
#include "activities/grendo/final_comum.h"

#include "activities/kit/instrucao.h"
#include "engine/grava_didaticos.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {
constexpr DadosAlbum kAlbuns[] = {
    {47, "GameScore", "GG", "", "Audio/Score/fun_gv1_recompensa_"},
    {48, "GameScore2", "GG_gv2", "_gv2", "Audio/Score2/fun_gv2_recompensa_"},
    {49, "GameScore3", "GG_gv3", "_gv3", "Sons/fun_gv3_recompensa_"},
};
}  // namespace

const DadosAlbum* albumDoLivro(int livro) {
  for (const DadosAlbum& a : kAlbuns)
    if (a.livro == livro) return &a;
  return nullptr;
}

std::string chaveRecompensa(const DadosAlbum& album, int n) {
  // Sticker 5 of book 48 gives the prefix followed by "recompensa5_gv2".
  return engine::prefixoAlunoLivro() + "recompensa" + std::to_string(n) + album.sufixo;
}

bool FinalComum::termina() {
  if (!trava_.fecha()) {
    plat::log("Grendo: the game has already ended");
    return false;
  }
  const DadosAlbum* album = albumDoLivro(livro_);
  if (!album) {
    plat::log("Grendo: no album for book " + std::to_string(livro_));
    return true;
  }
  // Has to run before "CenaChamada" is overwritten: it closes the scene named there, which is
  // still the game and would afterwards be the album.
  kit::fechaCenaChamada();
  plat::prefs().setString("CenaChamada", album->cena);
  plat::engine().loadScene(album->cena, plat::LoadMode::Additive);
  plat::prefs().setInt(album->chaveJogo, figurinha_);
  plat::log("Grendo: won, sticker " + std::to_string(figurinha_) + " in " + album->cena);
  return true;
}

void voltaSemFigurinha() { kit::fechaCenaChamada(); }

void tocaUmaVez(plat::GameObject& o, const plat::AudioClip& clip) {
  if (auto* som = o.get<plat::AudioSource>(); som && clip)
    som->playOneShot(clip, 1);
  else
    plat::log("Grendo: no clip or audio source to play on " + o.name());
}

void revela(plat::GameObject* o) {
  if (!o) {
    plat::log("Grendo: nothing to reveal");
    return;
  }
  // With both kinds of image on one object, only the raw image is recoloured.
  if (auto* raw = o->get<plat::RawImage>())
    raw->color = plat::Color::white();
  else if (auto* img = o->get<plat::Image>())
    img->color = plat::Color::white();
}

void trocaInstrucao(plat::GameObject* tela, const std::string& chave) {
  if (!tela) return;
  // The parent test spares an "Instrucao" found deeper down; only a direct child of the screen is
  // replaced.
  if (plat::GameObject* antiga = tela->findChild("Instrucao"); antiga && antiga->parent() == tela) plat::engine().destroy(antiga);
  kit::mostraInstrucao(*tela, chave);
}

}  // namespace grendo

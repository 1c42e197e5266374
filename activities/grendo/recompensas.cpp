/*
 * Drives the reward scenes, with stored preferences as the link between them. The claw picks its
 * sticker in Start, so the keys must be written before its scene opens; its animation then calls
 * back by function name, and chamaBonus ends the scene through fecha. TrajetoGarra works out the
 * claw's pose afresh from the animation's time and keeps no state of its own. The remaining
 * components do one small job each with a stored number, a title or a scene change.
 */
#include "activities/grendo/recompensas.h"

#include <algorithm>

#include "navigation/mapa_grendo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace grendo {

// ------------------------------------------------------------------ the claw

void chamaAnimacao::Start() {
  if (auto* som = go().get<plat::AudioSource>()) {
    som->play();
    som->play(44100);
  }
  plat::Prefs& p = plat::prefs();
  const int figurinha = navigation::inteiroGuardado("GG_gv3");
  plat::log("chamaAnimacao: GG_gv3 " + std::to_string(figurinha));
  const std::string bonus = p.getString("EhBonus");
  std::string textura;
  // With number 5, "N" ends the path in "gv3img5" and "S", reading the bonus key, in "gv3img5b".
  // Another value leaves textura empty, and the scene's picture stays.
  if (bonus == "N")
    textura = kFigurinhas + std::to_string(figurinha);
  else if (bonus == "S")
    textura = kFigurinhas + std::to_string(navigation::inteiroGuardado("GG_gv3bonus")) + "b";
  if (!objNaGarra) return;
  if (!textura.empty()) objNaGarra->texture = textura;
  objNaGarra->setNativeSize();
}

void chamaAnimacao::paraAnimacao() {
  if (auto* a = go().get<plat::Animator>()) a->speed = 0;
}

void chamaAnimacao::contAnimacao() {
  if (auto* a = go().get<plat::Animator>()) a->speed = 1;
}

void chamaAnimacao::chamaBonus() {
  plat::log("CHAMOU BONUS");
  start(fecha());
}

// Returns false for a name it does not know, so the caller can tell that nothing was run.
bool chamaAnimacao::animationEvent(const std::string& function) {
  if (function == "paraAnimacao")
    paraAnimacao();
  else if (function == "contAnimacao")
    contAnimacao();
  else if (function == "chamaBonus")
    chamaBonus();
  else
    return false;
  return true;
}

plat::Seq chamaAnimacao::fecha() {
  co_await plat::wait(3);
  // EhBonus and the number are read after the wait, so a change during those 3 seconds counts.
  // With "N" and 4 the scene is "DICTATION_49_4B".
  if (plat::prefs().getString("EhBonus") == "N")
    plat::engine().loadScene("DICTATION_49_" + std::to_string(navigation::inteiroGuardado("GG_gv3")) + "B",
                             plat::LoadMode::Additive);
  plat::engine().unloadScene(kCenaGarra);
}

void TrajetoGarra::LateUpdate() {
  auto* anima = go().get<plat::Animator>();
  if (!anima || anima->currentState().empty()) return;
  // Clamping holds the final pose once the animation has run past its end. With duracao 5, a
  // normalized time of 0.16 is 0.8 s, half of the descent, and gives a height of 230.
  const float t = std::clamp(anima->normalizedTime(), 0.0f, 1.0f) * duracao;
  auto entre = [](float a, float b, float de, float ate, float t) {
    const float k = std::clamp((t - de) / (ate - de), 0.0f, 1.0f);
    return a + (b - a) * k * k * (3 - 2 * k);  // eased in and out
  };
  constexpr float kAlto = 420, kBaixo = 40, kMeio = 250;  // the claw's heights: its rest, over the toys, carrying
  // The climb starts 0.2 s after kDesce; until then the clamp in entre keeps the claw at kBaixo.
  float y = t < kDesce ? entre(kAlto, kBaixo, 0, kDesce, t) : entre(kBaixo, kMeio, kDesce + 0.2f, kSobe, t);
  float escala = 1;
  if (t > kSobe) {
    // Starts from kMeio, where the climb ended, so the height does not jump at kSobe. At 3.9 s,
    // halfway, it is 185 and the scale 1.175.
    y = entre(kMeio, 120, kSobe, kFrente, t);
    escala = entre(1, 1.35f, kSobe, kFrente, t);
  }
  go().setAnchoredPosition({0, y});
  go().setLocalScale({escala, escala, 1});
  if (figura) figura->setActive(t >= kDesce);
}

// ------------------------------------------------------------------ bonus scenes and frames

void SaiDoBonnus::saiMesmo() {
  // The key must be read before the next line overwrites it, or the wrong scene would be unloaded.
  plat::engine().unloadScene(plat::prefs().getString("CenaChamada"));
  plat::prefs().setString("CenaChamada", kCenaBonus47);
  plat::engine().loadScene(kCenaBonus47, plat::LoadMode::Additive);
}

void FigurinhaBonus::Start() {
  const int n = navigation::inteiroGuardado("GG");
  plat::Image* img = figura ? figura->get<plat::Image>() : nullptr;
  if (!img) return;
  // Numbers outside 1 to 12 have no picture here, so the card is hidden and the image left
  // untouched.
  if (n < 1 || n > 12) {
    plat::log("FigurinhaBonus: no sticker under GG (" + std::to_string(n) + ")");
    if (cartao) cartao->setActive(false);
    return;
  }
  img->sprite = "Imagens/Score/figurinha" + std::to_string(n);
}

void SetaBonus::Start() { plat::prefs().setInt("GG_gv2", numero_); }

void LicaoPrincipal::Start() {
  plat::GameObject* titulo = plat::engine().find("titulo-licao");
  // A missing object and an object without text both end as null and share the exit below.
  plat::Text* t = titulo ? titulo->get<plat::Text>() : nullptr;
  if (!t) {
    plat::log("LicaoPrincipal: no \"titulo-licao\" text");
    return;
  }
  t->text = plat::text::upper(TituloLicao);
}

void LicaoPrincipal::btnVoltar(const std::string& Cena) { plat::engine().loadScene(Cena, plat::LoadMode::Single); }

}  // namespace grendo

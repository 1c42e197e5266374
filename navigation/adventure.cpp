/*
 * Chooses from the stored preferences which adventure stage or menu opens next. The intro
 * components wait for a video or a press, then hand over through adventure::rota or
 * videoControle::entrega, which unload the scene before. Access to the saved stage goes through
 * chaveFase, so readers and writer share one key. At the end, finalizaAdventure stores the last
 * stage and videoFinal returns to "menu".
 */
#include "navigation/adventure.h"

#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"

namespace navigation {

namespace adventure {

// 0 marks a book without an id here, and rota tests for it.
int idLivroMenuApp(int livro) {
  switch (livro) {
    case 51: return 1;
    case 52: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
  }
}

// nomeFase(52, 3) gives "adv1_3" and nomeFase(4, 3) gives "advOrviFase3". nomeFaseMenuApp must
// agree with it, since ids 1 and 2 stand for books 51 and 52.
std::string nomeFase(int livro, int n) {
  return (livro == 51 || livro == 52 ? "adv1_" : "advOrviFase") + std::to_string(n);
}

std::string nomeFaseMenuApp(int id, int n) { return (id == 1 || id == 2 ? "adv1_" : "advOrviFase") + std::to_string(n); }

std::string chaveFase() { return "faseAtual" + progresso::sufixoJogador(); }

bool faseValida(int n, const std::string& quem) {
  if (n >= 1 && n <= kUltimaFase) return true;
  plat::log(quem + ": stage " + std::to_string(n) + " is not on the map (1.." + std::to_string(kUltimaFase) + ")");
  return false;
}

int faseGuardada() {
  const int n = plat::prefs().getInt(chaveFase());
  if (faseValida(n, "stored stage")) return n;
  // An out-of-range stage is pulled to the nearest end: -2 gives 1, and anything above kUltimaFase
  // gives kUltimaFase. The stored value is left as it is.
  return n < 1 ? 1 : kUltimaFase;
}

std::string spritePulo() {
  int idioma = plat::prefs().getInt("ZeltoMikosAdventure_idiomaSel");
  if (idioma < 0 || idioma > 2) idioma = 0;
  return "btPuloAdvOrvi" + std::to_string(idioma);
}

void trocaBotaoPulo() {
  plat::GameObject* bt = plat::engine().find("BT_Pulo");
  plat::Image* img = bt ? bt->get<plat::Image>() : nullptr;
  if (!img) {
    plat::log("adventure: no jump button \"BT_Pulo\" with an image");
    return;
  }
  img->sprite = spritePulo();
}

void rota(int id, bool temFase) {
  plat::Engine& e = plat::engine();
  const int livro = plat::prefs().getInt("livroEscolhido");
  if (plat::prefs().getString("ComAdventure") != "S") {
    e.loadScene("EscolheDidaticos", plat::LoadMode::Additive);
  } else if (id != 0) {
    // Without a saved stage, 1 is used directly and faseGuardada is not asked. Id 3 with stored
    // stage 2 opens "advOrviFase2".
    e.loadScene(nomeFaseMenuApp(id, temFase ? faseGuardada() : 1), plat::LoadMode::Additive);
  } else if (livro < 47 || livro > 49) {
    // No stages for this book: the plain activity menu serves it.
    plat::log("adventure: book " + std::to_string(livro) + " has no stages; the activity menu opens");
    e.loadScene("EscolheDidaticos", plat::LoadMode::Additive);
  }
  e.unloadScene("Sincronia");
}

}  // namespace adventure

void video::Start() {
  idLivroMenuApp = adventure::idLivroMenuApp(plat::prefs().getInt("livroEscolhido"));
  if (videoIntro) videoIntro->play();
  start(terminouVideo());
}

plat::Seq video::terminouVideo() {
  co_await plat::wait(tempoVideo);
  if (videoIntro) plat::engine().destroy(videoIntro.get());
  const bool temFase = plat::prefs().getInt(adventure::chaveFase()) != 0;
  plat::log(temFase ? "Não e a primeira vez que joga" : "Primeira vez que joga");
  adventure::rota(idLivroMenuApp, temFase);
}

void orviInicio::Start() { idLivroMenuApp = adventure::idLivroMenuApp(plat::prefs().getInt("livroEscolhido")); }

// A stored 0 counts as saved here, unlike in terminouVideo; both still open stage 1, since
// faseGuardada raises 0 to 1.
void orviInicio::iniciaAdventure() { adventure::rota(idLivroMenuApp, plat::prefs().has(adventure::chaveFase())); }

void videoControle::Awake() { tempo = 0.1f; }

void videoControle::Start() { start(espera()); }

plat::Seq videoControle::espera() {
  co_await plat::wait(tempo);
  if (video) video->pause();
  entrega(true);
}

void videoControle::pulaIntro() { entrega(false); }

void videoControle::entrega(bool aposEspera) {
  // The end of the wait and a skip both arrive here, in either order; the flag lets only the first
  // load the stage.
  if (entregue_) return;
  entregue_ = true;
  plat::log("ACABOU");
  if (aposEspera && video) plat::engine().destroy(video.get());
  const int livro = plat::prefs().getInt("livroEscolhido");
  const int n = plat::prefs().has(adventure::chaveFase()) ? adventure::faseGuardada() : 1;
  plat::engine().loadScene(adventure::nomeFase(livro, n), plat::LoadMode::Additive);
  plat::engine().unloadScene("orviInicio");
}

void finalizaAdventure::Start() {
  adventure::trocaBotaoPulo();
  // The menu stays off under the last stage as under every stage (its principalAdventure).
  CanvasMenuLogado = plat::engine().find("MainGUI");
  // Saved so that a later start through the intro opens at the last stage.
  plat::prefs().setInt(adventure::chaveFase(), adventure::kUltimaFase);
  if (!levelTxt)
    if (plat::GameObject* t = plat::engine().find("Leveltxt")) levelTxt = t->get<plat::Text>();
  if (levelTxt) levelTxt->text = "STAGE: 13";
}

void videoFinal::Start() {
  if (videoIntro) videoIntro->play();
  start(aguardoMobile());
}

plat::Seq videoFinal::aguardoMobile() {
  co_await plat::wait(tempo);
  plat::engine().loadScene("menu", plat::LoadMode::Single);
}

}  // namespace navigation

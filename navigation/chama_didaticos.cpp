/*
 * Takes the child from a marker on the map to an activity scene loaded over it. A marker refreshes
 * its look from the stored scores once a second; a tap stores the kind and number of its activity
 * in the preferences and switches the launcher panel on. The panel builds both the title and the
 * scene name from those preferences, so they have to be written before it opens. Both classes stop
 * the walk through `movimentacao::ParaCaminhada` and report an open panel through
 * `ControleMenu::inMenu`.
 */
#include "navigation/chama_didaticos.h"

#include "account/registro_login.h"
#include "navigation/abertura.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/controle_menu.h"
#include "navigation/mapa_grendo.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace navigation {

using plat::GameObject;

// ------------------------------------------------------------------ the launcher panel

int ChamaDidaticos::indiceLivro(int livro) {
  switch (livro) {
    case 47: return 0;
    case 48: return 1;
    case 49: return 2;
    case 51: return 3;
    case 52: return 4;
    case 5: return 5;
    case 6: return 6;
    default: return -1;
  }
}

void ChamaDidaticos::OnEnable() {
  // Read at each activation, so a language changed while the panel was closed applies the next
  // time it opens.
  idiomaSelecionado = plat::prefs().getInt(account::chave::idiomaSel);
  plat::log("CHAMOU " + std::to_string(idiomaSelecionado));
}

void ChamaDidaticos::Update() {
  const int livro = plat::prefs().getInt("livroEscolhido");
  // Only these three books are followed frame by frame; the others get their index in
  // `AtualizaTitulos`.
  if (livro == 47 || livro == 48 || livro == 49) numLivroMikos = indiceLivro(livro);
}

void ChamaDidaticos::AtualizaTitulos() {
  plat::Prefs& p = plat::prefs();
  // A book without an entry, such as 4, leaves the previous index in place. If none was ever set,
  // the initial 9999 fails the range check below and no title is written.
  if (int i = indiceLivro(p.getInt("livroEscolhido")); i >= 0) numLivroMikos = i;
  const int jogo = p.getInt("gameAtual");
  if (jogo <= 0) return;
  const bool desafio = p.getString("gameTipo") == "CHALLENGE";
  if (numLivroMikos < 0 || static_cast<size_t>(numLivroMikos) >= tituloLicoes.size()) {
    plat::log("ChamaDidaticos: no titles for book entry " + std::to_string(numLivroMikos));
    return;
  }
  const titulosChaDic& t = tituloLicoes[static_cast<size_t>(numLivroMikos)];
  const std::vector<std::string>* lista = nullptr;
  const char* idioma = "";
  switch (idiomaSelecionado) {
    case 0: lista = desafio ? &t.CHA_Titulos_pt : &t.DIC_Titulos_pt; idioma = "pt"; break;
    case 1: lista = desafio ? &t.CHA_Titulos_en : &t.DIC_Titulos_en; idioma = "en"; break;
    case 2: lista = desafio ? &t.CHA_Titulos_es : &t.DIC_Titulos_es; idioma = "es"; break;
    default: return;
  }
  // Activity numbers count from 1: activity 3 reads element 2 and needs a list of at least three
  // titles.
  if (static_cast<size_t>(jogo) > lista->size()) {
    plat::log("ChamaDidaticos: " + t.nomeLivro + " has no title " + std::to_string(jogo));
    return;
  }
  if (Titulo) Titulo->text = (*lista)[static_cast<size_t>(jogo - 1)];
  plat::log(std::string("ChamaDidaticos: title ") + idioma + (desafio ? " challenge " : " dictation ") +
            std::to_string(jogo));
}

void ChamaDidaticos::Chama() {
  if (ColisorPersona) ColisorPersona->setEnabled(false);
  movimentacao::ParaCaminhada = true;
  ControleMenu::inMenu = true;
  if (animaSai) animaSai->setEnabled(true);
  start(devChama());
}

plat::Seq ChamaDidaticos::devChama() {
  // These two lines repeat what `Chama` does, so the sequence also works when it is started on its
  // own.
  if (ColisorPersona) ColisorPersona->setEnabled(false);
  movimentacao::ParaCaminhada = true;
  plat::Prefs& p = plat::prefs();
  const std::string cena = p.getString("gameTipo") + "_" + std::to_string(p.getInt("livroEscolhido")) + "_" +
                           std::to_string(p.getInt("gameAtual"));
  // Checked before anything is loaded or stored under "CenaChamada"; on failure the panel closes
  // at once, without the 1.5 s wait.
  if (!cenaDisponivel(cena, "ChamaDidaticos")) {
    // Nothing opens: the map is the child's again, as after Back.
    if (ColisorPersona) ColisorPersona->setEnabled(true);
    ControleMenu::inMenu = false;
    fechaPainel();
    co_return;
  }
  p.setString("CenaChamada", cena);
  plat::engine().loadScene(cena, plat::LoadMode::Additive);
  // The character is solid again once the lesson, and the reward scene that may follow it, are gone
  // (it waits on the character, which outlives this panel).
  if (ColisorPersona) ColisorPersona->start(religaAoVoltar(ColisorPersona));
  // Leaves the exit animation time to play, since `fechaPainel` switches the animated object off.
  co_await plat::wait(1.5);
  fechaPainel();
}

plat::Seq ChamaDidaticos::religaAoVoltar(plat::Comp<plat::BoxCollider2D> colisor) {
  // Without this wait the count below would still be 1 and the collider would come back on before
  // the lesson appears.
  co_await plat::nextFrame();  // the lesson is loaded at the end of the frame that asked for it
  while (cenasCarregadas() > 1) co_await plat::nextFrame();
  if (colisor) colisor->setEnabled(true);
}

void ChamaDidaticos::Volta() {
  if (ColisorPersona) ColisorPersona->setEnabled(true);
  if (animaSai) animaSai->setEnabled(true);
  start(desab());
}

plat::Seq ChamaDidaticos::desab() {
  // The menu flag is released right away, while the panel itself stays for another 1.5 s to play
  // its exit.
  movimentacao::ParaCaminhada = true;
  ControleMenu::inMenu = false;
  co_await plat::wait(1.5);
  fechaPainel();
}

void ChamaDidaticos::fechaPainel() {
  movimentacao::ParaCaminhada = true;
  // The scale is put back to full size and the animation switched off, so that the next opening
  // starts from the normal state and `Chama` or `Volta` can switch the animation on afresh.
  if (objAnima) objAnima->setLocalScale({1, 1, 1});
  if (animaSai) animaSai->setEnabled(false);
  if (objAnima) objAnima->setActive(false);
}

// ------------------------------------------------------------------ markers

const char* Didatico::nomeTipo(Tipo t) { return t == Tipo::DICTATION ? "DICTATION" : "CHALLENGE"; }

std::string Didatico::chaveNota() const {
  return progresso::prefixoAlunoLivro() + nomeTipo(tipo) + "_Comp" + std::to_string(Game);
}

std::string Didatico::cena() const {
  // Must be put together exactly as in `ChamaDidaticos::devChama`; otherwise the marker would test
  // one scene and the panel would open another.
  return std::string(nomeTipo(tipo)) + "_" + std::to_string(plat::prefs().getInt("livroEscolhido")) + "_" +
         std::to_string(Game);
}

void Didatico::atualiza() {
  // Off while the app has not the scene of the chosen book (logged once per missing scene).
  const std::string minha = cena();
  // The registry is asked directly because `cenaDisponivel` logs on each failure and this runs
  // every second. `semCena_` holds the name already logged, so choosing another book whose scene
  // is missing logs once more.
  const bool tem = plat::Registry::scene(minha) != nullptr;
  if (!tem && semCena_ != minha) cenaDisponivel(minha, "Marker " + go().name());
  semCena_ = tem ? "" : minha;
  // With the collider off, the marker takes neither taps nor the character's contact.
  if (auto* c = go().get<plat::Collider2D>()) c->setEnabled(tem);
  if (Imagem) Imagem->color.a = tem ? 1.0f : kAlfaDesligada;
  Completo = inteiroGuardado(chaveNota()) > 6;
  const std::vector<std::string>& imagens = tipo == Tipo::DICTATION ? ImagensDic : ImagensCha;
  if (Game >= 1 && static_cast<size_t>(Game) <= imagens.size()) {
    if (Imagem) Imagem->sprite = imagens[static_cast<size_t>(Game - 1)];
  } else {
    plat::log(std::string("Didatico: no picture for ") + nomeTipo(tipo) + " " + std::to_string(Game));
  }
  if (Check) Check->setActive(Completo);
}

void Didatico::Start() {
  atualiza();
  // Written only when the marker starts; an activity finished later gets its tick from `Tempo`,
  // which does not write this key.
  if (Completo) plat::prefs().setString(progresso::prefixoAlunoLivro() + "recompensa" + std::to_string(Game),
                                        std::to_string(Game));
  start(Tempo());
}

plat::Seq Didatico::Tempo() {
  // `Start` has just refreshed the marker, so the loop begins with a wait.
  co_await plat::wait(1);
  while (go().activeInHierarchy()) {
    atualiza();
    co_await plat::wait(1);
  }
}

void Didatico::OnMouseUp() {
  if (cenasCarregadas() > 1) return;
  // The panel is handed in by `Controle::setaDidaticos`; until then a tap only logs.
  if (!ChamaDidaticos) {
    plat::log("Didatico: no launcher panel");
    return;
  }
  if (ChamaDidaticos->activeSelf()) return;
  movimentacao::ParaCaminhada = true;
  plat::prefs().setString("gameTipo", nomeTipo(tipo));
  plat::prefs().setInt("gameAtual", Game);
  ControleMenu::inMenu = true;
  ChamaDidaticos->setActive(true);
}

void Didatico::OnTriggerStay2D(plat::Collider2D& outro) {
  const plat::GameObject* o = outro.gameObject();
  if (!o || o->name() != "Personagem") return;
  // While the character is still walking the contact is ignored. With no walker registered, the
  // stop below applies at once.
  if (const movimentacao* anda = movimentacao::atual.get(); anda && !anda->chegou()) return;
  movimentacao::ParaCaminhada = true;
  movimentacao::animando = false;
}

}  // namespace navigation

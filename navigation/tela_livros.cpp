/*
 * Runs the book screen: plays its entrance, fills a row with a button for each book the signed-in
 * account may see, and takes a tapped book either to the "Lab" scene or to the loading panel.
 * Start launches the entrance and the list as two parallel coroutines. They report through flags
 * that Update polls to start the idle animations, so neither waits for the other directly. The
 * chosen book travels onward in the stored preferences, which are written before any scene change.
 * The side menu and the avatar panel are handled separately.
 */
#include "navigation/tela_livros.h"

#include <algorithm>
#include <string>

#include "account/registro_login.h"
#include "navigation/controle_menu.h"
#include "navigation/estatico.h"
#include "navigation/livros_lab.h"
#include "navigation/loading.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/animation.h"

namespace navigation {

using plat::Ease;
using plat::GameObject;
using plat::Obj;
using plat::Vec3;

namespace {

// A reference that is empty or whose object is gone is skipped, so callers need no test of their
// own.
void ativa(const Obj& o, bool on) {
  if (o) o->setActive(on);
}

constexpr float kMargemFila = 60;  // room at both ends of a row of books that scrolls (their turn)

// Accounts with one of these type codes see the whole list, whatever books they have registered.
bool staff(const std::string& tipo) { return tipo == "S" || tipo == "C" || tipo == "O"; }

}  // namespace

void AnimacaoTelaLivros::Start() {
  // Both lookups must come before the coroutines start, because these test IKVYTween to decide
  // whether to animate.
  if (GameObject* base = plat::engine().find("controleBase")) {
    bloquearClick = base->get<engine::BloquearClick>();
    IKVYTween = base->get<engine::IKVYTween>();
  }
  if (!IKVYTween) plat::log("AnimacaoTelaLivros: no tween starter on \"controleBase\": the screen does not animate");
  start(Entrada());
  start(ListaLivros());
}

// Each coroutine lowers its own flag as its first step, which keeps later frames from starting a
// second copy. AnimarChao raises its flag again and so repeats; AnimarLivros leaves it down and so
// plays one pass.
void AnimacaoTelaLivros::Update() {
  if (!iniciarAnimacao) return;
  if (podeAnimarChao) start(AnimarChao());
  if (podeAnimarLivro) start(AnimarLivros());
}

// The result keeps the order of ListaIdLivros, and a registered id that is not in that list is
// dropped. With a list of 12, 40, 69 and a preference of "69|12|80", the screen shows 12 and 69.
// Ids are compared as text, so "012" would not match 12.
std::vector<int> AnimacaoTelaLivros::livrosMostrados() const {
  const std::vector<std::string> cadastrados =
      plat::text::split(plat::prefs().getString(account::chave::IdLivrosCadastrados), '|');
  const bool todos = staff(account::campoRegistro(plat::prefs().getString(account::chave::AlunoLogado), account::CampoTipo));
  std::vector<int> ids;
  for (int id : ListaIdLivros)
    if (todos || std::find(cadastrados.begin(), cadastrados.end(), std::to_string(id)) != cadastrados.end())
      ids.push_back(id);
  return ids;
}

// ------------------------------------------------------------------ entrance and idle animations

plat::Seq AnimacaoTelaLivros::Entrada() {
  if (IKVYTween) {
    engine::IKVYTween& tw = *IKVYTween;
    // A cloud index beyond the list gives null and its tween is skipped, so a screen with fewer
    // than four clouds still works.
    auto nuvem = [this](size_t i) { return i < ListaNuvens.size() ? ListaNuvens[i].get() : nullptr; };
    auto moveNuvem = [&](size_t i, float x) {
      if (GameObject* n = nuvem(i)) tw.IniciarTweenPosition(n, 2, 0, {x, n->localPosition().y, 0}, Ease::Linear);
    };
    tw.IniciarTweenAlpha(pnlCeu.get(), 1, 0, 1, false, 0, false, false);
    tw.IniciarTweenPosition(pnlChaoPrincipal.get(), 2, 0, {0, 0, 0}, Ease::Linear);
    moveNuvem(0, 472);
    moveNuvem(1, -171);
    moveNuvem(3, 306);
    tw.IniciarTweenAlpha(txtLivros.get(), 2, 0, 1, false, 0, false, false);
    if (GameObject* n = nuvem(2)) tw.IniciarTweenAlpha(n, 2, 0, 1, false, 0, false, false);
    tw.IniciarTweenEscala(BtnMenu.get(), 0.5f, 1.5f, Vec3::one(), Ease::InOutBack);
    tw.IniciarTweenEscala(baseHUD.get(), 0.3f, 1.5f, Vec3::one(), Ease::InOutBack);
    tw.IniciarTweenEscala(baseNome.get(), 0.5f, 1.8f, Vec3::one(), Ease::Linear);
    if (baseEXP) tw.IniciarTweenEscala(baseEXP.get(), 0.5f, 1.8f, Vec3::one(), Ease::Linear);
  }
  // Two seconds cover the slides of ground and clouds. The name's scaling starts at 1.8 s and
  // lasts 0.5 s, so it ends at 2.3 s, shortly after the idle animation is allowed.
  co_await plat::wait(2);
  iniciarAnimacao = true;
}

// One cycle takes two seconds: both layers rise, then sink, the blue by 60 units (-161.5 to
// -221.5) and the green by 55.5. Raising the flag at the end lets Update start the next cycle.
plat::Seq AnimacaoTelaLivros::AnimarChao() {
  podeAnimarChao = false;
  if (IKVYTween) {
    IKVYTween->IniciarTweenPosition(chaoAzul.get(), 1, 0, {-0.25f, -161.5f, 0}, Ease::Linear);
    IKVYTween->IniciarTweenPosition(chaoVerde.get(), 1, 0, {-0.25f, -170.5f, 0}, Ease::Linear);
  }
  co_await plat::wait(1);
  if (IKVYTween) {
    IKVYTween->IniciarTweenPosition(chaoAzul.get(), 1, 0, {-0.25f, -221.5f, 0}, Ease::Linear);
    IKVYTween->IniciarTweenPosition(chaoVerde.get(), 1, 0, {-0.25f, -226, 0}, Ease::Linear);
  }
  co_await plat::wait(1);
  podeAnimarChao = true;
}

// Starts the books one after another, 0.3 s apart: the fourth begins at 0.9 s. Looping by index
// stays valid even if the list grows during a wait.
plat::Seq AnimacaoTelaLivros::AnimarLivros() {
  podeAnimarLivro = false;
  for (size_t i = 0; i < ListaLivrosParaAnimar.size(); ++i) {
    if (const Obj& b = ListaLivrosParaAnimar[i])
      if (auto* anim = b->get<plat::Animation>()) anim->play();
    co_await plat::wait(0.3);
  }
}

// ------------------------------------------------------------------ the book list

plat::Seq AnimacaoTelaLivros::ListaLivros() {
  const std::vector<int> ids = livrosMostrados();
  if (ids.empty()) plat::log("AnimacaoTelaLivros: no book to show");
  GameObject* content = plat::engine().find("Content");
  for (int id : ids) {
    // Ids up to 68 use the first template, 69 and above the second.
    const Obj& ref = btnLivrosRef[id < 69 ? 0 : 1];
    if (!ref || !content) {
      plat::log("AnimacaoTelaLivros: no book template or \"Content\" for book " + std::to_string(id));
      continue;
    }
    GameObject* botao = plat::engine().instantiate(ref.get(), content);
    // AnimacaoSelecao finds the tapped button by this exact name, so both places must change
    // together.
    botao->setName("Livro" + std::to_string(id));
    if (scvLivros) {
      botao->setPosition(scvLivros->position());
      botao->setRotationZ(scvLivros->rotationZ());
    }
    botao->setActive(true);
    // Just the image named capaLicao receives the cover; book 12 gets the picture ending in
    // "capa12".
    for (plat::RawImage* img : botao->getAllInChildren<plat::RawImage>(true))
      if (img->go().name() == "capaLicao") img->texture = "Imagens/TelaLivros/livros/capa" + std::to_string(id);
    if (auto* b = botao->get<plat::Button>()) {
      b->onClick.add([h = handle<AnimacaoTelaLivros>(), id] {
        if (h) h->SelecionouLivro(id);
      });
      b->interactable = true;
    }
    // Adds a random tilt of up to 25 degrees either way to the template's own angle.
    botao->setLocalEuler({0, 0, botao->localEuler().z + plat::randomRange(-25.0f, 25.0f)});
    if (IKVYTween) IKVYTween->IniciarTweenEscala(botao, 1, 1, Vec3::one(), Ease::InBack);
    ListaLivrosParaAnimar.push_back(botao);
  }
  if (content) alinhaFila(*content);
  // The scaling above waits 1 s and lasts 1 s, so the buttons have reached full size before their
  // idle animation may start.
  co_await plat::wait(2);
  podeAnimarLivro = true;
}

// A row of books wider than the list's view starts at the view's left edge (the view scrolls along
// it); a narrower one stays centred.
void AnimacaoTelaLivros::alinhaFila(GameObject& content) {
  auto* fila = content.get<plat::HorizontalLayoutGroup>();
  GameObject* vista = content.parent();
  if (!fila || !vista) return;
  // With a row of 1280, the margins make 1400; in a view of 1000 the content moves to x 200. Given
  // a centred pivot, its left edge is then at 200 - 700 = -500, the view's left edge.
  const float largura = fila->preferredSize().x + 2 * kMargemFila, visivel = vista->sizeDelta().x;
  if (largura <= visivel) return;
  content.setSizeDelta({largura, content.sizeDelta().y});
  const Vec3 p = content.localPosition();
  content.setLocalPosition({(largura - visivel) / 2, p.y, p.z});
}

// ------------------------------------------------------------------ choosing a book

void AnimacaoTelaLivros::SelecionouLivro(int id) {
  ESTATICO::pnlHUD = pnlHUD;
  ativa(pnlHUD, false);
  // Stored at the tap, before the half-second animation, so both routes out of this screen find
  // the id already set.
  plat::prefs().setInt("livroEscolhido", id);
  start(AnimacaoSelecao(id));
}

plat::Seq AnimacaoTelaLivros::AnimacaoSelecao(int id) {
  ativa(pnlAguarde, true);
  GameObject* livro = plat::engine().find("Livro" + std::to_string(id));
  if (livro && IKVYTween) {
    // The second tween is delayed by the length of the first: the book shrinks to 0.8 until 0.2 s
    // and is back to full size at 0.4 s, inside the 0.5 s wait below. The images fade in the same
    // rhythm. If the button is not found, the choice still goes ahead.
    IKVYTween->IniciarTweenEscala(livro, 0.2f, 0, {0.8f, 0.8f, 1}, Ease::Linear);
    IKVYTween->IniciarTweenEscala(livro, 0.2f, 0.2f, Vec3::one(), Ease::Linear);
    for (plat::RawImage* img : livro->getAllInChildren<plat::RawImage>()) {
      IKVYTween->IniciarTweenAlpha(&img->go(), 0.2f, 0, 0.5f, true, 0, false, true);
      IKVYTween->IniciarTweenAlpha(&img->go(), 0.2f, 0.2f, 1, true, 0, false, true);
    }
  }
  co_await plat::wait(0.5);
  ativa(pnlAguarde, false);
  // A negative row means the book does not belong to the lab; row 0 is a valid one.
  if (linhaLivroLab(id) >= 0)
    EntrarNoLab(id);
  else
    IniciarLoading();
}

// The row goes into two preferences and the book's id into a third, all before the scene is
// loaded.
void AnimacaoTelaLivros::EntrarNoLab(int id) {
  int linha = linhaLivroLab(id);
  plat::prefs().setInt("idLivroYuvens", linha);
  plat::prefs().setInt("posOrdemLivro", linha);
  plat::prefs().setInt("numLivroEscolhidoMenu", id);
  plat::engine().loadScene("Lab", plat::LoadMode::Single);
}

void AnimacaoTelaLivros::IniciarLoading() {
  ativa(PnlLoading, true);
  Loading* l = PnlLoading ? PnlLoading->get<Loading>() : nullptr;
  if (!l) {
    plat::log("AnimacaoTelaLivros: no loading panel");
    return;
  }
  l->IniciarLoading();
}

// ------------------------------------------------------------------ side menu and panels

void AnimacaoTelaLivros::AbrirMenu() {
  ControleMenu::inMenu = true;
  ativa(PnlFundo, true);
  if (IKVYTween) {
    IKVYTween->IniciarTweenEscala(BtnFecharMenu.get(), 0.25f, 0, Vec3::one(), Ease::InOutBack);
    IKVYTween->IniciarTweenEscala(PnlBaseMenu.get(), 0.5f, 0, Vec3::one(), Ease::Linear);
  }
  // Clicks are blocked just where an object called "Adventure" exists. The audio button is enabled
  // after the block so that it stays usable while the menu is open.
  if (plat::engine().find("Adventure") && bloquearClick) {
    bloquearClick->LoadLista();
    bloquearClick->BloquearClicks(&go());
    if (GameObject* audio = plat::engine().find("btnAudioPlayer"))
      if (auto* b = audio->get<plat::Button>()) b->interactable = true;
  }
}

void AnimacaoTelaLivros::FecharMenu() {
  // Runs whether or not AbrirMenu blocked anything, since the test for "Adventure" is made only on
  // opening.
  if (bloquearClick) {
    bloquearClick->LoadLista();
    bloquearClick->DesbloquearClicks();
  }
  start(FechaMenu());
}

plat::Seq AnimacaoTelaLivros::FechaMenu() {
  ControleMenu::inMenu = false;
  if (IKVYTween) {
    IKVYTween->IniciarTweenEscala(BtnFecharMenu.get(), 0.5f, 0.2f, {0, 0, 0}, Ease::OutBounce);
    IKVYTween->IniciarTweenEscala(PnlBaseMenu.get(), 0.2f, 0, {0, 1, 1}, Ease::Linear);
  }
  // The menu's 0.2 s sideways fold is over by now, so the backdrop goes after it and not before.
  co_await plat::wait(0.4);
  ativa(PnlFundo, false);
}

void AnimacaoTelaLivros::AbrirPainel(GameObject* pnl) {
  // Panels with another name are ignored. Nothing is shown at once: the callback given to
  // AbreComSonda shows the panels, and it holds object references instead of this, testing each
  // when it runs.
  if (!pnl || pnl->name() != "pnlAvatar") return;
  start(AbreComSonda(loadInternet, TelaSemInternet, mensagemInternet, [aguarde = pnlAguarde, painel = Obj(pnl)] {
    ativa(aguarde, true);
    ativa(painel, true);
  }));
}

void AnimacaoTelaLivros::FecharPainel(GameObject* pnl) {
  // Takes down the waiting panel raised by AbrirPainel, even when no panel is given.
  ativa(pnlAguarde, false);
  if (pnl) pnl->setActive(false);
}

// Shows or hides the mark for blocked sound; no volume is changed here.
void AnimacaoTelaLivros::BloquearDesbloquearSom(bool ehParaBloquear) { ativa(BtnBanSom, ehParaBloquear); }

}  // namespace navigation

/*
 * Builds the common screen parts of a lesson and looks up its words. quadroLicao comes first: it
 * creates the controller and the canvas, and returns them in the Quadro that the opening-panel
 * functions draw on. An opening panel can carry a row of pictures showing the gesture to make, and
 * the start button is sized and placed according to whether that row is there. The word functions
 * read the content table, either for the lesson or for one scene with the lesson as fallback.
 */
#include "activities/grendo/quadro.h"

#include <algorithm>

#include "activities/kit/instrucao.h"
#include "platform/media/audio.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace {
constexpr int kOrdemCanvas = 20;  // above the map
const char* const kVeu = "Imagens/Grendo/espera";
const char* const kPainelInicio = "Imagens/Grendo/painel_inicio";
const char* const kCartaoInicio = "Imagens/Grendo/cartao_inicio";
const char* const kBotao = "Imagens/Grendo/botao";
const char* const kBotaoClaro = "Imagens/Grendo/botao_voltar";
const char* const kSomComo = "Imagens/Grendo/som";
const char* const kSeta = "Imagens/Grendo/seta";
const char* const kMao = "Imagens/Grendo/mao";

plat::Image* painel(plat::GameObject* pai, const std::string& nome, const char* figura) {
  plat::Image* img = plat::ui::panel(pai, nome, plat::Color::white());
  img->sprite = figura;
  return img;
}

}  // namespace

Quadro quadroLicao(plat::Scene& s, int livro, int numero, ComSom som, const std::string& fundo, FundoEm onde) {
  Quadro q;
  q.controle = s.create("controle");
  auto* gd = q.controle->add<engine::gravaDidaticos>();
  gd->Game = numero;
  gd->tipoGame = engine::gravaDidaticos::CHALLENGE;
  // Book 47 gives "gv1" and book 48 "gv2"; the background folder below uses the same offset, so
  // book 47, lesson 8 gets "Imagens/GV1/fundo_l8".
  gd->siglaLivro = "gv" + std::to_string(livro - 46);
  q.gravaD = gd->handle<engine::gravaDidaticos>();
  if (som == ComSom::Sim) q.controle->add<plat::AudioSource>()->playOnAwake = false;
  q.canvas = plat::ui::canvas(s, "Canvas", kOrdemCanvas);
  q.fundo = fundo.empty() ? "Imagens/GV" + std::to_string(livro - 46) + "/fundo_l" + std::to_string(numero) : fundo;
  // Created before the canvas's other children so that they are drawn over it, and closed to
  // raycasts so that it takes no taps. With any other `onde` the picture is not drawn here and
  // only its path is returned in q.fundo.
  if (onde == FundoEm::Canvas) plat::ui::image(q.canvas, "Fundo", {0, 0, 1920, 1080}, q.fundo)->raycastTarget = false;
  q.canvas->add<kit::Instrucao>();  // the lesson's instruction, from the table, at the top
  return q;
}

plat::Image* veu(plat::GameObject* pai, const std::string& nome) { return painel(pai, nome, kVeu); }

namespace {

// What the child will do, as one row of pictures on a card at height `y`, in the order the child does it.
void desenhaComo(plat::GameObject* cartao, const ComoJogar& como, float y) {
  if (como.gesto == Gesto::Nenhum || como.figuras.empty()) return;
  struct Peca {
    std::string figura;
    float lado;
  };
  std::vector<Peca> linha;
  switch (como.gesto) {
    case Gesto::Tocar:
      linha.push_back({kSomComo, 130});
      for (size_t i = 0; i < std::min<size_t>(2, como.figuras.size()); ++i) linha.push_back({como.figuras[i], 180});
      break;
    case Gesto::Arrastar:
      linha = {{como.figuras.front(), 180}, {kSeta, 130}, {como.lugar, 190}};
      break;
    case Gesto::Virar:
      linha = {{como.lugar, 180}, {kSeta, 130}, {como.figuras.front(), 180}};
      break;
    case Gesto::Nenhum:
      break;
  }
  constexpr float kEspaco = 40;
  // Starts one gap short because n pieces have n - 1 gaps. A sound icon and two pictures give -40
  // + 170 + 220 + 220 = 570, so the row runs from x = -285 to 285 and is centred on the card.
  float largura = -kEspaco;
  for (const Peca& p : linha) largura += p.lado + kEspaco;
  float x = -largura / 2;
  plat::GameObject* tocado = nullptr;  // what the hand is on
  for (size_t i = 0; i < linha.size(); ++i) {
    // botaoInicio looks for the name "Como0", and the bucket lesson hides children by the prefix
    // "Como", so these names must stay.
    plat::Image* f = plat::ui::image(cartao, "Como" + std::to_string(i), {x + linha[i].lado / 2, y, linha[i].lado, linha[i].lado},
                                     linha[i].figura);
    f->raycastTarget = false;
    f->preserveAspect = true;
    // When tapping, piece 0 is the sound icon and the hand goes on the first picture; when
    // dragging or turning, piece 0 is itself what the child touches.
    if ((como.gesto == Gesto::Tocar && i == 1) || (como.gesto != Gesto::Tocar && i == 0)) tocado = &f->go();
    x += linha[i].lado + kEspaco;
  }
  if (tocado) {
    const plat::Vec2 c = tocado->anchoredPosition();
    plat::ui::image(cartao, "ComoMao", {c.x + 45, c.y + 55, 100, 100}, kMao)  // pointing down on it
        ->raycastTarget = false;
  }
}

}  // namespace

plat::Image* painelInicio(const Quadro& q, const std::string& nome, const ComoJogar& como) {
  plat::Image* img = painel(q.canvas, nome, kPainelInicio);
  // At height 95 a 190-high piece covers 0 to 190, clear of the start button, whose top edge is at
  // -85.
  desenhaComo(&img->go(), como, 95);
  return img;
}

plat::Button* botaoInicio(plat::GameObject* pai, const std::string& nome, const std::string& rotulo) {
  // The row has to be drawn before this call, since finding its first picture is what moves the
  // button down and makes it smaller. A null parent counts as having no row.
  const bool abaixo = pai && pai->findChild("Como0");  // below what the card shows
  return plat::ui::button(pai, nome, {0, abaixo ? -150.0f : 0.0f, abaixo ? 340.0f : 400.0f, abaixo ? 130.0f : 160.0f}, rotulo, kBotao);
}

plat::Button* cartaoInicio(const Quadro& q, const std::string& nome, const std::string& rotulo, const ComoJogar& como) {
  // The same condition as in desenhaComo, so this branch is taken only when there is a row to
  // draw.
  if (como.gesto != Gesto::Nenhum && !como.figuras.empty()) {
    // What the child will do on the opening panel's card, the start button below it; the whole
    // panel is the button (a tap on the card or on its button starts), and goes with it.
    plat::Image* p = painelInicio(q, nome, como);
    auto* b = p->go().add<plat::Button>();
    b->targetGraphic = plat::Comp<plat::Graphic>(p);
    // The target graphic is the whole panel, so a press transition would act on the entire card.
    b->transition = plat::Transition::None;
    plat::Image* face = plat::ui::image(&p->go(), nome + "Face", {0, -150, 340, 130}, kBotao);  // the button's face, below
    face->raycastTarget = false;
    plat::ui::text(&face->go(), "Text", {0, 0, 340, 130}, rotulo)->raycastTarget = false;
    return b;
  }
  plat::Button* b = plat::ui::button(q.canvas, nome, {0, 0, 720, 440}, rotulo, kCartaoInicio);
  if (plat::Text* t = b->go().getInChildren<plat::Text>()) {  // the label on the face drawn in the middle
    plat::Transform& tf = t->go().tf();
    // With both anchors on the same point, sizeDelta is the label's actual size, 400 by 160,
    // instead of a difference from the 720 by 440 card.
    tf.anchorMin = tf.anchorMax = {0.5f, 0.5f};
    tf.sizeDelta = {400, 160};
  }
  return b;
}

plat::Button* botaoClaro(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo) {
  return plat::ui::button(pai, nome, r, rotulo, kBotaoClaro);
}

plat::Button* botaoVoltar(plat::GameObject* pai, const std::string& nome) {
  // Centred at (-800, 440), it spans x -910 to -690 and y 385 to 495, inside the top left corner
  // of a 1920 by 1080 canvas.
  return kit::rotulo(botaoClaro(pai, nome, {-800, 440, 220, 110}, "Voltar"), "back");
}

const std::vector<engine::ItemConteudo>& palavrasLicao(int livro, int numero) {
  const std::string nome = "CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(numero);
  return engine::conteudo().atividade(livro, numero, nome).palavras;
}

std::vector<std::string> figurasLicao(int livro, int numero) {
  std::vector<std::string> out;
  // Keeps the order of the words, so index i here is the picture of word i.
  for (const engine::ItemConteudo& p : palavrasLicao(livro, numero)) out.push_back(p.figura);
  return out;
}

const std::vector<engine::ItemConteudo>& palavrasDaCena(const plat::Scene& s, int livro, int numero) {
  const auto& todas = engine::conteudo().atividades();
  const auto propria = todas.find({livro, numero, s.name()});
  // A scene entry that exists but has no words is treated like a missing one, and the lesson's
  // list is used.
  return propria != todas.end() && !propria->second.palavras.empty() ? propria->second.palavras : palavrasLicao(livro, numero);
}

std::vector<std::string> figurasDaCena(const plat::Scene& s, int livro, int numero) {
  std::vector<std::string> out;
  for (const engine::ItemConteudo& p : palavrasDaCena(s, livro, numero)) out.push_back(p.figura);
  return out;
}

}  // namespace grendo

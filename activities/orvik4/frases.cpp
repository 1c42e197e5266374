/*
 * Runs the drag-to-sentence screens and builds a sample one. The drag base keeps in `colisor` the
 * tag of the zone under a piece; on release `EndDrag` compares it with the piece's own tag, and a
 * win or a third counted miss starts `aguarde`, which two seconds later hands over through
 * `FimJogo`. Error counts belong to each piece, while the answer line, the blocker and the shuffle
 * marker belong to the screen.
 */
#include "activities/orvik4/frases.h"

#include "activities/kit/parte.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

const std::vector<MembroFrase>& membrosFrase() {
  // A new member needs a row here, its class in the header and a branch in `poePecaFrase`.
  static const std::vector<MembroFrase> t{
      {"Cha_orvi4_2_part1", true, "Look! This is my bike and that's my scooter."},
      {"Cha_orvi4_2_part2", false, "I like pizza"},
      {"Cha_orvi4_2_part3", false, "That's my backpack and that is my favorite book."},
  };
  return t;
}

namespace {

const MembroFrase& achaMembro(std::string_view classe) {
  for (const MembroFrase& m : membrosFrase())
    if (m.classe == classe) return m;
  // A class without a row gets the first one, including its role as opener.
  return membrosFrase().front();
}

// Marks the screen whose `botoes` were permuted already.
struct BotoesPermutados : plat::Component {};

}  // namespace

// Keying on the tag lets `EndDrag` match zone and piece by tag alone. `foraDasZonas` takes both an
// empty `colisor` and "vazio" as over no zone.
PecaFrase::PecaFrase(std::string_view classe) : membro_(achaMembro(classe)) {
  chave = Chave::Tag;
  contato = Contato::Gatilho;
  limpaAoSair = true;
  colisor = "vazio";
}

void PecaFrase::Start() {
  if (membro_.abridor) kit::zeraContadores();
  embaralhaUmaVez();
  posicaoOriginal = go().position();
}

// The marker sits on the screen, not the piece, so the first piece to start shuffles and the
// others return early. A second shuffle would move pieces whose `posicaoOriginal` is already
// recorded.
void PecaFrase::embaralhaUmaVez() {
  plat::GameObject* tela = GameAtual ? GameAtual.get() : go().parent();
  if (tela) {
    if (tela->get<BotoesPermutados>()) return;
    tela->add<BotoesPermutados>();
  }
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(botoes));
}

// Pieces carry "Resposta n" tags and triggers too, so without this test a neighbour would count as
// a touched zone.
bool PecaFrase::aceita(const plat::GameObject& outro) const {
  // Only zones: the other pieces pass by.
  return outro.get<PecaFrase>() == nullptr;
}

void PecaFrase::GetOriginal() {
  arrastando = true;
  go().setAsLastSibling();
}

void PecaFrase::desligaImagem(plat::GameObject* o) {
  if (!o) return;
  if (auto* img = o->get<plat::Image>()) img->setEnabled(false);
}

void PecaFrase::EndDrag() {
  arrastando = false;
  if (!foraDasZonas() && go().compareTag(colisor)) {
    TocaSons(3);
    // Any piece matching its zone wins, but only the one tagged "Resposta 1" writes the sentence.
    if (go().compareTag("Resposta 1")) {
      if (Resposta1) Resposta1->text = std::string(membro_.frase);
    } else {
      podeTestar = false;
    }
    desligaImagem(&go());
    desligaImagem(go().childCount() > 0 ? go().child(0) : nullptr);
    // Its word goes with it: the sentence now says it.
    for (plat::Text* t : go().getAllInChildren<plat::Text>()) t->setEnabled(false);
    if (fundoEspera) fundoEspera->setActive(true);
    start(aguarde("acertou"));
    return;
  }
  volta();
  // `erros` is per piece: two misses on one piece and two on another do not lose, a third on
  // either does.
  if (!podeTestar) return;
  ++erros;
  TocaSons(4);
  if (erros >= 3) start(aguarde("errou"));
}

// Prompts stop at 2, so a button cannot play the verdict clips 3 and 4.
void PecaFrase::ChamaTocaSom(int32_t posicao) {
  if (posicao < 0 || posicao > 2) {
    plat::log("\"" + go().name() + "\": no prompt " + std::to_string(posicao));
    return;
  }
  TocaSons(posicao);
}

void PecaFrase::TocaSons(int32_t posicao) {
  // Over no zone, verdict sounds are muted, and so are prompts while this piece is held.
  if (foraDasZonas() && (posicao > 2 || arrastando)) return;
  if (posicao < 0 || static_cast<size_t>(posicao) >= Sons.size()) {
    plat::log("\"" + go().name() + "\": no sound " + std::to_string(posicao) + " among " +
              std::to_string(Sons.size()));
    return;
  }
  if (!Orelha) return;
  Orelha->clip = Sons[static_cast<size_t>(posicao)];
  Orelha->play();
}

// `acao` is taken by value because the sequence outlives the call that passed it.
plat::Seq PecaFrase::aguarde(std::string acao) {
  co_await plat::wait(2.0);
  go().setActive(false);  // ends this piece's later steps; this one runs on
  FimJogo(acao == "errou" ? "errou" : "acertou");
  if (fundoEspera) fundoEspera->setActive(false);
}

// Any other `Acao` counts nothing, yet the hand-over still happens.
void PecaFrase::FimJogo(const std::string& Acao) {
  if (fundoEspera) fundoEspera->setActive(true);
  if (Acao == "acertou") kit::somaUm("acertosCalc");
  if (Acao == "errou") kit::somaUm("errosCalc");
  if (GameAtual) GameAtual->setActive(false);
  if (proximoJogo)
    proximoJogo->setActive(true);
  else
    plat::log("orvik4: \"" + go().name() + "\" has no next screen");
}

PecaFrase* poePecaFrase(plat::GameObject& o, std::string_view classe) {
  if (classe == "Cha_orvi4_2_part1") return o.add<Cha_orvi4_2_part1>();
  if (classe == "Cha_orvi4_2_part2") return o.add<Cha_orvi4_2_part2>();
  if (classe == "Cha_orvi4_2_part3") return o.add<Cha_orvi4_2_part3>();
  plat::log("orvik4: no sentence piece \"" + std::string(classe) + "\"");
  return nullptr;
}

plat::GameObject* montaTelaFrase(plat::GameObject* pai, const std::string& nome, std::string_view classe,
                                 const std::vector<std::string>& palavras, plat::Obj proximo) {
  plat::GameObject* tela = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  // Kept off while it is built, so that pieces start only once their clips, `botoes` and screen
  // are set.
  tela->setActive(false);
  plat::ui::text(tela, "Frase", {0, 300, 1400, 80}, "Sentence ____");
  plat::Image* gap = plat::ui::image(tela, "Lacuna", {0, 150, 260, 100}, "", {0.9f, 0.9f, 0.6f, 1});
  gap->raycastTarget = false;
  gap->go().setTag("Resposta 1");
  gap->go().add<plat::BoxCollider2D>()->isTrigger = true;
  plat::Text* resposta = plat::ui::text(tela, "Resposta1", {0, 420, 1400, 80}, "");
  auto* fonte = tela->add<plat::AudioSource>();
  fonte->playOnAwake = false;
  std::vector<plat::Obj> pecas;
  std::vector<PecaFrase*> comps;
  for (size_t i = 0; i < palavras.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    plat::Image* img = plat::ui::image(tela, "Peca" + n, {-500.0f + 500 * static_cast<float>(i), -300, 220, 100}, "",
                                       {0.6f, 0.8f, 1, 1});
    plat::GameObject* p = &img->go();
    // The gap is tagged "Resposta 1", so the first entry of `palavras` is always the right word.
    p->setTag("Resposta " + n);
    p->add<plat::BoxCollider2D>()->isTrigger = true;
    plat::Image* palavra = plat::ui::image(p, "Palavra" + n, {0, 0, 200, 80}, "", {1, 1, 1, 1});
    // Lets the pointer reach the piece beneath its word.
    palavra->raycastTarget = false;
    plat::ui::text(&palavra->go(), "Texto", {0, 0, 200, 80}, palavras[i])->raycastTarget = false;
    PecaFrase* c = poePecaFrase(*p, classe);
    if (!c) continue;
    for (int s = 0; s < 3; ++s)
      c->Sons.push_back(plat::AudioClip::ofLength("Sons/sample/frase" + std::to_string(s + 1), 1.5));
    c->Sons.push_back(plat::AudioClip::ofLength("Sons/sample/acerto", 0.8));
    c->Sons.push_back(plat::AudioClip::ofLength("Sons/sample/erro", 0.6));
    c->Orelha = fonte;
    c->Resposta1 = resposta;
    c->GameAtual = tela->handle();
    c->proximoJogo = proximo;
    pecas.push_back(p->handle());
    comps.push_back(c);
  }
  for (int s = 0; s < 3; ++s) {
    plat::Button* b = plat::ui::button(tela, "Prompt" + std::to_string(s + 1), {-700.0f + 150 * s, 0, 120, 80},
                                       std::to_string(s + 1));
    // All prompts go through the first piece, so only its drag state can mute them. The handle
    // makes a press do nothing once that piece is gone.
    if (!comps.empty()) b->onClick.add([h = comps.front()->handle<PecaFrase>(), s] {
      if (h) h->ChamaTocaSom(s);
    });
  }
  plat::GameObject* espera = &plat::ui::panel(tela, nome + "Espera")->go();
  espera->setActive(false);
  // Needs its own loop: `botoes` must hold every piece, and the blocker is created last to lie
  // above them.
  for (PecaFrase* c : comps) {
    c->botoes = pecas;
    c->fundoEspera = espera->handle();
  }
  return tela;
}

}  // namespace orvik4

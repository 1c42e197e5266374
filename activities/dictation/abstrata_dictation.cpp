/*
 * Deals a round's answers into letter fields, checks what the boxes hold and sets up the pictures
 * for the drag phase. Three separate shuffles are kept: sortFrase says which answer each box
 * holds, sortAudios is the listening order and OrdemRespostas the order of the pictures. Both the
 * dealing and the check go through resposta, so sortFrase must not change between them. The
 * derived screen advances rodada and zeroes TotalLetras before it calls LimpaBox for the next
 * round.
 */
#include "activities/dictation/abstrata_dictation.h"

#include "activities/dictation/drag_dictation.h"
#include "engine/randomizar.h"
#include "activities/kit/atalho.h"
#include "activities/kit/instrucao.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"

namespace dictation {

void AbstrataDictation::Awake() { instrucaoDaRodada(); }

void AbstrataDictation::instrucaoDaRodada() {
  if (!instrucao.empty()) kit::mostraInstrucao(go(), kit::chaveDaInstrucao(go(), instrucao));
}

// Names stay distinct only up to ten positions: box 0 ends at "10" and box 1 begins at "11", which
// would also be the name of an eleventh letter in box 0.
std::string nomeLetra(int caixa, int posicao) {
  return (caixa == 0 ? std::string() : std::to_string(caixa)) + std::to_string(posicao);
}

namespace {

// Hides the dictation's own "Check", when its scene has one: a look-up across every loaded scene
// would hide the first active "Check" of the stage or menu under the dictation.
void ocultaCheck(const plat::GameObject& tela) {
  if (!tela.scene()) return;
  plat::GameObject* check = nullptr;
  tela.scene()->visit([&](plat::GameObject& o) {
    if (!check && o.name() == "Check" && o.activeInHierarchy()) check = &o;
  });
  if (check) check->setActive(false);
}

}  // namespace

// Goes through two shuffled indexes: the round picks a row, the box picks an answer in it. With
// sortFrase {2, 0, 1}, box 0 holds the row's third answer. The caller keeps i within 0 to 2, while
// a round out of range gives null without a log line.
const FraseDictation* AbstrataDictation::resposta(int32_t r, int i) const {
  if (r < 0 || r >= kRodadas) return nullptr;
  const size_t linha = static_cast<size_t>(sortNumRodada[static_cast<size_t>(r)]);
  const size_t k = static_cast<size_t>(sortFrase[static_cast<size_t>(i)]);
  if (linha >= ListaFrases.size() || k >= ListaFrases[linha].Palavra.size()) {
    plat::log("AbstrataDictation: round " + std::to_string(r + 1) + " lacks answer " + std::to_string(k + 1));
    return nullptr;
  }
  return &ListaFrases[linha].Palavra[k];
}

void AbstrataDictation::colocaTexto(const std::array<plat::Obj, 3>& BoxInput) {
  ocultaCheck(go());
  // Emptied first, so that a box left without an answer does not keep the clip of the round
  // before.
  GuardaAudios = {};
  engine::Randomizar::randomizaNumero(sortFrase);
  engine::Randomizar::randomizaNumero(sortAudios);
  for (int i = 0; i < 3; ++i) {
    const FraseDictation* a = resposta(rodada, i);
    plat::GameObject* caixa = BoxInput[static_cast<size_t>(i)].get();
    if (!a || !caixa) continue;
    GuardaAudios[static_cast<size_t>(i)] = a->AudiosJogo;
    if (!PrefabInput) {
      plat::log("AbstrataDictation: no letter-field template");
      continue;
    }
    std::vector<std::string> letras = plat::text::chars(a->RespCerta);
    if (letras.size() > kMaxLetras) {
      // Longer answers would give two fields one name ("111" in box 1 is also box 11's first).
      plat::log("AbstrataDictation: answer \"" + a->RespCerta + "\" cut to ten letter fields");
      letras.resize(kMaxLetras);
    }
    for (size_t n = 0; n < letras.size(); ++n) {
      // Adds to the running total; LimpaBox does not reset it.
      ++TotalLetras;
      const plat::Vec3 local = PrefabInput->localPosition();
      plat::GameObject* campo = plat::engine().instantiate(PrefabInput.get(), caixa);
      campo->setActive(true);
      campo->setLocalPosition(local);
      campo->setName(nomeLetra(i, static_cast<int>(n) + 1));
      auto* f = campo->get<plat::InputField>();
      if (!f) continue;
      f->characterLimit = 1;
      f->setTextWithoutNotify(letras[n]);
      // The answer "at home" gives seven fields, of which only the third, the blank, can be
      // edited.
      f->interactable = letras[n] == " ";
    }
  }
}

// Joins the fields of each box in child order and compares the result with the whole answer. An
// untouched blank still holds its space, so a freshly dealt "at home" passes, while "at_home"
// fails. A box whose answer is missing counts as wrong.
int32_t AbstrataDictation::Check(const std::array<plat::Obj, 3>& BoxInput, int32_t r) {
  ocultaCheck(go());
  AcertoRodada = 0;
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* caixa = BoxInput[static_cast<size_t>(i)].get();
    if (!caixa) continue;
    std::string junto;
    for (plat::GameObject* campo : caixa->children()) {
      auto* f = campo->get<plat::InputField>();
      if (!f) continue;
      junto += f->text();
      // Every field is locked, whatever the result, and stops taking the pointer.
      f->setEnabled(false);
      if (auto* b = campo->get<plat::BoxCollider2D>()) b->setEnabled(false);
      if (auto* img = campo->get<plat::Image>()) img->raycastTarget = false;
    }
    const FraseDictation* a = resposta(r, i);
    const bool certo = a && junto == a->RespCerta;
    if (auto* img = caixa->get<plat::Image>()) img->sprite = certo ? InputArrastar : Erro;
    Bloqueia[static_cast<size_t>(i)] = certo;
    if (!certo) continue;
    ++AcertoRodada;
    // The count starts at zero and grows by at most one a box, so this is reached only at the last
    // box, with all three right.
    if (AcertoRodada == 3) {
      for (const plat::Obj& b : Box)
        if (b)
          if (auto* d = b->get<DragAndDropDictation>()) d->setEnabled(true);
      PreencheRespostas();
    }
  }
  return AcertoRodada;
}

// Each slot shows the picture of one box and takes that box's number as its name. With
// OrdemRespostas {2, 0, 1}, the first slot shows the answer of box 2 and is called "Resposta3".
void AbstrataDictation::PreencheRespostas() {
  engine::Randomizar::randomizaNumero(OrdemRespostas);
  for (size_t k = 0; k < 3; ++k) {
    const int caixa = OrdemRespostas[k];
    const FraseDictation* a = resposta(rodada, caixa);
    if (FundoImagens[k] && a) FundoImagens[k]->sprite = a->ImagensJogo;
    if (FundoRespostas[k]) FundoRespostas[k]->setName("Resposta" + std::to_string(caixa + 1));
  }
}

void AbstrataDictation::Verifica(const std::array<plat::Obj, 3>& BoxInput) {
  // F1 ends the dictation at 100 %, recorded and uploaded: for the developer's own account only.
  if (!fimm && kit::teclaDeTeste()) {
    // Set before the closing step, since the screens call this on every frame.
    fimm = true;
    acertou = 10;
    errou = 0;
    plat::log("AbstrataDictation: F1, the dictation ends at 100 %");
    acabaJogo();
  }
  TotalLetrasPreenchidas = 0;
  for (const plat::Obj& caixa : BoxInput) {
    if (!caixa) continue;
    for (plat::GameObject* campo : caixa->children())
      if (auto* f = campo->get<plat::InputField>(); f && f->text() != "_") ++TotalLetrasPreenchidas;
  }
}

void AbstrataDictation::LimpaBox(const std::array<plat::Obj, 3>& BoxInput) {
  for (const plat::Obj& caixa : BoxInput) {
    if (!caixa) continue;
    // Works on a copy of the list, so destroying a child cannot disturb the loop. The old fields
    // go before the new ones are dealt, because Check joins every field it finds in a box.
    const std::vector<plat::GameObject*> filhos = caixa->children();
    for (plat::GameObject* f : filhos) plat::engine().destroy(f);
  }
  colocaTexto(BoxInput);
}

void AbstrataDictation::acabaJogo() {
  if (fechamento)
    fechamento->acabaJogo("D", acertou, errou);
  else
    plat::log("AbstrataDictation: no closing step");
}

}  // namespace dictation

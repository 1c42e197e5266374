/*
 * Puts drag members on scene objects by class name: a `poe...` function finds the class's row in a
 * static table, adds the kit component and copies the row into its fields. Piece rows carry the
 * name of their part's object, which ties piece to part. After the tables come the members with
 * code of their own: a part that takes number codes, the piece that sends them, and a closer
 * tapped in order. Both parts use the kit's counting.
 */
#include "activities/orvik1/arraste.h"

#include "activities/kit/marca.h"

#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace orvik1 {

namespace {

using kit::Figura;
using Depois = kit::PecaAutoJulgada::Depois;

// The match is exact and case-sensitive: "Drag_game6_pt10" is found, "Drag_Game6_pt10" is not. The
// result points into the table passed in, so that table must outlive it; the static ones here do.
template <class Membro>
const Membro* acha(const std::vector<Membro>& tabela, std::string_view classe) {
  for (const Membro& m : tabela)
    if (m.classe == classe) return &m;
  plat::log("orvik1: no drag member \"" + std::string(classe) + "\"");
  return nullptr;
}

}  // namespace

// A row here also creates its piece's row, since `membrosPeca` reads `peca` and `objeto` from it.
// Renaming either one therefore changes where the pieces look for their part.
const std::vector<MembroArrastaAlvo>& membrosArrastaAlvo() {
  static const std::vector<MembroArrastaAlvo> t = {
      // class               part object     pieces                        clip only  extra  hand-over           opener
      {"Game6_pt2", "Game6_part2", "DragAndDrop_game6_pt2", false, false, Entrega::Padrao, false},
      {"Game6_pt3", "Game6_part3", "Drag_Game6_pt3", false, false, Entrega::Padrao, false},
      {"Game6_pt4", "Game6_part4", "Drag_Game6_pt4", false, false, Entrega::Padrao, false},
      {"Cha_orvi1_part8", "Game1_part8", "DragAndDrop_Orvi1_part8", true, false, Entrega::BloqueioIntocado, false},
      {"Cha_orvi1_part9", "Game1_part9", "DragAndDrop_Orvi1_part9", true, false, Entrega::BloqueioIntocado, false},
      {"Cha_orvi1_part10", "Game1_part10", "DragAndDrop_Orvi1_Part10", true, false, Entrega::Fechador, false},
      {"Cha_orvi1_2_part8", "Game2_part8", "DragAndDrop_Orvi1_2_part8", false, false, Entrega::BloqueioNaEspera, false},
      {"Cha_orvi1_2_part9", "Game2_part9", "DragAndDrop_Orvi1_2_part9", false, false, Entrega::BloqueioNaEspera, false},
      {"Cha_orvi1_2_part10", "Game2_part10", "DragAndDrop_Orvi1_2_part10", false, false, Entrega::FechadorComBloqueio, false},
      {"Cha_orvi1_3", "Game3", "DragAndDrop_Orvi1_3", true, true, Entrega::Remove, true},
      {"Cha_orvi1_3_part2", "Game3_part2", "DragAndDrop_Orvi1_3_part2", true, true, Entrega::Remove, false},
      {"Cha_orvi1_3_part3", "Game3_part3", "DragAndDrop_Orvi1_3_part3", true, true, Entrega::Remove, false},
      {"Cha_orvi1_4_part2", "Game4_part2", "DragAndDrop_Orvi1_4_part2", false, false, Entrega::Padrao, false},
      {"Cha_orvi1_4_part3", "Game4_part3", "DragAndDrop_Orvi1_4_part3", false, false, Entrega::Padrao, false},
      {"Cha_orvi1_4_part4", "Game4_part4", "DragAndDrop_Orvi1_4_part4", false, false, Entrega::Padrao, false},
      {"Cha_orvi1_5_part2", "Game5_part2", "DragAndDrop_Orvi1_5_part2", false, false, Entrega::Padrao, false},
      {"Cha_orvi1_5_part3", "Game5_part3", "DragAndDrop_Orvi1_5_part3", false, false, Entrega::Padrao, false},
      {"Cha_orvi1_5_part4", "Game5_part4", "DragAndDrop_Orvi1_5_part4", false, false, Entrega::Padrao, false},
  };
  return t;
}

// Unlike the drag-and-match table, this one creates no piece rows: each `peca` has its own row in
// `membrosPeca`, which must repeat the same object name. The numbers in a row's names need not
// agree: class "Game6_pt6" sits on "Game6_part5" and takes pieces "Drag_Game6_pt8".
const std::vector<MembroVariosAlvos>& membrosVariosAlvos() {
  static const std::vector<MembroVariosAlvos> t = {
      // class  part object  pieces  N  every  applause  question  blocker in sound  hand-over  guard  closer hides
      {"Cha_orvi1_part7", "Game1_part7", "DragAndDrop_Orvi1", 3, false, false, "Sons/CHALLEMGE_ORVI1/ORVI1-F1-A7-1", true,
       Entrega::Padrao, false, false},
      {"Cha_orvi1_2_part5", "Game2_part5", "DragAndDrop_Orvi1_2_part5", 3, false, false, "Sons/CHALLEMGE_ORVI1/ORVI1-F2-A5",
       false, Entrega::Padrao, true, false},
      {"Cha_orvi1_3_part6", "Game3_part6", "DragAndDrop_Orvi1_3_part6", 3, false, false, "Sons/CHALLEMGE_ORVI1/ORVI1-F3-A6",
       false, Entrega::RemoveIntocado, true, false},
      {"Cha_orvi1_3_part7", "Game3_part7", "DragAndDrop_Orvi1_3_part7", 4, false, false, "Sons/CHALLEMGE_ORVI1/ORVI1-F3-A7",
       true, Entrega::Remove, true, false},
      {"Cha_orvi1_4_part6", "Game4_part6", "DragAndDrop_Orvi1_4_part6", 4, false, false, "Sons/CHALLEMGE_ORVI1/ORVI1-F4-A6",
       true, Entrega::Padrao, true, false},
      {"Cha_orvi1_5_part6", "Game5_part6", "DragAndDrop_Orvi1_5_part6", 5, true, true, "Sons/CHALLEMGE_ORVI1/ORVI1-F5-A6",
       false, Entrega::BloqueioIntocado, true, false},
      {"Game6_pt6", "Game6_part5", "Drag_Game6_pt8", 4, true, true, "Sons/CHALLEMGE_ORVI1/ORVI1-F6-A5", true,
       Entrega::Padrao, true, false},
      {"Game6_pt9", "Game6_part8", "Drag_Game6_pt9", 14, true, true, "", true, Entrega::Padrao, true, false},
      // Words onto their slots: every wrong drop sounds, the right ones only the ninth.
      {"Cha_orvi1_4_part9", "Game4_part9", "DragAndDrop_Orvi1_4_part9", 9, false, false, "", true, Entrega::Padrao,
       false, false},
      // The drag closers of chains 4 and 6.
      {"Cha_orvi1_4_part10", "Game4_part10", "DragAndDrop_Orvi1_4_part10", 6, false, false, "", true, Entrega::Fechador,
       false, true},
      {"Game6_pt10", "Game6_part9", "Drag_game6_pt10", 4, true, false, "Sons/CHALLEMGE_ORVI1/ORVI1-F6-A10-1", true,
       Entrega::FechadorImediato, true, false},
  };
  return t;
}

const std::vector<MembroPeca>& membrosPeca() {
  // Row for a piece that its part judges. `desliga`, `depois`, `textoTransparente` and
  // `contaPorUltimo` are fillers here, as `poePeca` copies them to self-judging pieces only.
  auto julgada = [](std::string_view classe, std::string_view parte) {
    return MembroPeca{classe, false, parte, Figura::Imagem, Figura::Nenhuma, Depois::Destruida, false, false, false};
  };
  // Built once, on the first call. The copied names are views of string literals, so they stay
  // valid after the temporary vectors are gone.
  static const std::vector<MembroPeca> t = [&] {
    std::vector<MembroPeca> v;
    for (const MembroArrastaAlvo& m : membrosArrastaAlvo()) v.push_back(julgada(m.peca, m.objeto));
    const std::vector<MembroPeca> auto_ = {
        // class  self  part  recoloured  off after a right drop  after  text clear  told last  activates Volta
        {"DragAndDrop_Orvi1", true, "Game1_part7", Figura::Bruta, Figura::Bruta, Depois::Destruida, false, false, false},
        {"DragAndDrop_Orvi1_2_part5", true, "Game2_part5", Figura::Imagem, Figura::Bruta, Depois::Destruida, false, false,
         false},
        {"DragAndDrop_Orvi1_3_part6", true, "Game3_part6", Figura::Imagem, Figura::Bruta, Depois::Destruida, false, false,
         false},
        {"DragAndDrop_Orvi1_3_part7", true, "Game3_part7", Figura::BrutaSenaoImagem, Figura::BrutaSenaoImagem,
         Depois::Destruida, false, false, false},
        {"DragAndDrop_Orvi1_4_part6", true, "Game4_part6", Figura::ImagemSenaoBruta, Figura::Bruta, Depois::Destruida,
         false, false, false},
        {"DragAndDrop_Orvi1_4_part9", true, "Game4_part9", Figura::TextoSenaoBrutaSenaoImagem, Figura::Texto,
         Depois::NoEncaixe, false, false, false},
        {"DragAndDrop_Orvi1_4_part10", true, "Game4_part10", Figura::BrutaEImagem, Figura::Nenhuma, Depois::Fica, false,
         false, false},
        {"DragAndDrop_Orvi1_5_part6", true, "Game5_part6", Figura::ImagemSenaoBruta, Figura::Bruta, Depois::Destruida,
         false, false, false},
        {"Drag_Game6_pt8", true, "Game6_part5", Figura::ImagemSenaoBruta, Figura::Bruta, Depois::Destruida, false, false,
         false},
        {"Drag_Game6_pt9", true, "Game6_part8", Figura::ImagemSenaoBruta, Figura::Nenhuma, Depois::Destruida, true, false,
         false},
        {"Drag_game6_pt10", true, "Game6_part9", Figura::Nenhuma, Figura::Bruta, Depois::Destruida, false, true, true},
    };
    // `acha` stops at the first match, so a class listed in both groups would come out
    // part-judged.
    v.insert(v.end(), auto_.begin(), auto_.end());
    return v;
  }();
  return t;
}

kit::ArrastaELiga* poeArrastaAlvo(plat::GameObject& o, std::string_view classe) {
  const MembroArrastaAlvo* m = acha(membrosArrastaAlvo(), classe);
  if (!m) return nullptr;
  auto* p = o.add<kit::ArrastaELiga>();
  // The table states the opposite of the field: "Game6_pt2" has false and gets the blocker in its
  // sound step, "Cha_orvi1_part8" has true and does not.
  p->bloqueioNoSom = !m->soClip;
  p->esperaNoAcerto = m->esperaNoAcerto;
  p->entrega = m->entrega;
  p->abridor = m->abridor;
  // The prefix covers parts 2 to 4 of chain 4. "Cha_orvi1_3" must match whole, so
  // "Cha_orvi1_3_part2" does not log.
  p->logaContadores = classe.starts_with("Cha_orvi1_4_part") || classe == "Cha_orvi1_3";
  return p;
}

kit::VariosAlvos* poeVariosAlvos(plat::GameObject& o, std::string_view classe) {
  const MembroVariosAlvos* m = acha(membrosVariosAlvos(), classe);
  if (!m) return nullptr;
  // Part 7 needs its own type because `Drag_p1_Cha` reports to it with a number. The row is copied
  // after the constructor has run, so its `guarda` overrides the constructor's `guardaPergunta`;
  // both are false.
  kit::VariosAlvos* p = classe == "Cha_orvi1_part7" ? o.add<Cha_orvi1_part7>() : o.add<kit::VariosAlvos>();
  p->acertosPrecisos = m->N;
  p->certoEmCada = m->certoEmCada;
  p->aplausoNoFim = m->aplauso;
  p->caminhoPergunta = std::string(m->pergunta);
  p->bloqueioNoSom = m->bloqueioNoSom;
  p->entrega = m->entrega;
  p->guardaPergunta = m->guarda;
  p->fechadorOcultaBloqueio = m->ocultaBloqueio;
  p->logaContadores = classe == "Cha_orvi1_4_part6" || classe == "Cha_orvi1_4_part10";
  // Chain 4's closer does nothing at start: its pieces stay where the scene lays them.
  if (classe == "Cha_orvi1_4_part10") p->embaralha = false;
  return p;
}

namespace {

// A word that moves into its slot on a right drop: there it takes no more drags, and its button
// goes off with it, so nothing offers to be pressed where nothing answers.
class PecaQueEncaixa : public kit::PecaAutoJulgada {
 protected:
  void aoAcertar(plat::GameObject&) override {
    if (plat::Button* b = go().get<plat::Button>()) b->setEnabled(false);
  }
};

}  // namespace

kit::PecaDesafio* poePeca(plat::GameObject& o, std::string_view classe) {
  const MembroPeca* m = acha(membrosPeca(), classe);
  if (!m) return nullptr;
  kit::PecaDesafio* p = nullptr;
  if (m->autoJulgada) {
    // `NoEncaixe` picks the subclass that switches the piece's button off once it sits in its
    // slot; among the rows above, that is "DragAndDrop_Orvi1_4_part9".
    auto* a = m->depois == kit::PecaAutoJulgada::Depois::NoEncaixe ? o.add<PecaQueEncaixa>() : o.add<kit::PecaAutoJulgada>();
    a->desliga = m->desliga;
    a->depois = m->depois;
    a->textoTransparente = m->textoTransparente;
    a->contaPorUltimo = m->contaPorUltimo;
    p = a;
  } else {
    p = o.add<kit::PecaJulgada>();
  }
  p->nomeParte = std::string(m->parte);
  p->pinta = m->pinta;
  p->ativaVolta = m->ativaVolta;
  return p;
}

// ------------------------------------------------------------------ Cha_orvi1_part7

Cha_orvi1_part7::Cha_orvi1_part7() { guardaPergunta = false; }

// Code 1 is right; 2, 0 or -1 are all wrong. The totals logged are those before this report. The
// call must name the base class: unqualified, its bool would select the override below, which
// calls back here without end.
bool Cha_orvi1_part7::ConfereAcerto(int32_t codigo) {
  plat::log("Cha_orvi1_part7: report " + std::to_string(codigo) + " (right " + std::to_string(acerto) + ", wrong " +
            std::to_string(erro) + ")");
  return kit::VariosAlvos::ConfereAcerto(codigo == 1);
}

// Sends bool reports down the same logged path: true becomes code 1, false code 2. The argument
// must be an integer, as a bool would select this overload again.
bool Cha_orvi1_part7::ConfereAcerto(bool acertou) { return ConfereAcerto(int32_t{acertou ? 1 : 2}); }

// ------------------------------------------------------------------ Drag_p1_Cha

Drag_p1_Cha::Drag_p1_Cha() {
  tiraDaPeca = "arrasta1";
  tiraDoAlvo = "recebe1";
}

// A right piece is locked before the part is looked for, so it stops moving even with no part set.
// The target gets its mark only if the part accepts the report.
void Drag_p1_Cha::julga(bool iguais, plat::GameObject& outro) {
  if (iguais) podeArrastar = false;
  if (!scriptPrincipal) {
    plat::log("Drag_p1_Cha \"" + go().name() + "\": no part to tell");
    return;
  }
  // The piece goes home either way and its target stays: the mark on the target says how it went
  // (a right one stays, as the piece no longer moves).
  if (scriptPrincipal->ConfereAcerto(int32_t{iguais ? 1 : 2})) kit::marca(&outro, iguais, iguais ? 0 : kit::kMarcaDeErro);
}

// ------------------------------------------------------------------ Cha_orvi1_3_part10

Cha_orvi1_3_part10::Cha_orvi1_3_part10() {
  // The pictures keep their places: each red frame is laid at its picture's.
  embaralha = false;
  // Ids 0 to 3, so the fourth right tap solves the part. The settings stand here because the
  // tables have no row for this class.
  acertosPrecisos = 4;
  entrega = Entrega::Fechador;
  caminhoPergunta = "Sons/CHALLEMGE_ORVI1/ORVI1-F3-A10";
  perguntaComBloqueio = false;
  perguntaDesligaRaio = true;
}

void Cha_orvi1_3_part10::aoIniciar() {
  kit::VariosAlvos::aoIniciar();
  // The raw image starts without pointer events; `perguntaSeq` turns them on when the clip has
  // ended.
  raioProprio(false);
}

// Taps go straight to `contaResposta`, not through `ConfereAcerto`, so the question check is made
// here. A wrong tap leaves `rodadaAtual` unchanged: at round 1, tapping 0 again sounds "errado"
// and is reported as wrong, while tapping 1 shows frame 1 and moves on to round 2.
void Cha_orvi1_3_part10::TestaAcerto(int32_t id) {
  if (audioTocando) return;
  if (id != rodadaAtual) {
    TocaSom("errado");
    contaResposta(false);
    return;
  }
  // A missing or empty frame is skipped, and the tap still counts as right.
  if (id >= 0 && id < static_cast<int32_t>(bordaVermelha.size()) && bordaVermelha[static_cast<size_t>(id)])
    bordaVermelha[static_cast<size_t>(id)]->setActive(true);
  ++rodadaAtual;
  // "certo" waits for the solving tap; the earlier right ones show only their frames.
  if (contaResposta(true)) TocaSom("certo");
}

}  // namespace orvik1

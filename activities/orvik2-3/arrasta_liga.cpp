/*
 * Turns constant tables into configured components: each row describes one drag screen or one
 * piece by class name, and the `poe…` functions find the row, add the matching kit component to an
 * object and copy the row's settings into it. A screen and its pieces are put on separately and
 * joined by names: a piece gets the name of the screen object it reports to, not a pointer.
 * Lookups come before the component is added, so an unknown class leaves the object as it was and
 * returns null with a log line. Behaviour that depends on one class alone is set after the lookup,
 * outside the tables.
 */
#include "activities/orvik2-3/arrasta_liga.h"

#include <string>

#include "platform/core/log.h"

namespace orvik23 {

namespace {

using Entrega = kit::Parte::Entrega;

// Row for a screen that wins at the first right drop and loses at the third wrong one, with
// shuffle on. The optional arguments run hand-over, opener, blocker, so `Entrega::Padrao` has to
// be written out to reach the later two.
constexpr MembroArrastaLiga unica(std::string_view c, std::string_view o, std::string_view p,
                                  Entrega e = Entrega::Padrao, bool abridor = false, bool block = false) {
  return {c, o, p, 1, 3, Resposta::Unica, e, abridor, block, true};
}
// Row for a screen that reveals a chosen answer. The optional order differs from `unica`: the
// count of right drops comes first, then the opener flag, then the hand-over. A bare `true` in
// fourth place would convert to a win count of 1 instead of marking an opener, which is why
// openers write their count, as in `2, true`.
constexpr MembroArrastaLiga escolhida(std::string_view c, std::string_view o, std::string_view p, int32_t acertos = 2,
                                      bool abridor = false, Entrega e = Entrega::Padrao, int32_t erros = 3,
                                      Resposta r = Resposta::Escolhida) {
  return {c, o, p, acertos, erros, r, e, abridor, false, true};
}

}  // namespace

// The table is built at the first call and lives until the program ends, so the row pointers
// `membro` hands out stay valid. The names are views of string literals; a row built from a
// temporary string would leave them dangling.
const std::vector<MembroArrastaLiga>& membrosArrastaLiga() {
  static const std::vector<MembroArrastaLiga> t = {
      // Book 52: the first right drop wins, textoResposta shows.
      unica("CHA_Orvi2_8", "Game1_part8", "CHA_Orvi2_8_Drag", Entrega::Padrao, false, true),
      unica("CHA_Orvi2_9", "Game1_part9", "CHA_Orvi2_9_Drag"),
      unica("CHA_Orvi2_10", "Game1_part10", "CHA_ORVI2_10_Drag", Entrega::Fechador),
      unica("CHA_Orvi2_2_5", "Game2_part5", "CHA_Orvi2_2_5Drag", Entrega::BloqueioIntocado),
      unica("CHA_Orvi2_2_6", "Game2_part6", "CHA_Orvi2_2_6Drag", Entrega::BloqueioIntocado),
      unica("CHA_Orvi2_2_7", "Game2_part7", "CHA_Orvi2_2_7Drag", Entrega::BloqueioIntocado),
      unica("CHA_Orvi2_3_1", "Game2_part1", "CHA_Orvi2_3_1Drag", Entrega::Padrao, true),
      unica("CHA_Orvi2_3_2", "Game2_part2", "CHA_Orvi2_3_2Drag"),
      unica("CHA_Orvi2_3_3", "Game2_part3", "CHA_Orvi2_3_3Drag"),
      unica("CHA_Orvi2_3_4", "Game2_part4", "CHA_Orvi2_3_4Drag"),
      unica("CHA_Orvi2_4_2", "Game2_part2", "CHA_Orvi2_4_2Drag"),
      unica("CHA_Orvi2_4_3", "Game2_part3", "CHA_Orvi2_4_3Drag"),
      unica("CHA_Orvi2_4_4", "Game2_part4", "CHA_Orvi2_4_4Drag"),
      unica("CHA_Orvi2_4_5", "Game2_part5", "CHA_Orvi2_4_5Drag"),
      unica("CHA_Orvi2_5_1", "Game2_part2", "CHA_Orvi2_5_1Drag"),
      unica("CHA_Orvi2_5_3", "Game2_part3", "CHA_Orvi2_5_3Drag"),
      unica("CHA_Orvi2_5_4", "Game2_part4", "CHA_Orvi2_5_4Drag"),
      unica("CHA_Orvi2_5_5", "Game2_part5", "CHA_Orvi2_5_5Drag"),
      unica("CHA_Orvi2_6_2", "Game2_part2", "CHA_Orvi2_6_2Drag"),
      unica("CHA_Orvi2_6_3", "Game2_part3", "CHA_Orvi2_6_3Drag"),
      unica("CHA_Orvi2_6_4", "Game2_part4", "CHA_Orvi2_6_4Drag"),
      unica("CHA_Orvi2_6_5", "Game2_part5", "CHA_Orvi2_6_5Drag"),
      // Book 4: a chosen answer shows at every right drop.
      escolhida("CHA_3_2_1", "Game2_part4", "CHA_3_2_1Drag", 2, true),
      escolhida("CHA_3_2_2", "Game2_part5", "CHA_3_2_2Drag"),
      escolhida("CHA_3_2_3", "Game2_part6", "CHA_3_2_3Drag"),
      escolhida("CHA_3_3_5", "Game2_part4", "CHA_3_3_5Drag", 0, false, Entrega::Padrao, 2),
      escolhida("CHA_3_3_6", "Game2_part4", "CHA_3_3_6Drag", 2, false, Entrega::Fechador),
      escolhida("CHA_3_4_3", "Game2_part3", "CHA_3_4_3Drag"),
      escolhida("CHA_3_4_4", "Game2_part4", "CHA_3_4_4Drag"),
      escolhida("CHA_3_4_5", "Game2_part5", "CHA_3_4_5Drag", 1),
      escolhida("CHA_3_5_1", "Game2_part1", "CHA_3_5_1Drag", 2, true),
      escolhida("CHA_3_5_2", "Game2_part2", "CHA_3_5_2Drag"),
      escolhida("CHA_3_5_3", "Game2_part3", "CHA_3_5_3Drag"),
      escolhida("CHA_3_6_2", "Game2_part2", "CHA_3_6_2Drag"),
      escolhida("CHA_3_6_3", "Game2_part3", "CHA_3_6_3Drag", 1, false, Entrega::Padrao, 3, Resposta::Primeira),
      escolhida("CHA_3_6_4", "Game2_part4", "CHA_3_6_4Drag"),
      // Book 5: the drag screens of the "Jogo" chain, won at the second right drop.
      {"CHALLENGE_4_2", "Jogo 2", "CHALLENGE_4_2_Drag", 2, 3, Resposta::TextoDaPeca, Entrega::Padrao, false, false},
      {"CHALLENGE_4_3", "Jogo 3", "CHALLENGE_4_3_Drag", 2, 3, Resposta::TextoDaPeca, Entrega::Padrao, false, false,
       false},
      {"CHALLENGE_4_4", "Jogo 4", "CHALLENGE_4_4_Drag", 2, 3, Resposta::TextoDaPeca, Entrega::Padrao, false, false,
       false},
      // Book 5, challenge 1: the redone screens, openers won at the first right drop.
      escolhida("Orvi4_1_part2Refeito", "Part2", "Orvi4_1_part2RefeitoDrag", 1, true),
      escolhida("Orvi4_1_part3Refeito", "Part3", "Orvi4_1_part3RefeitoDrag", 1, true),
      escolhida("ORVI4_1_part4Refeito", "Part4", "ORVI4_1_part4RefeitoDrag", 1, true),
  };
  return t;
}

// Fields are filled by position, so a new struct member has to go in at the same place in each
// row. The piece name in the last column has to match a `classe` of `membrosPecaAuto`, otherwise
// `poePeca` does not find its settings.
const std::vector<MembroVariosAlvos>& membrosVariosAlvos() {
  using E = Entrega;
  static const std::vector<MembroVariosAlvos> t = {
      // class        form 2  wins  every  blocker  hand-over  question  only waits  opener  shuffle  applause  piece
      {"CHA_Orvi2_7", false, 4, false, true, E::Padrao, "cena", -1, false, true, false, "CHA_Orvi2_Drag"},
      {"CHA_Orvi2_6", true, 6, true, false, E::BloqueioIntocado, "", -1, false, true, false, "CHA_Orvi2_6_Drag"},
      {"CHA_Orvi2_2_2", false, 4, false, true, E::Padrao, "cena", -1, false, true, false, "CHA_Orvi2_2_2Drag"},
      {"CHA_Orvi2_3_10", true, 5, true, false, E::Fechador, "cena", -1, false, true, true, "CHA_Orvi2_3_10Drag"},
      {"CHA_Orvi2_4_7", true, 3, true, false, E::BloqueioIntocado, "Sons/CHALLENGE_ORVI2/ORVI2-F4-A7", -1, false, true,
       false, "CHA_Orvi2_4_7Drag"},
      {"CHA_Orvi2_5_7", false, 5, true, true, E::Padrao, "cena", -1, false, true, false, "CHA_Orvi2_5_7Drag"},
      {"CHA_Orvi2_5_10", true, 6, true, false, E::BloqueioIntocado, "", -1, false, true, false, "CHA_Orvi2_5_10Drag"},
      {"CHA_Orvi2_6_6", false, 4, true, true, E::Padrao, "cena", -1, false, true, false, "CHA_Orvi2_6_6Drag"},
      {"CHA_Orvi2_6_7", true, 10, true, false, E::BloqueioIntocado, "", -1, false, true, false, "CHA_Orvi2_6_7Drag"},
      {"CHA_Orvi3_1_1", false, 3, false, true, E::Padrao, "", -1, true, false, false, "CHA_Orvi3_1_1Drag"},
      {"CHA_3_5_5", true, 6, false, false, E::Padrao, "", -1, false, true, false, "CHA_3_5_5Drag"},
      {"CHA_3_6_5", false, 4, false, true, E::Padrao, "", 1.0, false, false, false, "CHA_3_6_5Drag"},
  };
  return t;
}

// `poePeca` searches these rows before the drag-and-match rows, so a class named in both tables
// would become a self-judging piece.
const std::vector<MembroPecaAuto>& membrosPecaAuto() {
  using D = kit::PecaAutoJulgada::Depois;
  using F = kit::Figura;
  static const std::vector<MembroPecaAuto> t = {
      // class             screen object  release pause  painted  after a right drop  zone kept
      {"CHA_Orvi2_Drag", "Game1_part7", 0.2, F::Nenhuma, D::Destruida, false},
      {"CHA_Orvi2_6_Drag", "Game1_part6", 0.2, F::Nenhuma, D::Destruida, true},
      {"CHA_Orvi2_2_2Drag", "Game2_part2", 0.2, F::Nenhuma, D::Destruida, false},
      {"CHA_Orvi2_3_10Drag", "Game2_part10", 0, F::Nenhuma, D::Destruida, false},
      {"CHA_Orvi2_4_7Drag", "Game2_part7", 0, F::Nenhuma, D::Destruida, false},
      {"CHA_Orvi2_5_7Drag", "Game2_part7", 0, F::Nenhuma, D::Destruida, false},
      {"CHA_Orvi2_5_10Drag", "Game2_part7", 0, F::Nenhuma, D::SobreOAlvo, false},
      {"CHA_Orvi2_6_6Drag", "Game2_part6", 0, F::Nenhuma, D::Destruida, false},
      {"CHA_Orvi2_6_7Drag", "Game2_part7", 0, F::Nenhuma, D::Destruida, true},
      {"CHA_Orvi3_1_1Drag", "Game2_part1", 0, F::Imagem, D::Destruida, false},
      {"CHA_3_5_5Drag", "Game2_part5", 0, F::Bruta, D::Destruida, false},
      {"CHA_3_6_5Drag", "Game2_part5", 0, F::Imagem, D::Destruida, false},
  };
  return t;
}

namespace {

// Searches by piece class when `peca` is true, otherwise by screen class, and returns the first
// match. Names must therefore be unique within the column searched, while `objeto` may repeat:
// many screens use "Game2_part2".
const MembroArrastaLiga* membro(std::string_view classe, bool peca) {
  for (const MembroArrastaLiga& m : membrosArrastaLiga())
    if ((peca ? m.peca : m.classe) == classe) return &m;
  // A failed piece search stays silent here because `poePeca` writes its own line, which keeps it
  // to one line per failure.
  if (!peca) plat::log("orvik23: no drag member \"" + std::string(classe) + "\"");
  return nullptr;
}

}  // namespace

void IdsOrvi2_5_10::setaIdObjeto(int32_t id) {
  idObjeto = id;
  plat::log("CHA_Orvi2_5_10: idObjeto " + std::to_string(id));
}

void IdsOrvi2_5_10::setaIdMoldura(int32_t id) {
  idMolduras = id;
  plat::log("CHA_Orvi2_5_10: idMolduras " + std::to_string(id));
}

// Builds a multi-drop screen from its row. The pieces are not created here; the scene adds them
// through `poePeca`.
kit::VariosAlvos* poeVariosAlvos(plat::GameObject& o, std::string_view classe) {
  const MembroVariosAlvos* m = nullptr;
  // The loop runs to the end, so with two rows of one class the later would win, unlike in
  // `membro`, where the first does.
  for (const MembroVariosAlvos& x : membrosVariosAlvos())
    if (x.classe == classe) m = &x;
  if (!m) {
    plat::log("orvik23: no multi-drop member \"" + std::string(classe) + "\"");
    return nullptr;
  }
  auto* p = o.add<kit::VariosAlvos>();
  p->acertosPrecisos = m->acertos;
  // Form 2 is expressed by this one flag; the other differences between the rows come from their
  // own columns.
  p->guardaPergunta = m->forma2;
  p->certoEmCada = m->certoEmCada;
  p->bloqueioNoSom = m->bloqueioNoSom;
  p->entrega = m->entrega;
  // The word "cena" is a marker, not a path. With it `caminhoPergunta` keeps its default; other
  // values are copied there, as with "Sons/CHALLENGE_ORVI2/ORVI2-F4-A7" for CHA_Orvi2_4_7.
  p->perguntaDaCena = m->pergunta == "cena";
  if (!p->perguntaDaCena) p->caminhoPergunta = std::string(m->pergunta);
  p->perguntaSoEspera = m->soEspera;
  p->abridor = m->abridor;
  p->embaralha = m->embaralha;
  p->aplausoNoFim = m->aplauso;
  // This screen's buttons also call id handlers, so their component has to sit on the same object.
  if (classe == "CHA_Orvi2_5_10") o.add<IdsOrvi2_5_10>();
  return p;
}

kit::ArrastaELiga* poeArrastaLiga(plat::GameObject& o, std::string_view classe) {
  const MembroArrastaLiga* m = membro(classe, false);
  return m ? poeArrastaLiga(o, *m) : nullptr;
}

// Applies a row that need not come from this file's table. The values are copied into the
// component, so the row may be gone after the call. The fields set without reading the row are the
// same for the whole family.
kit::ArrastaELiga* poeArrastaLiga(plat::GameObject& o, const MembroArrastaLiga& linha) {
  const MembroArrastaLiga* m = &linha;
  auto* p = o.add<kit::ArrastaELiga>();
  p->acertosPrecisos = m->acertos;
  // A count of 0 does not mean "won at once": it switches the win rule to one right drop for each
  // answer. CHA_3_3_5 has `acertos` 0, so it gets `venceComTodas` true and loses at its second
  // wrong drop.
  p->venceComTodas = m->acertos == 0;
  p->errosPerde = m->erros;
  p->entrega = m->entrega;
  p->abridor = m->abridor;
  p->blockTelaComoFundo = m->blockTela;
  p->embaralha = m->embaralha;
  p->perguntaNoFundo = true;
  p->certoEmCada = true;
  // The kind of answer also picks the blocker's behaviour: the single answer keeps it up after the
  // right sound, the other kinds take it down. The closer flag differs with it, so change both
  // together.
  if (m->resposta == Resposta::Unica) {
    p->somBloqueio = kit::Parte::SomBloqueio::CertoFica;
    p->fechadorOcultaBloqueio = true;
  } else {
    p->somBloqueio = kit::Parte::SomBloqueio::CertoOculta;
    p->revelaEmCada = true;
    // Of the three revealing kinds, `Primeira` alone fixes the answer; `Escolhida` leaves both
    // this and the text prefix at their defaults.
    p->respostaFixa = m->resposta == Resposta::Primeira;
    // With this prefix the answer is looked up by name: a piece named "A" shows the object
    // "TextA".
    if (m->resposta == Resposta::TextoDaPeca) p->prefixoTexto = "Text";
    p->fechadorOcultaDepois = true;
  }
  return p;
}

// Makes a piece of either kind from its class name, which is why it returns the common base.
// Self-judging pieces come from their own table; the rest are judged by the screen and share a row
// with it.
kit::PecaDesafio* poePeca(plat::GameObject& o, std::string_view classe) {
  for (const MembroPecaAuto& a : membrosPecaAuto()) {
    if (a.classe != classe) continue;
    auto* p = o.add<kit::PecaAutoJulgada>();
    p->nomeParte = std::string(a.parte);
    p->pausaAoSoltar = a.pausa;
    p->pinta = a.pinta;
    p->depois = a.depois;
    p->mantemAlvo = a.mantemAlvo;
    // The same for each self-judging piece, so it has no column in the table.
    p->desliga = kit::Figura::Bruta;
    return p;
  }
  const MembroArrastaLiga* m = membro(classe, true);
  if (!m) {
    plat::log("orvik23: no drag piece \"" + std::string(classe) + "\"");
    return nullptr;
  }
  kit::PecaJulgada* p = poePeca(o, *m);
  // These two lines belong to this one class and are set by name. A caller that goes straight to
  // the row overload gets the piece without them.
  if (classe == "CHA_3_5_1Drag") {
    p->linhaSaida = "Q11";
    p->linhaJulgamento = "Q";
  }
  return p;
}

// `m` can be a row of another table; its object name is copied, so the row may be temporary.
kit::PecaJulgada* poePeca(plat::GameObject& o, const MembroArrastaLiga& m) {
  auto* p = o.add<kit::PecaJulgada>();
  p->nomeParte = std::string(m.objeto);
  // A book-4 piece paints its picture opaque white at every drag end that takes it home.
  p->pinta = m.resposta == Resposta::Unica ? kit::Figura::Nenhuma : kit::Figura::Imagem;
  return p;
}

}  // namespace orvik23

#include "activities/orvik2-3/arrasta_liga.h"

#include <string>

#include "platform/core/log.h"

namespace orvik23 {

namespace {

using Entrega = kit::Parte::Entrega;

constexpr MembroArrastaLiga unica(std::string_view c, std::string_view o, std::string_view p,
                                  Entrega e = Entrega::Padrao, bool abridor = false, bool block = false) {
  return {c, o, p, 1, 3, Resposta::Unica, e, abridor, block};
}
constexpr MembroArrastaLiga escolhida(std::string_view c, std::string_view o, std::string_view p, int32_t acertos = 2,
                                      bool abridor = false, Entrega e = Entrega::Padrao, int32_t erros = 3,
                                      Resposta r = Resposta::Escolhida) {
  return {c, o, p, acertos, erros, r, e, abridor, false};
}

}  // namespace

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
  };
  return t;
}

namespace {

const MembroArrastaLiga* membro(std::string_view classe, bool peca) {
  for (const MembroArrastaLiga& m : membrosArrastaLiga())
    if ((peca ? m.peca : m.classe) == classe) return &m;
  plat::log("orvik23: no drag member \"" + std::string(classe) + "\"");
  return nullptr;
}

}  // namespace

kit::ArrastaELiga* poeArrastaLiga(plat::GameObject& o, std::string_view classe) {
  const MembroArrastaLiga* m = membro(classe, false);
  if (!m) return nullptr;
  auto* p = o.add<kit::ArrastaELiga>();
  p->acertosPrecisos = m->acertos;
  p->venceComTodas = m->acertos == 0;
  p->errosPerde = m->erros;
  p->entrega = m->entrega;
  p->abridor = m->abridor;
  p->blockTelaComoFundo = m->blockTela;
  p->perguntaNoFundo = true;
  p->certoEmCada = true;
  if (m->resposta == Resposta::Unica) {
    p->somBloqueio = kit::Parte::SomBloqueio::CertoFica;
    p->fechadorOcultaBloqueio = true;
  } else {
    p->somBloqueio = kit::Parte::SomBloqueio::CertoOculta;
    p->revelaEmCada = true;
    p->respostaFixa = m->resposta == Resposta::Primeira;
    p->fechadorOcultaDepois = true;
  }
  return p;
}

kit::PecaDesafio* poePeca(plat::GameObject& o, std::string_view classe) {
  const MembroArrastaLiga* m = membro(classe, true);
  if (!m) return nullptr;
  auto* p = o.add<kit::PecaJulgada>();
  p->nomeParte = std::string(m->objeto);
  // A book-4 piece paints its picture opaque white at every drag end that takes it home.
  p->pinta = m->resposta == Resposta::Unica ? kit::Figura::Nenhuma : kit::Figura::Imagem;
  return p;
}

}  // namespace orvik23

/*
 * A round runs as a chain of coroutines: avancaRodada labels the buttons and ends, and the clicks
 * then drive TestarAcerto. A finished word goes on through tocaSom, a lost one through
 * mostraResposta, and both start avancaRodada again. The shared position is rodada, which they
 * advance before that call, so avancaRodada reads the new round and closes the game once the list
 * is used up.
 */
#include "activities/dictation/ov4_dict.h"

#include "activities/kit/marca.h"
#include "activities/dictation/exercicios.h"
#include "activities/kit/aviso.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace dictation {

std::string OV4_Dict::embaralhaLetra() { return std::string(1, static_cast<char>('A' + plat::randomRange(0, 26))); }

// Null means there is no such round. The pointer goes straight into ListaOV4, so don't hold it
// across a change to that list.
const InfoRodada* OV4_Dict::atual() const {
  if (rodada < 0 || rodada >= static_cast<int32_t>(ListaOV4.size())) return nullptr;
  return &ListaOV4[static_cast<size_t>(rodada)];
}

void OV4_Dict::Start() {
  // An empty list is only logged here; avancaRodada then finds no round and closes the game.
  if (ListaOV4.empty()) plat::log("OV4_Dict: no rounds");
  start(avancaRodada());
}

plat::Seq OV4_Dict::avancaRodada() {
  co_await plat::wait(0.5);
  for (;;) {
    acertoRodada = erroRodada = 0;
    if (CampoResposta) CampoResposta->text.clear();
    const InfoRodada* r = atual();
    if (!r) {
      AcabaJogo();
      co_return;
    }
    const size_t n = r->LetrasResposta.size();
    if (n > Alternativas.size() || n == 0) {
      // A word that cannot be spelt on the buttons is skipped.
      plat::log("OV4_Dict: round " + std::to_string(rodada + 1) + " has " + std::to_string(n) + " pieces for " +
                std::to_string(Alternativas.size()) + " buttons; skipped");
      // A skipped round counts neither as right nor as lost.
      ++rodada;
      continue;
    }
    if (NumExercicio) NumExercicio->text = std::to_string(rodada + 1) + ".";
    // sortNum becomes a shuffled list of piece indexes: with three pieces and {2, 0, 1}, button 0
    // shows piece 2, button 1 piece 0 and button 2 piece 1.
    sortNum.resize(n);
    for (size_t i = 0; i < n; ++i) sortNum[i] = static_cast<int32_t>(i);
    engine::Randomizar::randomizaNumero(sortNum);
    for (size_t i = 0; i < Alternativas.size(); ++i) {
      const std::string rotulo = i < n ? r->LetrasResposta[static_cast<size_t>(sortNum[i])] : embaralhaLetra();
      if (Alternativas[i]) Alternativas[i]->text = rotulo;
    }
    co_return;
  }
}

void OV4_Dict::TestarAcerto(int32_t id) {
  const InfoRodada* r = atual();
  // The last test keeps acertoRodada a valid index for the piece lookup below.
  if (!r || id < 0 || id >= static_cast<int32_t>(Alternativas.size()) || !Alternativas[static_cast<size_t>(id)] ||
      acertoRodada >= static_cast<int32_t>(r->LetrasResposta.size())) {
    plat::log("OV4_Dict: click on button " + std::to_string(id) + " ignored");
    return;
  }
  const std::string& peca = r->LetrasResposta[static_cast<size_t>(acertoRodada)];
  // Text is compared, not button numbers, so a filler or a repeated piece with the same letter is
  // accepted too.
  if (Alternativas[static_cast<size_t>(id)]->text == peca) {
    if (CampoResposta) {
      std::string t = CampoResposta->text + peca;
      // Pieces are joined without blanks, so this puts one in: after G, E, T, U the field reads
      // "GET U", and a following P makes it "GET UP".
      if (t.find("GETU") != std::string::npos) t = "GET U";
      CampoResposta->text = t;
    }
    if (++acertoRodada == static_cast<int32_t>(r->LetrasResposta.size())) {
      ++rodada;
      ++acertos;
      start(tocaSom(AudioAcerto, true));
    }
    return;
  }
  if (plat::Text* letra = Alternativas[static_cast<size_t>(id)].get(); letra && letra->go().parent())
    kit::marcaAoLado(letra->go().parent(), false, kit::kMarcaDeErro);
  start(tocaSom(AudioErro, false));
  // The equality makes a fourth wrong click during the answer display lose nothing more, since
  // erroRodada is reset only by avancaRodada.
  if (++erroRodada == 3) {
    ++erros;
    start(mostraResposta());
  }
}

void OV4_Dict::TocarAudio() {
  const InfoRodada* r = atual();
  if (!r) {
    plat::log("OV4_Dict: no round to play");
    return;
  }
  start(tocaSom(r->Audio, false));
}

// The next round starts only after the whole notice has ended, and only for a finished word; a
// wrong click or a replay of the word leaves the round as it is.
plat::Seq OV4_Dict::tocaSom(plat::AudioClip audio, bool acerto) {
  plat::Obj pescador;
  if (acerto) pescador = PescadorPescando;
  plat::Seq aviso = kit::avisoSonoro(go().get<plat::AudioSource>(), audio, FundoEspera, pescador, 2.0);
  co_await std::move(aviso);
  if (acerto) start(avancaRodada());
}

plat::Seq OV4_Dict::mostraResposta() {
  if (const InfoRodada* r = atual(); r && CampoResposta) {
    std::string t;
    for (const std::string& p : r->LetrasResposta) t += p;
    CampoResposta->text = t;
  }
  if (FundoEspera) FundoEspera->setActive(true);
  co_await plat::wait(2.0);
  if (FundoEspera) FundoEspera->setActive(false);
  // Advanced only after the display, so that atual() still gives the lost word above.
  ++rodada;
  if (erros == 3)
    AcabaJogo();
  else
    start(avancaRodada());
}

void OV4_Dict::AcabaJogo() {
  if (FundoEspera) FundoEspera->setActive(true);
  fechaMenosDeTres(fechamento, "D", acertos, erros, "OV4_Dict");
}

}  // namespace dictation

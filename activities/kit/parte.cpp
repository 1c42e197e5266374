#include "activities/kit/parte.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace kit {

void somaUm(const std::string& chave) { plat::prefs().setInt(chave, plat::prefs().getInt(chave) + 1); }

void zeraContadores() {
  plat::prefs().setInt("acertosCalc", 0);
  plat::prefs().setInt("errosCalc", 0);
  plat::log("acertosCalc: 0  errosCalc: 0");
}

void Parte::Start() {
  if (abridor) zeraContadores();
  aoIniciar();
}

bool Parte::contaResposta(bool certo) {
  if (certo) {
    ++acerto;
    if (acerto != acertosPrecisos || !trava_.fecha()) return false;
    somaUm("acertosCalc");
  } else {
    const bool terceiro = erro == 2;
    ++erro;
    if (!terceiro || !trava_.fecha()) return false;
    somaUm("errosCalc");
  }
  TempoJogo(certo);
  return true;
}

void Parte::TocaSom(const std::string& som) { start(somSeq(som == "certo")); }

plat::Seq Parte::somSeq(bool certo) {
  if (bloqueioNoSom && fundoEspera) fundoEspera->setActive(true);
  if (esperaAntesDoSom > 0) co_await plat::wait(esperaAntesDoSom);
  const plat::AudioClip clip = certo ? somAcerto : somErro;
  co_await tocaEEspera(tocaAudio, clip);
  if (bloqueioNoSom && fundoEspera) fundoEspera->setActive(false);
}

void Parte::TempoJogo(bool acertou) {
  if (entrega == Entrega::Propria) return;
  start(entregaSeq(acertou));
}

void Parte::fecha() {
  if (fechamento)
    fechamento->acabaJogo(codigo);
  else
    plat::log("Parte: closer \"" + gameObject()->name() + "\" has no closing step");
}

namespace {

void escreveContadores() {
  plat::log("acertosCalc: " + std::to_string(plat::prefs().getInt("acertosCalc")) +
            "  errosCalc: " + std::to_string(plat::prefs().getInt("errosCalc")));
}

}  // namespace

plat::Seq Parte::entregaSeq(bool acertou) {
  if (entrega == Entrega::FechadorImediato) {
    fecha();
    co_return;
  }
  if ((entrega == Entrega::BloqueioNaEspera || entrega == Entrega::EsperaFixa ||
       entrega == Entrega::FechadorComBloqueio) &&
      fundoEspera)
    fundoEspera->setActive(true);
  const double espera = entrega == Entrega::EsperaFixa ? esperaFixa : (acertou ? 2.0 : 0.5);
  co_await plat::wait(espera);
  if (entrega == Entrega::Fechador || entrega == Entrega::FechadorComBloqueio) {
    if (logaContadores) escreveContadores();
    if ((fechadorOcultaBloqueio || entrega == Entrega::FechadorComBloqueio) && fundoEspera)
      fundoEspera->setActive(false);
    fecha();
    co_return;
  }
  if (entrega == Entrega::ErroDeNovo && !acertou && somErro && tocaAudio) tocaAudio->playOneShot(somErro);
  if (logaContadores) escreveContadores();
  if (entrega != Entrega::BloqueioIntocado && entrega != Entrega::RemoveIntocado && fundoEspera)
    fundoEspera->setActive(false);
  if (proximoGame)
    proximoGame->setActive(true);
  else
    plat::log("Parte: \"" + gameObject()->name() + "\" has no next part");
  plat::GameObject* eu = gameObject();
  const bool remove = entrega == Entrega::Remove || entrega == Entrega::RemoveIntocado;
  eu->setActive(false);  // ends this sequence's later steps too
  if (remove) plat::engine().destroy(eu);
}

void Parte::BtnVoltar() {
  if (voltaFechaCena) fechaCenaChamada();
}

}  // namespace kit

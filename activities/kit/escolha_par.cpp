/*
 * Turns clicks on named objects into pairs, judges the pairs, and gives the pair games checked
 * lookups and small show-and-hide steps. The pending kind and `p1` carry the state from one click
 * to the next. Completing a pair clears neither, so the caller follows it with esvazia or
 * escolheDeNovo.
 */
#include "activities/kit/escolha_par.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace kit {

std::optional<EscolhaPar::Par> EscolhaPar::responder(plat::GameObject* clicado) {
  if (!clicado) {
    plat::log("EscolhaPar: a choice without an object");
    return std::nullopt;
  }
  const std::string& nome = clicado->name();
  if (nome.empty() || nome.back() < '0' || nome.back() > '9') {
    plat::log("EscolhaPar: \"" + nome + "\" has no pair number; the choice is ignored");
    return std::nullopt;
  }
  // Only the last character is the number: "pergunta3" gives the kind "pergunta" and 3, but
  // "pergunta12" gives the kind "pergunta1" and 2, which would pair with "pergunta3".
  const std::string tipo = nome.substr(0, nome.size() - 1);
  // When the held object is gone, `p1` is null and this click becomes the new first choice instead
  // of completing a pair.
  if (!perguntaOuResposta.empty() && perguntaOuResposta != tipo && p1) {
    p2 = clicado;
    return Par{std::string(1, p1->name().back()), std::string(1, nome.back())};
  }
  perguntaOuResposta = tipo;
  p1 = clicado;
  return std::nullopt;
}

void EscolhaPar::escolheDeNovo(const std::string& quem) {
  // Emptying first makes responder take `p1` as a first choice, and leaves nothing pending when
  // `p1` is gone.
  esvazia();
  if (p1)
    responder(p1.get());
  else
    plat::log(quem + ": the first choice of the pair is gone");
}

void EscolhaPar::guardaSom(int32_t id) { plat::prefs().setInt("numIdSom", id); }

int32_t EscolhaPar::somGuardado(int32_t seNenhum) { return plat::prefs().getInt("numIdSom", seNenhum); }

bool parCerto(ChavePar c, char k1, char k2, int32_t idDoSom, int32_t idImg, int32_t idPincel) {
  // The range test keeps '0' + 10, which is ':' in ASCII, from being compared as a key. Sound 3
  // matches only '3'.
  const bool chaveDoSom = idDoSom >= 0 && idDoSom <= 9 && k1 == static_cast<char>('0' + idDoSom);
  switch (c) {
    case ChavePar::A: return k1 == k2 && chaveDoSom;
    case ChavePar::B: return k1 == k2 && chaveDoSom && idImg == idPincel;
    // `k2` is not looked at: k1 '3', k2 '5' with sound 3 and picture 3 is right.
    case ChavePar::C: return idDoSom == idImg && chaveDoSom;
    case ChavePar::D: return idDoSom == idImg;
    case ChavePar::E: return idDoSom == idPincel;
  }
  return false;
}

plat::GameObject* elemento(const std::vector<plat::Obj>& lista, long long i, const std::string& quem) {
  if (i < 0 || static_cast<size_t>(i) >= lista.size()) {
    plat::log(quem + ": no element " + std::to_string(i) + " (the list has " + std::to_string(lista.size()) + ")");
    return nullptr;
  }
  plat::GameObject* o = lista[static_cast<size_t>(i)].get();
  if (!o) plat::log(quem + ": element " + std::to_string(i) + " is gone");
  return o;
}

std::optional<size_t> indiceDoNome(const plat::GameObject* o, size_t tamanho, const std::string& quem) {
  if (!o) {
    plat::log(quem + ": no object");
    return std::nullopt;
  }
  const std::optional<int> n = plat::text::parseInt(o->name());
  // Names count from zero: a list of 4 takes "0" to "3" and refuses "4".
  if (!n || *n < 0 || static_cast<size_t>(*n) >= tamanho) {
    plat::log(quem + ": \"" + o->name() + "\" is not an index below " + std::to_string(tamanho) +
              "; the tap is ignored");
    return std::nullopt;
  }
  return static_cast<size_t>(*n);
}

void mostra(const plat::Obj& o, bool visivel) {
  if (o) o->setActive(visivel);
}

void comecaJogo(const plat::Obj& btStart, const plat::Obj& fundoEspera, const plat::Obj& objetosJogo) {
  mostra(btStart, false);
  mostra(fundoEspera, false);
  mostra(objetosJogo, true);
}

// The object is taken by value because the sequence outlives the call that starts it.
plat::Seq seguraBloqueio(plat::Obj fundoEspera, double segundos) {
  mostra(fundoEspera, true);
  co_await plat::wait(segundos);
  mostra(fundoEspera, false);
}

}  // namespace kit

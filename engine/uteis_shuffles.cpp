/*
 * Gives three classes their static shuffles through two helpers: one permutes indexes with the
 * shared generator, the other draws items out of the caller's list with a generator of its own.
 * The list wrappers differ only in item type and in whether the last item is pinned.
 */
#include "engine/uteis_shuffles.h"

#include <numeric>

#include "engine/uteis.h"

namespace engine {
namespace {

std::vector<int32_t> indicesEmbaralhados(int32_t quantidade) {
  // A negative count cast directly would ask for a huge vector.
  std::vector<int32_t> out(static_cast<size_t>(quantidade > 0 ? quantidade : 0));
  std::iota(out.begin(), out.end(), 0);
  embaralha::frente(out, embaralha::sorteioComum);
  return out;
}

// With `ultimoFica`, {a, b, c} can give only {a, b, c} or {b, a, c}.
template <class T>
std::vector<T> retiraComGeradorProprio(std::vector<T>& lista, bool ultimoFica) {
  auto rng = plat::makePerCallRng();
  return embaralha::retira(lista, *rng, ultimoFica);
}

}  // namespace

std::vector<int32_t> Uteis::RandomizaArrayInt(int32_t quantidade) { return indicesEmbaralhados(quantidade); }

std::vector<int32_t> Uteis::RandomizeInt(std::vector<int32_t>& list) {
  return retiraComGeradorProprio(list, false);
}

std::vector<int32_t> Uteis::Embaralharlista(std::vector<int32_t>& lista) {
  return retiraComGeradorProprio(lista, true);
}

std::vector<std::string> Uteis::Embaralharlista(std::vector<std::string>& lista) {
  // Unlike the string forms of Util and uteis, this one lets the last item move.
  return retiraComGeradorProprio(lista, false);
}

void Uteis::EmbaralharObjetos(const std::vector<plat::Obj>&) {}

std::vector<int32_t> Util::Embaralharlista(std::vector<int32_t>& lista) {
  return retiraComGeradorProprio(lista, true);
}

std::vector<std::string> Util::Embaralharlista(std::vector<std::string>& lista) {
  return retiraComGeradorProprio(lista, true);
}

std::vector<int32_t> uteis::RandomizaArrayInt(int32_t quantidade) { return indicesEmbaralhados(quantidade); }

std::vector<int32_t> uteis::Embaralharlista(std::vector<int32_t>& lista) {
  return retiraComGeradorProprio(lista, true);
}

std::vector<std::string> uteis::Embaralharlista(std::vector<std::string>& lista) {
  return retiraComGeradorProprio(lista, true);
}

}  // namespace engine

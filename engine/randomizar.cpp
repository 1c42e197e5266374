/*
 * Shuffles numbers, texts and the places of scene objects, and prints lists to the log. Numbers
 * and texts go straight to the shared shuffle with the common draw. Objects are first filtered
 * down to the live ones, then a shuffled list of indices decides who takes whose position; the
 * arrays passed in keep their order.
 */
#include "engine/randomizar.h"

#include <cstdio>
#include <numeric>

#include "platform/core/log.h"
#include "platform/text/text.h"

namespace engine {
namespace {

std::vector<plat::GameObject*> vivos(std::span<const plat::Obj> array) {
  std::vector<plat::GameObject*> out;
  for (const plat::Obj& o : array)
    if (o) out.push_back(o.get());
  return out;
}

std::vector<plat::GameObject*> vivos(std::span<plat::GameObject* const> array) {
  std::vector<plat::GameObject*> out;
  // Raw pointers are also asked whether their object is destroyed, so the memory behind a non-null
  // pointer must still be valid.
  for (plat::GameObject* o : array)
    if (o && !o->destroyed()) out.push_back(o);
  return out;
}

// Every position is read before any is written, so the objects exchange the places they held.
void permutaPosicoes(const std::vector<plat::GameObject*>& objs, bool registra) {
  std::vector<plat::Vec3> posicoes;
  posicoes.reserve(objs.size());
  for (plat::GameObject* o : objs) posicoes.push_back(o->position());
  std::vector<int32_t> indice(objs.size());
  // Shuffling the indices 0 to n-1 uses each place once. With {2, 0, 1} the first object goes to
  // the third's old place, the second to the first's and the third to the second's.
  std::iota(indice.begin(), indice.end(), 0);
  Randomizar::randomizaNumero(indice);
  for (size_t i = 0; i < objs.size(); ++i) objs[i]->setPosition(posicoes[static_cast<size_t>(indice[i])]);
  if (!registra) return;
  // Read back after all the moves, so the log shows final places.
  for (plat::GameObject* o : objs) {
    plat::Vec3 p = o->position();
    char buf[96];
    // snprintf cuts the text at the buffer's size if huge coordinates make it too long.
    std::snprintf(buf, sizeof buf, " -> (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    plat::log("randomizaList: " + o->name() + buf);
  }
}

}  // namespace

void Randomizar::randomizaNumero(std::span<int32_t> array) { embaralha::frente(array, embaralha::sorteioComum); }

void Randomizar::randomizaTexto(std::span<std::string> array) { embaralha::frente(array, embaralha::sorteioComum); }

void Randomizar::randomizaNumeroList(std::vector<int32_t>& array) {
  embaralha::frente(array, embaralha::sorteioComum);
}

void Randomizar::randomizaGO(std::span<const plat::Obj> array) { permutaPosicoes(vivos(array), false); }
void Randomizar::randomizaGO(std::span<plat::GameObject* const> array) { permutaPosicoes(vivos(array), false); }
void Randomizar::randomizaList(std::span<const plat::Obj> array) { permutaPosicoes(vivos(array), true); }
void Randomizar::randomizaList(std::span<plat::GameObject* const> array) { permutaPosicoes(vivos(array), true); }

void kvy::printArrayString(std::span<const std::string> array) {
  plat::log(plat::text::join(std::vector<std::string>(array.begin(), array.end()), ","));
}

void kvy::printArrayInt(std::span<const int32_t> array) {
  std::vector<std::string> partes;
  for (int32_t n : array) partes.push_back(std::to_string(n));
  plat::log(plat::text::join(partes, ","));
}

void kvy::printList(const std::vector<std::string>& lista) { printArrayString(lista); }

}  // namespace engine

#include "activities/grendo/tabela_licoes.h"

#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/scenes.h"
#include "engine/grava_didaticos.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace grendo {

namespace {

using F = FamiliaLicao;

// A bonus road opens on top of whatever the claw left loaded, which does not name it: it names
// itself under "CenaChamada" as it opens, so that its back button and its ending close it.
class NomeiaBonus : public plat::Component {
 public:
  std::string cena;
  void Awake() override { plat::prefs().setString("CenaChamada", cena); }
};

bool ehDitado(const std::string& cena) { return cena.rfind("DICTATION_", 0) == 0; }

}  // namespace

int figurinhaDaLicao(int licao) { return (licao - 1) % 12 + 1; }

const char* botaoDeInicio(FamiliaLicao f) {
  switch (f) {
    case F::OuveEscolhe:
    case F::OuveQuatro:
    case F::ArrastaOuve: return "btStart";
    case F::Rodadas:
    case F::RodadasSome:
    case F::Caixas: return "BtnStart";
    case F::Turnos:
    case F::TurnosPares: return "BtnOk";
    case F::Propria: break;
  }
  return nullptr;
}

void constroiEntrada(plat::Scene& s, int livro, const EntradaLivro& e) {
  const int figurinha = figurinhaDaLicao(e.licao);
  switch (e.familia) {
    case F::OuveEscolhe: ouveEscolheLicao(s, livro, e.licao, figurinha, 3, e.vitorias); break;
    case F::OuveQuatro: ouveEscolheLicao(s, livro, e.licao, figurinha, 4, e.vitorias); break;
    case F::Rodadas: rodadasLicao(s, livro, e.licao, figurinha); break;
    case F::RodadasSome: rodadasLicao(s, livro, e.licao, figurinha, true); break;
    case F::Turnos: turnosLicao(s, livro, e.licao, figurinha); break;
    case F::TurnosPares: turnosLicao(s, livro, e.licao, figurinha, true); break;
    case F::Caixas: caixasLicao(s, livro, e.licao, figurinha); break;
    case F::ArrastaOuve: arrastaOuveLicao(s, livro, e.licao, figurinha); break;
    case F::Propria: e.propria(s); break;
  }
  // The start record says which marker of the map is being played.
  plat::GameObject* controle = nullptr;
  for (plat::GameObject* o : s.roots())
    if (!controle && o->name() == "controle") controle = o;
  auto* gd = controle ? controle->get<engine::gravaDidaticos>() : nullptr;
  if (!gd) {
    plat::log(std::string("Grendo: ") + e.cena + " has no start record");
    return;
  }
  if (e.marcador) gd->Game = e.marcador;
  if (ehDitado(e.cena)) gd->tipoGame = engine::gravaDidaticos::DICTATION;
  if (e.bonus) controle->add<NomeiaBonus>()->cena = e.cena;
}

[[gnu::section(".text.startup")]] void registraLivro(int livro, std::span<const EntradaLivro> entradas) {
  for (const EntradaLivro& e : entradas) plat::Registry::addScene(e.cena, [livro, &e](plat::Scene& s) { constroiEntrada(s, livro, e); });
}

const EntradaLivro* entradaDaCena(std::span<const EntradaLivro> entradas, const std::string& cena) {
  for (const EntradaLivro& e : entradas)
    if (cena == e.cena) return &e;
  return nullptr;
}

}  // namespace grendo

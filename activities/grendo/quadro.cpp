#include "activities/grendo/quadro.h"

#include "activities/kit/instrucao.h"
#include "platform/media/audio.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace {
constexpr int kOrdemCanvas = 20;  // above the map
}  // namespace

Quadro quadroLicao(plat::Scene& s, int livro, int numero, ComSom som, const std::string& fundo) {
  Quadro q;
  q.controle = s.create("controle");
  auto* gd = q.controle->add<engine::gravaDidaticos>();
  gd->Game = numero;
  gd->tipoGame = engine::gravaDidaticos::CHALLENGE;
  gd->siglaLivro = "gv" + std::to_string(livro - 46);
  q.gravaD = gd->handle<engine::gravaDidaticos>();
  if (som == ComSom::Sim) q.controle->add<plat::AudioSource>()->playOnAwake = false;
  q.canvas = plat::ui::canvas(s, "Canvas", kOrdemCanvas);
  const std::string imagem =
      fundo.empty() ? "Imagens/GV" + std::to_string(livro - 46) + "/fundo_l" + std::to_string(numero) : fundo;
  plat::ui::image(q.canvas, "Fundo", {0, 0, 1920, 1080}, imagem)->raycastTarget = false;
  q.canvas->add<kit::Instrucao>();  // the lesson's instruction, from the table, at the top
  return q;
}

}  // namespace grendo

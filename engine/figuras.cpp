/*
 * Dresses images and buttons with pictures, choosing a button's face from its proportions when the
 * caller names none.
 */
#include "engine/figuras.h"

#include "engine/conteudo_tela.h"

namespace engine::figura {

std::string faceBotao(float largura, float altura) {
  // A height of zero or less counts as ratio 1, which avoids the division and gives the square
  // face. A 220 by 100 button has ratio 2.2 and gets the middle one.
  const float razao = altura > 0 ? largura / altura : 1;
  if (razao >= 3.2f) return "Imagens/Botoes/largo";
  if (razao >= 1.6f) return "Imagens/Botoes/medio";
  return "Imagens/Botoes/quadrado";
}

void veste(plat::Image* img, const std::string& figura) {
  if (!img) return;
  img->sprite = figura;
  img->color = {1, 1, 1, img->color.a};
}

void vesteBotao(plat::Button* b, const std::string& figura) {
  if (!b) return;
  auto* img = b->go().get<plat::Image>();
  if (!img) return;
  const plat::Vec2 tamanho = b->go().tf().sizeDelta;
  img->sprite = figura.empty() ? faceBotao(tamanho.x, tamanho.y) : figura;
}

plat::Button* botao(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo,
                    const std::string& figura) {
  plat::Button* b = plat::ui::button(pai, nome, r, rotulo);
  vesteBotao(b, figura);
  return b;
}

plat::Button* botaoRotulado(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& chave,
                            const std::string& figura) {
  // `chave` is also the initial label, so it stays visible when the table has no text for it.
  return rotulo(botao(pai, nome, r, chave, figura), chave);
}

}  // namespace engine::figura

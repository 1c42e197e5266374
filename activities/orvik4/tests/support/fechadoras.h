#pragma once
// The closing screens of the book-5 challenges of units 1, 3 and 5 as a scene would set them up,
// each on a full-screen object under `pai`, inactive until its predecessor hands over (or `ativa`).
// The score panel ("Placar") lies over the screen, outside it, so that it stays when the screen
// hands over. Names a test drives:
//   Orvi4_1_part7  "Audio0".."Audio5", "BotaoResposta1" ("this"), "BotaoResposta2" ("that"),
//                  "ImagemThis", "ImagemThat"; clips "noun0".."noun5" 1 s, "certo" 0.5 s, "errado" 0.5 s
//   Orvi4_3_part7  "Audio0".."Audio4", verb pieces (named by the verb they show), noun pieces (named
//                  by their noun), the verb slot "LocalTextoVerbo" (renamed to the expected verb), the
//                  noun zone "Substantivo" with the text "LocalTextoSubstantivo"; clips "vitoria" 1 s,
//                  "errado" 0.5 s, "frase2".."frase6" 1 s, "prompt0".."prompt4" 1 s
//   Orvi4_5_part7  "Escolhe1"/"Escolhe2" (pick a field), "Input1", "Input2", "Confere", "Titulo",
//                  "Voltar", "FundoImagem"; clips "certo" 0.5 s, "errado" 0.5 s
#include <string>

#include "activities/kit/placar.h"
#include "activities/orvik4/fechadoras.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace fx {

// A score panel over everything of `pai` built so far, on its own full-screen node "Placar".
inline plat::Comp<kit::Fechamento> placarSobre(plat::GameObject* pai) {
  plat::GameObject* dono = plat::ui::node(pai, "Placar", {0, 0, 1920, 1080});
  return kit::placar(dono)->handle<kit::Fechamento>();
}

// The end of every closer's set-up: its source, its blocker (the screen's last child), its own and
// next objects, the score panel over the screen (on `pai`, or on the screen when it stays), shown or not.
inline void completa(orvik4::TelaFechadora* t, plat::GameObject* pai, plat::Obj proximo, bool ativa) {
  plat::GameObject* o = &t->go();
  t->Orelha = fonte(o);
  t->Bloqueio = bloqueio(o, o->name() + "Bloqueio");
  if (proximo) {
    t->JogoAtual = o;
    t->ProximoJogo = proximo;
  }
  t->fechamento = placarSobre(proximo ? pai : o);
  o->setActive(ativa);
}

// ---------------------------------------------------------------- this or that

inline orvik4::Orvi4_1_part7* orvi4_1_part7(plat::GameObject* pai, plat::Obj proximo, bool ativa = false) {
  plat::GameObject* o = telaVazia(pai, "Orvi4_1_part7");
  auto* t = o->add<orvik4::Orvi4_1_part7>();
  auto h = t->handle<orvik4::Orvi4_1_part7>();
  for (int i = 0; i < 6; ++i) {
    plat::Button* b = botao(o, "Audio" + std::to_string(i), {-750.0f + 300 * i, 400, 200, 100},
                            [h, i] { if (h) h->ClicaNoBotaoAudio(i); });
    t->BotoesAudio.push_back(&b->go());
  }
  plat::Button* isto = plat::ui::button(o, "BotaoResposta1", {-400, -350, 250, 100}, "this");
  isto->onClick.add([h] { if (h) h->ValidaResposta("this"); });
  plat::Button* aquilo = plat::ui::button(o, "BotaoResposta2", {400, -350, 250, 100}, "that");
  aquilo->onClick.add([h] { if (h) h->ValidaResposta("that"); });
  t->BotaoResposta1 = &isto->go();
  t->BotaoResposta2 = &aquilo->go();
  t->ImagemThis = &plat::ui::image(o, "ImagemThis", {-400, 0, 300, 300})->go();
  t->ImagemThat = &plat::ui::image(o, "ImagemThat", {400, 0, 300, 300})->go();
  for (int i = 0; i < 6; ++i) {
    t->Sons.push_back(clip("noun" + std::to_string(i), 1.0));
    t->Imagens.push_back("figura" + std::to_string(i));
  }
  t->Sons.push_back(clip("certo", 0.5));
  t->Sons.push_back(clip("errado", 0.5));
  completa(t, pai, proximo, ativa);
  return t;
}

// ---------------------------------------------------------------- verb and noun sentences

// An image of `pai` with a trigger collider; `alvo` images take no taps.
inline plat::GameObject* comGatilho(plat::GameObject* pai, const std::string& nome, plat::Rect r, bool alvo) {
  plat::Image* img = plat::ui::image(pai, nome, r);
  img->raycastTarget = !alvo;
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  return &img->go();
}

inline orvik4::Orvi4_3_part7* orvi4_3_part7(plat::GameObject* pai, plat::Obj proximo, bool ativa = false) {
  plat::GameObject* o = telaVazia(pai, "Orvi4_3_part7");
  auto* t = o->add<orvik4::Orvi4_3_part7>();
  auto h = t->handle<orvik4::Orvi4_3_part7>();
  plat::GameObject* botoes = plat::ui::node(o, "PainelBotoes", {0, 400, 1920, 150});
  for (int i = 0; i < 5; ++i) {
    plat::Button* b = botao(botoes, "Audio" + std::to_string(i), {-600.0f + 300 * i, 0, 200, 100},
                            [h, i] { if (h) h->ClicaNoBotaoAudio(i); });
    t->BotoesAudio.push_back(&b->go());
  }
  t->PainelBotoes = botoes;
  plat::GameObject* frase = plat::ui::node(o, "PainelFrase", {0, -50, 1920, 200});
  t->LocalTextoVerbo = comGatilho(frase, "LocalTextoVerbo", {-350, 0, 300, 140}, true);
  plat::ui::text(t->LocalTextoVerbo.get(), "TextoVerbo", {0, 0, 300, 140}, "")->raycastTarget = false;
  plat::GameObject* zona = comGatilho(frase, "Substantivo", {350, 0, 300, 140}, true);
  t->LocalTextoSubstantivo = &plat::ui::text(zona, "LocalTextoSubstantivo", {0, 0, 300, 140}, "")->go();
  t->LocalTextoSubstantivo->get<plat::Text>()->raycastTarget = false;
  t->PainelFrase = frase;
  auto peca = [&](const std::string& nome, plat::Rect r, bool verbo) {
    plat::GameObject* p = comGatilho(o, nome, r, false);
    auto* d = p->add<orvik4::Drag_Orvi4_3_part7>();
    d->verbo = verbo;
    d->ScriptOrvi4_3_part7 = h;
    return p;
  };
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* v = peca("Verbo" + std::to_string(i), {-450.0f + 450 * i, 200, 180, 80}, true);
    plat::ui::text(v, "Texto", {0, 0, 180, 80}, "")->raycastTarget = false;
    t->BotoesVerbo.push_back(v);
  }
  for (int i = 0; i < 5; ++i)
    t->BotoesSubstantivo.push_back(peca("Substantivo" + std::to_string(i), {-720.0f + 360 * i, -380, 150, 150}, false));
  for (int k = 0; k < 5; ++k) t->ImagensSubstantivos.push_back("substantivo" + std::to_string(k));
  t->Sons.push_back(clip("vitoria", 1.0));
  t->Sons.push_back(clip("errado", 0.5));
  for (int s = 2; s <= 6; ++s) t->Sons.push_back(clip("frase" + std::to_string(s), 1.0));
  for (int k = 0; k < 5; ++k) t->Sons.push_back(clip("prompt" + std::to_string(k), 1.0));
  t->BloqueioBaixo = bloqueio(o, "BloqueioBaixo");
  completa(t, pai, proximo, ativa);
  return t;
}

// ---------------------------------------------------------------- type the activity

inline orvik4::Orvi4_5_part7* orvi4_5_part7(plat::GameObject* pai, bool ativa = false) {
  plat::GameObject* o = telaVazia(pai, "Orvi4_5_part7");
  auto* t = o->add<orvik4::Orvi4_5_part7>();
  auto h = t->handle<orvik4::Orvi4_5_part7>();
  t->Titulo = &plat::ui::text(o, "Titulo", {0, 480, 800, 80}, "What are they doing?")->go();
  t->Voltar = &botao(o, "Voltar", {-850, 480, 150, 80}, [] {})->go();
  t->FundoImagem = &plat::ui::image(o, "FundoImagem", {0, 200, 500, 400})->go();
  for (int i = 0; i < 6; ++i) t->Imagens.push_back("atividade" + std::to_string(i));
  for (int c = 1; c <= 2; ++c) {
    const float y = c == 1 ? -150.0f : -300.0f;
    botao(o, "Escolhe" + std::to_string(c), {-450, y, 150, 100}, [h, c] { if (h) h->PegaClique(c); });
    plat::InputField* f = plat::ui::inputField(o, "Input" + std::to_string(c), {0, y, 600, 100});
    (c == 1 ? t->Input1 : t->Input2) = f;
  }
  t->Bloqueio1 = &plat::ui::image(o, "Bloqueio1", {-150, -150, 1000, 120}, "", {0, 0, 0, 0.5f})->go();
  t->Bloqueio2 = &plat::ui::image(o, "Bloqueio2", {-150, -300, 1000, 120}, "", {0, 0, 0, 0.5f})->go();
  t->Bloqueio1->setActive(false);
  t->Bloqueio2->setActive(false);
  botao(o, "Confere", {600, -220, 200, 100}, [h] { if (h) h->ValidaResposta(); });
  t->Sons.push_back(clip("certo", 0.5));
  t->Sons.push_back(clip("errado", 0.5));
  completa(t, pai, {}, ativa);
  return t;
}

// How many times the closing step asked the activity menu for a completion entry: outside the
// menu each call writes one line.
inline int chamadasDeConclusao() {
  int n = 0;
  for (const std::string& l : plat::logLines())
    if (l.find("EscolheDidaticos: the menu is not loaded") != std::string::npos) ++n;
  return n;
}

}  // namespace fx

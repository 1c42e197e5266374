#include "activities/orvik4/jogo_cena.h"

#include <string>

#include "activities/orvik2-3/arrasta_liga.h"
#include "activities/orvik4/macaco.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

plat::AudioClip clip(const std::string& nome, double s) { return plat::AudioClip::ofLength(nome, s); }

plat::GameObject* monkey(plat::GameObject* c, plat::GameObject* proximo) {
  plat::GameObject* j = plat::ui::node(c, "Jogo 1", {0, 0, 1920, 1080});
  auto* m = j->add<CHALLENGE_4_1>();
  auto* relay = j->add<CHALLENGE_GERAL_4_1>();
  relay->ScriptChallenge_4_1 = m;
  m->proxJogo = proximo;
  m->Orelha = j->add<plat::AudioSource>();
  m->Orelha->playOnAwake = false;
  for (int i = 0; i < 15; ++i) m->Sons.push_back(clip("pergunta" + std::to_string(i), 1.0));
  m->Sons.push_back(clip("certo", 0.5));
  m->Sons.push_back(clip("erro", 0.5));
  m->MacaquinhoStart = &plat::ui::image(j, "Macaquinho", {-700, -450, 60, 60}, "", {0.5f, 0.3f, 0.1f, 1})->go();
  for (int i = 0; i < 15; ++i) {
    plat::GameObject* mk =
        &plat::ui::image(j, "Macaquinho" + std::to_string(i), {-700, -390.0f + 55 * i, 60, 60}, "", {0.5f, 0.3f, 0.1f, 1})
             ->go();
    mk->setActive(false);
    m->Macaquinhos.push_back(mk);
    plat::Button* b = plat::ui::button(j, "R" + std::to_string(i), {-700.0f + 100 * i, 450, 90, 60}, std::to_string(i + 1));
    b->onClick.add([relay, i] { relay->ChamaValidaGame(i); });
    m->Respostas.push_back(&b->go());
  }
  plat::Button* play = plat::ui::button(j, "Play", {800, -450, 120, 60}, "Play");
  play->onClick.add([relay] { relay->ChamaTocaSom(); });
  m->Play = play;
  return j;
}

plat::GameObject* arraste(plat::GameObject* c, const std::string& nome, const std::string& classe,
                          plat::GameObject* proximo) {
  plat::GameObject* j = plat::ui::node(c, nome, {0, 0, 1920, 1080});
  j->setActive(false);
  kit::ArrastaELiga* p = orvik23::poeArrastaLiga(*j, classe);
  p->somAcerto = clip("certo", 0.5);
  p->somErro = clip("erro", 0.5);
  p->tocaAudio = j->add<plat::AudioSource>();
  p->tocaAudio->playOnAwake = false;
  p->proximoGame = proximo;
  // A zone and its piece share their name: the zones and the pieces stand in folders of their own,
  // so that each can be named by a path without blanks ("Zonas/1", "Pecas/1").
  plat::GameObject* zonas = plat::ui::node(j, "Zonas", {0, 0, 1920, 1080});
  plat::GameObject* pecas = plat::ui::node(j, "Pecas", {0, 0, 1920, 1080});
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    p->perguntaAudios.push_back(clip("pergunta" + n, 1.0));
    plat::Image* z = plat::ui::image(zonas, "Zona" + n, {-300.0f + 600 * (i - 1), 200, 200, 200}, "", {0.2f, 0.6f, 0.2f, 1});
    z->raycastTarget = false;
    z->go().setName(n);
    z->go().setTag("colisor");
    z->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::ui::text(j, "Text" + n, {-300.0f + 600 * (i - 1), 350, 200, 40}, "Text" + n)->setEnabled(false);
  }
  for (int i = 1; i <= 2; ++i) {
    plat::Button* b = plat::ui::button(pecas, std::to_string(i), {300.0f - 600 * (i - 1), -300, 120, 120}, std::to_string(i));
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    orvik23::poePeca(b->go(), classe + "_Drag");
    b->onClick.add([p, h = b->go().handle()] { p->ClickAudio(h.get()); });
    p->botoesList.push_back(&b->go());
  }
  plat::GameObject* espera = &plat::ui::panel(j, "fundoEspera")->go();
  espera->setActive(false);
  p->fundoEspera = espera;
  return j;
}

}  // namespace

void buildJogoChain(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* fim = plat::ui::node(c, "Fim", {0, 0, 1920, 1080});
  plat::ui::text(fim, "Texto", {0, 0, 600, 60}, "Fim");
  fim->setActive(false);
  plat::GameObject* j4 = arraste(c, "Jogo 4", "CHALLENGE_4_4", fim);
  plat::GameObject* j3 = arraste(c, "Jogo 3", "CHALLENGE_4_3", j4);
  plat::GameObject* j2 = arraste(c, "Jogo 2", "CHALLENGE_4_2", j3);
  monkey(c, j2);
}

void registerJogoScene() {
  if (!plat::Registry::scene("SampleJogoOrvik4")) plat::Registry::addScene("SampleJogoOrvik4", &buildJogoChain);
}

}  // namespace orvik4

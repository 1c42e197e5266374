#include "activities/orvik4/jogo_cena.h"

#include <string>

#include "activities/kit/inicio_cadeia.h"
#include "activities/kit/placar.h"
#include "activities/orvik2-3/arrasta_liga.h"
#include "activities/orvik4/macaco.h"
#include "engine/conteudo_tela.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

// "Fim", the screen after "Jogo 4", closes the chain as it comes up: the score of the four screens,
// then Back. Played here on its own, outside the menu, the chain reports to no completion entry.
class FimDaCadeia : public plat::Component {
 public:
  plat::Comp<kit::Fechamento> fechamento;
  void OnEnable() override {
    if (fechamento) fechamento->acabaJogo("");
  }
};

plat::AudioClip clip(const std::string& nome) { return plat::AudioClip::load(nome); }
// The sample book of the content table: the numbers the monkey climbs, the words of the drags.
engine::Palavras palavras(const std::string& atividade) { return engine::palavras(0, 1, atividade); }

plat::GameObject* monkey(plat::GameObject* c, plat::GameObject* proximo) {
  plat::GameObject* j = plat::ui::node(c, "Jogo 1", {0, 0, 1920, 1080});
  auto* m = j->add<CHALLENGE_4_1>();
  auto* relay = j->add<CHALLENGE_GERAL_4_1>();
  relay->ScriptChallenge_4_1 = m;
  m->proxJogo = proximo;
  m->Orelha = j->add<plat::AudioSource>();
  m->Orelha->playOnAwake = false;
  engine::tituloDaInstrucao(j, "Titulo", {0, 380, 1400, 70}, "listen_touch", 40);
  const engine::Palavras numeros = palavras("SampleJogoOrvik4");
  for (int i = 0; i < 15; ++i) m->Sons.push_back(clip(numeros[i].clip));
  m->Sons.push_back(clip("Sons/sample/acerto"));
  m->Sons.push_back(clip("Sons/sample/erro"));
  plat::ui::image(j, "Arvore", {-700, 0, 200, 1080}, "Imagens/sample/arvore")->raycastTarget = false;
  m->MacaquinhoStart = &plat::ui::image(j, "Macaquinho", {-700, -450, 60, 60}, "Imagens/sample/macaco")->go();
  for (int i = 0; i < 15; ++i) {
    plat::GameObject* mk =
        &plat::ui::image(j, "Macaquinho" + std::to_string(i), {-700, -390.0f + 55 * i, 60, 60}, "Imagens/sample/macaco")->go();
    mk->setActive(false);
    m->Macaquinhos.push_back(mk);
    plat::Button* b = plat::ui::button(j, "R" + std::to_string(i), {-700.0f + 100 * i, 450, 90, 70}, numeros[i].texto,
                                       "Imagens/sample/tecla");
    b->onClick.add([relay, i] { relay->ChamaValidaGame(i); });
    m->Respostas.push_back(&b->go());
  }
  plat::Button* play = plat::ui::button(j, "Play", {800, -420, 140, 140}, "", "Imagens/sample/ouvir");
  play->onClick.add([relay] { relay->ChamaTocaSom(); });
  m->Play = play;
  return j;
}

plat::GameObject* arraste(plat::GameObject* c, const std::string& nome, const std::string& classe,
                          plat::GameObject* proximo) {
  plat::GameObject* j = plat::ui::node(c, nome, {0, 0, 1920, 1080});
  j->setActive(false);
  kit::ArrastaELiga* p = orvik23::poeArrastaLiga(*j, classe);
  engine::tituloDaInstrucao(j, "Titulo", {0, 470, 1400, 70}, "listen_drag", 40);
  // Two words of the sample activity a game, each game two words further on.
  const engine::Palavras todas = palavras("SampleJogoOrvik4_arraste");
  const int primeira = 2 * (nome.back() - '2');
  p->somAcerto = clip("Sons/sample/acerto");
  p->somErro = clip("Sons/sample/erro");
  p->tocaAudio = j->add<plat::AudioSource>();
  p->tocaAudio->playOnAwake = false;
  p->proximoGame = proximo;
  // A zone and its piece share their name: the zones and the pieces stand in folders of their own,
  // so that each can be named by a path without blanks ("Zonas/1", "Pecas/1").
  plat::GameObject* zonas = plat::ui::node(j, "Zonas", {0, 0, 1920, 1080});
  plat::GameObject* pecas = plat::ui::node(j, "Pecas", {0, 0, 1920, 1080});
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    const engine::ItemConteudo& w = todas[primeira + i - 1];
    p->perguntaAudios.push_back(clip(w.clip));
    plat::Image* z = plat::ui::image(zonas, "Zona" + n, {-300.0f + 600 * (i - 1), 200, 200, 200}, w.figura);
    z->raycastTarget = false;
    z->go().setName(n);
    z->go().setTag("colisor");
    z->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::ui::text(j, "Text" + n, {-300.0f + 600 * (i - 1), 340, 240, 50}, w.texto, 40)->setEnabled(false);
  }
  for (int i = 1; i <= 2; ++i) {
    plat::Button* b = plat::ui::button(pecas, std::to_string(i), {300.0f - 600 * (i - 1), -300, 140, 140}, "", "Imagens/sample/ouvir");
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
  plat::ui::image(c, "Fundo", {0, 0, 1920, 1080}, "Imagens/sample/fundo")->raycastTarget = false;
  // The counts of this chain only: the screens add to them and none zeroes them.
  plat::ui::node(c, "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
  plat::GameObject* fim = plat::ui::node(c, "Fim", {0, 0, 1920, 1080});
  fim->setActive(false);
  fim->add<FimDaCadeia>()->fechamento = kit::placar(fim)->handle<kit::Fechamento>();
  plat::GameObject* j4 = arraste(c, "Jogo 4", "CHALLENGE_4_4", fim);
  plat::GameObject* j3 = arraste(c, "Jogo 3", "CHALLENGE_4_3", j4);
  plat::GameObject* j2 = arraste(c, "Jogo 2", "CHALLENGE_4_2", j3);
  monkey(c, j2);
}

}  // namespace orvik4

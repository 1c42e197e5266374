// Every challenge chain of books 52, 4 and 5, screen after screen as the chain hands over: no two
// screens in a row show the same words, and on the round screens a round never asks the same
// question twice in a row, the right answer is marked and the question drawn anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/orvik2-3/cenas_desafio.h"
#include "activities/orvik2-3/rodadas.h"
#include "activities/orvik4/cadeias5_cena.h"
#include "activities/orvik4/scenes.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "app/tests/support/sobre_menu.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/step_check.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

namespace tk = plat::testkit;

struct Cena {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Cena(const std::string& cena) {
    orvik23::registerDesafios();
    orvik4::registerScenes();
    testes::abreSobreMenu(app, cena);
  }
  ~Cena() { plat::Registry::clear(); }
};

// The table's words of the book, by their picture and by their text in small letters.
struct Palavras {
  std::map<std::string, std::string> porFigura;
  std::set<std::string> textos;
  explicit Palavras(int livro) {
    for (const auto& [chave, a] : engine::conteudo().atividades()) {
      if (std::get<0>(chave) != livro) continue;
      for (const engine::ItemConteudo& w : a.palavras) {
        const std::string t = plat::text::lower(w.texto);
        if (!w.figura.empty()) porFigura[w.figura] = t;
        textos.insert(t);
      }
    }
  }
  // The words a screen shows: the pictures and texts of the table's words under it that are on.
  std::set<std::string> naTela(plat::GameObject& tela) const {
    std::set<std::string> v;
    tela.visit([&](plat::GameObject& x) {
      if (auto* i = x.get<plat::Image>(); i && i->enabled())
        if (auto p = porFigura.find(i->sprite); p != porFigura.end()) v.insert(p->second);
      if (auto* t = x.get<plat::Text>(); t && t->enabled())
        if (textos.count(plat::text::lower(t->text))) v.insert(plat::text::lower(t->text));
    }, false);
    return v;
  }
};

// The screens of a chain in the order it hands over: each screen the one shown after the one
// before is switched off, followed from the first.
std::vector<plat::GameObject*> telas(plat::GameObject& canvas) {
  std::vector<plat::GameObject*> v;
  for (plat::GameObject* c : canvas.children())
    if (c->name() != "Placar" && c->name() != "InicioCadeia" && c->childCount() > 0) v.push_back(c);
  return v;
}

struct Cadeia {
  int livro;
  const char* cena;
};

const Cadeia kCadeias[] = {
    {52, "CHALLENGE_52_1"}, {52, "CHALLENGE_52_2"}, {52, "CHALLENGE_52_3"}, {52, "CHALLENGE_52_4"},
    {52, "CHALLENGE_52_5"}, {52, "CHALLENGE_52_6"}, {4, "CHALLENGE_4_1"},   {4, "CHALLENGE_4_2"},
    {4, "CHALLENGE_4_3"},   {4, "CHALLENGE_4_4"},   {4, "CHALLENGE_4_5"},   {4, "CHALLENGE_4_6"},
    {5, "CHALLENGE_5_1"},   {5, "CHALLENGE_5_3"},   {5, "CHALLENGE_5_5"},
};

class PalavrasDasTelas : public ::testing::TestWithParam<Cadeia> {};

TEST_P(PalavrasDasTelas, NoTwoScreensInARowShowTheSameWords) {
  tk::StepCheck::Off off;  // screens are switched on here one by one, not reached by play
  const Cadeia c = GetParam();
  Cena x(c.cena);
  const Palavras p(c.livro);
  plat::GameObject* canvas = x.d.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  const std::vector<plat::GameObject*> v = telas(*canvas);
  ASSERT_GE(v.size(), 3u);
  std::vector<std::set<std::string>> vistas;
  for (plat::GameObject* t : v) {
    for (plat::GameObject* o : v) o->setActive(o == t);
    x.app.runFrames(2);
    vistas.push_back(p.naTela(*t));
  }
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    if (vistas[i].empty()) continue;
    EXPECT_NE(vistas[i], vistas[i + 1]) << v[i]->name() << " and " << v[i + 1]->name() << " both show "
                                        << ::testing::PrintToString(vistas[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cadeias, PalavrasDasTelas, ::testing::ValuesIn(kCadeias),
                         [](const auto& i) { return std::string(i.param.cena); });

// The round screens of book 4, each in its chain: every right answer of a round, as a child gives
// it, leaves a mark on the answer, and the next question is another word, drawn anew, with the
// right answer on the other side.
struct Rodada {
  const char* cena;
  const char* classe;
};

class PerguntasDaRodada : public ::testing::TestWithParam<Rodada> {};

TEST_P(PerguntasDaRodada, ARoundNeverAsksTheSameTwiceInARow) {
  const Rodada c = GetParam();
  Cena x(c.cena);
  plat::GameObject* canvas = x.d.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  plat::GameObject* tela = canvas->findChild(c.classe);
  ASSERT_NE(tela, nullptr);
  if (!tela->activeSelf()) {
    tk::StepCheck::Off off;
    for (plat::GameObject* o : telas(*canvas)) o->setActive(o == tela);
    x.app.runFrames(2);
  }
  auto* r = tela->get<orvik23::Rodadas>();
  ASSERT_NE(r, nullptr);
  int perguntas = 0;
  for (size_t rodada = 0; rodada < r->membro().precisos.size(); ++rodada) {
    const std::string n = std::to_string(rodada);
    const std::string base = std::string(c.classe) + "/Exercicio" + n + "/";
    std::string antes;
    for (int j = 0; j < r->membro().precisos[rodada]; ++j) {
      const std::string q = x.d.text(base + "Pergunta" + n);
      plat::GameObject* certo = x.d.find(base + "Certo" + n);
      ASSERT_NE(certo, nullptr);
      EXPECT_NE(q, antes) << c.classe << " round " << rodada << " question " << j;
      antes = q;
      const plat::Rect onde = certo->worldRect();
      const tk::Drawn a = tk::draw();
      ASSERT_TRUE(x.d.tap(base + "Certo" + n)) << q;
      x.app.runFrames(3);
      const tk::Drawn b = tk::draw();
      EXPECT_TRUE(tk::changed(a, b, onde)) << "the right answer is marked: " << tk::describe(a, b, onde);
      ASSERT_TRUE(x.app.runUntil([&] { return !r->fundoEspera || !r->fundoEspera->activeSelf(); }, 5));
      x.app.runFrames(2);
      ++perguntas;
      if (j + 1 < r->membro().precisos[rodada]) {
        const tk::Drawn depois = tk::draw();
        plat::GameObject* pergunta = x.d.find(base + "Pergunta" + n);
        ASSERT_NE(pergunta, nullptr);
        EXPECT_TRUE(tk::changed(b, depois, pergunta->worldRect())) << "the new question is drawn";
      }
    }
  }
  EXPECT_GE(perguntas, 10);
}

INSTANTIATE_TEST_SUITE_P(Rodadas, PerguntasDaRodada,
                         ::testing::Values(Rodada{"CHALLENGE_4_6", "CHA_3_6_1"}, Rodada{"CHALLENGE_4_5", "CHA_3_5_4"},
                                           Rodada{"CHALLENGE_4_4", "CHA_3_4_1"}, Rodada{"CHALLENGE_4_3", "CHA_3_3_3"},
                                           Rodada{"CHALLENGE_4_1", "CHA_3_1_3"}),
                         [](const auto& i) { return std::string(i.param.classe); });

}  // namespace

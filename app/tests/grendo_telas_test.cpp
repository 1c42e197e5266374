// The Grendo lesson games as the map opens them (the scene alone, its name under "CenaChamada"),
// played as a child plays them and read from the frame drawn off screen: the things of lesson 10 in
// the colours their words name; the jigsaw lessons' instruction, whole, giving way to the listening
// one; lesson 2's frames, each with its number and the outline of its animal, so that the prompt can
// be followed; lesson 8's palette clear of the back button, on its board; the opening panels showing
// what the child will do with the game's own pictures; and no screen showing two pieces of the same
// word or picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/cenas_livro49.h"
#include "activities/grendo/pintar.h"
#include "app/registry.h"
#include "app/tests/support/sessao_grendo.h"
#include "app/tests/support/cor_nomeada.h"
#include "engine/conteudo.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/front/front.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;

using Sessao = testes::SessaoGrendo;

const engine::ItemConteudo* palavraDaFigura(int livro, int unidade, const std::string& atividade, const std::string& figura) {
  for (const auto& p : engine::conteudo().atividade(livro, unidade, atividade).palavras)
    if (p.figura == figura) return &p;
  return nullptr;
}

// ------------------------------------------------------------------ the colours of lesson 10

TEST(TelaGrendo, TheThingsOfLesson10ShowTheColoursTheirWordsName) {
  struct Caso {
    const char* cena;
    const char* inicio;
    std::string prefixo;  // the pictures a child sees, numbered from 0
    int quantas;
  };
  for (const Caso& c : {Caso{"CHALLENGE_49_10", "btStart", "imagemCG2", 5}, Caso{"CHALLENGE_49_22", "btStart", "Item", 4}}) {
    SCOPED_TRACE(c.cena);
    Sessao s;
    s.abre(c.cena);
    ASSERT_TRUE(s.tocaQuandoPuder(c.inicio));
    s.app.advance(0.5);
    int vistas = 0;
    for (int i = 0; i < c.quantas; ++i) {
      plat::GameObject* o = s.acha(c.prefixo + std::to_string(i));
      ASSERT_NE(o, nullptr) << c.prefixo << i;
      const plat::Image* img = o->get<plat::Image>();
      ASSERT_NE(img, nullptr);
      const engine::ItemConteudo* p = palavraDaFigura(49, 10, c.cena, img->sprite);
      ASSERT_NE(p, nullptr) << img->sprite << " is not a word of the lesson";
      const auto cor = cor_nomeada::corDoTexto(p->texto);
      ASSERT_TRUE(cor) << p->texto;
      const auto [com, sem] = s.comESem(o);
      ASSERT_TRUE(com.ok());
      EXPECT_TRUE(tk::showsPicture(com, o->worldRect())) << p->texto;
      EXPECT_EQ(cor_nomeada::falta(cor_nomeada::partesDoQuadro(com, sem, o->worldRect()), *cor), "")
          << "\"" << p->texto << "\" as drawn (" << img->sprite << ")";
      ++vistas;
    }
    EXPECT_EQ(vistas, c.quantas);
  }
}

// ------------------------------------------------------------------ the jigsaw lessons' instruction

std::string instrucao(const std::string& chave) {
  return engine::conteudo().instrucao(chave, "pt");  // the language never chosen reads Portuguese
}

// The text is drawn whole on its line, as a phone's smaller screen draws it: its ink reaches both
// ends of its box (a last word wrapped away leaves the ends bare).
std::string desenhadaInteira(plat::GameObject* texto) {
  const auto [com, sem] = [&] {
    tk::Drawn c = tk::draw(960, 540);
    texto->setActive(false);
    tk::Drawn z = tk::draw(960, 540);
    texto->setActive(true);
    return std::pair{c, z};
  }();
  const plat::Rect r = texto->worldRect();
  const plat::Rect esquerda{r.x, r.y, r.w * 0.12f, r.h}, direita{r.x + r.w * 0.88f, r.y, r.w * 0.12f, r.h};
  if (!tk::changed(com, sem, esquerda, 0.01) || !tk::changed(com, sem, direita, 0.01))
    return "\"" + texto->get<plat::Text>()->text + "\" is not drawn whole: " + tk::describe(com, sem, r);
  return "";
}

TEST(TelaGrendo, TheJigsawInstructionFitsAndGivesWayToTheListeningOne) {
  for (const auto& [cena, pecas] : std::vector<std::pair<std::string, int>>{{"CHALLENGE_47_3", 9}, {"CHALLENGE_48_11", 12}}) {
    SCOPED_TRACE(cena);
    Sessao s;
    s.abre(cena);
    plat::GameObject* texto = s.acha("Canvas/Instrucao");
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->get<plat::Text>()->text, instrucao("puzzle"));
    EXPECT_EQ(s.problemasDe("Instrucao"), "") << "the instruction is read whole";
    EXPECT_EQ(desenhadaInteira(texto), "");
    {
      const tk::Drawn f = tk::draw(1920, 1080);
      EXPECT_GE(tk::contrast(f, texto->worldRect()), 4.5);
    }
    ASSERT_TRUE(s.tocaQuandoPuder("btStart"));
    for (int n = 1; n <= pecas; ++n) {
      const std::string peca = "peca" + std::to_string(n), col = "col" + std::to_string(n);
      ASSERT_TRUE(s.d.drag(peca, col)) << peca;
      s.app.runFrames(3);
    }
    ASSERT_TRUE(s.app.runUntil([&] { return s.acha("imgFamilia") != nullptr; }, 10)) << "the listening stage";
    s.app.advance(0.2);
    texto = s.acha("Canvas/Instrucao");
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->get<plat::Text>()->text, instrucao("listen_touch")) << "the listening rounds say what to do now";
    EXPECT_EQ(s.problemasDe("Instrucao"), "");
    EXPECT_EQ(desenhadaInteira(texto), "");
  }
}

// ------------------------------------------------------------------ lesson 2's frames

TEST(TelaGrendo, Lesson2FramesGiveTheClueThePromptNames) {
  Sessao s;
  s.abre("CHALLENGE_47_2");
  ASSERT_TRUE(s.tocaQuandoPuder("BtnOk"));
  s.app.advance(0.2);
  // Each frame shows a picture (its number and its animal's outline), none the same as another.
  const tk::Drawn f = tk::draw(1920, 1080);
  std::set<std::string> figuras;
  for (int n = 1; n <= 3; ++n) {
    plat::GameObject* q = s.acha("BtnImg" + std::to_string(n));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(tk::showsPicture(f, q->worldRect())) << "frame " << n;
    figuras.insert(q->get<plat::Image>()->sprite);
  }
  EXPECT_EQ(figuras.size(), 3u) << "three frames, three clues";

  // The prompt, as the table says it, names the number of each animal's frame ("the dog in number
  // two"); the child follows it. A wrong frame first: the animal comes back.
  const auto& licao = engine::conteudo().atividade(47, 2, "CHALLENGE_47_2");
  ASSERT_FALSE(licao.frases.empty());
  const std::string prompt = engine::conteudo().textoDoClip(licao.frases.front().clip);
  const std::map<std::string, int> numeros = {{"one", 1}, {"two", 2}, {"three", 3}};
  std::map<std::string, int> quadroDe;
  const std::regex frase(R"(the (\w+) in number (one|two|three))");
  for (std::sregex_iterator it(prompt.begin(), prompt.end(), frase), fim; it != fim; ++it) quadroDe[(*it)[1]] = numeros.at((*it)[2]);
  ASSERT_EQ(quadroDe.size(), 3u) << prompt;
  ASSERT_TRUE(s.app.runUntil([&] { return s.acha("pnlEspera") == nullptr; }, 15)) << "the prompt has played";
  const plat::Vec3 antes = s.acha("Imagem1")->position();
  const int errado = quadroDe.at(licao.palavras.at(0).texto) % 3 + 1;
  ASSERT_TRUE(s.d.drag("Imagem1", "BtnImg" + std::to_string(errado)));
  s.app.advance(2);
  EXPECT_EQ(s.acha("Imagem1")->position(), antes) << "a wrong frame sends the animal back";
  for (size_t i = 0; i < 3; ++i) {
    const std::string animal = licao.palavras.at(i).texto;
    ASSERT_TRUE(quadroDe.count(animal)) << animal << " is not in the prompt";
    const std::string imagem = "Imagem" + std::to_string(i + 1), quadro = "BtnImg" + std::to_string(quadroDe[animal]);
    ASSERT_TRUE(s.app.runUntil([&] { return s.acha("pnlEspera") == nullptr; }, 10));
    ASSERT_TRUE(s.d.drag(imagem, quadro)) << animal;
    s.app.runFrames(3);
    EXPECT_NEAR(s.acha(imagem)->position().x, s.acha(quadro)->position().x, 1) << animal << " stays in frame " << quadroDe[animal];
  }
  EXPECT_TRUE(s.app.runUntil([&] { return s.app.eng().sceneByName("GameScore") != nullptr; }, 10)) << "won: the album";
}

// ------------------------------------------------------------------ lesson 8's palette

TEST(TelaGrendo, Lesson8PaletteLiesOnItsBoardClearOfTheBackButton) {
  Sessao s;
  s.abre("CHALLENGE_47_8");
  auto* jogo = s.app.eng().findObjectOfType<grendo::scriptPrincipalLesson8>();
  ASSERT_NE(jogo, nullptr);
  ASSERT_TRUE(s.tocaQuandoPuder("btStart"));
  // The six colours heard, each bucket found.
  for (int r = 0; r < 6; ++r) {
    ASSERT_TRUE(s.app.runUntil([&] { return jogo->podeClicar; }, 10));
    const int cor = jogo->rodadas[static_cast<size_t>(jogo->atividade)];
    ASSERT_TRUE(s.d.tap("BaldeToque" + std::to_string(cor))) << "round " << r;
    s.app.runFrames(2);
  }
  ASSERT_TRUE(s.tocaQuandoPuder("btStart", 10)) << "the start button again, for the colouring page";
  ASSERT_TRUE(s.app.runUntil([&] { return s.acha("Cor0") != nullptr; }, 5));

  ASSERT_NE(s.acha("Paleta"), nullptr) << "the board the colours stand on";
  const plat::Rect voltar = s.acha("BtnVoltar")->worldRect(), paleta = s.acha("Paleta")->worldRect();
  for (int i = 0; i < 12; ++i) {
    const plat::Rect c = s.acha("Cor" + std::to_string(i))->worldRect();
    EXPECT_FALSE(c.overlaps(voltar)) << "Cor" << i << " lies under the back button";
    EXPECT_TRUE(paleta.contains({c.x, c.y}) && paleta.contains({c.x + c.w, c.y + c.h})) << "Cor" << i << " runs over the board";
  }
  EXPECT_EQ(s.problemasDe("Cor"), "");
  EXPECT_TRUE(tk::showsPicture(tk::draw(960, 540), paleta)) << "the board with its twelve colours is drawn";
  // The first colour is taken (the game goes on) and paints a part, as the frame shows.
  ASSERT_TRUE(s.d.tap("Cor0"));
  s.app.advance(0.2);
  EXPECT_EQ(jogo->corAtual, 0);
  EXPECT_NE(s.app.eng().sceneByName("CHALLENGE_47_8"), nullptr) << "a tap on the first colour does not end the game";
  plat::GameObject* parte = s.acha("Parte0");
  ASSERT_NE(parte, nullptr);
  const tk::Drawn antes = tk::draw(1920, 1080);
  ASSERT_TRUE(s.d.tap("Parte0"));
  s.app.advance(0.2);
  const tk::Drawn depois = tk::draw(1920, 1080);
  EXPECT_EQ(parte->get<plat::SpriteRenderer>()->color, jogo->colors[0]);
  EXPECT_GT(tk::changedShare(antes, depois, {0, 0, 1920, 1080}), 0.002) << "the part took the colour, as drawn";
}

// ------------------------------------------------------------------ every Grendo screen

using testes::cenasGrendo;

int livroDaCena(const std::string& cena) {
  std::smatch m;
  return std::regex_search(cena, m, std::regex(R"(_(\d+)_)")) ? std::stoi(m[1]) : 0;
}

// Every word picture of a book, with its word.
std::map<std::string, std::string> figurasDePalavras(int livro) {
  std::map<std::string, std::string> out;
  for (const auto& [k, a] : engine::conteudo().atividades())
    if (std::get<0>(k) == livro)
      for (const auto& p : a.palavras)
        if (!p.figura.empty()) out[p.figura] = p.texto;
  return out;
}

std::string bytesDe(const std::string& figura) {
  std::ifstream f(plat::front::assetPath(figura, ".png"), std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The opening panel a child meets first (the picture-book card, with its "OK" or "Start") shows what
// the child will do with the game's own pictures, drawn on it (a picture, not a blank card); no game
// opens on a plain card with only its start button. (The colouring lesson's panel comes back before
// its second stage, for another task, without the first one's pictures.)
TEST(TelaGrendo, OpeningPanelsShowWhatTheChildWillDoWithTheGamesOwnPictures) {
  int paineis = 0, comOk = 0;
  std::set<std::string> faltas;
  for (const std::string& cena : cenasGrendo()) {
    Sessao s;
    s.abre(cena);
    bool painel = false, ok = false;
    for (const auto& it : s.d.screen())
      if (it.kind == "Button" && it.text == "OK") ok = true;
    s.app.eng().visitAll([&](plat::GameObject& o) {
      auto* i = o.get<plat::Image>();
      if (!i || !o.activeInHierarchy()) return;
      if (i->sprite == "Imagens/Grendo/painel_inicio") painel = true;
      if (i->sprite == "Imagens/Grendo/cartao_inicio") faltas.insert(cena + ": a plain card with only its start button");
    });
    comOk += ok;
    if (painel || ok) {
      ++paineis;
      plat::GameObject* como = s.acha("Como0");
      if (!como) {
        faltas.insert(cena + ": a blank card with only OK");
      } else {
        const auto palavras = figurasDePalavras(livroDaCena(cena));
        bool propria = false;
        plat::Rect linha = como->worldRect();
        for (int i = 0; i < 4; ++i)
          if (plat::GameObject* o = s.acha("Como" + std::to_string(i))) {
            // A word's picture, or another of the book's own (a jigsaw's piece), not the shared look's.
            const std::string& f = o->get<plat::Image>()->sprite;
            propria = propria || palavras.count(f) || f.rfind("Imagens/GV" + std::to_string(livroDaCena(cena) - 46) + "/", 0) == 0;
            const plat::Rect r = o->worldRect();
            const float x1 = std::max(linha.x + linha.w, r.x + r.w), y1 = std::max(linha.y + linha.h, r.y + r.h);
            linha.x = std::min(linha.x, r.x), linha.y = std::min(linha.y, r.y);
            linha.w = x1 - linha.x, linha.h = y1 - linha.y;
          }
        if (!propria) faltas.insert(cena + ": the card shows none of the game's own pictures");
        const tk::Drawn f = tk::draw(960, 540);
        if (!tk::showsPicture(f, linha))
          faltas.insert(cena + ": the card's pictures are not drawn (" + std::to_string(tk::colours(f, linha)) + " colours in " +
                        std::to_string(linha.x) + "," + std::to_string(linha.y) + " " + std::to_string(linha.w) + "x" + std::to_string(linha.h) + ")");
        const std::string leitura = tk::report(tk::LayoutCheck{}.run());
        if (leitura.find("Como") != std::string::npos || leitura.find("BtnOk") != std::string::npos)
          faltas.insert(cena + ": " + leitura);
      }
    }
  }
  EXPECT_GE(comOk, 27) << "the games that open on a panel with OK";
  EXPECT_GT(paineis, comOk) << "and those whose panel has Start";
  EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

// The start buttons of the families, the first a child can reach.
bool comeca(plat::Driver& d, plat::TestApp& app) {
  for (int k = 0; k < 3; ++k) {
    for (const char* b : {"btStart", "BtnStart", "BtnOk", "btnStart"})
      if (d.tap(b)) {
        app.advance(1);
        return true;
      }
    app.advance(1);
  }
  return false;
}

// The two cards of a memory pair show one face, the two rows of a connect-the-dots game one picture
// at both ends of its line: there a picture shows twice (one pair), everywhere else once.
const std::set<std::string> kPares = {"CHALLENGE_47_7", "CHALLENGE_48_9", "CHALLENGE_48_12", "CHALLENGE_49_11", "DICTATION_49_11"};

TEST(TelaGrendo, NoTwoPiecesOfAScreenShowTheSameWordOrPicture) {
  std::set<std::string> faltas;
  int telas = 0;
  for (const std::string& cena : cenasGrendo()) {
    Sessao s;
    s.abre(cena);
    comeca(s.d, s.app);
    const auto palavras = figurasDePalavras(livroDaCena(cena));
    // The word pictures shown now, by their bytes (two names of one drawing are one picture), and
    // the words they stand for.
    std::map<std::string, std::vector<std::string>> porFigura;
    std::map<std::string, std::set<std::string>> palavrasDaFigura;
    s.app.eng().visitAll([&](plat::GameObject& o) {
      if (!o.activeInHierarchy()) return;
      std::string sprite;
      if (auto* i = o.get<plat::Image>(); i && i->enabled() && i->color.a > 0.05f) sprite = i->sprite;
      if (auto* r = o.get<plat::RawImage>(); r && r->enabled() && r->color.a > 0.05f) sprite = r->texture;
      if (auto* s = o.get<plat::SpriteRenderer>(); s && s->enabled()) sprite = s->sprite;
      const auto w = palavras.find(sprite);
      if (w == palavras.end()) return;
      const std::string chave = bytesDe(sprite);
      porFigura[chave].push_back(o.path());
      palavrasDaFigura[chave].insert(w->second);
    });
    ++telas;
    const size_t vezes = kPares.count(cena) ? 2 : 1;
    for (const auto& [chave, objetos] : porFigura) {
      if (objetos.size() > vezes) faltas.insert(cena + ": " + ::testing::PrintToString(objetos) + " show the same picture");
      if (palavrasDaFigura[chave].size() > 1)
        faltas.insert(cena + ": one picture for " + ::testing::PrintToString(palavrasDaFigura[chave]));
    }
  }
  EXPECT_GT(telas, 90);
  EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

}  // namespace

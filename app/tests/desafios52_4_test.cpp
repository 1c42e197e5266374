// The challenge scenes of books 52 and 4 played as a person would, screen by screen: what each screen
// shows (no word or picture twice among its pieces, targets or pairs; the pictures a screen names
// drawn, not flat boxes), the pair screens (a card never pairs with itself), the flower and painting
// screens, and unit 2 of book 4 closed by the score panel with its report.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/orvik2-3/memoria_pares.h"
#include "app/tests/support/jogador23.h"
#include "app/tests/support/jogo23.h"
#include "engine/conteudo.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace {

using plat::testkit::Drawn;

// The words of a unit's chain, as the scene takes them: its own activity, else the unit's challenge.
const engine::AtividadeConteudo& palavrasDaUnidade(int livro, int unidade) {
  const std::string propria = "CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(unidade);
  const auto& todas = engine::conteudo().atividades();
  return engine::conteudo().atividade(livro, unidade, todas.count({livro, unidade, propria}) ? propria : "challenge");
}

// The group a shown object belongs to on its screen: the first part of its path below the screen
// that is numbered ("resposta3", "Alvos/3", "cima/3", "Exercicio0"), without its number; the right
// and wrong pictures of a tap screen are one group. A piece and its target are two groups.
std::string grupo(const std::string& relativo) {
  std::string g;
  size_t i = 0;
  while (i < relativo.size()) {
    const size_t f = relativo.find('/', i);
    const std::string parte = relativo.substr(i, f == std::string::npos ? std::string::npos : f - i);
    std::string sem = parte;
    while (!sem.empty() && std::isdigit(static_cast<unsigned char>(sem.back()))) sem.pop_back();
    for (const char* fim : {"Certa", "Errada", "Certo", "Errado"})
      if (sem.size() > std::string(fim).size() && sem.ends_with(fim)) sem.resize(sem.size() - std::string(fim).size());
    if (sem != parte || parte.empty()) return g + sem;
    if (f == std::string::npos) return "";
    g += parte + "/";
    i = f + 1;
  }
  return "";
}

// What a screen shows twice within one group: "group: word" lines, none when it shows each once.
std::vector<std::string> repetidos(jogo23::Jogo& j, const std::string& raiz, const engine::AtividadeConteudo& a) {
  std::set<std::string> palavras, figuras;
  for (const engine::ItemConteudo& i : a.palavras) {
    palavras.insert(i.texto);
    figuras.insert(i.figura);
  }
  std::map<std::string, std::map<std::string, int>> vistos;
  for (const plat::ScreenItem& it : j.d.screen()) {
    if (it.path.rfind(raiz + "/", 0) != 0 || !it.object) continue;
    const std::string rel = it.path.substr(raiz.size() + 1);
    if (rel.find("Modelo") != std::string::npos) continue;  // the painting's model repeats its answers
    std::string mostra;
    if (auto* img = it.object->get<plat::Image>(); img && figuras.count(img->sprite)) mostra = img->sprite;
    if (auto* txt = it.object->get<plat::Text>(); txt && palavras.count(txt->text)) mostra = "\"" + txt->text + "\"";
    if (!mostra.empty()) ++vistos[grupo(rel)][mostra];
  }
  std::vector<std::string> v;
  for (const auto& [g, m] : vistos)
    for (const auto& [o, n] : m)
      if (n > 1) v.push_back(g + ": " + o + " x" + std::to_string(n));
  return v;
}

int tocados(const std::string& clip) {
  int n = 0;
  for (const plat::AudioEvent& a : plat::audioLog())
    if ((a.kind == plat::AudioEvent::Play || a.kind == plat::AudioEvent::OneShot) && a.clip == clip) ++n;
  return n;
}

// Tries to pair the first card of a pair screen with itself; gives what went wrong, "" when nothing
// paired (no right sound, no pair counted).
std::string pareiaConsigo(jogo23::Jogo& j, const std::string& classe, const std::string& screen, const std::string& raiz) {
  const std::string r = jogador23::relativo(raiz) + "/";
  std::string primeiro;
  double espera = 0;
  if (screen.find(raiz + "/cima0 ") != std::string::npos) {
    primeiro = "cima0";
    espera = 5.5;  // the faces' preview
  } else if (screen.find(raiz + "/cima/0 ") != std::string::npos) {
    primeiro = "cima/0";
  } else if (screen.find(raiz + "/pergunta0 ") != std::string::npos) {
    primeiro = "pergunta0";
    if (classe == "CHA_Orvi2_4_10" || classe == "CHA_Orvi2_5_9") espera = 6.5;  // the pictures' preview
  } else {
    return "";
  }
  j.app.advance(espera);
  const int antes = plat::prefs().getInt("acertosCalc");
  plat::clearAudioLog();
  j.roda("tap " + r + primeiro + "\nwait 0.3\ntap " + r + primeiro + "\nwait 3.6\n");
  std::string erro;
  if (tocados("Sons/sample/acerto") > 0) erro += " the right sound played;";
  if (plat::prefs().getInt("acertosCalc") != antes) erro += " a pair was counted;";
  return erro.empty() ? "" : primeiro + " twice:" + erro;
}

struct Unidade {
  int livro, unidade;
};

TEST(Livros52e4, NoScreenShowsAWordOrPictureTwiceAndNoCardPairsWithItself) {
  for (const Unidade u : {Unidade{52, 1}, Unidade{52, 2}, Unidade{52, 3}, Unidade{52, 4}, Unidade{52, 5}, Unidade{52, 6},
                          Unidade{4, 1}, Unidade{4, 2}, Unidade{4, 3}, Unidade{4, 4}, Unidade{4, 5}, Unidade{4, 6}}) {
    const std::string cena = "CHALLENGE_" + std::to_string(u.livro) + "_" + std::to_string(u.unidade);
    SCOPED_TRACE(cena);
    jogo23::Jogo j(u.livro);
    const engine::AtividadeConteudo& a = palavrasDaUnidade(u.livro, u.unidade);
    ASSERT_FALSE(a.palavras.empty()) << "the unit has words in the content table";
    j.abre(cena);
    std::vector<std::string> falhas;
    int pares = 0;
    auto examina = [&](const std::string& classe) {
      const std::string screen = j.roda("screen -r\n");
      const jogador23::Tela t = jogador23::telaAtual(screen);
      for (const std::string& r : repetidos(j, t.raiz, a)) falhas.push_back(classe + " shows twice " + r);
      const std::string consigo = pareiaConsigo(j, classe, screen, t.raiz);
      if (!consigo.empty()) falhas.push_back(classe + ": " + consigo);
      pares += screen.find(t.raiz + "/cima") != std::string::npos || screen.find(t.raiz + "/pergunta0 ") != std::string::npos;
    };
    std::string saida;
    const std::vector<std::string> jogadas = j.joga({}, &saida, examina);
    EXPECT_GE(jogadas.size(), 3u);
    for (const std::string& f : falhas) ADD_FAILURE() << f;
    if (u.livro == 52 && u.unidade > 1) {
      EXPECT_GE(pares, 1) << "units 2 to 6 of book 52 have a pair screen";
    }
  }
}

// The two-group pick of unit 4 (screen 6): the card picked first takes no second touch while it is
// held, so it cannot pair with itself; its red border shows; a wrong partner's border goes and that
// card takes touches again.
TEST(Livros52e4, TheRedBorderCardHeldFirstCannotPairWithItself) {
  jogo23::Jogo j;
  ASSERT_TRUE(j.abreAte("CHALLENGE_52_4", "CHA_Orvi2_4_6"));
  auto* p = j.d.find("CHA_Orvi2_4_6")->get<orvik23::CHA_Orvi2_4_6>();
  ASSERT_NE(p, nullptr);
  auto toque = [&](const std::string& c) { return j.d.find("CHA_Orvi2_4_6/" + c)->get<plat::RawImage>()->raycastTarget; };
  plat::GameObject* borda = j.d.find("CHA_Orvi2_4_6/cima")->findChild("vermelha0");
  ASSERT_NE(borda, nullptr);
  const Drawn antes = plat::testkit::draw();
  ASSERT_TRUE(antes.ok());
  plat::clearAudioLog();
  const int h0 = plat::prefs().getInt("acertosCalc");
  ASSERT_TRUE(j.d.tap("CHA_Orvi2_4_6/cima/0"));
  j.app.advance(0.3);
  const Drawn marcado = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(antes, marcado, borda->worldRect())) << plat::testkit::describe(antes, marcado, borda->worldRect());
  EXPECT_FALSE(toque("cima/0")) << "the card held first takes no touch";
  j.d.tap("CHA_Orvi2_4_6/cima/0");  // reaches nothing
  j.app.advance(2.5);
  EXPECT_EQ(tocados("Sons/sample/acerto"), 0);
  EXPECT_EQ(p->acerto, 0);
  // A wrong partner: its border goes, it takes touches again, the first card stays held.
  ASSERT_TRUE(j.d.tap("CHA_Orvi2_4_6/baixo/1"));
  j.app.advance(2.5);
  EXPECT_EQ(p->erro, 1);
  EXPECT_TRUE(toque("baixo/1"));
  EXPECT_FALSE(toque("cima/0"));
  EXPECT_TRUE(j.d.visible("CHA_Orvi2_4_6/cima/vermelha0"));
  EXPECT_FALSE(j.d.visible("CHA_Orvi2_4_6/baixo/vermelha2_1"));
  // Its real partner pairs it.
  ASSERT_TRUE(j.d.tap("CHA_Orvi2_4_6/baixo/0"));
  j.app.advance(0.3);
  EXPECT_EQ(p->acerto, 1);
  EXPECT_EQ(tocados("Sons/sample/acerto"), 1);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), h0);
}

// Unit 2 of book 4, opened from its book's activity menu and played to its end: the empty last
// screen closes the chain with the score panel, the completion and the report to the school.
TEST(Livros52e4, UnitTwoOfBookFourEndsOnTheScorePanelWithItsCompletionAndReport) {
  jogo23::Jogo j(4);
  j.app.load("EscolheDidaticos");
  j.app.runFrames(3);
  ASSERT_TRUE(j.d.tap("BtnCha2"));
  j.app.advance(2.5);
  ASSERT_NE(j.app.eng().sceneByName("CHALLENGE_4_2"), nullptr);
  std::string saida;
  const std::vector<std::string> jogadas = j.joga({}, &saida);
  EXPECT_EQ(saida.find("error:"), std::string::npos) << saida;
  ASSERT_FALSE(jogadas.empty());
  EXPECT_EQ(jogadas.back(), "CHA_3_2_4");
  j.app.advance(1);
  ASSERT_NO_FATAL_FAILURE(j.placarMostra("100%", "3", "0"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
  EXPECT_EQ(plat::prefs().getInt("41001CHALLENGE_Comp2"), 100);
  EXPECT_EQ(j.app.net().count("trabalho_aluno"), 1u) << "the report reaches the school";
  const Drawn f = plat::testkit::draw();
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(plat::testkit::showsPicture(f, j.d.find("painelScore")->worldRect()));
  ASSERT_TRUE(j.d.tap("BtnVoltar"));
  j.app.runFrames(2);
  EXPECT_EQ(j.app.eng().sceneByName("CHALLENGE_4_2"), nullptr);
}

// Right pairs `de`..`ate` - 1 of a listen-and-pair screen: sound k (its brush k where it has
// brushes), then picture k; `espera` after each.
std::string pares(const std::string& tela, int de, int ate, bool pinceis, double espera = 2.5) {
  std::string s;
  const std::string r = "tap Canvas/" + tela + "/";
  for (int k = de; k < ate; ++k) {
    const std::string n = std::to_string(k);
    s += r + "pergunta" + n + "\nwait 0.2\n";
    if (pinceis) s += r + "pincel" + n + "\nwait 0.2\n";
    s += r + "resposta" + n + "\nwait " + std::to_string(espera) + "\n";
  }
  return s;
}

// A picture a screen names, reached by playing its chain: drawn as a picture where it shows.
struct Figura {
  const char* cena;
  int livro;
  const char* classe;
  std::string comandos;  // what is done on the screen before it shows ("" nothing)
  const char* objeto;    // the picture, below the screen
  bool aparece;          // it comes up with the commands (the frame before lacks it)
};

void PrintTo(const Figura& f, std::ostream* os) { *os << f.classe << "/" << f.objeto; }

class Desenhada : public testing::TestWithParam<Figura> {};

TEST_P(Desenhada, ThePictureIsDrawnWhereItShows) {
  const Figura& f = GetParam();
  jogo23::Jogo j(f.livro);
  ASSERT_TRUE(j.abreAte(f.cena, f.classe));
  j.app.runFrames(2);
  const std::string raiz = jogador23::telaAtual(j.roda("screen -r\n")).raiz;
  const Drawn antes = plat::testkit::draw();
  ASSERT_TRUE(antes.ok());
  const std::string out = j.roda(f.comandos);
  EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  // A closer's score panel comes over it at once; the picture is looked at under it.
  if (plat::GameObject* painel = j.d.find("painelScore"); painel && painel->activeSelf()) painel->setActive(false);
  plat::GameObject* o = j.d.find(raiz + "/" + f.objeto);
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(o->activeInHierarchy()) << f.objeto << " is shown";
  // Clear of the screen's title.
  if (plat::GameObject* titulo = j.d.find(raiz + "/" + f.classe + "Titulo")) {
    const plat::Rect a = o->worldRect(), b = titulo->worldRect();
    EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << f.objeto << " lies under the title";
  } else {
    ADD_FAILURE() << "no title " << f.classe << "Titulo";
  }
  const Drawn depois = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::showsPicture(depois, o->worldRect()))
      << f.objeto << ": " << plat::testkit::colours(depois, o->worldRect()) << " colours";
  if (f.aparece) {
    EXPECT_TRUE(plat::testkit::changed(antes, depois, o->worldRect())) << plat::testkit::describe(antes, depois, o->worldRect());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Livros52e4, Desenhada,
    testing::Values(
        // The coloured picture of a right pair (sound, brush, picture).
        Figura{"CHALLENGE_52_3", 52, "CHA_Orvi2_3_6", pares("CHA_Orvi2_3_6", 0, 1, true), "colorida0", true},
        Figura{"CHALLENGE_52_6", 52, "CHA_Orvi2_6_9", pares("CHA_Orvi2_6_9", 1, 2, true), "resposta1/colorida1", true},
        // The preview covers, once the pictures' preview is over.
        Figura{"CHALLENGE_52_4", 52, "CHA_Orvi2_4_10", "wait 6.5\n", "resposta2/bloqueia2", true},
        Figura{"CHALLENGE_52_5", 52, "CHA_Orvi2_5_9", "wait 6.5\n", "resposta1/bloqueia1", true},
        // The full room when the clothes screen is solved, the full box when the animals' closer is.
        Figura{"CHALLENGE_52_5", 52, "CHA_Orvi2_5_8", pares("CHA_Orvi2_5_8", 0, 4, true, 1.5), "salaCompleta", true},
        Figura{"CHALLENGE_4_4", 4, "CHA_3_4_7", pares("CHA_3_4_7", 0, 8, false, 1.5), "caixaCheia", true},
        // The apple tree of the apple story, the beach umbrella of the beach story, the tap targets.
        Figura{"CHALLENGE_4_1", 4, "CHA_3_1_3", "", "arvore", false},
        Figura{"CHALLENGE_4_3", 4, "CHA_3_3_3", "", "praia1", false},
        Figura{"CHALLENGE_4_4", 4, "CHA_3_4_2", "", "Alvo0", false}),
    [](const testing::TestParamInfo<Figura>& i) {
      std::string s = std::string(i.param.classe) + "_" + i.param.objeto;
      for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return s;
    });


// Pixels of `r` whose blue stands out over green, and the other way round.
std::pair<int, int> azulEVerde(const Drawn& f, plat::Rect r) {
  int azul = 0, verde = 0;
  for (int i = 1; i < 20; ++i)
    for (int k = 1; k < 20; ++k) {
      const uint32_t c = f.at({r.x + r.w * static_cast<float>(i) / 20, r.y + r.h * static_cast<float>(k) / 20});
      const int g = static_cast<int>((c >> 16) & 0xff), b = static_cast<int>((c >> 8) & 0xff);
      azul += b > g + 30;
      verde += g > b + 30;
    }
  return {azul, verde};
}

// Book 4's clothes screen (unit 5, screen 5): the dress placed on its target shows in its own blue.
TEST(Livros52e4, ThePlacedDressKeepsItsBlue) {
  jogo23::Jogo j(4);
  ASSERT_TRUE(j.abreAte("CHALLENGE_4_5", "CHA_3_5_5"));
  const engine::AtividadeConteudo& a = palavrasDaUnidade(4, 5);
  ASSERT_EQ(a.palavras.at(1).texto, "dress");
  const std::string raiz = jogador23::telaAtual(j.roda("screen -r\n")).raiz;
  ASSERT_TRUE(j.d.drag(raiz + "/2", raiz + "/Alvos/2"));
  j.app.advance(1);
  plat::GameObject* vestido = j.d.find(raiz + "/ativa2");
  ASSERT_TRUE(vestido && vestido->activeInHierarchy()) << "the placed dress shows";
  EXPECT_EQ(vestido->get<plat::Image>()->sprite, a.palavras.at(1).figura);
  const Drawn f = plat::testkit::draw();
  ASSERT_TRUE(f.ok());
  const auto [azul, verde] = azulEVerde(f, vestido->worldRect());
  EXPECT_GT(azul, 10);
  EXPECT_GT(azul, verde) << "the dress shows blue, not green";
}

// The flower screen of unit 2 (screen 4): each can and each flower is reached by its own path; each
// colour word sits under its can wherever the shuffle puts it; a can keeps its colour after a drag.
TEST(Livros52e4, TheFlowerCansCarryTheirWordsAndKeepTheirColour) {
  jogo23::Jogo j;
  ASSERT_TRUE(j.abreAte("CHALLENGE_52_2", "CHA_Orvi2_2_4"));
  const std::string raiz = "Canvas/Game2_part4";
  const char* const palavras[4] = {"red", "blue", "yellow", "purple"};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    plat::GameObject* lata = j.d.find(raiz + "/Latas/cor" + n);
    plat::GameObject* flor = j.d.find(raiz + "/Flores/cor" + n);
    ASSERT_TRUE(lata && flor) << n;
    EXPECT_NE(lata, flor);
    plat::GameObject* rotulo = lata->findChild("Texto" + n);
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->get<plat::Text>()->text, palavras[i]);
    const plat::Rect l = lata->worldRect(), r = rotulo->worldRect();
    EXPECT_NEAR(r.x + r.w / 2, l.x + l.w / 2, 1) << "the word " << palavras[i] << " sits under its can";
    EXPECT_LT(r.y, l.y) << "below it";
  }
  // The open flower takes its can; the can comes back in its colour.
  int aberta = -1;
  for (int i = 0; i < 4 && aberta < 0; ++i)
    if (!j.d.visible(raiz + "/Bloqueio" + std::to_string(i))) aberta = i;
  ASSERT_GE(aberta, 0);
  const std::string n = std::to_string(aberta);
  plat::GameObject* lata = j.d.find(raiz + "/Latas/cor" + n);
  const Drawn antes = plat::testkit::draw();
  ASSERT_TRUE(antes.ok());
  ASSERT_TRUE(j.d.drag(raiz + "/Latas/cor" + n, raiz + "/Flores/cor" + n));
  j.app.advance(1);
  EXPECT_NE(j.d.find(raiz + "/Flores/cor" + n + "Colisor"), nullptr) << "the flower took its paint";
  const Drawn depois = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::showsPicture(depois, lata->worldRect()));
  EXPECT_LT(plat::testkit::changedShare(antes, depois, lata->worldRect()), 0.05) << "the can looks as before the drag";
}

// The painting screen of unit 4 (screen 9): six different pictures wait greyed, and the model shows
// which three to paint; painting those wins the screen.
TEST(Livros52e4, ThePaintingScreenShowsWhichPicturesToPaint) {
  jogo23::Jogo j;
  ASSERT_TRUE(j.abreAte("CHALLENGE_52_4", "CHA_Orvi2_4_9"));
  const std::string raiz = "Canvas/CHA_Orvi2_4_9";
  std::set<std::string> partes, modelo;
  for (int i = 0; i < 6; ++i) partes.insert(j.d.find(raiz + "/Parte" + std::to_string(i))->get<plat::Image>()->sprite);
  EXPECT_EQ(partes.size(), 6u) << "six different pictures";
  for (int i = 0; i < 6; i += 2) {
    plat::GameObject* m = j.d.find(raiz + "/Modelo/Modelo" + std::to_string(i));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->activeInHierarchy());
    EXPECT_EQ(m->get<plat::Image>()->sprite, j.d.find(raiz + "/Parte" + std::to_string(i))->get<plat::Image>()->sprite);
  }
  const Drawn f = plat::testkit::draw();
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(plat::testkit::showsPicture(f, j.d.find(raiz + "/Modelo")->worldRect()));
  const int h0 = plat::prefs().getInt("acertosCalc");
  for (int i = 0; i < 6; i += 2) {
    ASSERT_TRUE(j.d.tap(raiz + "/Cor" + std::to_string(i / 2)));
    j.app.advance(0.3);
    ASSERT_TRUE(j.d.tap(raiz + "/Parte" + std::to_string(i)));
    j.app.advance(1.5);
  }
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), h0 + 1);
}

// The colouring game of unit 2 (screen 3): its colour dots never cover the sentence.
TEST(Livros52e4, TheColourDotsLeaveTheSentenceUncovered) {
  jogo23::Jogo j;
  ASSERT_TRUE(j.abreAte("CHALLENGE_52_2", "CHA_Orvi2_2_3"));
  const std::string raiz = "Canvas/CHA_Orvi2_2_3";
  j.app.advance(2.5);
  for (int i = 1; i <= 4; ++i) {
    ASSERT_TRUE(j.d.tap(raiz + "/" + std::to_string(i)));
    j.app.advance(0.2);
  }
  plat::GameObject* frase = j.d.find(raiz + "/Enunciado");
  ASSERT_NE(frase, nullptr);
  const plat::Rect e = frase->worldRect();
  for (int i = 1; i <= 4; ++i) {
    plat::GameObject* ponto = j.d.find(raiz + "/cor" + std::to_string(i));
    ASSERT_TRUE(ponto && ponto->activeInHierarchy());
    const plat::Rect p = ponto->worldRect();
    EXPECT_FALSE(p.x < e.x + e.w && e.x < p.x + p.w && p.y < e.y + e.h && e.y < p.y + p.h) << "dot " << i << " over the sentence";
  }
  for (const plat::ScreenItem& it : j.d.screen())
    if (it.path == raiz + "/Enunciado") {
      EXPECT_EQ(it.coveredBy, "") << it.line();
    }
}

}  // namespace

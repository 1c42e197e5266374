// The Grendo games as a child meets them, each opened as the map opens it and played to the step
// where the fault was seen, read from the frame drawn off screen: colours drawn as their colour and
// a found one ringed, not dimmed; the album's collected stickers drawn whole; the box games' boxes
// each with its clue and the feedback of a drop; family words drawn as people told apart; the
// finished jigsaw on its pieces; the claw that moves and ends in its bonus; marks for lesson 5's
// taps; lesson 12's foods big enough and standing on the plate; controls a finger can take.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/grendo/baus.h"
#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/cenas_livro49.h"
#include "activities/grendo/pintar.h"
#include "activities/grendo/rodadas_som.h"
#include "activities/kit/peca.h"
#include "app/registry.h"
#include "app/tests/support/sessao_grendo.h"
#include "app/tests/support/cor_nomeada.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/front/front.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;

using Sessao = testes::SessaoGrendo;

const engine::ItemConteudo* palavraDaFigura(const std::string& cena, const std::string& figura) {
  for (const auto& [k, a] : engine::conteudo().atividades())
    if (std::get<2>(k) == cena)
      for (const auto& p : a.palavras)
        if (p.figura == figura) return &p;
  return nullptr;
}

// ------------------------------------------------------------------ colours as their colour

// The colour rounds draw each colour as its word names it, from the start to the end of a round,
// and a found colour is ringed where it stands: drawn as it was, with the ring around it.
TEST(GrendoVistos, ColourRoundsDrawEachColourAsItsWordNamesAndRingAFoundOne) {
  for (const char* cena : {"DICTATION_47_8", "DICTATION_48_7", "DICTATION_49_1"}) {
    SCOPED_TRACE(cena);
    Sessao s;
    s.abre(cena);
    ASSERT_TRUE(s.tocaQuandoPuder("BtnStart"));
    auto* jogo = s.app.eng().findObjectOfType<grendo::RodadasSom>();
    ASSERT_NE(jogo, nullptr);
    s.app.runUntil([&] { return !s.d.visible("imgEspera"); }, 10);
    const size_t n = jogo->itensResposta.size();
    ASSERT_GE(n, 3u);
    auto confere = [&](const std::string& quando) {
      for (size_t i = 0; i < n; ++i) {
        plat::GameObject* o = jogo->itensResposta[i].get();
        const std::string& figura = o->get<plat::Image>()->sprite;
        const engine::ItemConteudo* p = palavraDaFigura(cena, figura);
        ASSERT_NE(p, nullptr) << figura;
        const auto cor = cor_nomeada::corDoTexto(p->texto);
        ASSERT_TRUE(cor) << p->texto;
        const auto [com, sem] = s.comESem(o);
        ASSERT_TRUE(com.ok());
        // the ring of a found one lies round the colour: the middle of the picture is the colour
        const plat::Rect r = o->worldRect();
        const plat::Rect meio{r.x + r.w * 0.25f, r.y + r.h * 0.25f, r.w * 0.5f, r.h * 0.5f};
        EXPECT_EQ(cor_nomeada::falta(cor_nomeada::partesDoQuadro(com, sem, meio), *cor), "")
            << quando << ": \"" << p->texto << "\" as drawn (" << figura << ")";
      }
    };
    confere("at the start");
    const int certa = jogo->palavraAtual();
    ASSERT_GE(certa, 0);
    plat::GameObject* achada = jogo->itensResposta[static_cast<size_t>(certa)].get();
    const tk::Drawn antes = tk::draw(1920, 1080);
    ASSERT_TRUE(s.d.tap(achada->name()));
    s.app.runUntil([&] { return !s.d.visible("imgEspera"); }, 10);
    const tk::Drawn depois = tk::draw(1920, 1080);
    const plat::Rect r = achada->worldRect();
    const plat::Rect borda{r.x - 10, r.y - 10, r.w + 20, r.h * 0.2f};
    EXPECT_TRUE(tk::changed(antes, depois, borda)) << "the found one is ringed: " << tk::describe(antes, depois, borda);
    confere("after a right answer");
  }
}

// ------------------------------------------------------------------ the album

// A collected sticker is drawn as its picture is, not in a switched-off button's grey and
// see-through tint (the place's number would show through it).
TEST(GrendoVistos, AlbumCollectedStickersAreDrawnWhole) {
  for (const char* album : {"GameScore", "GameScore2", "GameScore3"}) {
    SCOPED_TRACE(album);
    Sessao s;
    const std::string livro = std::string(album) == "GameScore" ? "47" : std::string(album) == "GameScore2" ? "48" : "49";
    const std::string sufixo = livro == "47" ? "" : livro == "48" ? "_gv2" : "_gv3";
    s.app.prefs().setInt("livroEscolhido", std::stoi(livro));
    s.app.prefs().setString(livro + "1001recompensa3" + sufixo, "3");
    s.app.prefs().setString("CenaChamada", album);
    s.app.load(album);
    s.app.runFrames(3);
    plat::GameObject* f = s.acha("Figurinha3");
    ASSERT_NE(f, nullptr);
    auto* b = f->get<plat::Button>();
    ASSERT_FALSE(b->interactable) << "a collected sticker takes no tap";
    const tk::Drawn visto = tk::draw(1920, 1080);
    ASSERT_TRUE(visto.ok());
    EXPECT_TRUE(tk::showsPicture(visto, f->worldRect()));
    b->interactable = true;  // as the presented sticker is drawn: in full
    s.app.runFrames(2);
    const tk::Drawn cheio = tk::draw(1920, 1080);
    EXPECT_LT(tk::changedShare(visto, cheio, f->worldRect(), 8), 0.01) << tk::describe(visto, cheio, f->worldRect());
  }
}

// ------------------------------------------------------------------ the box games

// Every box of a box game shows its own number and loudspeaker (no two alike), a tap on it says
// its word; a wrong drop plays the wrong sound, a right one the word and the right sound and the
// picture then stands in its box.
TEST(GrendoVistos, BoxGamesGiveEachBoxItsClueAndEachDropItsFeedback) {
  for (const char* cena : {"CHALLENGE_47_6", "CHALLENGE_47_11", "DICTATION_47_3", "DICTATION_47_22"}) {
    SCOPED_TRACE(cena);
    Sessao s;
    s.abre(cena);
    ASSERT_TRUE(s.tocaQuandoPuder("BtnStart"));
    s.app.advance(0.5);
    const auto& palavras = engine::conteudo().atividade(std::stoi(std::string(cena).substr(std::string(cena).find('_') + 1, 2)),
                                                        std::stoi(std::string(cena).substr(std::string(cena).rfind('_') + 1)), cena)
                               .palavras;
    ASSERT_GE(palavras.size(), 5u);
    std::set<std::string> caras;
    for (size_t k = 1; k <= palavras.size(); ++k) {
      plat::GameObject* caixa = s.acha("caixa" + std::to_string(k));
      ASSERT_NE(caixa, nullptr);
      caras.insert(caixa->get<plat::Image>()->sprite);
      const tk::Drawn f = tk::draw(960, 540);
      EXPECT_TRUE(tk::showsPicture(f, caixa->worldRect()));
      const size_t marca = plat::audioLog().size();
      ASSERT_TRUE(s.tocaQuandoPuder("caixa" + std::to_string(k)));
      EXPECT_EQ(Sessao::tocados(marca), std::vector<std::string>{palavras[k - 1].clip}) << "box " << k << " says its word";
      s.app.runUntil([&] { return !s.d.visible("pnlEspera"); }, 5);
    }
    EXPECT_EQ(caras.size(), palavras.size()) << "no two boxes alike";
    // A figure and its box, and another box.
    plat::GameObject* figura = s.acha("Figura0");
    const std::string textura = figura->get<plat::RawImage>()->texture;
    size_t dela = 0;
    for (size_t k = 0; k < palavras.size(); ++k)
      if (palavras[k].figura == textura) dela = k + 1;
    ASSERT_GT(dela, 0u);
    const std::string certa = "caixa" + std::to_string(dela), errada = "caixa" + std::to_string(dela == 1 ? 2 : 1);
    size_t marca = plat::audioLog().size();
    ASSERT_TRUE(s.d.drag("Figura0", errada));
    s.app.advance(0.2);
    EXPECT_EQ(Sessao::tocados(marca), std::vector<std::string>{"Sons/nao"}) << "a wrong drop sounds";
    s.app.runUntil([&] { return !s.d.visible("pnlEspera"); }, 5);
    const tk::Drawn antes = tk::draw(1920, 1080);
    marca = plat::audioLog().size();
    ASSERT_TRUE(s.d.drag("Figura0", certa));
    s.app.advance(3);  // the word, then the right sound
    EXPECT_EQ(Sessao::tocados(marca), (std::vector<std::string>{palavras[dela - 1].clip, "Sons/acerto1"}));
    const tk::Drawn depois = tk::draw(1920, 1080);
    plat::GameObject* dentro = s.acha(certa + "/Dentro");
    ASSERT_NE(dentro, nullptr) << "the picture stands in its box";
    EXPECT_TRUE(tk::changed(antes, depois, dentro->worldRect(), 0.04)) << tk::describe(antes, depois, dentro->worldRect());
    EXPECT_TRUE(tk::showsPicture(depois, dentro->worldRect()));
  }
}

// ------------------------------------------------------------------ family words

// Whether a picture's PNG is seen at a pixel (alpha of a half or more), on a 64 x 64 grid.
std::vector<bool> silhueta(const std::string& figura) {
  std::vector<bool> out(64 * 64, false);
  SDL_Surface* s = IMG_Load(plat::front::assetPath(figura, ".png").c_str());
  if (SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint8_t* p = px + (y * rgba->h / 64) * rgba->pitch + (x * rgba->w / 64) * 4;
        out[static_cast<size_t>(y * 64 + x)] = p[3] >= 128;
      }
    SDL_FreeSurface(rgba);
  }
  if (s) SDL_FreeSurface(s);
  return out;
}

// The share of the seen pixels of either that the two share (1: the same outline, a recolouring).
double mesmaSilhueta(const std::vector<bool>& a, const std::vector<bool>& b) {
  int ambos = 0, algum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ambos += a[i] && b[i];
    algum += a[i] || b[i];
  }
  return algum ? static_cast<double>(ambos) / algum : 1;
}

// In every activity of the Grendo books, the pictures of its family words differ from each other by
// more than a recolouring: their outlines (age, size, hair, clothes) are not one shape.
TEST(GrendoVistos, FamilyWordsOfAnActivityAreDrawnAsPeopleToldApart) {
  const std::set<std::string> familia = {"mother", "father", "brother", "sister", "baby", "grandma", "grandmother", "grandpa", "grandfather"};
  int atividades = 0;
  std::set<std::string> faltas;
  for (const auto& [k, a] : engine::conteudo().atividades()) {
    if (std::get<0>(k) < 47 || std::get<0>(k) > 49) continue;
    std::vector<const engine::ItemConteudo*> pessoas;
    for (const auto& p : a.palavras)
      if (familia.count(p.texto) && !p.figura.empty()) pessoas.push_back(&p);
    if (pessoas.size() < 2) continue;
    ++atividades;
    for (size_t i = 0; i < pessoas.size(); ++i)
      for (size_t j = i + 1; j < pessoas.size(); ++j) {
        const double igual = mesmaSilhueta(silhueta(pessoas[i]->figura), silhueta(pessoas[j]->figura));
        if (igual > 0.8)
          faltas.insert(std::get<2>(k) + ": \"" + pessoas[i]->texto + "\" and \"" + pessoas[j]->texto + "\" share " +
                        std::to_string(static_cast<int>(igual * 100)) + "% of their outline");
      }
  }
  EXPECT_GE(atividades, 8);
  EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

// On CHALLENGE_49_3 the six family people are drawn on screen each unlike the others (not one face
// in one colour): any two answers differ in most of their drawn pixels.
TEST(GrendoVistos, FamilyRoundsOfBook49ShowPeopleUnlikeEachOther) {
  Sessao s;
  s.abre("CHALLENGE_49_3");
  ASSERT_TRUE(s.tocaQuandoPuder("BtnStart"));
  s.app.runUntil([&] { return !s.d.visible("imgEspera"); }, 10);
  const tk::Drawn f = tk::draw(1920, 1080);
  ASSERT_TRUE(f.ok());
  std::vector<plat::Rect> rs;
  for (int i = 0; i < 6; ++i) rs.push_back(s.acha("Resposta" + std::to_string(i))->worldRect());
  for (size_t i = 0; i < rs.size(); ++i)
    for (size_t j = i + 1; j < rs.size(); ++j) {
      int difere = 0, todos = 0;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          const plat::Vec2 a{rs[i].x + rs[i].w * (x + 0.5f) / 40, rs[i].y + rs[i].h * (y + 0.5f) / 40};
          const plat::Vec2 b{rs[j].x + rs[j].w * (x + 0.5f) / 40, rs[j].y + rs[j].h * (y + 0.5f) / 40};
          const uint32_t pa = f.at(a), pb = f.at(b);
          if (pa == pb) continue;  // the same background on both
          ++todos;
          int d = 0;
          for (int c = 8; c < 32; c += 8) d = std::max(d, std::abs(static_cast<int>((pa >> c) & 0xff) - static_cast<int>((pb >> c) & 0xff)));
          difere += d > 40;
        }
      EXPECT_GT(difere, 150) << "answers " << i << " and " << j << " look alike";
    }
}

// ------------------------------------------------------------------ the jigsaws

// The second stage of lesson 3 says the word of each person it shows (the brother, the sister).
TEST(GrendoVistos, Lesson3SecondStageClipsNameThePeopleShown) {
  EXPECT_NE(engine::conteudo().textoDoClip("Sons/fun_gv1_l3_01").find("brother"), std::string::npos);
  EXPECT_NE(engine::conteudo().textoDoClip("Sons/fun_gv1_l3_02").find("sister"), std::string::npos);
}

// The finished jigsaw of lessons 3 and 11 lies on the pieces as they fitted: showing it over them
// changes only the thin seams between them.
TEST(GrendoVistos, TheFinishedJigsawLiesOnItsPieces) {
  for (const auto& [cena, pecas] : std::vector<std::pair<std::string, int>>{{"CHALLENGE_47_3", 9}, {"CHALLENGE_48_11", 12}}) {
    SCOPED_TRACE(cena);
    Sessao s;
    s.abre(cena);
    ASSERT_TRUE(s.tocaQuandoPuder("btStart"));
    for (int n = 1; n <= pecas; ++n) {
      ASSERT_TRUE(s.d.drag("peca" + std::to_string(n), "col" + std::to_string(n)));
      s.app.advance(0.1);
    }
    plat::GameObject* completa = s.acha("imgCompleta");
    ASSERT_NE(completa, nullptr) << "the finished picture shows";
    const auto [com, sem] = s.comESem(completa);
    EXPECT_LT(tk::changedShare(com, sem, completa->worldRect(), 48), 0.3) << tk::describe(com, sem, completa->worldRect());
  }
}

// ------------------------------------------------------------------ the claw

// The claw goes down into the machine, comes up with the sticker and shows it; the scene has
// nothing that looks pressable; it ends as it should: its bonus page opens and it goes.
TEST(GrendoVistos, TheClawMovesTakesTheStickerAndEndsInItsBonus) {
  Sessao s;
  s.app.prefs().setInt("GG_gv3", 7);
  s.app.prefs().setString("EhBonus", "N");
  s.abre("DICTATION_49_SCORE");
  plat::GameObject* garra = s.acha("Garra");
  ASSERT_NE(garra, nullptr);
  std::vector<tk::Drawn> quadros;
  for (int k = 0; k < 4; ++k) {
    quadros.push_back(tk::draw(960, 540));
    s.app.advance(1.2);
  }
  const plat::Rect maquina{480, 100, 960, 880};
  for (size_t k = 1; k < quadros.size(); ++k)
    EXPECT_TRUE(tk::changed(quadros[k - 1], quadros[k], maquina, 0.01)) << "the claw moves, step " << k;
  EXPECT_TRUE(s.d.visible("objNaGarra")) << "it holds the sticker";
  bool botao = false;
  s.app.eng().visitAll([&](plat::GameObject& o) { botao = botao || (o.activeInHierarchy() && o.get<plat::Button>()); });
  EXPECT_FALSE(botao);
  s.app.advance(4);
  const auto cenas = s.app.eng().sceneNames();
  EXPECT_NE(std::find(cenas.begin(), cenas.end(), "DICTATION_49_7B"), cenas.end());
  EXPECT_EQ(std::find(cenas.begin(), cenas.end(), "DICTATION_49_SCORE"), cenas.end());
}

// ------------------------------------------------------------------ lesson 5 and lesson 12 of Grendo 3

// Lesson 5 marks a tap: a wrong one and a right one each draw their mark on the tapped object; the
// word heard says whose the thing is, and a right one flies into that child's chest.
TEST(GrendoVistos, Lesson5MarksARightAndAWrongTap) {
  Sessao s;
  s.abre("CHALLENGE_47_5");
  ASSERT_TRUE(s.tocaQuandoPuder("btnStart"));
  s.app.advance(2.5);
  auto* jogo = s.app.eng().findObjectOfType<grendo::Licao5>();
  ASSERT_NE(jogo, nullptr);
  // the word asked, by its clip; the object whose picture is its word's
  std::string pedido;
  for (auto it = plat::audioLog().rbegin(); it != plat::audioLog().rend() && pedido.empty(); ++it)
    if (it->clip.rfind("Sons/fun_gv1_l5_", 0) == 0) pedido = it->clip;
  std::string figuraPedida;
  for (const auto& p : engine::conteudo().atividade(47, 5, "CHALLENGE_47_5").palavras)
    if (p.clip == pedido) figuraPedida = p.figura;
  ASSERT_FALSE(figuraPedida.empty()) << pedido;
  std::string certo, errado;
  for (int i = 0; i < 10; ++i) {
    const std::string n = "btn-objeto" + std::to_string(i);
    (s.acha(n)->get<plat::Image>()->sprite == figuraPedida ? certo : errado) = n;
  }
  for (const std::string& alvo : {errado, certo}) {
    SCOPED_TRACE(alvo);
    s.app.runUntil([&] { return jogo->liberado; }, 8);
    const tk::Drawn antes = tk::draw(1920, 1080);
    const plat::Rect r = s.acha(alvo)->worldRect();
    ASSERT_TRUE(s.d.tap(alvo));
    s.app.advance(0.3);
    const tk::Drawn depois = tk::draw(1920, 1080);
    EXPECT_TRUE(tk::changed(antes, depois, r, 0.05)) << tk::describe(antes, depois, r);
    if (alvo == certo) {
      // the word names whose it is, and it flies into that child's chest
      const std::string texto = engine::conteudo().textoDoClip(pedido);
      const char* bau = texto.find("girl's") != std::string::npos ? "BauMenina" : "BauMenino";
      ASSERT_TRUE(texto.find("boy's") != std::string::npos || texto.find("girl's") != std::string::npos) << texto;
      s.app.advance(4);  // the word again, a second, the flight
      const plat::Rect caixa = s.acha(bau)->worldRect();
      const plat::Rect voou = s.acha(alvo)->worldRect();
      const plat::Vec2 meio{voou.x + voou.w / 2, voou.y + voou.h / 2};
      EXPECT_TRUE(meio.x > caixa.x && meio.x < caixa.x + caixa.w && meio.y > caixa.y && meio.y < caixa.y + caixa.h)
          << "\"" << texto << "\": into " << bau;
    }
    s.app.advance(2.5);
  }
}

// Lesson 12 of Grendo 3: each food is big enough for a finger, and a right food dropped on the
// plate stands on it.
TEST(GrendoVistos, Lesson12FoodsAreBigAndStandOnThePlate) {
  Sessao s;
  s.abre("CHALLENGE_49_12");
  ASSERT_TRUE(s.tocaQuandoPuder("btStart"));
  s.app.runUntil([&] { return !s.d.visible("fundoEspera"); }, 10);
  for (int id = 0; id < 14; ++id) {
    plat::GameObject* o = s.acha("imagemCG2" + std::to_string(id));
    ASSERT_NE(o, nullptr);
    EXPECT_GE(std::min(o->worldRect().w, o->worldRect().h), 120.0f) << o->name();
  }
  plat::GameObject* prato = s.acha("prato");
  const tk::Drawn antes = tk::draw(1920, 1080);
  std::string certa;  // the round's first food: tagged for round 0
  for (int id = 0; id < 14 && certa.empty(); ++id)
    if (s.acha("imagemCG2" + std::to_string(id))->compareTag("tag0")) certa = "imagemCG2" + std::to_string(id);
  ASSERT_TRUE(s.d.drag(certa, "prato"));
  s.app.advance(0.2);
  EXPECT_FALSE(s.d.visible(certa)) << "taken from its row";
  const tk::Drawn depois = tk::draw(1920, 1080);
  EXPECT_TRUE(tk::changed(antes, depois, prato->worldRect(), 0.05)) << tk::describe(antes, depois, prato->worldRect());
}

// ------------------------------------------------------------------ small things seen on the way

// Lesson 7 of Grendo 3: the clip after a right answer says the answer, it asks nothing. Lesson 12 of
// Grendo 1: after the sun is picked the sun is heard again, not the moon. Lesson 5: nothing drawn
// behind the objects is one of the answers. The colouring page asks for no listening.
TEST(GrendoVistos, ClipsAfterAnAnswerSayTheAnswerAndNothingDrawnAsksOrDoublesIt) {
  {
    Sessao s;
    s.abre("CHALLENGE_49_7");
    ASSERT_TRUE(s.tocaQuandoPuder("BtnStart"));
    auto* jogo = s.app.eng().findObjectOfType<grendo::RodadasSom>();
    s.app.runUntil([&] { return !s.d.visible("imgEspera"); }, 10);
    const int n = jogo->palavraAtual();
    const size_t marca = plat::audioLog().size();
    ASSERT_TRUE(s.d.tap("Resposta" + std::to_string(n)));
    s.app.advance(1.5);
    const auto tocados = Sessao::tocados(marca);
    ASSERT_FALSE(tocados.empty());
    std::string resposta;  // the answer's own recording, played before the right sound
    for (const std::string& c : tocados)
      if (resposta.empty() && c.find("_t_") != std::string::npos) resposta = c;
    ASSERT_FALSE(resposta.empty()) << ::testing::PrintToString(tocados);
    std::string depois = engine::conteudo().textoDoClip(resposta);
    std::transform(depois.begin(), depois.end(), depois.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string palavra = engine::conteudo().atividade(49, 7, "CHALLENGE_49_7").palavras[static_cast<size_t>(n)].texto;
    EXPECT_EQ(depois.find('?'), std::string::npos) << depois << " " << ::testing::PrintToString(tocados);
    EXPECT_NE(depois.find(palavra), std::string::npos) << "\"" << depois << "\" says the answer, " << palavra;
  }
  {
    Sessao s;
    s.abre("CHALLENGE_47_12");
    ASSERT_TRUE(s.tocaQuandoPuder("BtnOk"));
    s.app.runUntil([&] { return !s.d.visible("pnlEspera"); }, 10);
    const std::string sol = engine::conteudo().atividade(47, 12, "CHALLENGE_47_12").palavras.front().figura;
    std::string certa;
    for (const char* o : {"objPerg1", "objPerg2"})
      if (s.acha(o)->get<plat::RawImage>()->texture == sol) certa = o;
    ASSERT_FALSE(certa.empty());
    const size_t marca = plat::audioLog().size();
    ASSERT_TRUE(s.d.tap(certa));
    s.app.advance(0.3);
    ASSERT_FALSE(Sessao::tocados(marca).empty());
    EXPECT_EQ(engine::conteudo().textoDoClip(Sessao::tocados(marca).front()), "The sun.");
  }
  {
    Sessao s;
    s.abre("CHALLENGE_47_5");
    ASSERT_TRUE(s.tocaQuandoPuder("btnStart"));
    // the background alone, drawn where no object lies, shows no answer's picture: the answers'
    // pictures are all on their buttons, each once (the screen test of pictures shown twice reads
    // the sprites; this one reads the background's own drawing, by its table entry)
    std::ifstream f(std::string(ZELTO_SOURCE_DIR) + "/assets/content/grendo1.json");
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string tabela = ss.str();
    const size_t fundo = tabela.find("\"Imagens/GV1/fundo_l5\"");
    ASSERT_NE(fundo, std::string::npos);
    const std::string entrada = tabela.substr(fundo, tabela.find('}', fundo) - fundo);
    for (const char* brinquedo : {"teddy-bear", "soccer-ball", "kite", "ribbon", "doll"})
      EXPECT_EQ(entrada.find(brinquedo), std::string::npos) << brinquedo << " drawn behind the toys";
  }
  {
    Sessao s;
    s.abre("CHALLENGE_47_8");
    auto* jogo = s.app.eng().findObjectOfType<grendo::scriptPrincipalLesson8>();
    ASSERT_NE(jogo, nullptr);
    jogo->parte = 2;  // the buckets' stage done, as its last right answer leaves it
    jogo->poeStart();
    ASSERT_TRUE(s.tocaQuandoPuder("btStart"));
    s.app.advance(0.5);
    const std::string instrucao = s.d.text("Instrucao");
    EXPECT_EQ(instrucao, engine::conteudo().instrucao("paint_free", "pt"));
    EXPECT_EQ(instrucao.find("Ouça"), std::string::npos) << instrucao;
  }
}

// DICTATION_49_11: every picture and every sound icon says the word of its own picture, in both parts.
TEST(GrendoVistos, Dictation49_11EveryClipSaysItsPicturesWord) {
  Sessao s;
  s.abre("DICTATION_49_11");
  ASSERT_TRUE(s.tocaQuandoPuder("btStart"));
  const auto& palavras = engine::conteudo().atividade(49, 11, "DICTATION_49_11").palavras;
  auto palavraDe = [&](const std::string& figura) {
    for (const auto& p : palavras)
      if (p.figura == figura) return p.texto;
    return std::string();
  };
  for (int i = 0; i < 4; ++i) {
    const std::string nome = "FiguraCima" + std::to_string(i);
    s.app.runUntil([&] { return !s.d.visible("fundoEspera"); }, 5);
    const std::string palavra = palavraDe(s.acha(nome)->get<plat::Image>()->sprite);
    ASSERT_FALSE(palavra.empty());
    const size_t marca = plat::audioLog().size();
    ASSERT_TRUE(s.d.tap(nome));
    s.app.advance(1.2);
    ASSERT_FALSE(Sessao::tocados(marca).empty());
    const std::string texto = engine::conteudo().textoDoClip(Sessao::tocados(marca).front());
    EXPECT_NE(texto.find(palavra), std::string::npos) << nome << " (" << palavra << ") says \"" << texto << "\"";
  }
}

// ------------------------------------------------------------------ controls a finger can take

using testes::cenasGrendo;

// What a child taps or drags in a Grendo game, once it has started, is at least 80 px across in the
// 1920 x 1080 frame: every button that takes a tap, every piece that can be dragged and every
// picture of the scene's own that takes a tap.
TEST(GrendoVistos, WhatAChildTapsOrDragsIsAtLeast80PixelsAcross) {
  std::set<std::string> faltas;
  int telas = 0, colisores = 0;
  for (const std::string& cena : cenasGrendo()) {
    Sessao s;
    s.abre(cena);
    for (const char* b : {"btStart", "BtnStart", "BtnOk", "btnStart"})
      if (s.d.visible(b) && s.d.tap(b)) break;
    s.app.advance(3);
    ++telas;
    s.app.eng().visitAll([&](plat::GameObject& o) {
      if (!o.activeInHierarchy()) return;
      auto* b = o.get<plat::Button>();
      const bool toca = b && b->interactable && b->enabled();
      auto* p = o.get<kit::Peca>();
      const bool arrasta = p && p->enabled();
      if (!toca && !arrasta) return;
      const plat::Rect r = o.worldRect();
      if (std::min(r.w, r.h) < 80)
        faltas.insert(cena + ": " + o.path() + " " + std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)));
    });
    for (const plat::ScreenItem& c : s.d.sceneColliders())  // the scene's own tappable pictures (sprites)
      if (++colisores; std::min(c.rect.w, c.rect.h) < 80)
        faltas.insert(cena + ": " + c.path + " " + std::to_string(static_cast<int>(c.rect.w)) + "x" + std::to_string(static_cast<int>(c.rect.h)));
  }
  EXPECT_GT(telas, 90);
  EXPECT_GE(colisores, 6) << "the games of scene sprites are read too (the buckets of lesson 8)";
  EXPECT_TRUE(faltas.empty()) << faltas.size() << " " << ::testing::PrintToString(faltas);
}

}  // namespace

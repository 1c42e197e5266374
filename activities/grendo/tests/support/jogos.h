#pragma once
// The Grendo lesson games as the map's launcher opens them: a stand-in map scene ("Mapa", loaded
// alone, with the main menu's "controleBase") beneath, the game's name under "CenaChamada", the game
// loaded on top. Clips of known lengths; helpers that play each game to its win as a child would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/grendo/album.h"
#include "activities/grendo/game1.h"
#include "activities/grendo/gv1_l12.h"
#include "activities/grendo/ouve_escolhe.h"
#include "activities/grendo/recompensas.h"
#include "activities/grendo/rodadas_som.h"
#include "activities/grendo/scenes.h"
#include "navigation/controle_menu.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace fixture {

class JogosGrendo : public ::testing::Test {
 public:
  static constexpr double kPalavra = 0.8;   // every word clip
  static constexpr double kFigurinha = 1.5;  // every album clip
  static constexpr double kAcerto = 0.5;     // the right-answer sound "Sons/acerto1"
  static constexpr double kErro = 0.6;       // the wrong-answer sound "Sons/nao"

  void SetUp() override {
    grendo::registerScenes();
    plat::Registry::addScene("Mapa", [](plat::Scene& s) {
      plat::GameObject* base = s.create("controleBase");
      auto* menu = base->add<navigation::ControleMenu>();
      menu->setEnabled(false);  // only VerificaSom is asked of it here
      auto* fundo = base->add<plat::AudioSource>();
      fundo->playOnAwake = false;
      menu->AudiosParaParar.push_back(fundo->handle<plat::AudioSource>());
    });
    plat::Assets& a = plat::assets();
    a.addClip("Sons/acerto1", kAcerto);
    a.addClip("Sons/nao", kErro);
    for (int livro = 1; livro <= 3; ++livro)
      for (int l = 1; l <= 12; ++l)
        for (int n = 0; n <= 24; ++n) {
          const std::string base = "Sons/fun_gv" + std::to_string(livro) + "_l" + std::to_string(l) + "_";
          a.addClip(base + std::to_string(n), kPalavra);
          a.addClip(base + "t_" + std::to_string(n), kPalavra);
        }
    for (int n = 1; n <= 12; ++n)
      for (const char* fim : {"_0", "_1"}) {
        a.addClip("Audio/Score/fun_gv1_recompensa_" + std::to_string(n) + fim, kFigurinha);
        a.addClip("Audio/Score2/fun_gv2_recompensa_" + std::to_string(n) + fim, kFigurinha);
        a.addClip("Sons/fun_gv3_recompensa_" + std::to_string(n) + fim, kFigurinha);
      }
    app.prefs().setString("CodAluno", "1001");
    livro(47);
    app.load("Mapa");
    app.advance(0.1);
    app.eng().addLoadListener([this](plat::Scene& s, plat::LoadMode) { ++carregadas[s.name()]; });
  }
  void TearDown() override { plat::Registry::clear(); }

  void livro(int id) { app.prefs().setInt("livroEscolhido", id); }
  std::string prefixo() { return std::to_string(app.prefs().getInt("livroEscolhido")) + "1001"; }

  // As the launcher: the name under "CenaChamada", the scene on top of the map.
  void abre(const std::string& cena) {
    app.prefs().setString("CenaChamada", cena);
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.advance(0.1);
  }
  // An object of that name in the loaded scenes, active or not.
  plat::GameObject* objeto(const std::string& nome) {
    plat::GameObject* achado = nullptr;
    app.eng().visitAll([&](plat::GameObject& o) {
      if (!achado && o.name() == nome) achado = &o;
    });
    return achado;
  }
  bool carregada(const std::string& cena) { return app.eng().sceneByName(cena) != nullptr; }

  template <class T>
  T& jogo() {
    T* t = app.eng().findObjectOfType<T>(true);
    EXPECT_NE(t, nullptr);
    return *t;
  }

  // The clips of the audio log from index `desde` on (events of kind Play or OneShot).
  std::vector<std::string> tocados(size_t desde = 0) {
    std::vector<std::string> out;
    const auto& log = plat::audioLog();
    for (size_t i = desde; i < log.size(); ++i)
      if (log[i].kind == plat::AudioEvent::Play || log[i].kind == plat::AudioEvent::OneShot)
        out.push_back(log[i].clip);
    return out;
  }
  size_t conta(const std::vector<std::string>& v, const std::string& x) {
    return static_cast<size_t>(std::count(v.begin(), v.end(), x));
  }
  size_t linhasDoLog(const std::string& parte) {
    size_t n = 0;
    for (const std::string& l : plat::logLines())
      if (l.find(parte) != std::string::npos) ++n;
    return n;
  }
  // A seed whose first draw of 0 to 99 is `r`.
  static uint32_t sementeDe(int r) {
    for (uint32_t s = 1;; ++s) {
      plat::seedRandom(s);
      if (plat::randomRange(0, 100) == r) return s;
    }
  }

  // ---- a child playing each game to its win

  // Listen and pick: the right picture is always "Item0".
  void venceOuveEscolhe(int vitorias) {
    ASSERT_TRUE(d.tap("btStart"));
    for (int i = 0; i < vitorias; ++i) {
      app.advance(kPalavra + 0.05);
      ASSERT_TRUE(d.tap("Item0")) << "round " << i;
      app.advance(0.6);
    }
    app.advance(0.2);
  }
  template <class T>
  void venceRodadas() {
    ASSERT_TRUE(d.tap("BtnStart"));
    app.advance(0.1 + kPalavra + 0.05);
    respondeRodadas<T>();
  }
  // Every word left, found as soon as it has played.
  template <class T>
  void respondeRodadas() {
    T& j = jogo<T>();
    const size_t n = j.sortRodada.size();
    for (size_t i = static_cast<size_t>(j.rodadaAtual); i < n; ++i) {
      ASSERT_TRUE(d.tap("Resposta" + std::to_string(j.palavraAtual()))) << "round " << i;
      // 0.1 s, the answer's recording (cha7), the right sound, then the next word.
      app.advance(0.1 + kPalavra + 0.5 + 0.1 + kPalavra + 0.1);
    }
  }
  void venceGame1() {
    ASSERT_TRUE(d.tap("BtnOk"));
    for (const char* parte : {"0_0", "1_0", "1_1"}) {
      app.advance(kPalavra + 0.05);
      ASSERT_TRUE(d.tap(parte));
      app.advance(0.5 + 2.1);
    }
    app.advance(0.1);
  }
  void venceGv1L12() {
    ASSERT_TRUE(d.tap("BtnOk"));
    grendo::gv1_l12& j = jogo<grendo::gv1_l12>();  // gone once the last turn is won
    const size_t turnos = j.Turnos.size();
    for (size_t t = 0; t < turnos; ++t) {
      app.advance(kPalavra + 0.05);
      const std::string certa = j.Turnos[t].ImagemCerta;
      ASSERT_TRUE(d.tap(j.objPerg1->get<plat::RawImage>()->texture == certa ? "objPerg1" : "objPerg2"));
      app.advance(kPalavra + 0.5 + 0.1);
    }
    app.advance(0.1);
  }

  plat::TestApp app;
  plat::Driver d{app};
  std::map<std::string, int> carregadas;
};

}  // namespace fixture

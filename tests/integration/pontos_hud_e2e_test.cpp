// End to end: a student's points as the main menu and the ranking show them, zelto against schoolsvc
// over TLS on loopback. Two results already reached the service (100 and 90 points on a base of
// 60): the head-up display, the avatar panel and the ranking screen give the same figure, the level
// follows it and the experience bar stays inside its frame.
#include "e2e.h"

namespace {

using namespace e2e;

// The rectangle "[x y w h]" at the end of the `screen -r` line of `path` (w = -1 when absent).
struct Ret {
  float x = 0, y = 0, w = -1, h = 0;
};
Ret retangulo(const std::string& out, const std::string& path) {
  for (const std::string& l : linhas(out, path + " ")) {
    Ret r;
    if (std::sscanf(l.substr(l.rfind('[')).c_str(), "[%f %f %f %f]", &r.x, &r.y, &r.w, &r.h) == 4) return r;
  }
  return {};
}

TEST(PontosHudEndToEnd, TheMenuTheAvatarPanelAndTheRankingShowOneFigure) {
  fs::path dir = tempDir("pontos-hud");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    ASSERT_EQ(pergunta(dir, svc.port(), "comando=gravaDados&vlr=cha_1002_51_1-3&texto_gravar=S&pontosRankCha=100"), "1");
    ASSERT_EQ(pergunta(dir, svc.port(), "comando=gravaDados&vlr=dic_1002_51_1&texto_gravar=S&pontosRankDic=90"), "1");
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno") + "wait 3\nscreen -r\n");
    const std::string hud = "MainGUI/pnlHUD/baseHUD/baseEXP";
    EXPECT_NE(out.find(hud + "/ValorXP Text \"250/300\""), std::string::npos) << "level 2's threshold\n" << out;
    const Ret barra = retangulo(out, hud + "/Barra"), moldura = retangulo(out, hud);
    ASSERT_GE(barra.w, 0) << out;
    ASSERT_GE(moldura.w, 0) << out;
    EXPECT_GE(barra.x, moldura.x) << out;
    EXPECT_LE(barra.x + barra.w, moldura.x + moldura.w) << out;
    EXPECT_NEAR(barra.w, 400 * 250.0f / 300, 2) << out;

    out = z("tap BtnAvatar\nwait 2\nscreen\n");
    EXPECT_NE(out.find("/infoXP/TotalXP Text \"250 XP\""), std::string::npos) << out;
    EXPECT_NE(out.find("/infoXP/TxtLevel Text \"2\""), std::string::npos) << out;
    EXPECT_NE(out.find("/infoXP/Desafio Text \"140 XP\""), std::string::npos) << out;
    EXPECT_NE(out.find("/infoXP/Dictation Text \"110 XP\""), std::string::npos) << out;

    out = z("tap BtnFecharAvatar\nwait 1\ntap BtnRank\nwait 3\nscreen\n");
    std::string linha;
    for (const std::string& l : linhas(out, "Rank(Clone)/"))
      if (l.find("\"Bruno Lima\"") != std::string::npos) linha = l;
    ASSERT_FALSE(linha.empty()) << out;
    const std::string aluno = linha.substr(0, linha.find("/Campo "));
    EXPECT_NE(out.find(aluno + "/Campo 3/Text Text \"250\""), std::string::npos) << aluno << "\n" << out;
  }
  fs::remove_all(dir);
}

}  // namespace

// End to end: the Lab screen of the zelto program against the schoolsvc program over TLS; closing
// the lesson sends the Lab session report, which the service answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

TEST(LabEndToEnd, ClosingTheLessonSendsTheReport) {
  std::filesystem::path dir = e2e::tempDir("lab-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string out = e2e::zelto(dir, svc.port(),
                                 "wait 0.5\n"
                                 "tap btLesson1\n"
                                 "wait 1\n"
                                 "screen\n"
                                 "tap Fechar_btn\n"
                                 "wait 1\n"
                                 "screen\n"
                                 "http 5\n"
                                 "quit\n",
                                 "app", "--scene Lab");
    EXPECT_NE(out.find("Fechar_btn"), std::string::npos) << out;
    EXPECT_NE(out.find("comando=trabalho_aluno"), std::string::npos) << out;
    EXPECT_NE(out.find("trabalho=Zelto%20Lab"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // After the close the screen is gone: the last screen lists no Lab button.
    const std::string botao = "TelaLab/Fechar_btn Button";
    EXPECT_EQ(out.rfind(botao), out.find(botao)) << out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The road into the Lab: the Lab demo student signs in, picks Kestrio 1, opens lesson 1, records and
// listens, closes the lesson and goes back to the main menu.
TEST(LabEndToEnd, FromTheBookScreenToALessonAndBack) {
  std::filesystem::path dir = e2e::tempDir("lab-road-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string out = e2e::zelto(dir, svc.port(),
                                 e2e::entra("davi.nunes", "lab-davi") +
                                     "wait 3\n"
                                     "tap Livro10\n"
                                     "wait 1\n"
                                     "scenes\n"
                                     "prefs livroEscolhido\n"
                                     "prefs idLivroYuvens\n"
                                     "prefs posOrdemLivro\n"
                                     "prefs numLivroEscolhidoMenu\n"
                                     "tap btLesson1\n"
                                     "wait 2\n"
                                     "screen\n"
                                     "tap BtnGravar\n"
                                     "wait 6.5\n"
                                     "tap BtnOuvir\n"
                                     "wait 1\n"
                                     "tap Fechar_btn\n"
                                     "wait 1\n"
                                     "tap btVoltar\n"
                                     "wait 1\n"
                                     "scenes\n"
                                     "http 30\n"
                                     "log 2000\n"
                                     "quit\n");
    EXPECT_NE(out.find("0 Lab\n"), std::string::npos) << out;
    EXPECT_NE(out.find("livroEscolhido = 10"), std::string::npos) << out;
    EXPECT_NE(out.find("idLivroYuvens = 0"), std::string::npos) << out;
    EXPECT_NE(out.find("posOrdemLivro = 0"), std::string::npos) << out;
    EXPECT_NE(out.find("numLivroEscolhidoMenu = 10"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Kestrio 1\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"LESSON 1 - SCHOOL SUPPLIES & PEOPLE AT SCHOOL\""), std::string::npos) << out;
    EXPECT_NE(out.find("comando=gravaAudio&nome=KR1-L1-A1-A-a2_1004"), std::string::npos) << out;
    EXPECT_NE(out.find("comando=pegaAudio&nome=KR1-L1-A1-A-a2_1004"), std::string::npos) << out;
    EXPECT_NE(out.find("livro=Kestrio%201"), std::string::npos) << out;
    EXPECT_NE(out.find("nivel=Lessons%201"), std::string::npos) << out;
    EXPECT_EQ(out.rfind("0 menuLogado"), out.find("0 menuLogado")) << "the menu once before, once after";
    EXPECT_NE(out.rfind("0 menuLogado"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A recording made while the service is down waits in the private folder; the next time the Lab
// opens, the service back, it gets the new recording in place of the one it held.
TEST(LabEndToEnd, ARecordingMadeWhileTheServiceIsDownReachesItWhenTheLabNextOpens) {
  std::filesystem::path dir = e2e::tempDir("lab-pending-e2e");
  const std::string nome = "KR1-L1-A1-A-a2_1004";
  const std::string licao = "tap Livro10\nwait 1\ntap btLesson1\nwait 2\n";
  // The stored recording's length, and what the length of a file's upload text is.
  auto guardada = [&](int port) { return e2e::pergunta(dir, port, "comando=pegaAudio&nome=" + nome).size(); };
  auto texto = [](size_t bytes) { return std::string("data:audio/wav;base64,").size() + 4 * ((bytes + 2) / 3); };
  const std::filesystem::path arquivo = dir / "app" / "files" / (nome + ".wav");
  size_t antiga = 0, nova = 0;
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    e2e::Zelto z(dir, svc.port());
    std::string out = z(e2e::entra("davi.nunes", "lab-davi") + "wait 3\n" + licao + "tap BtnGravar\nwait 6.5\n");
    antiga = guardada(svc.port());
    EXPECT_GT(antiga, texto(44 + 2 * 200000)) << out;  // the whole 5 s
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    svc.stop();
    out = z("tap BtnGravar\nwait 2.5\ntap Stop_btn\nwait 1\nprefs GravacoesPendentesLab\n");
    EXPECT_NE(out.find("GravacoesPendentesLab = \"" + nome + ".wav\""), std::string::npos) << out;
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << out;
    nova = texto(std::filesystem::file_size(arquivo));
    EXPECT_LT(nova, antiga);
  }
  {
    e2e::Service svc(dir);  // its data as it was, on another port
    ASSERT_GT(svc.port(), 0);
    EXPECT_EQ(guardada(svc.port()), antiga);
    std::string out = e2e::zelto(dir, svc.port(), "wait 10\n" + licao + "wait 2\nhttp 10\nprefs GravacoesPendentesLab\nquit\n");
    EXPECT_NE(out.find("comando=gravaAudio&nome=" + nome), std::string::npos) << out;
    EXPECT_EQ(guardada(svc.port()), nova) << out;
    EXPECT_FALSE(std::filesystem::exists(arquivo)) << out;
    EXPECT_NE(out.find("GravacoesPendentesLab = \"\""), std::string::npos) << out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

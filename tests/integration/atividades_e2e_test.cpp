// End to end: from login to a challenge of the plain activity menu and back, zelto against
// schoolsvc over TLS on loopback, driven line by line through the runner's commands. Online, the
// completion reaches the service's work history and rankings; offline, it waits in the preference
// store and goes with the next completion after a restart of both programs, each record once.
#include <algorithm>

#include "app/tests/support/jogador23.h"
#include "e2e.h"

namespace {

using namespace e2e;

// Login, book 52 and student 1001 run together. Some preferences carry the whole suffix, while the
// CHALLENGE_ and DICTATION_ ones start with 521001 and leave the login out.
const std::string kSufixo = "ana.souza521001";

// The text shown by the screen line of `caminho` ("" when it is not shown).
std::string texto(const std::string& tela, const std::string& caminho) {
  // The space added to the path keeps a longer name with the same beginning from matching.
  for (const std::string& l : linhas(tela, caminho + " ")) {
    size_t a = l.find('"');
    // Cuts from the first quote to the last one, so a text that itself contains quotes comes back
    // whole. A shown but empty text gives "" as well.
    if (a != std::string::npos) return l.substr(a + 1, l.rfind('"') - a - 1);
  }
  return "";
}

// From the main menu to the activity menu of book 52, then challenge 3 opened.
std::string ateODesafio(Zelto& z) {
  std::string out = z("tap Livro52\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\nscenes\n");
  // Lists the scenes twice, about 1.8 s and 2.1 s after the tap. A challenge that loads at 2 s is
  // therefore in the second list and absent from the first, which the online test relies on.
  out += z("tap BtnCha3\nwait 1.8\nscenes\nwait 0.3\nscenes\n");
  return out;
}

// Plays challenge 3 as a person would, screen by screen, losing its second screen (8 of the 9
// counting screens won: 89 %). Before its closer, `antesDoFim` runs.
std::string joga(Zelto& z, const std::function<void()>& antesDoFim = {}) {
  std::string out = z("wait 1\n");
  const auto jogadas = jogador23::jogaCadeia(
      [&](const std::string& c) { return z(c); }, {"CHA_Orvi2_3_2"}, &out,
      [&](const std::string& classe) {
        // The callback gets the class of each screen, and the hook runs at the closer, when the
        // games are over but the completion has not gone out. The second test stops the service at
        // this point. An empty std::function would throw if called, hence the check.
        if (classe == "CHA_Orvi2_3_10" && antesDoFim) antesDoFim();
      });
  EXPECT_FALSE(jogadas.empty());
  // EXPECT does not stop the function, and back() on an empty vector is undefined, so the guard is
  // needed. ASSERT cannot be used here because the function returns a string.
  if (!jogadas.empty()) {
    EXPECT_EQ(jogadas.back(), "CHA_Orvi2_3_10") << out;
  }
  return out + z("wait 3\n");
}

// The work-history records of Ana on the service that name challenge 3 of New Orvik 2.
int registrosDoDesafio3(const fs::path& dir, int port, std::string* historico = nullptr) {
  // The date range is wide so that the day the test runs does not matter.
  std::string h = pergunta(dir, port, "comando=trabalhos_aluno&usuario=1001&data1=01/01/2000&data2=31/12/2099");
  if (historico) *historico = h;
  int n = 0;
  for (size_t at = h.find("|Zelto Challenge|"); at != std::string::npos; at = h.find("|Zelto Challenge|", at + 1)) {
    size_t fim = h.find("*$", at);
    // Cuts the record at its "*$" end, so that a book or score from a later record cannot count
    // for this one. With no end mark the rest of the text is taken.
    std::string r = h.substr(at, fim - at);
    n += r.find("|New Orvik 2|89%|Lessons 7-9") != std::string::npos;
  }
  return n;
}

TEST(ActivitiesEndToEnd, ChallengeFromTheMenuReachesTheServiceOnline) {
  // The process id keeps simultaneous runs apart, and the directory is emptied first in case an
  // earlier run left one with the same id.
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-atv-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The inner block ends zelto first and the service after it, both before the directory they
    // use is removed.
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("ana.souza", "orvik-ana"));
    out += ateODesafio(z);
    EXPECT_NE(out.find("1 EscolheDidaticos"), std::string::npos) << out;
    std::vector<std::string> topo = linhas(out, "2 ");
    // One line means the scene was missing from the first list and present in the second: two
    // would be too early, none too late. It must be an ASSERT because topo[0] is read next.
    ASSERT_EQ(topo.size(), 1u) << "loaded after 2 s, not before\n" << out;
    EXPECT_EQ(topo[0], "2 CHALLENGE_52_3");

    out = joga(z);
    out += z("screen\nprefs chasCompletosSemAdv" + kSufixo + "\nprefs 521001CHALLENGE_Comp3\nprefs 521001CHALLENGE_Rel\n"
             "prefs 521001DICTATION_Rel\nprefs CenaChamada\nhttp 12\n");
    EXPECT_EQ(texto(out, "Canvas/Placar/painelScore/pcent"), "89%") << out;
    EXPECT_NE(out.find("Canvas/Placar/painelScore/congrat Image"), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/BtnCha3/checkCha3 Image"), std::string::npos) << "the tick\n" << out;
    // Challenge 3 of this book turns the tenth of the eighteen slots to S; the others must stay N.
    EXPECT_NE(out.find("chasCompletosSemAdv" + kSufixo + " = \"N|N|N|N|N|N|N|N|N|S|N|N|N|N|N|N|N|N\""),
              std::string::npos) << out;
    EXPECT_NE(out.find("521001CHALLENGE_Comp3 = 89"), std::string::npos) << out;
    EXPECT_NE(out.find("521001CHALLENGE_Rel = \"\""), std::string::npos) << "sent and emptied\n" << out;
    EXPECT_NE(out.find("521001DICTATION_Rel = \"\""), std::string::npos) << out;
    EXPECT_NE(out.find("CenaChamada = \"CHALLENGE_52_3\""), std::string::npos) << out;
    // The trailing 200 ties the request to its successful answer, so a call that was merely
    // attempted does not pass.
    EXPECT_NE(out.find("comando=gravaDados&vlr=cha_1001_52_7-9&texto_gravar=S&pontosRankCha=89 200"),
              std::string::npos) << out;
    // The query is percent-encoded: %20 is a space and 89%25 stands for 89%.
    EXPECT_NE(out.find("trabalho=Zelto%20Challenge&livro=New%20Orvik%202&score=89%25"), std::string::npos) << out;

    std::string historico;
    EXPECT_EQ(registrosDoDesafio3(dir, svc.port(), &historico), 1) << historico;
    // The third number is the sum of the first two: 239 + 60 = 299.
    EXPECT_EQ(pergunta(dir, svc.port(), "comando=pega_rank&id_avatar=1"), "239|60|299");

    out = z("tap BtnVoltar\nscenes\n");
    EXPECT_EQ(linhas(out, "2 ").size(), 0u) << "the challenge closes itself\n" << out;
    EXPECT_NE(out.find("1 EscolheDidaticos"), std::string::npos) << out;
    out = z("tap BtnVoltarModulos\nwait 2.2\nscenes\n");
    EXPECT_NE(out.find("1 Modulos"), std::string::npos) << out;
    EXPECT_EQ(out.find("EscolheDidaticos"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

TEST(ActivitiesEndToEnd, OfflineCompletionWaitsAndGoesWithTheNextOneAfterARestart) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-off-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // Held by pointer so that the service can be stopped in mid-game and later replaced over the
    // same directory, while zelto lives in a shorter scope of its own.
    auto svc = std::make_unique<Service>(dir);
    ASSERT_GT(svc->port(), 0);
    {
      Zelto z(dir, svc->port());
      z(entra("ana.souza", "orvik-ana"));
      std::string out = ateODesafio(z);
      ASSERT_NE(out.find("2 CHALLENGE_52_3"), std::string::npos) << out;
      z("http 0\n");
      // The service goes down just before the closer, so login and play happen online and the
      // completion alone finds nobody listening.
      out = joga(z, [&] { svc->stop(); });
      out += z("screen\nprefs 521001CHALLENGE_Comp3\nprefs 521001CHALLENGE_Rel\nhttp 6\n");
      EXPECT_EQ(texto(out, "Canvas/Placar/painelScore/pcent"), "89%") << out;
      EXPECT_NE(out.find("Canvas/BtnCha3/checkCha3 Image"), std::string::npos) << out;
      EXPECT_NE(out.find("521001CHALLENGE_Comp3 = 89"), std::string::npos) << out;
      // The opening quote right before *52|3|89| shows that the waiting text begins with this
      // record: book 52, challenge 3, score 89.
      const std::vector<std::string> pendente = linhas(out, "521001CHALLENGE_Rel = \"*52|3|89|");
      EXPECT_EQ(pendente.size(), 1u) << "one record waits\n" << out;
      EXPECT_EQ(out.find("comando=gravaDados&vlr=cha"), std::string::npos) << "only the probe is tried\n" << out;
      EXPECT_EQ(out.find("comando=trabalho_aluno"), std::string::npos) << out;
      EXPECT_NE(out.find("GET https://127.0.0.1:"), std::string::npos) << out;
    }
    svc = std::make_unique<Service>(dir);
    ASSERT_GT(svc->port(), 0);
    // Takes the port of the new service, and the same directory, where the first run left the
    // login and the waiting record.
    Zelto z(dir, svc->port());
    std::string out = z("wait 10\nscenes\nprefs 521001CHALLENGE_Rel\n");
    EXPECT_NE(out.find("0 menuLogado"), std::string::npos) << "the saved login enters\n" << out;
    EXPECT_NE(out.find("521001CHALLENGE_Rel = \"*52|3|89|"), std::string::npos) << "kept across the restart\n" << out;
    out = ateODesafio(z);
    ASSERT_NE(out.find("2 CHALLENGE_52_3"), std::string::npos) << out;
    // Logging in and opening the challenge send nothing by themselves: the old record is still
    // waiting when the second game starts.
    EXPECT_EQ(registrosDoDesafio3(dir, svc->port()), 0);
    out = joga(z);
    out += z("prefs 521001CHALLENGE_Rel\nhttp 12\n");
    EXPECT_NE(out.find("521001CHALLENGE_Rel = \"\""), std::string::npos) << out;
    std::string historico;
    // The record kept from the offline game plus the one just played make two. A third would mean
    // that one of them was sent twice.
    EXPECT_EQ(registrosDoDesafio3(dir, svc->port(), &historico), 2) << "two new records, not three\n" << historico;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

}  // namespace

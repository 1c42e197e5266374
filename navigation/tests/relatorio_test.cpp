// The report upload: what the school's web service receives for each pending record, and that no
// record is lost or sent twice when requests fail, completions overlap or the menu goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/click_seleciona_didatico.h"
#include "navigation/principal_adventure.h"
#include "navigation/relatorio.h"
#include "account/cliente_servidor.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "support/atividades.h"

using fixture::Tela;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;

namespace {

std::string pref(const std::string& k) { return plat::prefs().getString(k); }

// Addresses of the requests sent with this command, after "comando=".
std::vector<std::string> enviados(const ScriptedTransport& net, const std::string& comando) {
  // Skipping 8 characters, the length of "comando=", keeps the command itself: an address ending
  // in "?comando=gravaDados&vlr=x" gives "gravaDados&vlr=x".
  std::vector<std::string> out;
  for (const auto& l : net.log())
    if (l.command == comando) out.push_back(l.url.substr(l.url.find("comando=") + 8));
  return out;
}
std::vector<std::string> comandos(const ScriptedTransport& net) {
  // A request without a command, such as the connection probe, is listed by its whole address, so
  // it counts in the size and shows in the order.
  std::vector<std::string> out;
  for (const auto& l : net.log()) out.push_back(l.command.empty() ? l.url : l.command);
  return out;
}

// The menu open on the book and student given, its history request answered and forgotten.
struct Envio : Tela {
  // The pending keys join book, student and activity: the defaults 51 and "1234" give
  // "511234CHALLENGE_Rel". The log is cleared last, so the tests count only what the upload sends.
  explicit Envio(int livro = 51, const std::string& aluno = "1234") {
    plat::prefs().setInt("livroEscolhido", livro);
    plat::prefs().setString("CodAluno", aluno);
    abreMenu();
    app.net().clearLog();
  }
  // The routine only moves on while the app's time advances. A short `segundos` therefore leaves a
  // run in the middle of a request, which the unloading test uses.
  void corre(double segundos = 1) {
    menu()->start(menu()->GravaRelatorioSemAdv());
    app.advance(segundos);
  }
};

TEST(ReportUpload, WireFormOfTheRecords) {
  struct Linha {
    int livro;
    const char* chave;
    const char* registro;
    const char* dados;
    const char* trabalho;
  };
  // A challenge's number stands for a group of three lessons, so 2 becomes "Lessons 4-6", while a
  // dictation's is the lesson itself, so 5 stays "Lesson 5". In these rows texto_gravar is N at 69
  // and S from 70 up. Group 7 is past the last range and goes out as it is, book 69 has no title,
  // and a missing start time is sent empty.
  const Linha linhas[] = {
      {51, "511234CHALLENGE_Rel", "*51|2|75|02/03/2026|10:00:00|10:04:10",
       "gravaDados&vlr=cha_1234_51_4-6&texto_gravar=S&pontosRankCha=75",
       "trabalho_aluno&id_aluno=1234&trabalho=Zelto%20Challenge&livro=New%20Orvik%201&score=75%25&hini=10:00:00"
       "&hfim=10:04:10&nivel=Lessons%204-6"},
      {51, "511234DICTATION_Rel", "*51|5|69|02/03/2026|09:00:00|09:03:00",
       "gravaDados&vlr=dic_1234_51_5&texto_gravar=N&pontosRankDic=69",
       "trabalho_aluno&id_aluno=1234&trabalho=Zelto%20Dictation&livro=New%20Orvik%201&score=69%25&hini=09:00:00"
       "&hfim=09:03:00&nivel=Lesson%205"},
      {69, "691234CHALLENGE_Rel", "*69|7|70|02/03/2026|09:00:00|09:03:00",
       "gravaDados&vlr=cha_1234_69_7&texto_gravar=S&pontosRankCha=70",
       "trabalho_aluno&id_aluno=1234&trabalho=Zelto%20Challenge&livro=&score=70%25&hini=09:00:00&hfim=09:03:00"
       "&nivel=Lessons%207"},
      {52, "521234CHALLENGE_Rel", "*52|6|100|02/03/2026||09:03:00",
       "gravaDados&vlr=cha_1234_52_16-18&texto_gravar=S&pontosRankCha=100",
       "trabalho_aluno&id_aluno=1234&trabalho=Zelto%20Challenge&livro=New%20Orvik%202&score=100%25&hini=&hfim=09:03:00"
       "&nivel=Lessons%2016-18"},
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(l.registro);
    // A new menu for each row, so the log holds the requests of this record alone.
    Envio e(l.livro);
    plat::prefs().setString(l.chave, l.registro);
    e.corre();
    EXPECT_EQ(comandos(e.app.net()).size(), 3u) << "probe, flag and score, history";
    EXPECT_EQ(enviados(e.app.net(), "gravaDados"), std::vector<std::string>{l.dados});
    EXPECT_EQ(enviados(e.app.net(), "trabalho_aluno"), std::vector<std::string>{l.trabalho});
    EXPECT_EQ(pref(l.chave), "");
  }
}

TEST(ReportUpload, EmptyKeysSendOnlyTheProbeAndOfflineSendsNothingElse) {
  {
    Envio e;
    e.corre();
    // The probe goes out before the pending keys matter, so even a run with nothing to send makes
    // one request.
    EXPECT_EQ(comandos(e.app.net()), std::vector<std::string>{"https://www.example.org/"});
    // has() tells a key stored with an empty value from one that was never written.
    EXPECT_TRUE(plat::prefs().has("511234CHALLENGE_Rel"));
    EXPECT_EQ(pref("511234CHALLENGE_Rel"), "");
    EXPECT_EQ(pref("511234DICTATION_Rel"), "");
  }
  {
    Envio e;
    // Set after the menu has opened, so only the upload meets the dead connection.
    e.app.net().setDefault(R{.noAnswer = true});
    plat::prefs().setString("511234CHALLENGE_Rel", "*51|2|75|02/03/2026|10:00:00|10:04:10");
    plat::prefs().setString("511234DICTATION_Rel", "*51|1|90|02/03/2026|10:00:00|10:04:10");
    e.corre();
    EXPECT_EQ(comandos(e.app.net()).size(), 1u);
    // The records stay exactly as they were, without a "|?" mark, since a failed probe means that
    // no upload of them was ever tried.
    EXPECT_EQ(pref("511234CHALLENGE_Rel"), "*51|2|75|02/03/2026|10:00:00|10:04:10");
    EXPECT_EQ(pref("511234DICTATION_Rel"), "*51|1|90|02/03/2026|10:00:00|10:04:10");
    EXPECT_TRUE(plat::logContains("no network"));
  }
}

TEST(ReportUpload, MapRoutineWaitsAFifthOfASecondAndSendsWithoutProbe) {
  Tela t;
  t.app.load("etapa");
  plat::prefs().setString("521001CHALLENGE_Rel", "*52|1|80|02/03/2026|10:00:00|10:04:10");
  auto* etapa = navigation::principalAdventure::instance.get();
  ASSERT_NE(etapa, nullptr);
  etapa->start(etapa->GravaRelatorio());
  // Nothing may go out at 0.18 s, and by 0.28 s both requests have, which encloses the wait of 0.2
  // s. The first request is already gravaDados, as the map sends no probe.
  t.app.advance(0.18);
  EXPECT_TRUE(t.app.net().log().empty());
  t.app.advance(0.1);
  EXPECT_EQ(comandos(t.app.net()), (std::vector<std::string>{"gravaDados", "trabalho_aluno"}));
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), "");
}

TEST(ReportUpload, FailedRequestsKeepTheirRecordsAndTheRunGoesOn) {
  // Records of one key are simply joined, each opened by its '*', so r1 + r2 + r3 is a queue of
  // three in sending order.
  const std::string r1 = "*51|1|80|02/03/2026|10:00:00|10:04:10", r2 = "*51|2|90|02/03/2026|10:10:00|10:14:10",
                    r3 = "*51|3|50|02/03/2026|10:20:00|10:24:10";
  {
    SCOPED_TRACE("a history answered 500");
    Envio e;
    // Only the first record's history fails, because group 1 is sent as "Lessons 1-3"; the other
    // requests get the default answer.
    e.app.net().reply("trabalho_aluno", {{"nivel", "Lessons 1-3"}}, R{.status = 500});
    plat::prefs().setString("511234CHALLENGE_Rel", r1 + r2);
    e.corre();
    // The bare "|?" means that the flag and score were accepted and only the history is in doubt.
    // The second record was sent and removed although the first one failed.
    EXPECT_EQ(pref("511234CHALLENGE_Rel"), r1 + "|?") << "kept, marked as perhaps stored";
    EXPECT_EQ(enviados(e.app.net(), "trabalho_aluno").size(), 2u);
    EXPECT_TRUE(plat::logContains("executa.aspx?comando=trabalho_aluno"));
    EXPECT_TRUE(plat::logContains(": Error: 500"));
  }
  {
    SCOPED_TRACE("a flag and score refused");
    Envio e;
    e.app.net().reply("gravaDados", {{"vlr", "cha_1234_51_4-6"}}, R{.noAnswer = true});
    plat::prefs().setString("511234CHALLENGE_Rel", r1 + r2 + r3);
    e.corre();
    // "|?1" records that the doubt lies one request earlier, at gravaDados. The two marks differ
    // so that a later run knows which request to settle first.
    EXPECT_EQ(pref("511234CHALLENGE_Rel"), r2 + "|?1") << "kept, its flag marked as perhaps stored";
    EXPECT_EQ(enviados(e.app.net(), "gravaDados").size(), 3u);
    std::vector<std::string> h = enviados(e.app.net(), "trabalho_aluno");
    // A record's history goes out only after its flag was answered, so three flags lead to two
    // histories.
    ASSERT_EQ(h.size(), 2u) << "no history for the refused record";
    EXPECT_NE(h[0].find("Lessons%201-3"), std::string::npos);
    EXPECT_NE(h[1].find("Lessons%207-9"), std::string::npos);
  }
}

// A record whose history may have been stored (its answer was lost) is looked up in the work
// history since its date before it goes again.
TEST(ReportUpload, ARecordPerhapsStoredIsLookedUpBeforeItIsSentAgain) {
  const std::string registro = "*51|2|75|02/03/2026|10:00:00|10:04:10|?";
  // The history row that matches `registro`: group 2 becomes "Lessons 4-6", book 51 becomes its
  // title and 75 becomes "75%".
  const std::string linha = "02/03/2026|10:00:00|Zelto Challenge|10:04:10|New Orvik 1|75%|Lessons 4-6";
  struct Caso {
    const char* nome;
    R historico;
    size_t enviados;  // trabalho_aluno (its gravaDados was stored: not sent again)
    // What the key holds after the run: empty when the record was settled, the unchanged record
    // when it must wait.
    std::string depois;
  };
  // There are three outcomes. A matching row settles the record without sending it. A readable
  // history without such a row, including the answer "0", lets it be sent once. A history that
  // cannot be read leaves it waiting, because sending it blindly could store it twice. One percent
  // or one second of difference makes it another completion.
  const Caso casos[] = {
      {"there", R{.body = ScriptedTransport::page("01/03/2026|08:00:00|Zelto Dictation|08:03:00|New Orvik 1|90%|Lesson 1*$" +
                                                  linha + "*$")},
       0, ""},
      {"another score there", R{.body = ScriptedTransport::page(plat::text::replaceAll(linha, "75%", "76%") + "*$")}, 1, ""},
      {"another start there", R{.body = ScriptedTransport::page(plat::text::replaceAll(linha, "|10:00:00|", "|10:00:01|") + "*$")},
       1, ""},
      {"no history", R{.body = ScriptedTransport::page("0")}, 1, ""},
      {"history unanswered", R{.noAnswer = true}, 0, registro},
      {"history refused", R{.status = 500}, 0, registro},
      {"history without payload", R{.body = "<html>maintenance</html>"}, 0, registro},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Envio e;
    e.app.net().reply("trabalhos_aluno", {}, c.historico);
    plat::prefs().setString("511234CHALLENGE_Rel", registro);
    e.corre();
    // Two days either side of the record's date and of today: the service dates it by its clock.
    const std::string depois = plat::format(plat::addDays(std::max(plat::now(), plat::DateTime{2026, 3, 2}), 2), "dd/MM/yyyy");
    // The record is dated 02/03/2026, so the lookup starts at 28/02/2026. It is asked once in each
    // case, even when its answer is useless.
    EXPECT_EQ(enviados(e.app.net(), "trabalhos_aluno"),
              std::vector<std::string>{"trabalhos_aluno&usuario=1234&data1=28/02/2026&data2=" + depois});
    // The bare "|?" says that the flag was accepted before, so it is not repeated even where the
    // history is sent again.
    EXPECT_EQ(enviados(e.app.net(), "gravaDados").size(), 0u);
    EXPECT_EQ(enviados(e.app.net(), "trabalho_aluno").size(), c.enviados);
    EXPECT_EQ(pref("511234CHALLENGE_Rel"), c.depois);
  }
}

// The stand-in service in-process behind a connection that loses answers: the service handles
// every request, then the answer of each history upload is, in turn, delivered, cut off, turned
// into a server error or held past the stall limit, every third flag's answer and every third
// history lookup is cut off.
class RespostasPerdidas : public plat::HttpTransport {
 public:
  explicit RespostasPerdidas(schoolsvc::Service& s) : dentro_(s) {}
  void start(const plat::HttpRequestPtr& req) override {
    dentro_.start(req);
    // The request is shared with the inner transport, and holding on to it here lets poll() change
    // its result once the service has answered.
    vivos_.push_back(req);
  }
  void poll() override {
    // The order matters: the service handles the request and stores its data first, then the
    // answer is spoiled before poll() returns. This gives the case where the service has the
    // record and the app cannot know it.
    dentro_.poll();
    for (const plat::HttpRequestPtr& req : vivos_)
      if (req->done && perdendo) estraga(*req);
    // Finished requests leave the list in the same poll, so no answer is spoiled or counted twice.
    std::erase_if(vivos_, [](const plat::HttpRequestPtr& r) { return r->done; });
  }
  bool perdendo = true;

 protected:
  // A connection failure carries no status and no body, unlike the 500 below, which is a real
  // answer with both. The upload has to treat either one as perhaps stored.
  static plat::HttpResult semResposta(const char* erro) {
    plat::HttpResult r;
    r.error = erro;
    r.networkFailure = true;
    return r;
  }
  virtual void estraga(plat::HttpRequest& req) {
    plat::HttpResult& r = req.result;
    if (req.url.find("comando=trabalho_aluno&") != std::string::npos) {
      // Counting from zero, the first history answer is delivered, the second cut off, the third
      // becomes a 500, the fourth stalls and the fifth is delivered again.
      switch (historicos_++ % 4) {
        case 1: r = semResposta("Empty reply from server"); break;
        case 2: r = {.error = plat::statusError(500), .body = "<html>error</html>", .status = 500}; break;
        case 3: r = semResposta("Operation too slow"); break;
        default: break;
      }
    } else if (req.url.find("comando=gravaDados&") != std::string::npos && dados_++ % 3 == 1) {
      // The counter moves only when the command matches, since && stops before it otherwise. The
      // second, fifth and eighth flags lose their answers.
      r = semResposta("Empty reply from server");
    } else if (req.url.find("comando=trabalhos_aluno&") != std::string::npos && consultas_++ % 3 == 2) {
      r = semResposta("Empty reply from server");
    }
  }
 private:
  schoolsvc::InProcessTransport dentro_;
  std::vector<plat::HttpRequestPtr> vivos_;
  // One counter per command keeps each pattern regular however the requests are interleaved.
  int historicos_ = 0, consultas_ = 0, dados_ = 0;
};

TEST(ReportUpload, AnswersLostAfterTheServiceStoredThemLeaveOneRowPerCompletion) {
  Tela t;
  schoolsvc::LocalService servico;
  // The client owns the transport; this plain pointer is kept to mend the connection later and is
  // valid as long as `cliente` lives.
  auto* rede = new RespostasPerdidas(servico.service());
  plat::HttpClient cliente{std::unique_ptr<plat::HttpTransport>(rede)};
  // Must precede abreMenu(), so that the menu's own requests already go to the in-process service.
  plat::setHttp(&cliente);
  account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
  t.abreMenu();
  constexpr int kConclusoes = 50;
  for (int i = 0; i < kConclusoes; ++i) {
    SCOPED_TRACE(i);
    // Cycles through challenges 1 to 6, so i = 6 plays challenge 1 again.
    const int n = i % 6 + 1;
    // Starts are three minutes apart: i = 0 begins at 08:00, i = 19 at 08:57, i = 20 at 09:00 and
    // i = 49 at 10:27. Each completion therefore has its own start time, which tells its history
    // row from the others.
    plat::setFixedNow({2026, 3, 2, 8 + i / 20, (i % 20) * 3, 0});
    t.abre("BtnCha" + std::to_string(n), "CHALLENGE_52_" + std::to_string(n));
    plat::advanceFixed(100 + i);
    t.joga(60 + i % 40);
    t.app.advance(0.5);
    ASSERT_TRUE(t.d.tap("BtnVoltarAtv"));
    // Waits for the run to end, not for the key to be empty: a record whose answer was lost stays
    // pending and joins the next completion's run.
    ASSERT_TRUE(t.app.runUntil([] { return !navigation::relatorio::emAndamento(); }, 5));
  }
  // The connection mends; the next run clears what is left.
  rede->perdendo = false;
  // The last completions may have left marked records behind, and no later completion would start
  // a run for them.
  t.menu()->start(t.menu()->GravaRelatorioSemAdv());
  ASSERT_TRUE(t.app.runUntil([] { return !navigation::relatorio::emAndamento(); }, 5));
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), "");

  const std::string dia =
      servico.payload("/zeltoqesknew/ws/executa.aspx?comando=trabalhos_aluno&usuario=1001&data1=02/03/2026&data2=02/03/2026");
  std::vector<std::string> linhas = plat::text::split(dia, '$');
  // Each row ends in "*$", so splitting at '$' leaves an empty piece after the last row that must
  // not be counted.
  linhas.pop_back();
  EXPECT_EQ(linhas.size(), static_cast<size_t>(kConclusoes)) << dia;
  size_t envios = 0, flags = 0;
  // The service logs what it received, even when the answer was lost afterwards, so a repeated
  // upload would show here even if the service had stored just one row for it.
  for (const auto& c : servico.service().requestLog()) {
    envios += c.command == "trabalho_aluno";
    flags += c.command == "gravaDados";
  }
  EXPECT_EQ(envios, static_cast<size_t>(kConclusoes)) << "a record found in the history is not sent again";
  EXPECT_EQ(flags, static_cast<size_t>(kConclusoes)) << "a flag found stored is not sent again";
  // Both log lines are required to prove that the run really met the two hard cases: a record
  // found by the lookup and a lookup that failed.
  EXPECT_TRUE(plat::logContains("is in the work history already"));
  EXPECT_TRUE(plat::logContains("could not be read"));
}

// The stand-in service in-process; the answer of the first history upload is lost after the service
// stored it.
class PerdeOPrimeiroTrabalho : public RespostasPerdidas {
 public:
  using RespostasPerdidas::RespostasPerdidas;

 private:
  void estraga(plat::HttpRequest& req) override {
    // Replaces the inherited pattern: until the first history upload everything passes, that one
    // loses its answer, and from then on everything is delivered, including the lookup that must
    // find the row.
    if (perdeu_ || req.url.find("comando=trabalho_aluno&") == std::string::npos) return;
    perdeu_ = true;
    req.result = semResposta("Empty reply from server");
  }
  bool perdeu_ = false;
};

// A device clock days away from the service's: the record whose answer was lost is dated by the
// device, filed by the service under its own day, and still found by the next run, not sent again.
TEST(ReportUpload, ARecordPerhapsStoredIsFoundWhateverTheDevicesClockSays) {
  // All four offsets exceed the two days of margin around the device's dates, so that margin alone
  // would not reach the row.
  for (int dias : {3, -3, 30, -30}) {
    SCOPED_TRACE(std::to_string(dias) + " days");
    Tela t;
    schoolsvc::LocalService servico;
    // The sign is turned round: with the device 3 days ahead, the service runs 259200 seconds
    // behind it and files the work of 02/03/2026 under 27/02/2026.
    servico.service().setClockOffset(-dias * 86400LL);  // the device is `dias` ahead of the service
    plat::HttpClient cliente{std::make_unique<PerdeOPrimeiroTrabalho>(servico.service())};
    plat::setHttp(&cliente);
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
    plat::setFixedNow({2026, 3, 2, 10, 0, 0});
    t.abreMenu();
    t.abre("BtnCha2", "CHALLENGE_52_2");
    plat::advanceFixed(100);
    t.joga(80);
    t.app.advance(0.5);
    ASSERT_TRUE(t.d.tap("BtnVoltarAtv"));
    ASSERT_TRUE(t.app.runUntil([] { return !navigation::relatorio::emAndamento(); }, 5));
    // Ensures that the second half starts from a record in doubt; without the mark the next run
    // would have nothing to look up.
    ASSERT_TRUE(plat::text::endsWith(pref("521001CHALLENGE_Rel"), "|?")) << pref("521001CHALLENGE_Rel");

    plat::advanceFixed(3600);
    t.menu()->start(t.menu()->GravaRelatorioSemAdv());
    ASSERT_TRUE(t.app.runUntil([] { return !navigation::relatorio::emAndamento(); }, 5));
    EXPECT_EQ(pref("521001CHALLENGE_Rel"), "");
    size_t envios = 0;
    for (const auto& c : servico.service().requestLog()) envios += c.command == "trabalho_aluno";
    EXPECT_EQ(envios, 1u) << "found in the history, not sent again";
    EXPECT_TRUE(plat::logContains("is in the work history already"));
    // The day is taken from the service's clock, because the device's date would ask for a day on
    // which the service filed nothing.
    const std::string diaServico = plat::format(servico.service().now(), "dd/MM/yyyy");
    const std::string dia = servico.payload("/zeltoqesknew/ws/executa.aspx?comando=trabalhos_aluno&usuario=1001&data1=" +
                                            diaServico + "&data2=" + diaServico);
    // One row ending in '$' splits into two pieces, the row and an empty rest.
    EXPECT_EQ(plat::text::split(dia, '$').size(), 2u) << "one row, on the service's day: " << dia;
    // `cliente` is destroyed at the end of this round, so the global pointer to it is cleared
    // first.
    plat::setHttp(nullptr);
  }
}

TEST(ReportUpload, TwoCompletionsATenthApartSendEachRecordOnceInOrder) {
  Envio e(52, "1001");
  // Every answer takes 0.15 s, so the second completion comes while the first run is sending.
  e.app.net().setDefault(R{.body = ScriptedTransport::page("1"), .delaySeconds = 0.15, .sticky = true});
  e.abre("BtnCha1", "CHALLENGE_52_1");
  e.joga(80);
  // After 0.1 s the first answer, due at 0.15 s, is still missing, so the first run is certainly
  // under way.
  e.app.advance(0.1);
  ASSERT_TRUE(navigation::relatorio::emAndamento());
  e.d.tap("BtnVoltarAtv");
  e.app.runFrames(1);
  e.menu()->seleciona("d_2");
  // The scene is loaded directly to finish the dictation while the challenge is still being sent.
  e.app.eng().loadScene("DICTATION_52_2", plat::LoadMode::Additive);  // at once, not 2 s later
  e.app.runFrames(1);
  e.joga(90);
  // The second completion starts no run of its own. Its record is already stored, and the run
  // under way picks it up after the challenge.
  EXPECT_TRUE(plat::logContains("upload is under way"));
  e.app.advance(3);
  EXPECT_FALSE(navigation::relatorio::emAndamento());
  std::vector<std::string> h = enviados(e.app.net(), "trabalho_aluno");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_NE(h[0].find("Zelto%20Challenge"), std::string::npos);
  EXPECT_NE(h[1].find("Zelto%20Dictation"), std::string::npos);
  EXPECT_EQ(enviados(e.app.net(), "gravaDados").size(), 2u);
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), "");
  EXPECT_EQ(pref("521001DICTATION_Rel"), "");
}

TEST(ReportUpload, UnloadingTheMenuMidRunKeepsTheUnsentRecords) {
  const std::string r1 = "*52|1|80|02/03/2026|10:00:00|10:04:10", r2 = "*52|2|90|02/03/2026|10:10:00|10:14:10";
  Envio e(52, "1001");
  // The slow answer applies to the history alone, so after half a second the first record's flag
  // is done and its history is still open.
  e.app.net().reply("trabalho_aluno", {}, R{.delaySeconds = 1, .sticky = true});
  plat::prefs().setString("521001CHALLENGE_Rel", r1 + r2);
  e.corre(0.5);
  ASSERT_EQ(enviados(e.app.net(), "trabalho_aluno").size(), 1u) << "the first record's history in flight";
  // Takes away the menu on which the routine runs, so nobody is left to handle the answer that
  // arrives half a second later.
  e.app.eng().unloadScene("EscolheDidaticos");
  e.app.advance(2);
  EXPECT_FALSE(navigation::relatorio::emAndamento());
  // The mark is in the key although the answer was never handled, so the doubt outlives the
  // routine. The second record has no mark because nothing of it was sent.
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), r1 + "|?" + r2) << "the one in flight marked as perhaps stored";

  e.app.net().clearLog();
  e.abreMenu();
  // Opening the menu sends requests of its own, which must not count among the lookups below.
  e.app.net().clearLog();
  // The one-second answer is sticky and both histories are sent in turn, so this run needs more
  // than the usual second.
  e.corre(5);
  EXPECT_EQ(enviados(e.app.net(), "trabalhos_aluno").size(), 1u) << "the one in flight looked up first";
  // The scripted network stores nothing, so the lookup finds no row and the first record goes
  // again, followed by the second, which had never been sent.
  EXPECT_EQ(enviados(e.app.net(), "trabalho_aluno").size(), 2u) << "not found there: each record once more";
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), "");
}

TEST(ReportUpload, DamagedPendingTextIsDroppedWithALineAndTheGoodRecordsGo) {
  Envio e(52, "1001");
  const std::string bom = "*52|3|86|02/03/2026|08:00:00|08:05:00";
  // Split at '*', this gives the leading text, four damaged pieces, the good record and a last
  // damaged one. The damaged pieces have a letter as the group, a word as the score, nothing but
  // separators, two fields, or stray bytes with too few fields.
  plat::prefs().setString("521001CHALLENGE_Rel",
                          "lixo*52|x|86|d|h|f*52|4|oitenta|d|h|f*|||*52|5" + bom + "*\xff\xfe|1|2");
  plat::prefs().setString("521001DICTATION_Rel", "*1|2");
  e.corre();
  std::vector<std::string> dados = enviados(e.app.net(), "gravaDados");
  // The good record sits between damaged ones and still goes out, with group 3 sent as lessons
  // 7-9.
  EXPECT_EQ(dados, std::vector<std::string>{"gravaDados&vlr=cha_1001_52_7-9&texto_gravar=S&pontosRankCha=86"});
  EXPECT_EQ(pref("521001CHALLENGE_Rel"), "lixo") << "text before the first '*' is no record and stays";
  EXPECT_EQ(pref("521001DICTATION_Rel"), "");
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l.find("is no report record") != std::string::npos;
  // Five damaged pieces in the challenge key and one in the dictation key. The leading text has a
  // log message of its own and is not counted.
  EXPECT_EQ(linhas, 6);
  EXPECT_TRUE(plat::logContains("text before the first record"));
}

TEST(ReportUpload, RecordFieldsAndLessonRanges) {
  using navigation::relatorio::faixaLicoes;
  using navigation::relatorio::leRegistro;
  // Groups 1 to 6 cover three lessons each, ending at three times the number: 4 gives 10-12. Other
  // text is returned unchanged, and "01" shows that the text is compared as written, not read as a
  // number.
  EXPECT_EQ(faixaLicoes("1"), "1-3");
  EXPECT_EQ(faixaLicoes("4"), "10-12");
  EXPECT_EQ(faixaLicoes("6"), "16-18");
  EXPECT_EQ(faixaLicoes("7"), "7");
  EXPECT_EQ(faixaLicoes("01"), "01");
  // The parser takes a record without its leading '*' and needs six fields. A record one field
  // short, one with a negative score and an empty text all give no result.
  auto r = leRegistro("51|2|75|02/03/2026|10:00:00|10:04:10");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->hfim, "10:04:10");
  EXPECT_FALSE(leRegistro("51|2|75|02/03/2026|10:00:00"));
  EXPECT_FALSE(leRegistro("51|2|-5|d|h|f"));
  EXPECT_FALSE(leRegistro(""));
}

}  // namespace

namespace {

TEST(ReportUpload, ListUploadOfTheMapAndTheBookTitles) {
  Tela t;
  t.app.load("etapa");
  auto* etapa = navigation::principalAdventure::instance.get();
  etapa->start(etapa->GraveAtividadesCompletadasBanco("521001CHALLENGE_Comp", "100,95,"));
  t.app.advance(0.1);
  // The key and the list travel exactly as given, trailing comma included, and no score field is
  // added as for a report record.
  EXPECT_EQ(enviados(t.app.net(), "gravaDados"),
            std::vector<std::string>{"gravaDados&vlr=521001CHALLENGE_Comp&texto_gravar=100,95,"});
  EXPECT_TRUE(plat::logContains("GRAVADO BANCO"));
  // The failing default is set only now, so the first upload logs success and the second logs the
  // server's error.
  t.app.net().setDefault(R{.status = 500});
  etapa->start(etapa->GraveAtividadesCompletadasBanco("x", "1,"));
  t.app.advance(0.1);
  EXPECT_TRUE(plat::logContains("gravaDados: Error: 500"));

  using navigation::ClickSelecionaDidatico;
  using navigation::principalAdventure;
  // The map and the menu each have their own title function, and the two must agree. Books 69 and
  // 47 have no title, which is why a report for book 69 carries an empty "livro=".
  for (auto [livro, titulo] : std::vector<std::pair<int, std::string>>{
           {51, "New Orvik 1"}, {52, "New Orvik 2"}, {4, "Orvik 3"}, {5, "Orvik 4"}, {69, ""}, {47, ""}}) {
    EXPECT_EQ(principalAdventure::CodParaLivro(livro), titulo);
    EXPECT_EQ(ClickSelecionaDidatico::CodParaLivro(livro), titulo);
  }
  // The name joins the user, the book 52 and the student 1001 without separators.
  EXPECT_EQ(principalAdventure::nomeJogador(), "ana.souza521001");
  // Hours, minutes and seconds are padded to two digits, the form the report records use for their
  // times.
  EXPECT_EQ(principalAdventure::gravaHora(), "08:04:09");
}

}  // namespace

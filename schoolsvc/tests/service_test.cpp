// The service in-process: payloads of every command on the demo seed, the stored data, the guards
// against request text reaching SQL or the disk, the request log and the in-process transport.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/core/localtime.h"
#include "platform/text/text.h"
#include "schoolsvc/db.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "schoolsvc/tests/support/testutil.h"

namespace schoolsvc {
namespace {
namespace fs = std::filesystem;

// Shared by the ServiceTest cases; the ServiceSeed test writes a seed folder of its own instead.
const std::string kSeed = testutil::seedDir();
using testutil::payloadOf;
// A prefix in the text of a request, not a folder on the test machine. pega_pasta answers for
// folders named below it and gives "0" for paths that start otherwise.
constexpr const char* kSoundRoot = "D:/inetpub/wwwroot/zezuvirer/sounds/";


// The caller removes the folder; the fixture does so in its tear-down functions.
std::string tempDir() { return testutil::tempDir("test"); }

// A command address with every value percent-encoded once, as the app sends it.
std::string commandTarget(const std::string& command, const Params& params) {
  // Values are encoded, names are not, so names have to be plain. {"nome", "a b&c"} becomes
  // "&nome=a%20b%26c", and the '&' inside the value cannot start a new parameter.
  std::string t = "/zeltoqesknew/ws/executa.aspx?comando=" + command;
  for (const auto& [k, v] : params) t += "&" + k + "=" + plat::percentEncode(v);
  return t;
}

// Calls Service::handle directly, with no socket or TLS between, so a failing case points at the
// service itself.
class ServiceTest : public ::testing::Test {
 protected:
  // Seeding hashes every demo password, so it runs once; each test gets a copy of the result.
  static void SetUpTestSuite() {
    seeded_ = new std::string(tempDir());
    // Used for its constructor alone and gone when this function returns, so the copies made in
    // SetUp come from a folder no Service is using.
    Service first(*seeded_, kSeed);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*seeded_);
    delete seeded_;
  }
  void SetUp() override {
    dir_ = tempDir();
    fs::copy(*seeded_, dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The copy is already seeded, so this start finds the data and does not load the seed again.
    svc_ = std::make_unique<Service>(dir_, kSeed);
  }
  void TearDown() override {
    svc_.reset();
    fs::remove_all(dir_);
    // setFixedNow changes the clock for the whole process. Resetting it here, and not at the end
    // of a test, also covers tests that an ASSERT ended early.
    plat::useWallClock();
  }
  // The four fields are method, target, body and content type; a GET leaves the last two empty,
  // while the upload tests fill them.
  Reply get(const std::string& target) { return svc_->handle({"GET", target, "", ""}); }
  Reply call(const std::string& command, const Params& params = {}) { return get(commandTarget(command, params)); }
  // Drops the status; a test that cares about it uses call() instead.
  std::string payload(const std::string& command, const Params& params = {}) {
    return payloadOf(call(command, params).body);
  }
  // Asks through the `select` command, with the name placed as it is between the quotes. A name
  // with a quote in it would change the statement, so pass plain names. The answer is the count as
  // text, "0" or "1" for these tests.
  std::string avatarCount(const std::string& name) {
    return payload("select", {{"select", "SELECT COUNT(*) AS conta FROM avatar WHERE nome = '" + name + "'"},
                              {"campo", "conta"}});
  }

  static std::string* seeded_;
  std::string dir_;
  // Tests may reset and rebuild it over dir_ to act out a restart.
  std::unique_ptr<Service> svc_;
};
std::string* ServiceTest::seeded_ = nullptr;

TEST_F(ServiceTest, LoginGivesTheRecordWithTheBooksInOrder) {
  Reply r = call("login", {{"usuario", "ana.souza"}, {"senha", "orvik-ana"}});
  EXPECT_EQ(r.status, 200);
  std::string rec = payloadOf(r.body);
  std::vector<std::string> f = plat::text::split(rec, '*');
  ASSERT_GE(f.size(), 12u) << rec;
  EXPECT_EQ(f[0], "1001");
  EXPECT_EQ(f[1], "N");
  EXPECT_EQ(f[2], "Ana Souza");
  EXPECT_EQ(f[3], "3");
  EXPECT_EQ(f[5], "1");
  EXPECT_EQ(f[7], "2");
  EXPECT_EQ(f[10], "ana.souza@example.com");
  // Splitting the same text on '#' gives the account part first and then one "id|title" piece per
  // book. Book 52 comes before 47, so the order is not by rising id.
  std::vector<std::string> sections = plat::text::split(rec, '#');
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[1], "52|New Orvik 2");
  EXPECT_EQ(sections[2], "47|Grendo 1");

  std::string staff = payload("login", {{"usuario", "coord.paulo"}, {"senha", "coord-paulo"}});
  // Staff have type "O" where a student has "N", and with no books the record holds no '#'.
  EXPECT_EQ(plat::text::split(staff, '*')[1], "O");
  EXPECT_EQ(staff.find('#'), std::string::npos);
}

TEST_F(ServiceTest, RefusedLoginIsStatus400WithPayloadZero) {
  // A wrong password, an empty one and an unknown user get the same answer, so a caller cannot
  // tell whether the name exists. The last pair shows that login names are matched with their
  // case.
  for (const auto& [user, pw] : std::vector<std::pair<std::string, std::string>>{
           {"ana.souza", "wrong"}, {"ana.souza", ""}, {"nobody", "orvik-ana"}, {"ANA.SOUZA", "orvik-ana"}}) {
    Reply r = call("login", {{"usuario", user}, {"senha", pw}});
    EXPECT_EQ(r.status, 400) << user << " / " << pw;
    EXPECT_EQ(payloadOf(r.body), "0");
  }
}

TEST_F(ServiceTest, CommandPayloadsOnTheDemoSeed) {
  // `status` defaults to 200, so a row names it just where a refusal with 400 is expected.
  struct Case {
    std::string command;
    Params params;
    std::string payload;
    int status = 200;
  };
  // A std::string, since two character pointers cannot be joined with '+' in the rows below.
  const std::string root = kSoundRoot;
  // Some rows differ in kind of emptiness: an avatar without points gives "0|0|0" and an unknown
  // one "0"; a used sign-up code gives "0*N" and an unknown one "0". The `select` row with %20 in
  // it is encoded once more by commandTarget, so the service receives a statement that is still
  // encoded and has to accept it.
  const std::vector<Case> cases = {
      {"pega_avatar", {{"id_aluno", "1001"}}, "1|CaptainAna|2|1"},
      {"pega_avatar", {{"id_aluno", "9999"}}, "0"},
      {"pega_rank", {{"id_avatar", "1"}}, "150|60|210"},
      {"pega_rank", {{"id_avatar", "4"}}, "0|0|0"},
      {"pega_rank", {{"id_avatar", "77"}}, "0"},
      {"existe", {{"usuario", "ana.souza"}}, "1"},
      {"existe", {{"usuario", "someone.new"}}, "0"},
      {"veja_codigo", {{"codigo", "ZK51NEW"}}, "new.student@example.com*N"},
      {"veja_codigo", {{"codigo", "ZKPROF77"}}, "new.teacher@example.com*S"},
      {"veja_codigo", {{"codigo", "ZK52USED"}}, "0*N"},
      {"veja_codigo", {{"codigo", "NOPE"}}, "0"},
      {"select", {{"select", "SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'CaptainAna'"}, {"campo", "conta"}}, "1"},
      {"select", {{"select", "select count(*) as conta from avatar where nome='captainana'"}, {"campo", "conta"}}, "1"},
      {"select", {{"select", "SELECT%20COUNT(*)%20AS%20conta%20FROM%20avatar%20WHERE%20nome%20=%20'Nobody%20Here'"},
                  {"campo", "conta"}}, "0"},
      {"select", {{"select", "SELECT * FROM configuracoes"}, {"campo", "PTS_EVOLUIR_BASE_2"}}, "300"},
      {"select", {{"select", "SELECT * FROM configuracoes"}, {"campo", "PTS_EVOLUIR_BASE_9"}}, "0"},
      {"envia_email", {{"eAluno", "S"}, {"email", "ana.souza@example.com"}}, "1"},
      {"envia_email", {{"eAluno", "S"}, {"email", "old.address@example.com"}}, "-1"},
      {"envia_email", {{"eAluno", "S"}, {"email", "stranger@example.com"}}, "0", 400},
      {"envia_email", {{"eAluno", "S"}, {"email", ""}}, "0", 400},
      {"cadastro_validaEmail", {{"email", "new.student@example.com"}}, "1"},
      {"cadastro_validaEmail", {{"email", "stranger@example.com"}}, "0"},
      {"pegaDados", {{"vlr", "511002CHALLENGE_Comp"}},
       "65,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {"pegaDados", {{"vlr", "511002DICTATION_Comp"}}, "0"},
      {"trabalhos_aluno", {{"usuario", "1001"}, {"data1", "05/03/2024"}, {"data2", "05/03/2024"}},
       "05/03/2024|18:10:00|Zelto Dictation|18:15:12|New Orvik 2|80%|Lesson 2*$"},
      {"trabalhos_aluno", {{"usuario", "1003"}, {"data1", "13/01/2015"}, {"data2", "31/12/2030"}}, "0"},
      {"pega_mensagens_recebidas", {{"codigo", "2001"}},
       "4|12/03/2024 15:00:00|1001|Ana Souza|2001|12/03/2024 - Ana Souza wrote: \nObrigada, professora!|N*"},
      {"pega_mensagens_recebidas", {{"codigo", "1003"}}, "0"},
      {"pega_pasta", {{"pasta", root + "modulo47"}, {"dir", "S"}}, "Unit1*Unit2"},
      {"pega_pasta", {{"pasta", root + "modulo47/Unit1"}, {"dir", "N"}}, "song1.wav*song2.wav"},
      {"pega_pasta", {{"pasta", root + "modulo48"}, {"dir", "S"}}, "0"},
      {"pegaAudio", {{"nome", "never_recorded"}}, "0"},
      {"no_such_command", {{"x", "1"}}, "0"},
  };
  for (const Case& c : cases) {
    Reply r = call(c.command, c.params);
    // The message reads the first parameter, so a row needs at least one; that is why the unknown
    // command carries a dummy "x".
    EXPECT_EQ(r.status, c.status) << c.command << " " << c.params.front().second;
    EXPECT_EQ(payloadOf(r.body), c.payload) << c.command << " " << c.params.front().second;
  }
}

TEST_F(ServiceTest, WorkHistoryAndMessagesHoldWhatTheMenusCount) {
  std::string all = payload("trabalhos_aluno", {{"usuario", "1001"}, {"data1", "13/01/2015"}, {"data2", "31/12/2030"}});
  ASSERT_TRUE(plat::text::endsWith(all, "*$"));
  // Records end in "*$". Cutting the final two characters first keeps the split on '$' from adding
  // an empty fourth piece.
  std::vector<std::string> records = plat::text::split(all.substr(0, all.size() - 2), '$');
  EXPECT_EQ(records.size(), 3u) << all;
  // Splitting on '*' leaves the '$' at the start of the next piece: "a*$b*$" gives "a", "$b" and
  // "$". The last one is no record and is passed over.
  for (const std::string& r : plat::text::split(all, '*'))
    if (r != "$" && !r.empty()) {
      EXPECT_GE(plat::text::split(r, '|').size(), 7u) << r;
    }

  std::string inbox = payload("pega_mensagens_recebidas", {{"codigo", "1001"}});
  int unread = 0, count = 0;
  for (const std::string& r : plat::text::split(inbox, '*')) {
    // The payload ends with '*', so the split leaves an empty last piece.
    if (r.empty()) continue;
    ++count;
    std::vector<std::string> f = plat::text::split(r, '|');
    EXPECT_EQ(f.size(), 7u) << r;
    // The seventh field is the read flag, and "N" marks a message not yet read.
    if (f.back() == "N") ++unread;
  }
  EXPECT_EQ(count, 3);
  EXPECT_EQ(unread, 2);
}

// Other students' history, messages and report points, `n` of each (numbered from `first`),
// written straight into the database (as a school's years of use would leave them), ids and dates
// interleaved with the demo accounts' own.
void growOthers(const std::string& dataDir, int n, int first = 0) {
  // A second connection to the database the running service uses; it is closed when this function
  // returns.
  Db db(dataDir + "/schoolsvc.db");
  // One transaction for the whole batch: a commit per row would make 20,000 rounds slow, and the
  // service sees either none or all of the new rows.
  Transaction tx(db);
  const std::string today = plat::format(plat::now(), "yyyy-MM-dd");
  for (int i = first; i < first + n; ++i) {
    // 400 invented students, 900000 to 900399, far from the demo accounts. The receiver is seven
    // further on and wraps round: for i = 395 the pair is 900395 and 900002.
    const std::string aluno = std::to_string(900000 + i % 400), outro = std::to_string(900000 + (i + 7) % 400);
    // Odd rows are dated today and even ones 2024-03-05, a day on which a demo student has work
    // too, so an index on the date alone would not keep the others' rows apart.
    db.prepare("INSERT INTO works(id_aluno, dia, hora, trabalho, saida, livro, score, nivel) "
               "VALUES (?, ?, '10:00:00', 'Unit 1 Challenge', '10:05:00', 'New Orvik 2', '80%', '1')")
        .bind(aluno)
        .bind(i % 2 ? today : "2024-03-05")
        .run();
    db.prepare("INSERT INTO messages(quando, de, para, texto, lida) VALUES ('12/03/2024 14:05:00', ?, ?, 'Oi', 'N')")
        .bind(aluno)
        .bind(outro)
        .run();
    // The key ends in i, so calls with separate ranges do not collide; a repeated range would
    // reuse keys.
    db.prepare("INSERT INTO scores(vlr, tipo, id_aluno, pontos) VALUES (?, 'cha', ?, 5)")
        .bind("cha_" + aluno + "_" + std::to_string(i))
        .bind(aluno)
        .run();
    // The text goes in under the same key as the points, the pair a report has when it is stored
    // through gravaDados.
    db.prepare("INSERT INTO dados(vlr, texto) VALUES (?, '1')").bind("cha_" + aluno + "_" + std::to_string(i)).run();
  }
  tx.commit();
}

// Every command of the app's mix does the same work (the steps its statements take) whatever the
// tables hold of everyone else: 20,000 other work records, messages and reports change nothing.
// The writes store something new each round; a first round makes the rows a first write makes.
TEST_F(ServiceTest, NoCommandDoesMoreWorkAsEveryoneElsesDataGrows) {
  using Case = std::pair<std::string, std::function<Params(int)>>;
  // A command is paired with a function of the round, since the writes need fresh values while the
  // reads ask the same each time. The writes store data for student 1002, whereas the inbox,
  // history and avatar reads ask about 1001, so the rounds do not lengthen those answers.
  const std::vector<Case> cases = {
      {"pega_mensagens_recebidas", [](int) { return Params{{"codigo", "1001"}}; }},
      {"pega_mensagens_enviadas", [](int) { return Params{{"codigo", "1001"}}; }},
      {"trabalhos_aluno",
       [](int) { return Params{{"usuario", "1001"}, {"data1", "01/01/2015"}, {"data2", "31/12/2030"}}; }},
      {"pega_dados_trabalho_aluno", [](int) { return Params{{"id_aluno", "1001"}, {"id_livro", "52"}}; }},
      {"pega_rank", [](int) { return Params{{"id_avatar", "1"}}; }},
      {"pega_avatar", [](int) { return Params{{"id_aluno", "1001"}}; }},
      {"pegaDados", [](int) { return Params{{"vlr", "521001CHALLENGE_Comp"}}; }},
      {"ranking_grupo", [](int) { return Params{{"idGrupo", "2001"}}; }},
      {"trabalho_aluno",
       [](int round) {
         // The start time changes with the round because an exact repeat of a work record is not
         // stored again, which would be different work. The format leaves room for one digit, so
         // rounds have to stay below 10.
         return Params{{"id_aluno", "1002"}, {"trabalho", "Unit 1 Challenge"}, {"livro", "New Orvik 1"},
                       {"score", "75%"},     {"hini", "10:00:0" + std::to_string(round)},
                       {"hfim", "10:05:00"}, {"nivel", "1"}};
       }},
      {"gravaDados",
       [](int round) {
         // A new key per round, so the command inserts a report each time instead of replacing the
         // last one.
         return Params{{"vlr", "cha_1002_" + std::to_string(round)}, {"texto_gravar", "1"}, {"pontosRankCha", "5"}};
       }},
      {"grava_mensagem",
       [](int round) {
         return Params{{"data", "x"},       {"todos", ""},       {"dequem", "2001"},
                       {"dequemnome", "x"}, {"paraquem", "1002"}, {"mensagem", "Ola " + std::to_string(round)}};
       }},
      {"mensagem_lida", [](int) { return Params{{"codigo", "1"}}; }},
  };
  auto steps = [&](int round) {
    std::map<std::string, long long> out;
    for (const auto& [command, params] : cases) {
      // The counter keeps running, so the work of one call is the difference taken around it.
      const long long before = statementSteps();
      const Reply r = call(command, params(round));
      EXPECT_EQ(r.status, 200) << command;
      // A refused or empty answer could be cheap for the wrong reason, so such a case fails here.
      EXPECT_NE(payloadOf(r.body), "0") << command << " answered nothing: it would measure nothing";
      out[command] = statementSteps() - before;
    }
    return out;
  };
  // Result dropped on purpose: counts from the first writes would differ from later rounds even
  // with unchanged tables.
  steps(0);
  // The baseline is taken after the warm-up and before the growth, so what separates it from round
  // 2 is mainly the other students' rows.
  const std::map<std::string, long long> small = steps(1);
  growOthers(dir_, 20000);
  const std::map<std::string, long long> grown = steps(2);
  for (const auto& [command, n] : small) {
    // Equality alone would also hold if nothing were counted, so the baseline has to be above
    // zero.
    EXPECT_GT(n, 0) << command;
    // Asks for the exact number, not a margin: a single row of somebody else's that a statement
    // visits would show.
    EXPECT_EQ(grown.at(command), n) << command << ": " << n << " steps beside " << grown.at(command)
                                    << " once the others' data grew";
  }
}

// The inbox is read through its index in id order: among 20,000 other messages it is what it was,
// and messages that come in between others' come after it, in the order they came.
TEST_F(ServiceTest, TheInboxKeepsItsOrderAndEveryMessageAmongManyOthers) {
  // Read again at each use, so the comparisons see the stored state of that moment.
  auto inbox = [&] { return payload("pega_mensagens_recebidas", {{"codigo", "1001"}}); };
  const std::string before = inbox();
  ASSERT_NE(before, "0");
  growOthers(dir_, 20000);
  // Byte for byte the same, so no stranger's message slipped in and none of the old ones moved.
  EXPECT_EQ(inbox(), before);
  for (int i = 1; i <= 3; ++i) {
    // Starts at 20050, 20100 and 20150 with 50 rows each, clear of the 0 to 19999 used above, so
    // the score keys stay unique. The new messages are thus separated by strangers' messages.
    growOthers(dir_, 50, 20000 + 50 * i);
    ASSERT_EQ(payload("grava_mensagem", {{"data", "x"},
                                         {"todos", ""},
                                         {"dequem", "2001"},
                                         {"dequemnome", "x"},
                                         {"paraquem", "1001"},
                                         {"mensagem", "Nova " + std::to_string(i)}}),
              "1");
  }
  const std::string after = inbox();
  // The old inbox has to be an unchanged prefix, which lets the next step cut it off by its
  // length.
  ASSERT_TRUE(plat::text::startsWith(after, before)) << after;
  std::vector<std::string> novas;
  // Field 5 of a message is its text.
  for (const std::string& r : plat::text::split(after.substr(before.size()), '*'))
    if (!r.empty()) novas.push_back(plat::text::split(r, '|').at(5));
  EXPECT_EQ(novas, (std::vector<std::string>{"Nova 1", "Nova 2", "Nova 3"}));
  long long last = 0;
  for (const std::string& r : plat::text::split(after, '*')) {
    if (r.empty()) continue;
    const long long id = std::stoll(plat::text::split(r, '|').at(0));
    // Ids have to rise strictly from one record to the next, which rules out both a wrong order
    // and a message listed twice. `last` starts at 0, below the first id.
    EXPECT_GT(id, last) << after;
    last = id;
  }
}

TEST_F(ServiceTest, SignUpCreatesAnAccountThatLogsIn) {
  // Later steps change entries 1 (codigo) and 2 (usuario) by position, so keep the order of this
  // list.
  Params form = {{"cpf", "01/01/2001"}, {"codigo", "ZK51NEW"},    {"usuario", "nova.aluna"}, {"senha", "s3nh@ Nova"},
                 {"email", "new.student@example.com"}, {"compartilhar", "1"}, {"nivel", "2"}, {"sexo", "2"}};
  EXPECT_EQ(payload("cadastra", form), "1");
  EXPECT_EQ(payload("cadastra", form), "0");  // the code is used now
  EXPECT_EQ(payload("veja_codigo", {{"codigo", "ZK51NEW"}}), "0*N");
  EXPECT_EQ(payload("existe", {{"usuario", "nova.aluna"}}), "1");

  // The password holds '@' and a blank, so this login also shows that it was stored as it was
  // typed, not in its encoded form.
  std::string rec = payload("login", {{"usuario", "nova.aluna"}, {"senha", "s3nh@ Nova"}});
  std::vector<std::string> f = plat::text::split(rec, '*');
  ASSERT_GE(f.size(), 11u) << rec;
  EXPECT_EQ(f[1], "N");
  EXPECT_EQ(f[8], "2");
  // The form names no book: the one listed comes with the sign-up code.
  EXPECT_TRUE(plat::text::endsWith(rec, "#51|New Orvik 1")) << rec;

  // Counted before and after, so the 1 below is due to the new avatar and not to the seed.
  EXPECT_EQ(avatarCount("Nova Heroina"), "0");
  EXPECT_EQ(payload("cadastra_avatar", {{"id_aluno", f[0]}, {"nome", "Nova Heroina"}, {"classe", "2"}, {"evolucao", "0"}}),
            "1");
  EXPECT_EQ(avatarCount("Nova Heroina"), "1");
  // substr(1) cuts off the avatar's id, which the service assigns. That works for an id of one
  // digit.
  EXPECT_EQ(payload("pega_avatar", {{"id_aluno", f[0]}}).substr(1), "|Nova Heroina|2|0");
  // An avatar name is taken whatever its case; an unknown student gets none.
  EXPECT_EQ(payload("cadastra_avatar", {{"id_aluno", f[0]}, {"nome", "captainana"}, {"classe", "1"}, {"evolucao", "0"}}),
            "0");
  EXPECT_EQ(payload("cadastra_avatar", {{"id_aluno", "424242"}, {"nome", "Somebody"}, {"classe", "1"}, {"evolucao", "0"}}),
            "0");

  // A copy of the student's form with another code and user name, so the account type "S" checked
  // below follows from the code.
  Params teacher = form;
  teacher[1].second = "ZKPROF77";
  teacher[2].second = "novo.professor";
  EXPECT_EQ(payload("cadastra", teacher), "1");
  EXPECT_EQ(plat::text::split(payload("login", {{"usuario", "novo.professor"}, {"senha", "s3nh@ Nova"}}), '*')[1], "S");

  Params unknownCode = form;
  unknownCode[1].second = "NOPE";
  // An unknown code gives a text of its own, unlike the "0" for a used code. The exact words are
  // left open and just set apart from the short answers.
  std::string refused = payload("cadastra", unknownCode);
  EXPECT_TRUE(refused != "0" && refused != "1" && refused != "-1") << refused;
}

TEST_F(ServiceTest, SelectAnswersOnlyTheTwoKnownShapes) {
  // The rows stray from the accepted statements in different ways: a further condition, a second
  // statement, another table, another column name, a UNION, no text at all, and a name of 5000
  // characters.
  const std::vector<std::pair<std::string, std::string>> attacks = {
      {"SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'x' OR 1=1 --'", "conta"},
      {"SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'x' OR '1'='1'", "conta"},
      {"SELECT COUNT(*) AS conta FROM avatar WHERE nome = ''; DROP TABLE avatars; --'", "conta"},
      {"SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'a'; DELETE FROM accounts", "conta"},
      {"SELECT COUNT(*) AS conta FROM accounts WHERE usuario = 'ana.souza'", "conta"},
      {"SELECT COUNT(*) AS senha FROM avatar WHERE nome = 'CaptainAna'", "conta"},
      {"SELECT * FROM configuracoes; DELETE FROM config", "PTS_EVOLUIR_BASE_1"},
      {"SELECT * FROM configuracoes WHERE 1=1 UNION SELECT senha FROM accounts", "PTS_EVOLUIR_BASE_1"},
      {"SELECT hash FROM accounts", "hash"},
      {"DELETE FROM avatars", "conta"},
      {"", "conta"},
      {"SELECT COUNT(*) AS conta FROM avatar WHERE nome = '" + std::string(5000, 'a') + "'", "conta"},
  };
  // "0" is also the count for a name nobody has, so by itself it does not show that a statement
  // was refused. The checks after the loop look at the tables themselves.
  for (const auto& [sql, campo] : attacks) EXPECT_EQ(payload("select", {{"select", sql}, {"campo", campo}}), "0") << sql;

  // Nothing was changed and everything still answers.
  EXPECT_EQ(avatarCount("CaptainAna"), "1");
  // Reads the other accepted shape, where `campo` picks the setting, to show that the config rows
  // are still there.
  EXPECT_EQ(payload("select", {{"select", "SELECT * FROM configuracoes"}, {"campo", "PTS_EVOLUIR_BASE_1"}}), "100");
  EXPECT_EQ(payload("pega_avatar", {{"id_aluno", "1002"}}), "2|BrunoBolt|1|0");
  EXPECT_EQ(call("login", {{"usuario", "bruno.lima"}, {"senha", "orvik-bruno"}}).status, 200);
  // A name that looks like SQL but has no quote is just a name.
  EXPECT_EQ(avatarCount("Robert DROP TABLE avatars"), "0");
}

TEST_F(ServiceTest, FoldersAndFilesNeverLeaveTheDataFolder) {
  // The link lies inside the served folder and points at the data folder, where the database is.
  // Its path has no "..", so a check of the text alone would let it through; the real target has
  // to be looked at.
  fs::create_directory_symlink(dir_, fs::path(svc_->filesDir()) / "sounds" / "escape");
  const std::string root = kSoundRoot;
  // The folders differ in how they leave: "..", backslashes, the link, another drive, a system
  // path, a bare name. "soundsX" shares the first letters of the allowed folder without lying in
  // it. One path comes back to modulo47 through ".." and is refused as well.
  for (const std::string& pasta : {root + "modulo47/..", root + "modulo47/../../..", root + "../", root + "..",
                                   root + "modulo47/Unit1/../../modulo47", root + "modulo47\\..\\..", root + "escape",
                                   std::string("C:/Windows"), std::string("/etc"), std::string("modulo47"),
                                   std::string("D:/inetpub/wwwroot/zezuvirer/soundsX/modulo47")})
    for (const char* d : {"S", "N"}) EXPECT_EQ(payload("pega_pasta", {{"pasta", pasta}, {"dir", d}}), "0") << pasta;

  // Encoded dots and slashes, the link, a backslash, a path without the prefix, a folder and a
  // missing file get the same 404, so the answer does not reveal which of them exists.
  for (const char* target :
       {"/zeltoqesknew/../schoolsvc.db", "/zeltoqesknew/videos/%2e%2e/%2e%2e/schoolsvc.db",
        "/zeltoqesknew/sounds/..%2f..%2fschoolsvc.db", "/zeltoqesknew/sounds/escape/schoolsvc.db",
        "/zeltoqesknew/..\\schoolsvc.db", "/schoolsvc.db", "/zeltoqesknew/sounds/modulo47", "/zeltoqesknew/",
        "/zeltoqesknew/videos/modulo51/missing.mp4"})
    EXPECT_EQ(get(target).status, 404) << target;
}

TEST_F(ServiceTest, FilesComeFromTheDataFolder) {
  Reply list = get("/zeltoqesknew/videos/modulo51/lista.txt");
  EXPECT_EQ(list.status, 200);
  // The text has accented letters in UTF-8, so the body has to hold the file's bytes without any
  // conversion.
  EXPECT_EQ(list.body,
            "1;Lesson 1 - Lição 1;{hello_Greetings_1,colors_Colours_1|2;Lesson 2 - Lição 2;{family_My Family!_2");
  // The name contains a blank, sent as %20, so the path has to be decoded before the file is
  // looked up.
  Reply thumb = get("/zeltoqesknew/videos/modulo51/tumb_family_My%20Family!_2.png");
  EXPECT_EQ(thumb.status, 200);
  EXPECT_EQ(thumb.contentType, "image/png");
  // A PNG file starts with one non-text byte and then the letters "PNG", hence the comparison from
  // position 1.
  EXPECT_EQ(thumb.body.substr(1, 3), "PNG");
  // A doubled slash after the prefix has to find the same folder.
  Reply sound = get("/zeltoqesknew//sounds/modulo47/Unit1/song1.wav");
  EXPECT_EQ(sound.status, 200);
  EXPECT_EQ(sound.body.substr(0, 4), "RIFF");
  EXPECT_EQ(get("/zeltoqesknew/videos/modulo51/family_MyFamily_2.mp4").contentType, "video/mp4");
}

TEST_F(ServiceTest, StoredValuesComeBackInEachForm) {
  // A completion list replaces what is stored.
  const std::string list = "70,0,100,";
  // Nothing is stored under this name in the seed, so this is a first write. The shorter "80,"
  // then has to replace it whole, with no rest of the old list.
  EXPECT_EQ(payload("gravaDados", {{"vlr", "511002DICTATION_Comp"}, {"texto_gravar", list}}), "1");
  EXPECT_EQ(payload("pegaDados", {{"vlr", "511002DICTATION_Comp"}}), list);
  EXPECT_EQ(payload("gravaDados", {{"vlr", "511002DICTATION_Comp"}, {"texto_gravar", "80,"}}), "1");
  EXPECT_EQ(payload("pegaDados", {{"vlr", "511002DICTATION_Comp"}}), "80,");

  // A report flag also counts its points for the ranking, once per key.
  EXPECT_EQ(payload("gravaDados", {{"vlr", "cha_1001_52_4-6"}, {"texto_gravar", "S"}, {"pontosRankCha", "75"}}), "1");
  EXPECT_EQ(payload("pegaDados", {{"vlr", "cha_1001_52_4-6"}}), "S");
  // The challenge points rise from 150 to 225 with the 75 just stored, and the total from 210 to
  // 285.
  EXPECT_EQ(payload("pega_rank", {{"id_avatar", "1"}}), "225|60|285");
  // The same key with 80 replaces the 75 instead of adding to it: 150 + 80 = 230 in the check
  // below.
  EXPECT_EQ(payload("gravaDados", {{"vlr", "cha_1001_52_4-6"}, {"texto_gravar", "S"}, {"pontosRankCha", "80"}}), "1");
  // Dictation points count in their own column, 60 + 69 = 129, and the total is 230 + 129 = 359.
  // The text "N" does not keep the points from counting.
  EXPECT_EQ(payload("gravaDados", {{"vlr", "dic_1001_52_3"}, {"texto_gravar", "N"}, {"pontosRankDic", "69"}}), "1");
  EXPECT_EQ(payload("pega_rank", {{"id_avatar", "1"}}), "230|129|359");
  // Points are a score, 0 to 100: others are refused and change nothing.
  for (const char* fora : {"999999", "-499940", "101", "", "7.5", "1e2", " 50", "0050"}) {
    SCOPED_TRACE(fora);
    EXPECT_EQ(payload("gravaDados", {{"vlr", "cha_1001_52_7-9"}, {"texto_gravar", "S"}, {"pontosRankCha", fora}}), "0");
    EXPECT_EQ(payload("gravaDados", {{"vlr", "dic_1001_52_4"}, {"texto_gravar", "S"}, {"pontosRankDic", fora}}), "0");
  }
  // The refusal covers the text as well as the points: the "S" sent along was not stored either.
  EXPECT_EQ(payload("pegaDados", {{"vlr", "cha_1001_52_7-9"}}), "0");
  EXPECT_EQ(payload("pega_rank", {{"id_avatar", "1"}}), "230|129|359");
  // Both ends of the range, 0 and 100, are accepted. The key names student 9999, who has no
  // avatar, so the answer does not depend on one.
  EXPECT_EQ(payload("gravaDados", {{"vlr", "cha_9999_52_7-9"}, {"texto_gravar", "N"}, {"pontosRankCha", "0"}}), "1");
  EXPECT_EQ(payload("gravaDados", {{"vlr", "cha_9999_52_7-9"}, {"texto_gravar", "S"}, {"pontosRankCha", "100"}}), "1");

  // A worksheet entry joins the entries of its storage name, replacing one of the same key.
  const std::string sheet = "LabWorksheet3-1001";
  // An entry is "key=text", and entries are joined with '|'.
  EXPECT_EQ(payload("gravaDados", {{"vlr", sheet}, {"texto_gravar", "ex1=the cat"}}), "1");
  EXPECT_EQ(payload("gravaDados", {{"vlr", sheet}, {"texto_gravar", "ex2=blue"}}), "1");
  EXPECT_EQ(payload("pegaDados", {{"vlr", sheet}}), "ex1=the cat|ex2=blue");
  EXPECT_EQ(payload("gravaDados", {{"vlr", sheet}, {"texto_gravar", "ex1=a dog"}}), "1");
  // The replaced entry keeps its place: ex1 still comes first although it was written last.
  EXPECT_EQ(payload("pegaDados", {{"vlr", sheet}}), "ex1=a dog|ex2=blue");

  // Everything survives a restart, and the seed is not loaded twice.
  svc_.reset();
  svc_ = std::make_unique<Service>(dir_, kSeed);
  EXPECT_EQ(payload("pegaDados", {{"vlr", sheet}}), "ex1=a dog|ex2=blue");
  EXPECT_EQ(payload("pega_rank", {{"id_avatar", "1"}}), "230|129|359");
  // Still one message: a second loading of the seed would have added to the inbox.
  EXPECT_EQ(payload("pega_mensagens_recebidas", {{"codigo", "2001"}}),
            "4|12/03/2024 15:00:00|1001|Ana Souza|2001|12/03/2024 - Ana Souza wrote: \nObrigada, professora!|N*");
}

TEST_F(ServiceTest, RankPointsAreOneFigureForTheMenuTheLevelAndTheRankings) {
  // Bruno (avatar 2, evolution 0) starts with 40 + 20 points; the school ranking of his unit.
  auto naEscola = [this] {
    // Finds the student's row by its leading "1002|" and returns field 3, the points.
    for (const std::string& r : plat::text::split(payload("ranking_escola", {{"idEscola", "3"}, {"idAluno", "1002"}}), '*'))
      if (r.rfind("1002|", 0) == 0) return plat::text::split(r, '|')[3];
    // A word instead of an empty text, so that a missing row reads clearly in the failure message.
    return std::string("absent");
  };
  // An empty `vlr` means that the step stores nothing and just checks the starting figures.
  struct Passo {
    const char* vlr;
    const char* campo;  // pontosRankCha or pontosRankDic
    const char* pontos;
    const char* rank, *avatar;
  };
  // In numbers: 40 + 100 = 140 challenge points give a total of 160, past the first threshold of
  // 100. With 20 + 90 = 110 dictation points the total is 250, still below the second threshold of
  // 300, so the evolution stays 1. Fifteen reports of 100 make 1610 and 1750.
  const Passo passos[] = {
      {"", "", "", "40|20|60", "2|BrunoBolt|1|0"},
      {"cha_1002_51_1-3", "pontosRankCha", "100", "140|20|160", "2|BrunoBolt|1|1"},  // past 100: level 2
      {"dic_1002_51_1", "pontosRankDic", "90", "140|110|250", "2|BrunoBolt|1|1"},
      // Fifteen dictations of 100 (the largest score a report has): past the last threshold.
      {"dic_1002_51_2", "pontosRankDic", "100", "140|1610|1750", "2|BrunoBolt|1|5"},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.rank);
    if (std::string(p.vlr) == "dic_1002_51_2") {
      // Stores 14 reports, numbers 3 to 16; the step's own report, number 2, is the fifteenth and
      // is stored below.
      for (int n = 3; n <= 16; ++n) {
        EXPECT_EQ(payload("gravaDados", {{"vlr", "dic_1002_51_" + std::to_string(n)}, {"texto_gravar", "S"},
                                         {"pontosRankDic", "100"}}),
                  "1");
      }
    }
    if (*p.vlr) {
      // The parameter's name comes from the step, so one line serves both kinds of points.
      EXPECT_EQ(payload("gravaDados", {{"vlr", p.vlr}, {"texto_gravar", "S"}, {p.campo, p.pontos}}), "1");
    }
    EXPECT_EQ(payload("pega_rank", {{"id_avatar", "2"}}), p.rank);
    EXPECT_EQ(payload("pega_avatar", {{"id_aluno", "1002"}}), p.avatar);
    // The ranking is compared with the total, the third part of the rank text. After the first
    // step it has to be "60".
    EXPECT_EQ(naEscola(), plat::text::split(p.rank, '|')[2]) << "the ranking counts the same points";
  }
  // A stored evolution above what the points give stays (Clara, 1600 points, evolution 5).
  EXPECT_EQ(payload("pega_avatar", {{"id_aluno", "1003"}}), "3|ClaraStar|3|5");
}

// Every ranking names the student's school by its unit's name, as the seed names the units.
TEST_F(ServiceTest, RankingsNameEachStudentsSchool) {
  // `campo` is the position of the school in a row; the group ranking has it one place further on
  // than the other two.
  struct Caso {
    const char* comando;
    schoolsvc::Params params;
    size_t campo;  // the school's field
  };
  const Caso casos[] = {
      {"ranking_escola", {{"idEscola", "3"}, {"idAluno", "1002"}}, 2},
      {"ranking_nacional", {{"categoria", "1"}, {"categoria2", "1"}, {"idAluno", "1002"}}, 2},
      {"ranking_grupo", {{"idGrupo", "2001"}, {"idAluno", "1002"}}, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    const std::string resposta = payload(c.comando, c.params);
    std::vector<std::string> linhas = plat::text::split(resposta, '*');
    // A single row already gives two pieces, the row and the empty text after its '*', so more
    // than one piece means at least one student. Without this check an empty ranking would pass
    // the loop below.
    ASSERT_GT(linhas.size(), 1u) << resposta;
    linhas.pop_back();  // after the last '*'
    for (const std::string& l : linhas) EXPECT_EQ(plat::text::split(l, '|')[c.campo], "Zelto Centro") << l;
  }
}

TEST_F(ServiceTest, ReportUploadShowsInTheWorkHistoryOfThatDay) {
  // The request carries times but no date: the service takes the day from the clock, so it has to
  // be fixed for the history checks.
  plat::setFixedNow({2024, 5, 20, 10, 4, 11});
  // Exactly the text the report upload places after "comando=".
  Reply r = get(
      "/zeltoqesknew/ws/executa.aspx?comando=trabalho_aluno&id_aluno=1002&trabalho=Zelto%20Challenge&livro=New%20Orvik%201"
      "&score=75%25&hini=10:00:00&hfim=10:04:10&nivel=Lessons%204-6");
  EXPECT_EQ(payloadOf(r.body), "1");
  // Both ends of the period count, as the same day given twice finds that day's record. "75%25" on
  // the wire has become "75%".
  EXPECT_EQ(payload("trabalhos_aluno", {{"usuario", "1002"}, {"data1", "20/05/2024"}, {"data2", "20/05/2024"}}),
            "20/05/2024|10:00:00|Zelto Challenge|10:04:10|New Orvik 1|75%|Lessons 4-6*$");
  // The period ends a day before the new record, so just the student's seeded record is left.
  EXPECT_EQ(payload("trabalhos_aluno", {{"usuario", "1002"}, {"data1", "13/01/2015"}, {"data2", "19/05/2024"}}),
            "07/03/2024|09:00:00|Zelto Challenge|09:12:00|New Orvik 1|65%|Lessons 1-3*$");
}

// A work record sent again (its first answer lost, or the request replayed by a connection) is
// stored once; a record that differs in any field, or comes on another day, is a record of its own.
TEST_F(ServiceTest, AnExactRepeatOfAWorkRecordIsStoredOnce) {
  plat::setFixedNow({2024, 5, 20, 10, 4, 11});
  const Params registro{{"id_aluno", "1002"}, {"trabalho", "Zelto Challenge"}, {"livro", "New Orvik 1"},
                        {"score", "75%"},     {"hini", "10:00:00"},            {"hfim", "10:04:10"},
                        {"nivel", "Lessons 4-6"}};
  // Covers two days, so that the record sent on the second day at the end is counted too.
  const Params dia{{"usuario", "1002"}, {"data1", "20/05/2024"}, {"data2", "21/05/2024"}};
  // The repeats are answered "1" as well: a sender that lost the first answer has to see success,
  // or it would keep trying.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(payload("trabalho_aluno", registro), "1");
  EXPECT_EQ(payload("trabalhos_aluno", dia), "20/05/2024|10:00:00|Zelto Challenge|10:04:10|New Orvik 1|75%|Lessons 4-6*$");
  // The number of records expected for student 1002, raised as the loop adds variants.
  size_t linhas = 1;
  for (const char* campo : {"id_aluno", "trabalho", "livro", "score", "hini", "hfim", "nivel"}) {
    SCOPED_TRACE(campo);
    Params outro = registro;
    // Changes one field and leaves the rest alone. The score becomes "76%" because "75%9" would be
    // refused; the other fields get a "9" added, so the start time becomes "10:00:009".
    for (auto& [k, v] : outro)
      if (k == campo) v = k == "score" ? "76%" : v + "9";
    ASSERT_EQ(payload("trabalho_aluno", outro), "1");
    // With the student number changed to 10029 the record belongs to someone else, so the history
    // of 1002 does not grow. The other six fields bring the count to 7.
    if (std::string(campo) != "id_aluno") ++linhas;
    // Each record ends with '$', so the split gives one empty piece more than there are records.
    EXPECT_EQ(plat::text::split(payload("trabalhos_aluno", dia), '$').size() - 1, linhas);
  }
  // The clock alone moves on. The record is the same in all its fields, so what tells it apart is
  // the day.
  plat::setFixedNow({2024, 5, 21, 10, 4, 11});
  ASSERT_EQ(payload("trabalho_aluno", registro), "1");
  EXPECT_EQ(plat::text::split(payload("trabalhos_aluno", dia), '$').size() - 1, linhas + 1) << "another day";
}

// A work record keeps a whole percentage from 0 to 100 ('%' or not) or "-" (Lab work); anything else is refused
// and stores nothing. A history asked without two real dates is refused, never given whole.
TEST_F(ServiceTest, WorkScoresOutsideAPercentageAndHistoriesWithoutRealDatesAreRefused) {
  plat::setFixedNow({2024, 5, 20, 10, 4, 11});
  const Params dia{{"usuario", "1003"}, {"data1", "20/05/2024"}, {"data2", "20/05/2024"}};
  struct Caso {
    const char* score;
    bool guardado;
  };
  // Five of the fifteen scores are accepted. The refused ones include values just past both ends,
  // a sign, a doubled '%', a letter, and a '%' with no number.
  const Caso casos[] = {{"0%", true},    {"100%", true},   {"-", true},        {"75%", true},   {"999999%", false},
                        {"101%", false}, {"-1%", false},   {"75", true},       {"%", false},    {"", false},
                        {"7a%", false},  {"1000%", false}, {"75%%", false},    {"+5%", false},  {"101", false}};
  size_t linhas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.score);
    // The start time follows the number of records stored so far, from 10:00:10 on. Two accepted
    // records thus differ in it, and none can be dropped as a repeat of an earlier one.
    Reply r = call("trabalho_aluno", {{"id_aluno", "1003"}, {"trabalho", "Zelto Challenge"}, {"livro", "New Orvik 1"},
                                      {"score", c.score}, {"hini", std::string("10:00:") + std::to_string(10 + linhas)},
                                      {"hfim", "10:04:10"}, {"nivel", "Lessons 4-6"}});
    EXPECT_EQ(payloadOf(r.body), c.guardado ? "1" : "0");
    EXPECT_EQ(r.status, c.guardado ? 200 : 400);
    // Adds 1 for an accepted score and 0 for a refused one, so the count below also shows that a
    // refusal stored nothing.
    linhas += c.guardado;
    EXPECT_EQ(plat::text::split(payload("trabalhos_aluno", dia), '$').size() - 1, linhas);
  }
  // 31/02/2024 has the right form but is no day of the calendar. The other rows have a word, a
  // missing end, empty ends, or the year first.
  const std::vector<Params> datas = {
      {{"usuario", "1003"}, {"data1", "31/02/2024"}, {"data2", "20/05/2024"}},
      {{"usuario", "1003"}, {"data1", "20/05/2024"}, {"data2", "x"}},
      {{"usuario", "1003"}, {"data1", "20/05/2024"}},
      {{"usuario", "1003"}, {"data2", "20/05/2024"}},
      {{"usuario", "1003"}, {"data1", ""}, {"data2", ""}},
      {{"usuario", "1003"}, {"data1", "2024-05-20"}, {"data2", "2024-05-20"}},
  };
  for (const Params& p : datas) {
    SCOPED_TRACE(p.size() > 1 ? p[1].first + "=" + p[1].second : "no dates");
    Reply r = call("trabalhos_aluno", p);
    // The status sets this apart from a valid period without any work, which gives the same "0"
    // with status 200.
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(payloadOf(r.body), "0");
  }
}

TEST_F(ServiceTest, LabWorkCountsForTheOrvikBookTheSeedMapGivesIt) {
  const Params davi52{{"id_aluno", "1004"}, {"id_livro", "52"}};
  // The Lab records carry the title Kestrio 1 and still count for book 52. Here records are joined
  // with ';' and none follows the last, unlike the "*$" ending of the history.
  EXPECT_EQ(payload("pega_dados_trabalho_aluno", davi52),
            "08/03/2024|Zelto Lab|Kestrio 1|Lesson 1|-;12/03/2024|Zelto Lab|Kestrio 1|Lesson 2|-;"
            "13/03/2024|Zelto Dictation|New Orvik 2|Lesson 1|85");
  // A book without work gives an empty payload here, not "0".
  EXPECT_EQ(payload("pega_dados_trabalho_aluno", {{"id_aluno", "1004"}, {"id_livro", "51"}}), "");
  EXPECT_EQ(payload("pega_dados_trabalho_aluno", {{"id_aluno", "1004"}, {"id_livro", "10"}}), "") << "no Orvik book";
  // A Lab title that the map names for no book counts for none.
  plat::setFixedNow({2024, 5, 20, 10, 4, 11});
  // The record itself is accepted; the check further down shows that it does not join the list for
  // book 52.
  ASSERT_EQ(payload("trabalho_aluno", {{"id_aluno", "1004"}, {"trabalho", "Zelto Lab"}, {"livro", "Kestrio 2"},
                                       {"score", "-"}, {"hini", "10:00:00"}, {"hfim", "10:04:00"}, {"nivel", "Lesson 3"}}),
            "1");
  ASSERT_EQ(payload("trabalho_aluno", {{"id_aluno", "1004"}, {"trabalho", "Zelto Lab"}, {"livro", "Kestrio 1"},
                                       {"score", "-"}, {"hini", "11:00:00"}, {"hfim", "11:04:00"}, {"nivel", "Lesson 4"}}),
            "1");
  const std::string agora = payload("pega_dados_trabalho_aluno", davi52);
  // Three records from the seed and the one for Kestrio 1 make four; five would mean that Kestrio
  // 2 had been counted.
  EXPECT_EQ(plat::text::split(agora, ';').size(), 4u) << agora;
  EXPECT_TRUE(plat::text::endsWith(agora, ";20/05/2024|Zelto Lab|Kestrio 1|Lesson 4|-")) << agora;
}

TEST_F(ServiceTest, RecordingUploadKeepsTheFieldExactly) {
  std::string data = "data:audio/wav;base64,UklGRiQAAABXQVZF+/+/==";
  // The name goes in the address and the recording in the form body. The value holds '+', '/' and
  // '=', so it is encoded: '=' also separates a field from its value.
  Reply up = svc_->handle({"POST", commandTarget("gravaAudio", {{"nome", "lab12_item3_1001"}}),
                           "imageData=" + plat::percentEncode(data), "application/x-www-form-urlencoded"});
  EXPECT_EQ(payloadOf(up.body), "1");
  EXPECT_EQ(payload("pegaAudio", {{"nome", "lab12_item3_1001"}}), data);
}

TEST_F(ServiceTest, DecodedValuesArriveUnchanged) {
  // The values hold the characters that separate parameters, the ones that separate payload
  // fields, blanks at the ends, and nothing at all. "%41" would turn into "A" if it were decoded
  // twice.
  const std::vector<std::string> values = {"João Ção", "a&b=c#d", "100%", "x+y", "%41", "  two  blanks ", "ç", "",
                                           "'quoted'", "*|#$"};
  // The answers do not matter here: the request log shows what the service understood, and
  // `existe` changes no data.
  for (const std::string& v : values) call("existe", {{"usuario", v}});
  // Values written straight on the wire are decoded once; '+' is no blank.
  get("/zeltoqesknew/ws/executa.aspx?comando=existe&usuario=a+b%2Bc%20d%zz");

  std::vector<LoggedCall> log = svc_->requestLog();
  ASSERT_EQ(log.size(), values.size() + 1);
  // The log keeps the order of the calls, so entry i belongs to value i.
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(log[i].command, "existe");
    EXPECT_EQ(log[i].param("usuario"), values[i]);
  }
  // "%2B" becomes '+' and "%20" a blank, while "%zz" is no valid escape and stays as it was sent.
  EXPECT_EQ(log.back().param("usuario"), "a+b+c d%zz");
}

TEST_F(ServiceTest, PasswordsNeverReachTheRequestLog) {
  const std::string secret = "Segredo-1234";
  call("login", {{"usuario", "ana.souza"}, {"senha", secret}});
  call("cadastra", {{"codigo", "ZK51NEW"}, {"usuario", "nova.pessoa"}, {"senha", secret}});
  get("/zeltoqesknew/ws/executa.aspx?comando=login&Senha=" + secret + "&senhaNova=" + secret);
  // The login below fails on purpose, because a failed call is logged too and has to hide the
  // password just the same.
  svc_->failCommand("login", Failure::Status500);
  call("login", {{"usuario", "ana.souza"}, {"senha", secret}});
  for (const LoggedCall& c : svc_->requestLog())
    for (const auto& [k, v] : c.params) {
      // Looks through every logged value and not just the password fields, so a copy under another
      // name would be found.
      EXPECT_EQ(v.find(secret), std::string::npos) << c.command << " " << k;
      // Lower-casing first lets the prefix match "Senha" and "senhaNova", which the request
      // written by hand uses.
      if (plat::text::startsWith(plat::text::lower(k), "senha")) {
        EXPECT_EQ(v, "***");
      }
    }
}

// A service that keeps no log (the serve program) answers as before and lists no call.
TEST_F(ServiceTest, AServiceThatKeepsNoLogListsNoCall) {
  call("existe", {{"usuario", "ana.souza"}});
  svc_->keepRequestLog(false);
  // Switching the log off also drops the call made before it.
  EXPECT_TRUE(svc_->requestLog().empty());
  EXPECT_EQ(payload("existe", {{"usuario", "ana.souza"}}), "1");
  EXPECT_TRUE(svc_->requestLog().empty());
  svc_->keepRequestLog(true);
  call("existe", {{"usuario", "ana.souza"}});
  // Switched on again, the log starts from nothing: neither the first call nor the one made while
  // it was off comes back.
  EXPECT_EQ(svc_->requestLog().size(), 1u);
}

TEST_F(ServiceTest, RequestLogKeepsAtMost256BytesOfEachValue) {
  // std::string's own fill constructor repeats a single char, and "ç" is two bytes in UTF-8.
  auto repeat = [](const std::string& t, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += t;
    return out;
  };
  const std::string longAscii(10000, 'v'), accents = repeat("ç", 200);  // 400 bytes
  // The order of the five calls fixes the log positions checked below.
  call("existe", {{"usuario", longAscii}});
  call("existe", {{"usuario", accents}});
  call("existe", {{"usuario", std::string(256, 'w')}});
  call("login", {{"usuario", "ana"}, {"senha", std::string(5000, 's')}});
  svc_->handle({"POST", commandTarget("gravaAudio", {{"nome", "lab1_item1_1001"}}),
                "imageData=" + std::string(200000, 'A'), "application/x-www-form-urlencoded"});
  std::vector<LoggedCall> log = svc_->requestLog();
  ASSERT_EQ(log.size(), 5u);
  // The note gives the full length, so a reader of the log can tell that the value was cut and how
  // long it was.
  EXPECT_EQ(log[0].param("usuario"), std::string(256, 'v') + "...[10000 bytes]");
  // 128 letters of two bytes fill the 256 bytes exactly, so the cut falls between two letters.
  EXPECT_EQ(log[1].param("usuario"), repeat("ç", 128) + "...[400 bytes]");
  // Exactly at the limit, the value stays whole and carries no note.
  EXPECT_EQ(log[2].param("usuario"), std::string(256, 'w'));
  // The mask replaces the whole value, so not even the password's length of 5000 shows.
  EXPECT_EQ(log[3].param("senha"), "***");
  // The limit holds for a form field sent in the body as well as for values in the address.
  EXPECT_EQ(log[4].param("imageData"), std::string(256, 'A') + "...[200000 bytes]");
}

TEST_F(ServiceTest, InjectedFailures) {
  svc_->failCommand("pega_avatar", Failure::Status500);
  Reply r = call("pega_avatar", {{"id_aluno", "1001"}});
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(payloadOf(r.body), "<no marker>");
  // Unlike Status500, this gives a 200 that looks like a success until the payload is read, so a
  // client that checks just the status would miss it.
  svc_->failCommand("pega_avatar", Failure::NoMarker);
  r = call("pega_avatar", {{"id_aluno", "1001"}});
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(payloadOf(r.body), "<no marker>");
  svc_->failCommand("pega_avatar", Failure::NoAnswer);
  // There is no connection to cut inside the process, so status 0 stands for "no answer".
  EXPECT_EQ(call("pega_avatar", {{"id_aluno", "1001"}}).status, 0);
  EXPECT_EQ(payload("pega_rank", {{"id_avatar", "1"}}), "150|60|210");  // other commands unaffected
  svc_->failCommand("pega_avatar", Failure::None);
  EXPECT_EQ(payload("pega_avatar", {{"id_aluno", "1001"}}), "1|CaptainAna|2|1");

  // File requests carry no command name, so this key is how a test makes them fail.
  svc_->failCommand(Service::kFiles, Failure::Status500);
  EXPECT_EQ(get("/zeltoqesknew/videos/modulo51/lista.txt").status, 500);
  svc_->failCommand(Service::kFiles, Failure::None);
  EXPECT_EQ(get("/zeltoqesknew/videos/modulo51/lista.txt").status, 200);

  // Failed calls are logged with what they answered.
  std::vector<LoggedCall> log = svc_->requestLog();
  // Positions follow the calls above: 0 is the injected 500, 1 the answer without a marker, 2 the
  // one with no answer.
  EXPECT_EQ(log[0].status, 500);
  EXPECT_EQ(log[2].status, 0);
}

// A school's own seed folder: accounts alone, members written as numbers or texts.
TEST(ServiceSeed, OwnAccountsAndBrokenSeeds) {
  std::string seed = tempDir(), data = tempDir();
  // Opening the stream empties the file, so a call replaces the seed. The temporary stream is
  // closed at the end of the statement, before a Service reads the file.
  auto write = [&](const std::string& json) { std::ofstream(seed + "/accounts.json") << json; };
  // The code is a number and the unit a text, and the password holds '&', '=', '#' and '%', which
  // have to be encoded in the login address.
  write(R"([{"usuario": "maria ç", "senha": "p&ss=w#rd%", "codigo": 77, "tipo": "N", "nome": "Maria",
             "unidade": "12", "pais": 2, "sexo": 1, "email": "m@example.com", "livros": [{"id": 4, "nome": "Orvik 3"}]}])");
  {
    Service svc(data + "/ok", seed);
    Reply r = svc.handle({"GET", commandTarget("login", {{"usuario", "maria ç"}, {"senha", "p&ss=w#rd%"}}), "", ""});
    // The number 77 comes out as text like the rest. The seed gives no date, and the record has
    // 01/01/2001 in its place.
    EXPECT_EQ(payloadOf(r.body), "77*N*Maria*12*maria ç*2*01/01/2001*1*0*1*m@example.com*#4|Orvik 3");
    // The seed folder holds no file but accounts.json, so no student has an avatar; the command
    // answers "0" instead of failing.
    Reply none = svc.handle({"GET", commandTarget("pega_avatar", {{"id_aluno", "77"}}), "", ""});
    EXPECT_EQ(payloadOf(none.body), "0");
  }
  // The same user name twice is refused even though the codes differ: a login could not tell the
  // two apart.
  write(R"([{"usuario": "a", "senha": "1", "codigo": "1"}, {"usuario": "a", "senha": "2", "codigo": "2"}])");
  EXPECT_THROW(Service(data + "/duplicate", seed), std::runtime_error);
  write("[{\"usuario\": ");
  EXPECT_THROW(Service(data + "/broken", seed), std::runtime_error);
  fs::remove(seed + "/accounts.json");
  EXPECT_THROW(Service(data + "/missing", seed), std::runtime_error);
  // A failed seeding leaves nothing half done: the next start seeds again.
  write(R"([{"usuario": "b", "senha": "2", "codigo": "5"}])");
  // Uses the folder of the attempt that just failed. Had that attempt counted as a seeding, user
  // "b" would be missing.
  Service retry(data + "/missing", seed);
  EXPECT_EQ(payloadOf(retry.handle({"GET", commandTarget("existe", {{"usuario", "b"}}), "", ""}).body), "1");

  // Hostile seeds are refused with one line, never a crash: a text nested 100,000 deep, a member
  // that should be a text given as an object.
  std::string fundo = "\"x\"";
  for (int i = 0; i < 100000; ++i) fundo = "[" + fundo;
  // As many closing brackets as opening ones, so the text is well formed and its depth is the one
  // thing wrong with it. A parser that calls itself for each level could run out of stack.
  fundo += std::string(100000, ']');
  for (const std::string& mensagens :
       {"[{\"de\": \"1\", \"para\": \"2\", \"data\": \"01/01/2026 10:00:00\", \"texto\": " + fundo + "}]",
        std::string("[{\"de\": \"1\", \"para\": \"2\", \"texto\": {\"a\": [1, 2]}}]")}) {
    // accounts.json is valid at this point, so the refusal has to come from the messages.
    std::ofstream(seed + "/messages.json") << mensagens;
    try {
      Service hostile(data + "/hostile", seed);
      // Reached when the constructor returns, that is, when the seed was accepted.
      ADD_FAILURE() << "a hostile seed was taken";
    } catch (const std::runtime_error& e) {
      const std::string why = e.what();
      EXPECT_EQ(why.find('\n'), std::string::npos);
      // The bound keeps the message from quoting the nested text, which is over 200,000 characters
      // long.
      EXPECT_LT(why.size(), 300u) << why;
      // The message has to name the file, so that whoever wrote the seed knows where to look.
      EXPECT_NE(why.find("messages.json"), std::string::npos) << why;
    }
  }
  // Left in place, the file would make the next cases fail for the wrong reason.
  fs::remove(seed + "/messages.json");

  // A seed whose files cannot all be copied is not marked done: the next start seeds again, and
  // then every file is there.
  fs::create_directories(seed + "/files/sounds");
  std::ofstream(seed + "/files/sounds/a.wav") << "RIFF";
  // A named pipe is no regular file and cannot be copied like one. Opening it to read would wait
  // for a writer, so the service has to report an error instead of hanging.
  ASSERT_EQ(::mkfifo((seed + "/files/sounds/pipe").c_str(), 0600), 0);
  EXPECT_THROW(Service(data + "/files", seed), std::runtime_error);
  fs::remove(seed + "/files/sounds/pipe");
  // Added after the failed attempt, so finding it below shows that the second start copied the
  // folder anew.
  std::ofstream(seed + "/files/sounds/b.wav") << "RIFF";
  {
    Service again(data + "/files", seed);
    EXPECT_EQ(payloadOf(again.handle({"GET", commandTarget("existe", {{"usuario", "b"}}), "", ""}).body), "1");
    // The first "files" is this case's data folder, the second the folder inside it that receives
    // the seed's files.
    EXPECT_TRUE(fs::exists(data + "/files/files/sounds/a.wav"));
    EXPECT_TRUE(fs::exists(data + "/files/files/sounds/b.wav"));
    // After a finished copy no partial folder may be left beside the real one.
    EXPECT_FALSE(fs::exists(data + "/files/files.part"));
  }
  fs::remove_all(seed);
  fs::remove_all(data);
}

// ---- the in-process transport ----

plat::HttpRequestPtr request(const std::string& method, const std::string& url) {
  // Shared ownership: the transport writes the result into the object that the test still holds
  // and reads.
  auto r = std::make_shared<plat::HttpRequest>();
  r->method = method;
  r->url = url;
  return r;
}

TEST_F(ServiceTest, InProcessTransportAnswersAtTheNextPoll) {
  InProcessTransport t(*svc_);
  // Nothing listens at this address: the transport hands the request to the service without
  // opening a connection.
  const std::string base = "https://127.0.0.1:175/zeltoqesknew/ws/executa.aspx?comando=";
  auto ok = request("GET", base + "pega_avatar&id_aluno=1001");
  auto refused = request("GET", base + "login&usuario=ana.souza&senha=wrong");
  auto dropped = request("GET", base + "pega_rank&id_avatar=1");
  auto cancelled = request("GET", base + "existe&usuario=x");
  // Not an address the service can answer, so it has to end as a network failure instead of
  // reading a local file.
  auto other = request("GET", "file:///etc/passwd");
  auto upload = request("POST", base + "gravaAudio&nome=rec_1");
  upload->formField = "imageData";
  // Given unencoded, so the transport has to encode it. Placed in the body as it is, the '&' would
  // end the value and "x=y" would become a field of its own.
  upload->formValue = "data:audio/wav;base64,A+B/C= &x=y";
  svc_->failCommand("pega_rank", Failure::NoAnswer);
  for (auto& r : {ok, refused, dropped, cancelled, other, upload}) t.start(r);
  // Set after start() and before poll(), the moment at which the request is waiting.
  cancelled->cancelled = true;
  EXPECT_FALSE(ok->done);
  // Starting a request just queues it: none is done yet, and the cancelled one still counts until
  // the poll.
  EXPECT_EQ(t.pending(), 6u);
  // One poll deals with the whole queue, including the requests that get no answer.
  t.poll();
  EXPECT_EQ(t.pending(), 0u);

  ASSERT_TRUE(ok->done);
  EXPECT_EQ(ok->result.error, "");
  EXPECT_EQ(ok->result.status, 200);
  EXPECT_EQ(payloadOf(ok->result.body), "1|CaptainAna|2|1");
  // A refusal sets an error text but is no network failure, and the body is still there. The
  // caller can thus tell "the service said no" from "the service was not reached".
  EXPECT_EQ(refused->result.error, "400 Bad Request");
  EXPECT_FALSE(refused->result.networkFailure);
  EXPECT_EQ(payloadOf(refused->result.body), "0");
  EXPECT_TRUE(dropped->done);
  EXPECT_TRUE(dropped->result.networkFailure);
  EXPECT_NE(dropped->result.error, "");
  EXPECT_EQ(dropped->result.status, 0);
  // A cancelled request is dropped without being marked done, so code waiting on `done` must not
  // expect it.
  EXPECT_FALSE(cancelled->done);
  EXPECT_TRUE(other->result.networkFailure);
  EXPECT_EQ(payloadOf(upload->result.body), "1");
  // Asks the service directly, so the check does not rely on the transport for both directions.
  EXPECT_EQ(payload("pegaAudio", {{"nome", "rec_1"}}), upload->formValue);

  // The cancelled request never reached the service.
  for (const LoggedCall& c : svc_->requestLog()) EXPECT_NE(c.command, "existe");
}

}  // namespace
}  // namespace schoolsvc

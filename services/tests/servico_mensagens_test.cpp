// The stand-in service's message commands on the seed of these tests: the boxes, read marks, the
// recipient lists, and who may write to whom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/localtime.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

// Each check sends a command as a query string to an in-process service and compares the raw
// reply, in which '|' parts the fields of a record and '*' parts or ends the records. GoogleTest
// builds a new fixture for every test, so each one starts with its own service object on the seed
// folder. Tests that write go through grava, then read the boxes back through pede to see what was
// stored and how it is sent out. The table-driven suite does the same for the sending rules,
// comparing a set of boxes before and after one send.
class Servico : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT, so a clock fixed by one test does not carry over into the
  // next.
  void TearDown() override { plat::useWallClock(); }
  // Only the values are percent-encoded: texts such as "pens &amp; paper" or "3 OR 1=1" would
  // otherwise break the query at '&' or '='. The command and the keys go in as they are and must
  // already be URL-safe.
  std::string pede(const std::string& comando, const std::vector<std::pair<std::string, std::string>>& params) {
    std::string q = "/zeltoqesknew/ws/executa.aspx?comando=" + comando;
    for (const auto& [k, v] : params) q += "&" + k + "=" + plat::percentEncode(v);
    return servico.payload(q);
  }
  std::string grava(const std::string& de, const std::string& para, const std::string& texto,
                    const std::string& todos = "0") {
    // The date and sender name sent here differ from those the tests expect back, so a service
    // that copied them from the request would fail the comparison.
    return pede("grava_mensagem", {{"data", "03/05/2024"},
                                   {"todos", todos},
                                   {"dequem", de},
                                   {"dequemnome", "Someone Else"},
                                   {"paraquem", para},
                                   {"mensagem", texto}});
  }
  schoolsvc::LocalService servico{semente()};
};

TEST_F(Servico, BoxesListTheirMessagesInIdOrderTheSentBoxWithTheRecipientsName) {
  // Fields are id, date, sender code, sender name, recipient code, text and read mark, S or N.
  // Sequences such as -6- and %20 inside the text come back undecoded.
  EXPECT_EQ(pede("pega_mensagens_recebidas", {{"codigo", "501"}}),
            "1|01/03/2024 09:00:00|77|Teresa Setenta|501|01/03/2024 - Teresa Setenta wrote: \nBom dia|S*"
            "2|04/03/2024 10:00:00|11|Prof Onze|501|04/03/2024 - Prof Onze wrote: \nOl-3- Ana|S*"
            "3|05/03/2024 10:15:00|77|Teresa Setenta|501|05/03/2024 - Teresa Setenta wrote: \nReuni-6-o at "
            "10:30%20amanh-6-%0A|N*");
  EXPECT_EQ(pede("pega_mensagens_enviadas", {{"codigo", "501"}}),
            "4|04/03/2024 11:00:00|501|Ana Lima|11|04/03/2024 - Ana Lima wrote: \nObrigada|N|Prof Onze*");
  // An empty box answers "0", not an empty string.
  EXPECT_EQ(pede("pega_mensagens_recebidas", {{"codigo", "502"}}), "0");
  EXPECT_EQ(pede("pega_mensagens_enviadas", {{"codigo", "502"}}), "0");
}

TEST_F(Servico, AReadMarkNeedsAKnownMessage) {
  EXPECT_EQ(pede("mensagem_lida", {{"codigo", "3"}}), "1");
  // Searching for the end of the text together with the mark ties the S to message 3, which the
  // seed holds as N.
  EXPECT_NE(pede("pega_mensagens_recebidas", {{"codigo", "501"}}).find("amanh-6-%0A|S*"), std::string::npos);
  // "3 OR 1=1" starts with an existing id, so reading just the leading digits would wrongly answer
  // "1".
  for (const char* id : {"99", "", "3 OR 1=1", "abc"}) EXPECT_EQ(pede("mensagem_lida", {{"codigo", id}}), "0") << id;
}

TEST_F(Servico, RecipientListsOfTeachersAndUnits) {
  // The three lists place '*' differently: between groups here, before each student in
  // alunos_grupo, after each teacher in pegaalunos.
  EXPECT_EQ(pede("pegagrupos_prof", {{"id_prof", "11"}}), "1|6A|Prof Onze|11*2|6B|Prof Onze|11");
  // Only a teacher's code has groups.
  for (const char* quem : {"12", "501", "21", "999"}) EXPECT_EQ(pede("pegagrupos_prof", {{"id_prof", quem}}), "0") << quem;
  EXPECT_EQ(pede("alunos_grupo", {{"grupo", "6B"}, {"id_unidade", "7"}}),
            "*503|Caio Nunes|caio@escola.example|caio.nunes|503||S*504|Davi Melo|davi@escola.example|davi.melo|504||S"
            "*505|Eva Souza|eva@escola.example|eva.souza|505||S");
  // The group exists, but not in this unit, so both parameters have to match.
  EXPECT_EQ(pede("alunos_grupo", {{"grupo", "6B"}, {"id_unidade", "8"}}), "0");
  EXPECT_EQ(pede("pegaalunos", {{"prof", "S"}, {"id_unidade", "7"}}),
            "11|Prof Onze|onze@escola.example|prof.onze|11|S*12|Prof Doze|doze@escola.example|prof.doze|12|S*"
            "13|Prof Treze|treze@escola.example|prof.treze|13|S*");
  EXPECT_EQ(pede("pegaalunos", {{"prof", "S"}, {"id_unidade", "9"}}), "0");
}

struct CasoEnvio {
  const char* de;
  const char* para;
  const char* todos;
  const char* resposta;
  std::vector<const char*> recebem;  // whose received box gains the message
};

class Quem : public Servico, public ::testing::WithParamInterface<CasoEnvio> {};

TEST_P(Quem, MayWriteToWhom) {
  const CasoEnvio& c = GetParam();
  // Whole replies are kept, so a message landing in the wrong box shows up as well as a missing
  // one. Both loops must list the same codes in the same order, because antes is matched by
  // position.
  std::vector<std::string> antes;
  for (const char* r : {"11", "12", "13", "14", "77", "501", "502", "503"})
    antes.push_back(pede("pega_mensagens_recebidas", {{"codigo", r}}));
  EXPECT_EQ(grava(c.de, c.para, "oi", c.todos), c.resposta);
  size_t k = 0;
  for (const char* r : {"11", "12", "13", "14", "77", "501", "502", "503"}) {
    // Converting to std::string compares the characters; two const char* would compare addresses.
    const bool recebe = std::find_if(c.recebem.begin(), c.recebem.end(),
                                     [&](const char* x) { return std::string(x) == r; }) != c.recebem.end();
    EXPECT_EQ(pede("pega_mensagens_recebidas", {{"codigo", r}}) != antes[k++], recebe) << r;
  }
}

// Each row runs as its own test on a new fixture, so a message sent by one row cannot change the
// boxes of another.
INSTANTIATE_TEST_SUITE_P(
    Regras, Quem,
    ::testing::Values(CasoEnvio{"501", "77", "0", "1", {"77"}},          // a student answers who wrote to her
                      CasoEnvio{"501", "502", "0", "0", {}},             // ...and no one else
                      CasoEnvio{"501", "T", "11|12", "0", {}},           // "T" only from a coordinator
                      CasoEnvio{"11", "503", "3", "1", {"503"}},         // a teacher to a student of its group
                      CasoEnvio{"12", "503", "3", "0", {}},              // ...not of another's
                      CasoEnvio{"11", "12", "0", "0", {}},               // nor to a colleague
                      CasoEnvio{"21", "12", "3", "1", {"12"}},           // a coordinator to a teacher of its unit
                      CasoEnvio{"21", "14", "3", "0", {}},               // ...not of another unit
                      CasoEnvio{"21", "503", "3", "0", {}},              // ...nor to a student
                      CasoEnvio{"21", "T", "11|12|13", "1", {"11", "12", "13"}},
                      CasoEnvio{"21", "T", "11|14", "0", {}},            // all or nothing
                      CasoEnvio{"21", "T", "", "0", {}},
                      CasoEnvio{"999", "77", "0", "0", {}},              // unknown sender
                      CasoEnvio{"", "77", "0", "0", {}},
                      CasoEnvio{"11", "", "0", "0", {}}));

TEST_F(Servico, AMessageIsStoredAsReceivedDatedByTheServiceWithTheSendersOwnName) {
  // Must come before the send, which takes its date from this clock: 2024, 3, 5 is written day
  // first, as 05/03/2024.
  plat::setFixedNow({2024, 3, 5, 14, 30, 7});
  // A '*' or '|' in the text would split the record, so the reply carries full-width forms:
  // "*x|y*" becomes "＊x｜y＊".
  ASSERT_EQ(grava("11", "503", "pens &amp; paper a＊b *x|y* S-6-o"), "1");
  EXPECT_EQ(pede("pega_mensagens_recebidas", {{"codigo", "503"}}),
            "5|05/03/2024 14:30:07|11|Prof Onze|503|pens &amp; paper a＊b ＊x｜y＊ S-6-o|N*");
  // The leading '*' closes the previous record, which proves that 5 is the whole id and that the
  // new message comes last.
  EXPECT_TRUE(plat::text::endsWith(pede("pega_mensagens_enviadas", {{"codigo", "11"}}),
                                   "*5|05/03/2024 14:30:07|11|Prof Onze|503|pens &amp; paper a＊b ＊x｜y＊ S-6-o|N|Caio Nunes*"));
}

TEST_F(Servico, ACoordinatorsTextIsStoredHtmlDecodedAndEveryOtherAsReceived) {
  // Decoding happens once: "&amp;amp;" ends as "&amp;", not "&". A decoded '<' goes out
  // full-width, and so looks the same as the character written as &#65308;.
  ASSERT_EQ(grava("21", "12", "pens &amp; paper &lt;b&gt; &#65308; &amp;amp; &#223;", "3"), "1");
  EXPECT_TRUE(plat::text::endsWith(pede("pega_mensagens_recebidas", {{"codigo", "12"}}),
                                   "|pens & paper ＜b> ＜ &amp; ß|N*"));
  ASSERT_EQ(grava("11", "503", "pens &amp; paper"), "1");
  EXPECT_TRUE(plat::text::endsWith(pede("pega_mensagens_recebidas", {{"codigo", "503"}}), "|pens &amp; paper|N*"));
}

TEST_F(Servico, AStoredLessThanGoesOutFullWidthSoThatTheReplyPageKeepsTheWholeRecord) {
  // Only '<' is replaced; '>' stays as it is.
  ASSERT_EQ(grava("11", "503", "1<2 <b>x</b>"), "1");
  EXPECT_TRUE(plat::text::endsWith(pede("pega_mensagens_recebidas", {{"codigo", "503"}}), "|1＜2 ＜b>x＜/b>|N*"));
}

TEST_F(Servico, ATextThatIsNotWellFormedUtf8IsNotStored) {
  const std::string antes = pede("pega_mensagens_recebidas", {{"codigo", "503"}});
  // In order: a byte UTF-8 never uses, a lead byte with nothing after it, an encoded surrogate,
  // and an overlong '/'. The first literal is split because "\xFFb" would read the b as another
  // hex digit.
  for (const std::string& texto : {std::string("a\xFF" "b"), std::string("\xC3"), std::string("\xED\xA0\x80"),
                                  std::string("\xC0\xAF")})
    EXPECT_EQ(grava("11", "503", texto), "0");
  // The coordinator's text is HTML-decoded, and a valid reference beside the bad byte does not get
  // it accepted.
  EXPECT_EQ(grava("21", "12", "&#65308;\xFE", "3"), "0");
  EXPECT_EQ(pede("pega_mensagens_recebidas", {{"codigo", "503"}}), antes);
}

}  // namespace
}  // namespace services::teste

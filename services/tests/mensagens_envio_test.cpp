// Writing and sending on the messages screen: the recipient lists, what grava_mensagem carries for
// each kind of sender, the texts as the service stores them, the failure alert, the guard against
// a double send and the confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/text/text.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

using R = plat::ScriptedTransport::Reply;
using Nomes = std::vector<std::string>;

// Drives the write and reply forms as a user would and checks the grava_mensagem request that
// results. The tests on Envio run against the school service, so they can reopen the screen as the
// recipient and read back what was stored. Those on EnvioRoteirizado script the network instead,
// to get refusals, silence and delays. In both, a message starts from a chosen recipient or an
// opened message, goes out on btnEncaminharMsg, and ends in the confirmation animation or in an
// alert.
class Envio : public TelaMensagens {
 protected:
  // A teacher's new message to a student of one of its groups.
  void professorEscreve(const std::string& grupo, const std::string& aluno, const std::string& texto) {
    toca("btnEscrever");
    escolhe("Drop_Grupo", grupo);
    escolhe("Drop_AlunoProfessor", aluno);
    digita("txtMensagemDigitada", texto);
    ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  }
  // A reply to the unread message of the received box.
  void responde(const std::string& texto) {
    toca("btnEntrada");
    // The list shows unread messages by default, so at(0) needs the user to have one; with an
    // empty list it throws and the test fails there.
    toca(botoesVisiveis().at(0));
    digita("txtResposta", texto);
    ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  }
  // With no send logged this returns an empty call, so the comparisons that follow fail instead of
  // back() running on an empty vector.
  schoolsvc::LoggedCall ultimo() {
    auto v = pedidos("grava_mensagem");
    return v.empty() ? schoolsvc::LoggedCall{} : v.back();
  }
  std::vector<std::string> opcoes(const char* dropdown) {
    std::vector<std::string> v;
    for (const auto& o : d.find(dropdown)->get<plat::Dropdown>()->options) v.push_back(o.text);
    return v;
  }
};

TEST_F(Envio, ATeacherChoosesAGroupThenAStudentAndSendsTheGroupSizeAndTheStudentsId) {
  plat::setFixedNow({2024, 3, 5, 9, 0, 0});
  abre(kOnze);
  toca("btnEscrever");
  EXPECT_EQ(opcoes("Drop_Grupo"), (Nomes{"Choose a group: ", "6A", "6B"}));
  // Send is disabled while no group is chosen.
  EXPECT_FALSE(d.find("btnEncaminharMsg")->get<plat::Button>()->interactable);
  EXPECT_EQ(d.text("Cabecalho"), "05/03/2024 - Prof Onze wrote: ");
  escolhe("Drop_Grupo", "6B");
  ASSERT_EQ(pedidos("alunos_grupo").size(), 1u);
  EXPECT_EQ(pedidos("alunos_grupo")[0].param("grupo"), "6B");
  EXPECT_EQ(pedidos("alunos_grupo")[0].param("id_unidade"), "7");
  EXPECT_EQ(opcoes("Drop_AlunoProfessor"), (Nomes{"Choose a student:", "Caio Nunes", "Davi Melo", "Eva Souza"}));
  EXPECT_EQ(d.text("Drop_Grupo"), "6B") << "the rebuild keeps the choice";
  // Send without a student sends nothing.
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.2);
  EXPECT_TRUE(pedidos("grava_mensagem").empty());
  escolhe("Drop_AlunoProfessor", "Davi Melo");
  // '*' and '|' separate records and fields, and ':' ends a part's header, so this text would
  // break the stored record if it were sent as typed.
  digita("txtMensagemDigitada", "a*b|c: d");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.1);
  ASSERT_EQ(pedidos("grava_mensagem").size(), 1u);
  const auto g = ultimo();
  // Group 6B has three students; the prompt at the head of the dropdown is not counted.
  EXPECT_EQ(g.param("todos"), "3");
  EXPECT_EQ(g.param("paraquem"), "504");
  EXPECT_EQ(g.param("dequem"), "11");
  EXPECT_EQ(g.param("dequemnome"), "Prof Onze");
  // The date parameter puts the month first, while the header inside the text puts the day first:
  // 5 March is "03/05/2024" here and "05/03/2024" there.
  EXPECT_EQ(g.param("data"), "03/05/2024");
  // Only '*' and '|' are swapped for their full-width forms. The ':' can stay, because a part is
  // split at its first colon, which is the header's.
  EXPECT_EQ(g.param("mensagem"), "05/03/2024 - Prof Onze wrote: \na＊b｜c: d");

  // The student's box parses the record and shows the text whole, as typed.
  app.advance(7);
  // Reopening as the student checks the whole round trip: the full-width signs must read back as
  // the typed '*' and '|'.
  reabre(kDavi);
  toca("btnEntrada");
  toca("Mensagem_0");
  EXPECT_EQ(d.text("TrechoConversa_0"), "05/03/2024 - Prof Onze wrote:\na*b|c: d\n");
}

TEST_F(Envio, ACoordinatorWritesToAllTeachersOrToOneWithTheTextHtmlEncoded) {
  abre(kOlga);
  toca("btnEscrever");
  EXPECT_EQ(opcoes("Drop_Grupo"), (Nomes{"Choose a teacher: ", "All teachers", "Prof Onze", "Prof Doze", "Prof Treze"}));
  escolhe("Drop_Grupo", "All teachers");
  digita("txtMensagemDigitada", "pens & paper");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  // Eight seconds let the confirmation run to its end and clear the form, so that the second
  // message starts from an empty one.
  app.advance(8);
  ASSERT_EQ(pedidos("grava_mensagem").size(), 1u);
  EXPECT_EQ(ultimo().param("todos"), "11|12|13");
  EXPECT_EQ(ultimo().param("paraquem"), "T");
  EXPECT_EQ(ultimo().param("mensagem"), "02/03/2026 - Olga Coord wrote: \npens &amp; paper");
  EXPECT_EQ(ultimo().status, 200);
  // The boxes are read straight from the service: each teacher has a copy, and "&amp;" is stored
  // as a plain '&'.
  for (const char* prof : {"11", "12", "13"})
    EXPECT_NE(servico.payload(std::string("/zeltoqesknew/ws/executa.aspx?comando=pega_mensagens_recebidas&codigo=") + prof)
                  .find("wrote: \npens & paper|N*"),
              std::string::npos)
        << prof;

  toca("btnEscrever");
  escolhe("Drop_Grupo", "Prof Doze");
  digita("txtMensagemDigitada", "São Paulo");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.1);
  ASSERT_EQ(pedidos("grava_mensagem").size(), 2u);
  EXPECT_EQ(ultimo().param("todos"), "3");
  EXPECT_EQ(ultimo().param("paraquem"), "12");
  // The escape table has to run before the HTML encoding: once 'ã' is "-6-" there is nothing left
  // to encode, whereas the other order would send "&#227;".
  EXPECT_EQ(ultimo().param("mensagem"), "02/03/2026 - Olga Coord wrote: \nS-6-o Paulo");
}

TEST_F(Envio, AStudentsReplyQuotesTheConversationAndGoesToItsSenderEscaped) {
  abre(kAna);
  responde("  São Paulo  ");
  app.advance(0.1);
  ASSERT_EQ(pedidos("grava_mensagem").size(), 1u);
  const auto g = ultimo();
  EXPECT_EQ(g.param("todos"), "0");
  EXPECT_EQ(g.param("paraquem"), "77");
  // The quoted text as stored: its "%20" and "%0A" are the sender's own.
  EXPECT_EQ(g.param("mensagem"), "05/03/2024 - Teresa Setenta wrote:\n \nReuni-6-o at 10:30%20amanh-6-%0A\n" +
                                     kSeparadorConversa + "\n02/03/2026 - Ana Lima wrote: \nS-6-o Paulo");
  // The teacher's box shows both parts.
  app.advance(7);
  plat::clearLog();
  reabre({"77", "S", "Teresa Setenta", "8"});
  toca("btnEntrada");
  toca("Mensagem_0");
  // The quoted part ends in two newlines, one stored before the separator and one added for
  // display; the last part has only the added one.
  EXPECT_EQ(d.text("TrechoConversa_0"), "05/03/2024 - Teresa Setenta wrote:\nReunião at 10:30%20amanhã%0A\n\n");
  EXPECT_EQ(d.text("TrechoConversa_1"), "02/03/2026 - Ana Lima wrote:\nSão Paulo\n");
}

TEST_F(Envio, TheConfirmationScalesTheCardFillsTheBarPlaysItsSoundClearsTheFormAndShowsTheInbox) {
  Mensagem& s = abre(kOnze);
  // Emptied here so that the first logged sound is the click of this send and the last one is the
  // confirmation's.
  plat::clearAudioLog();
  professorEscreve("6A", "Bia Reis", "Oi");
  // The answer came: the card waits `espera` at its start scale.
  app.advance(0.1);
  EXPECT_TRUE(s.painelLoading->activeSelf());
  EXPECT_TRUE(s.fundoLoad->activeSelf());
  EXPECT_EQ(s.fundoLoad->localScale(), s.inicio);
  EXPECT_FALSE(s.BackLoad->activeSelf());
  app.advance(0.5);
  EXPECT_EQ(s.fundoLoad->localScale(), s.destino);
  EXPECT_TRUE(s.BackLoad->activeSelf());
  EXPECT_FLOAT_EQ(s.BarraLoad->fillAmount, 0) << "the bar waits 2 s";
  // About 4.2 s have passed since the answer: a short wait and the scaling, 2 s of pause, then
  // half of the 4-s fill.
  app.advance(3.6);  // 2 s into the 4-s fill
  EXPECT_NEAR(s.BarraLoad->fillAmount, 0.5f, 0.05f);
  // Counted before the animation ends, because its end triggers the reload that is checked below.
  const size_t caixas = pedidos("pega_mensagens_recebidas").size();
  app.advance(2.2);
  EXPECT_FLOAT_EQ(s.BarraLoad->fillAmount, 1);
  ASSERT_FALSE(plat::audioLog().empty());
  EXPECT_EQ(plat::audioLog().back().clip, "Sons/Mensagens/msgEnviada");
  EXPECT_FLOAT_EQ(plat::audioLog().back().volume, 0.2f);
  EXPECT_EQ(plat::audioLog().front().clip, "Sons/Mensagens/clickBotao");
  EXPECT_FALSE(s.painelLoading->activeSelf());
  EXPECT_FALSE(s.painelEscreverMsg->activeSelf());
  EXPECT_EQ(s.txtMensagemDigitada->text(), "");
  EXPECT_EQ(Mensagem::cabecalho(s.txtMensagemDigitada)->text, "");
  EXPECT_EQ(s.Drop_Grupo->value(), 0);
  EXPECT_EQ(s.quantidadeMsgEnviada, 0);
  // The write panel had emptied the list: the received box is loaded again.
  EXPECT_EQ(pedidos("pega_mensagens_recebidas").size(), caixas + 1);
  EXPECT_EQ(s.idAjuda, 0);
  // The button of the box being shown is disabled.
  EXPECT_FALSE(s.btnEntrada->interactable);
  app.advance(1.6);
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_0"})) << "Ana's unread message to the teacher";
  // The next animation starts from the scale the last one reached.
  s.quantidadeMsgEnviada = 0;
  professorEscreve("6A", "Bia Reis", "De novo");
  app.advance(0.1);
  // The scale is not reset between sends, so this card waits at destino where the first one waited
  // at inicio.
  EXPECT_EQ(s.fundoLoad->localScale(), s.destino);
}

// ------------------------------------------------------------------ on a scripted network

class EnvioRoteirizado : public TelaBase {
 protected:
  void SetUp() override {
    TelaBase::SetUp();
    // The only message is already read ("S"), so it stays hidden until responde turns on
    // TG_MensagemLidas.
    app.net().reply("pega_mensagens_recebidas", {},
                    R{.body = page("9|05/03/2024 10:15:00|77|Teresa|501|05/03/2024 - Teresa wrote: \nOi|S*"),
                      .sticky = true});
  }
  static std::string page(const std::string& p) { return plat::ScriptedTransport::page(p); }
  void responde(const std::string& texto) {
    toca("btnEntrada");
    ASSERT_TRUE(d.toggle("TG_MensagemLidas"));
    toca("Mensagem_0");
    digita("txtResposta", texto);
    ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  }
};

TEST_F(EnvioRoteirizado, ARefusedSendShowsTheAlertAndSendWorksAgain) {
  // The replies are used up in this order: a refusal, then silence, then an acceptance that stays
  // for any further send.
  app.net().reply("grava_mensagem", {}, R{.body = page("0")});
  app.net().reply("grava_mensagem", {}, R{.noAnswer = true});
  app.net().reply("grava_mensagem", {}, R{.body = page("1"), .sticky = true});
  abre(kAna);
  responde("Oi");
  app.advance(0.1);
  EXPECT_TRUE(d.visible("canvasAlert"));
  EXPECT_EQ(d.text("txtAlertMSG"), "This message could not be sent.");
  EXPECT_TRUE(plat::logContains("Mensagem não foi enviada."));
  ASSERT_TRUE(d.tap("btnFechaAlerta"));
  EXPECT_FALSE(d.visible("canvasAlert"));
  // Because the text is kept, the next two attempts only tap Send again.
  EXPECT_EQ(d.find("txtResposta")->get<plat::InputField>()->text(), "Oi") << "the typed text stays";
  // No answer: the debug line and the same alert, and Send still works.
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.1);
  EXPECT_TRUE(plat::logContains("grava_mensagem&"));
  EXPECT_TRUE(plat::logContains(": Error: "));
  EXPECT_TRUE(d.visible("canvasAlert"));
  EXPECT_EQ(d.text("txtAlertMSG"), "This message could not be sent.");
  ASSERT_TRUE(d.tap("btnFechaAlerta"));
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.1);
  // One request per tap: a failed send is not repeated on its own, and it does not block the next
  // one.
  EXPECT_EQ(app.net().count("grava_mensagem"), 3u);
  EXPECT_TRUE(d.visible("painelLoading"));
}

TEST_F(EnvioRoteirizado, TwoQuickTapsSendOnce) {
  // The half-second delay keeps the first request on its way when the second tap comes.
  app.net().reply("grava_mensagem", {}, R{.body = page("1"), .delaySeconds = 0.5, .sticky = true});
  abre(kAna);
  responde("Oi");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.6);
  EXPECT_EQ(app.net().count("grava_mensagem"), 1u);
  // The second tap leaves this line in the log and makes no request.
  EXPECT_TRUE(plat::logContains("Não foi 2"));
  EXPECT_TRUE(d.visible("painelLoading"));
}

TEST_F(EnvioRoteirizado, AUserOfNoKnownKindSendsNoReply) {
  // "X" is not a kind the screen has a send address for, so the reply stops before the network and
  // only the log tells of it.
  abre({"41", "X", "Xis", "7"});
  responde("Oi");
  app.advance(0.2);
  EXPECT_EQ(app.net().count("grava_mensagem"), 0u);
  EXPECT_TRUE(plat::logContains("Problema com a URL da mensagem."));
}

}  // namespace
}  // namespace services::teste

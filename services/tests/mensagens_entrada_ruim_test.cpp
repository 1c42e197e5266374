// What the messages screen makes of replies it cannot fully read, and of a read mark whose answer
// comes after the box was loaded again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

using R = plat::ScriptedTransport::Reply;
using Nomes = std::vector<std::string>;

// Feeds the messages screen scripted replies holding damaged records, then checks the parsed
// lists, the buttons shown and the log lines. A payload goes through pagina, which makes the reply
// sticky so that it also serves later loads of the same command; linhasCom counts the log lines
// that report a skipped piece. The last test instead reorders the box while a read mark is still
// waiting for its answer.
class EntradaRuim : public TelaBase {
 protected:
  static R pagina(const std::string& p) { return R{.body = plat::ScriptedTransport::page(p), .sticky = true}; }
  size_t linhasCom(const std::string& trecho) {
    size_t n = 0;
    for (const std::string& l : plat::logLines()) n += l.find(trecho) != std::string::npos;
    return n;
  }
};

TEST_F(EntradaRuim, ShortRecordsAndPartsWithoutColonAreSkippedWithOneLineEachTheRestShows) {
  app.net().reply("pega_mensagens_recebidas", {},
                  pagina("1|01/03/2024 09:00|77|T|501|h: a|N*"
                         "2|x|y*"
                         "3|02/03/2024 08:00|77|T|501|sem dois pontos" + kSeparadorConversa + "h2: b: c|N*"
                         "*"
                         "4|03/03/2024|77|T|501|h: d|S"));
  abre(kAna);
  toca("btnEntrada");
  // Record 2 and the empty one are skipped; the last piece (after the last '*') is dropped.
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_0", "Mensagem_1"}));
  EXPECT_EQ(m().listaMensagens.size(), 2u);
  EXPECT_EQ(linhasCom("Mensagem: a record with"), 2u);
  // Both kept records end in "N", so the badge counts 2; the skipped ones add nothing.
  EXPECT_EQ(d.text("IcoFundoQuant"), "2");
  toca("Mensagem_1");
  // A skipped part still uses up its index, so the second part is TrechoConversa_1 and no
  // TrechoConversa_0 exists.
  EXPECT_EQ(d.find("TrechoConversa_0"), nullptr);
  // Only the first ':' divides header from text: "h2: b: c" gives "h2:" and "b: c".
  EXPECT_EQ(d.text("TrechoConversa_1"), "h2:\nb: c\n");
  EXPECT_EQ(linhasCom("conversation part without ':'"), 1u);
  EXPECT_EQ(m().conversaTudo, "h2:\n b: c\n" + kSeparadorConversa + "\n") << "nor is it quoted";
}

TEST_F(EntradaRuim, AStoredLessThanCutsTheBoxAndListPiecesMissingFieldsAreSkipped) {
  // The raw '<' of "<b>" ends the label's text, so the second piece arrives as "2|...|h: " with no
  // closing '*'.
  app.net().reply("pega_mensagens_recebidas", {},
                  R{.body = "<html><span id=\"Label1\">1|01/03/2024 09:00|77|T|501|h: a|N*2|01/03/2024 09:00|77|T|"
                            "501|h: <b>|N*</span></html>",
                    .sticky = true});
  // Unlike the box, this list keeps its last piece: 6A and 6C stay, and only "2|6B" is too short.
  app.net().reply("pegagrupos_prof", {}, pagina("1|6A|P|11*2|6B*3|6C|P|11"));
  abre(kOnze);
  EXPECT_EQ(m().listaGrupos.size(), 2u);
  EXPECT_EQ(m().GrupoDosProfessores.size(), 3u);
  EXPECT_EQ(linhasCom("a piece of pegagrupos_prof"), 1u);
  toca("btnEntrada");
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_0"})) << "the cut record is the last piece, dropped";

  app.net().reply("alunos_grupo", {}, pagina("x*1|Ana|a@x|ana|1||S*2|Bia*3|Caio|c@x|caio|3||S"));
  toca("btnEscrever");
  ASSERT_TRUE(d.choose("Drop_Grupo", "6C"));
  app.advance(0.2);
  EXPECT_EQ(m().listaAlunosProfessores.size(), 2u);
  EXPECT_EQ(m().listaAlunosProfessores[1].nome, "Caio");
  // The record's own sixth field is empty; the group comes from the choice made in Drop_Grupo.
  EXPECT_EQ(m().listaAlunosProfessores[1].qualGrupo, "6C");
}

TEST_F(EntradaRuim, ACoordinatorsTeacherListDropsItsLastPieceAndSkipsShortOnes) {
  app.net().reply("pegaalunos", {}, pagina("11|A|a@x|a|11|S*12|B*13|C|c@x|c|13|S*"));
  abre(kOlga);
  ASSERT_EQ(m().listaDeProfessoreDoCoord.size(), 2u);
  EXPECT_EQ(m().listaDeProfessoreDoCoord[1].idProfessor, "13");
  // "0" holds no '*', so it is itself the last piece and the list ends up empty.
  app.net().reply("pegaalunos", {}, pagina("0"));
  reabre(kOlga);
  EXPECT_TRUE(m().listaDeProfessoreDoCoord.empty());
}

TEST_F(EntradaRuim, AReadMarkActsOnTheMessageItWasStartedForOrOnNone) {
  const std::string caixa = "5|01/03/2024 09:00|77|T|501|h: a|N*6|02/03/2024 09:00|77|T|501|h: b|N*";
  app.net().reply("pega_mensagens_recebidas", {}, pagina(caixa));
  // Six seconds leave room to reload the box before the answer to message 6 arrives.
  app.net().reply("mensagem_lida", {{"codigo", "6"}}, R{.body = plat::ScriptedTransport::page("1"), .delaySeconds = 6});
  abre(kAna);
  toca("btnEntrada");
  toca("Mensagem_1");
  toca("btnCancelaMsg");
  // The box is loaded again in another order before the mark's answer arrives.
  app.net().reply("pega_mensagens_recebidas", {}, pagina("6|02/03/2024 09:00|77|T|501|h: b|N*5|01/03/2024 09:00|77|T|501|h: a|N*"));
  ASSERT_TRUE(d.tap("btnEnviado"));
  app.advance(0.2);
  ASSERT_TRUE(d.find("btnEntrada")->get<plat::Button>()->interactable);
  m().BtnCaixaMensagem(0);
  app.advance(0.2);
  ASSERT_EQ(m().listaMensagens[0].idMensagem, "6");
  EXPECT_EQ(m().listaMensagens[0].foiLida, "N") << "the mark's answer has not come";
  app.advance(4);
  // Index 1 is where message 6 stood when its mark began. Message 5 is there now and must stay
  // unread, so the mark has to find its message by id.
  EXPECT_EQ(m().listaMensagens[1].foiLida, "N");
  EXPECT_EQ(m().listaMensagens[0].foiLida, "S") << "message 6, now first";
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_1"}));
}

}  // namespace
}  // namespace services::teste

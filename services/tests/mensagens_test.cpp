// The messages screen driven as a person would against the stand-in service: who sees what, the
// view states, the boxes, the conversation and its read mark, the texts by language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

using Nomes = std::vector<std::string>;

// ------------------------------------------------------------------ who sees what

struct CasoTipo {
  Usuario quem;
  // What must be true right after the screen opens: btnEscrever visible, then the group and the
  // student dropdown's objects active. Active is not the same as usable, which the test checks
  // apart.
  bool escrever, grupo, aluno;
  const char* pedeLista;  // the list asked for when the screen starts, "" for none
};

// One run per row of the table below, each on a freshly opened screen.
class Tipos : public TelaMensagens, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(Tipos, WriteAndTheRecipientDropdownsFollowTheUsersKind) {
  const CasoTipo& c = GetParam();
  abre(c.quem);
  EXPECT_TRUE(d.visible("btnEntrada"));
  EXPECT_TRUE(d.visible("btnEnviado"));
  EXPECT_EQ(d.visible("btnEscrever"), c.escrever);
  EXPECT_EQ(m().Drop_Grupo->gameObject()->activeSelf(), c.grupo);
  EXPECT_EQ(m().Drop_AlunoProfessor->gameObject()->activeSelf(), c.aluno);
  // Even where the student dropdown is active it starts locked, for every kind of user.
  EXPECT_FALSE(m().Drop_AlunoProfessor->interactable);
  // Both commands are counted in every case, so asking for the wrong list fails too: for kOlga
  // pegaalunos must be 1 and pegagrupos_prof 0, and for a "" row both must be 0.
  for (const char* lista : {"pegagrupos_prof", "pegaalunos"})
    EXPECT_EQ(pedidos(lista).size(), std::string(c.pedeLista) == lista ? 1u : 0u) << lista;
  if (std::string(c.pedeLista) == "pegagrupos_prof") {
    EXPECT_EQ(pedidos("pegagrupos_prof")[0].param("id_prof"), "11");
  }
  if (std::string(c.pedeLista) == "pegaalunos") {
    EXPECT_EQ(pedidos("pegaalunos")[0].param("prof"), "S");
    EXPECT_EQ(pedidos("pegaalunos")[0].param("id_unidade"), "7");
  }
  EXPECT_FALSE(d.visible("TG_MensagemLidas"));
  EXPECT_FALSE(d.visible("TG_MensagemProf"));
  EXPECT_FALSE(ativo("canvasLoading"));
}

// The last row is a kind the other rows do not use, "X": it gets the write button and both
// dropdowns, but no list is requested for it.
INSTANTIATE_TEST_SUITE_P(Casos, Tipos,
                         ::testing::Values(CasoTipo{kAna, false, false, false, ""},
                                           CasoTipo{kRui, false, true, true, ""},  // left as the template has them
                                           CasoTipo{kOnze, true, true, true, "pegagrupos_prof"},
                                           CasoTipo{kOlga, true, true, false, "pegaalunos"},
                                           CasoTipo{{"41", "X", "Xis", "7"}, true, true, true, ""}));

// ------------------------------------------------------------------ view states

struct CasoEstado {
  // One row per view state: the number given to PegaPosicao and what the screen must hold
  // afterwards.
  int estado;
  bool entrada, enviado, escrever;  // interactable
  bool lidas, prof, enviar, paineis;
  int fundo;  // imagemFudoMenu: 1 shown, 0 hidden, -1 unchanged
  bool badge;
  int contagem;
  // The mark for "unchanged" has to be negative because 0 is a real anchor, the one state 1 sets.
  float ancora;  // -1: unchanged
  int ajuda;
};

TEST_F(TelaMensagens, ViewStatesSetButtonsTogglesPanelsBadgeCountAnchorAndHelpState) {
  // The 33 in state 7's row is the value the loop puts in idAjuda before the call, so that row
  // means the help state is left alone; the other rows expect a value of their own.
  const std::vector<CasoEstado> casos = {
      {0, false, true, true, true, false, true, false, -1, true, 2, Mensagem::kAncoraCaixaEntrada, 0},
      {1, true, false, true, false, false, false, false, 0, false, 0, 0.0f, 1},
      {2, true, true, false, false, false, true, true, 0, false, 0, -1, 2},
      {4, true, true, true, false, false, true, false, 1, false, 0, -1, 4},
      {7, true, true, true, true, true, true, false, 1, false, 0, -1, 33},
  };
  Mensagem& s = abre(kOnze);
  // Each state runs over a shown and a hidden background. One run alone could not tell "left
  // unchanged" (state 0) from "set to that same value".
  for (const CasoEstado& c : casos)
    for (bool fundoAntes : {true, false}) {
      SCOPED_TRACE(std::to_string(c.estado) + (fundoAntes ? " over a shown background" : " over a hidden one"));
      // The same screen serves all ten runs, so everything a state should change is first set to
      // something else. The count of 2 shows that state 0 keeps it while the others bring it to 0.
      s.quantMsg = 2;
      s.IcoFundoQuant->setActive(true);
      s.imagemFudoMenu->setActive(fundoAntes);
      // 0.5 is the anchor expected back where the row says unchanged; x starts at 0 and must stay
      // there.
      s.scrollChat->tf().anchorMin = {0, 0.5f};
      s.idAjuda = 33;
      s.mostraLidas = true;
      // Set without notifying, so the toggle's own handler does not run and whatever changes
      // afterwards comes from PegaPosicao.
      s.TG_MensagemLidas->setIsOnWithoutNotify(true);
      // Leaves an open alert with a text in it, so that both the closing and the emptying can be
      // seen below.
      s.AbrePainelMensaAlert("old");
      s.painelResponder->setActive(true);
      s.PegaPosicao(c.estado);
      EXPECT_EQ(s.btnEntrada->interactable, c.entrada);
      EXPECT_EQ(s.btnEnviado->interactable, c.enviado);
      EXPECT_EQ(s.btnEscrever->interactable, c.escrever);
      EXPECT_EQ(s.TG_MensagemLidas->gameObject()->activeSelf(), c.lidas);
      EXPECT_EQ(s.TG_MensagemProf->gameObject()->activeSelf(), c.prof);
      EXPECT_EQ(s.btnEncaminharMsg->gameObject()->activeSelf(), c.enviar);
      EXPECT_EQ(s.painelEscreverMsg->activeSelf(), c.paineis);
      EXPECT_EQ(s.painelVeMensagem->activeSelf(), c.paineis);
      EXPECT_EQ(s.imagemFudoMenu->activeSelf(), c.fundo < 0 ? fundoAntes : c.fundo == 1);
      EXPECT_EQ(s.IcoFundoQuant->activeSelf(), c.badge);
      EXPECT_EQ(s.quantMsg, c.contagem);
      EXPECT_FLOAT_EQ(s.scrollChat->tf().anchorMin.y, c.ancora < 0 ? 0.5f : c.ancora);
      EXPECT_FLOAT_EQ(s.scrollChat->tf().anchorMin.x, 0);
      EXPECT_EQ(s.idAjuda, c.ajuda);
      // Every state: Cancel shown with one action, the alert and the reply panel gone, show-read off.
      EXPECT_TRUE(s.btnCancelaMsg->gameObject()->activeSelf());
      // The states are entered one after another on one screen. Adding an action without removing
      // the previous one would make this count grow from run to run, and one tap on Cancel would
      // then act several times.
      EXPECT_EQ(s.btnCancelaMsg->onClick.count(), 1u);
      EXPECT_FALSE(s.canvasAlert->activeSelf());
      EXPECT_EQ(s.txtAlertMSG->text, "");
      EXPECT_FALSE(s.painelResponder->activeSelf());
      EXPECT_FALSE(s.mostraLidas);
      EXPECT_FALSE(s.TG_MensagemLidas->isOn());
    }
  // State 2 rebuilt the teacher's groups into the first dropdown.
  ASSERT_EQ(s.Drop_Grupo->options.size(), 3u);
  // The prompt plus the teacher's two groups. State 2 ran twice, so a rebuild that did not clear
  // the list first would leave more than three options. The later states, 4 and 7, keep the list.
  EXPECT_EQ(s.Drop_Grupo->options[0].text, "Choose a group: ");
  EXPECT_EQ(s.Drop_Grupo->options[2].text, "6B");
}

// The delay counts from the end of the step, not from its start: three seconds under the cover,
// twice the delay, do not bring it down.
TEST_F(TelaMensagens, TheCoverGoesOneAndAHalfSecondsAfterTheStepEnds) {
  Mensagem& s = abre(kAna);
  s.LoadingTransicao(true);
  EXPECT_TRUE(s.canvasLoading->activeSelf());
  app.advance(3);
  EXPECT_TRUE(s.canvasLoading->activeSelf()) << "up until the step ends";
  s.LoadingTransicao(false);
  // 1.46 seconds is just short of the delay, and the 0.06 that follows makes 1.52, just past it.
  // The margins leave room for whole frames.
  app.advance(1.46);
  EXPECT_TRUE(s.canvasLoading->activeSelf());
  app.advance(0.06);
  EXPECT_FALSE(s.canvasLoading->activeSelf());
}

// ------------------------------------------------------------------ the boxes

TEST_F(TelaMensagens, ReceivedBoxShowsTheUnreadOneWithTheBadgeAndTheToggleShowsTheReadOnesRestyled) {
  Mensagem& s = abre(kAna);
  EXPECT_TRUE(d.visible("imagemFudoMenu"));
  toca("btnEntrada");
  EXPECT_FALSE(d.visible("imagemFudoMenu"));
  // The number in a button's name is the message's index in listaMensagens, so the unread message
  // is the third one even when it is the only one visible.
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_2"}));
  EXPECT_TRUE(d.visible("IcoFundoQuant"));
  EXPECT_EQ(d.text("IcoFundoQuant"), "1");
  EXPECT_EQ(d.text("Mensagem_2"), "05/03/2024\n\nTeresa Setenta");
  EXPECT_FALSE(d.find("btnEntrada")->get<plat::Button>()->interactable);

  ASSERT_TRUE(d.toggle("TG_MensagemLidas"));
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_0", "Mensagem_1", "Mensagem_2"}));
  // The style arrays are indexed by the message's condition: 0 for unread and 2 for read here, 1
  // for the sent box.
  for (const char* lida : {"Mensagem_0", "Mensagem_1"}) {
    EXPECT_EQ(d.find(lida)->get<plat::Image>()->color, s.estiloBtn.corBtn[2]) << lida;
    EXPECT_EQ(d.find(lida)->findChild("Icone")->get<plat::Image>()->sprite, s.estiloBtn.icone[2]) << lida;
  }
  EXPECT_EQ(d.find("Mensagem_2")->get<plat::Image>()->color, s.estiloBtn.corBtn[0]);
  ASSERT_TRUE(d.toggle("TG_MensagemLidas"));
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_2"}));
}

TEST_F(TelaMensagens, OpeningTheUnreadMessageLowersTheBadgeAtOnceAndItsReadMarkHidesIt) {
  Mensagem& s = abre(kAna);
  toca("btnEntrada");
  // Empties the log so that its first entry below is the sound of this tap and not of an earlier
  // one.
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap("Mensagem_2"));
  // Checked before the test runs any frame: the count drops with the tap itself, without waiting
  // for the service to confirm the read mark.
  EXPECT_EQ(d.text("IcoFundoQuant"), "0");
  ASSERT_EQ(pedidos("mensagem_lida").size(), 1u);
  // The request carries the message's code, 3, not its index in the list, 2.
  EXPECT_EQ(pedidos("mensagem_lida")[0].param("codigo"), "3");
  app.runFrames(2);
  EXPECT_FALSE(ativo("Mensagem_2"));
  // The list entry is marked as read and its button hidden once the two frames have run.
  EXPECT_EQ(s.listaMensagens[2].foiLida, "S");
  EXPECT_EQ(plat::audioLog().front().clip, "Sons/Mensagens/clickCancelar");
  EXPECT_FLOAT_EQ(plat::audioLog().front().volume, 0.8f);

  // The conversation: the header, and the text whole after the first ':', as stored ("%20" and "%0A"
  // are what was typed).
  app.advance(1.1);
  EXPECT_FALSE(ativo("canvasLoading"));
  EXPECT_EQ(d.text("TrechoConversa_0"), "05/03/2024 - Teresa Setenta wrote:\nReunião at 10:30%20amanhã%0A\n");
  EXPECT_TRUE(d.visible("txtResposta"));
  // The heading of the reply carries the current day and the reader's own name, unlike the quoted
  // message's heading above.
  EXPECT_EQ(Mensagem::cabecalho(s.txtResposta)->text, "02/03/2026 - Ana Lima wrote: ");
  // The first ':' ends the heading, so the one in "10:30" stays in the text. conversaTudo keeps
  // the space and line break that stood after that colon, which the displayed text drops, and
  // closes with the separator line.
  EXPECT_EQ(s.conversaTudo,
            "05/03/2024 - Teresa Setenta wrote:\n \nReunião at 10:30%20amanhã%0A\n" + kSeparadorConversa + "\n");

  toca("btnCancelaMsg");
  EXPECT_FALSE(d.visible("painelVeMensagem"));
  // Cancel removes the conversation's pieces altogether; hiding them would still let find return
  // one.
  EXPECT_EQ(d.find("TrechoConversa_0"), nullptr);
  EXPECT_FALSE(d.visible("IcoFundoQuant"));
  EXPECT_EQ(botoesVisiveis(), Nomes{});
  // Back in the received box's state; leaving a sent message gives 4 instead.
  EXPECT_EQ(s.idAjuda, 0);
}

TEST_F(TelaMensagens, EmptyBoxesShowTheirNoticeInTheLanguageAndLanguage3KeepsTheTemplatesTexts) {
  struct Caso {
    int idioma;
    const char* titulo;
    const char* entrada;
    const char* enviado;
    const char* recebidos;
    const char* enviados;
  };
  const Caso casos[] = {
      {0, "MENSAGENS", "Entrada", "Enviados", "Não há novas mensagens na sua caixa de correio.",
       "Nenhuma mensagem foi enviada."},
      {1, "MESSAGES", "Inbox", "Sent", "There are no new messages in your mailbox.", "No messages were sent."},
      {2, "MENSAJES", "Entradas", "Enviados", "No hay mensajes nuevos en su buzón.", "No se enviaron mensajes."},
      {3, "MENSAGENS", "Entrada", "Enviados", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    // The first pass has no screen yet and opens one; the later passes reopen it in the next
    // language.
    if (tela) reabre(kBia, c.idioma); else abre(kBia, c.idioma);
    EXPECT_EQ(d.text("TituloMsg"), c.titulo);
    EXPECT_EQ(d.text("btnEntrada"), c.entrada);
    EXPECT_EQ(d.text("btnEnviado"), c.enviado);
    toca("btnEntrada");
    // For language 3 the notice is empty while title and buttons keep the template's Portuguese.
    EXPECT_EQ(d.text("txtMsgAviso"), c.recebidos);
    EXPECT_EQ(botoesVisiveis(), Nomes{});
    EXPECT_FALSE(d.visible("IcoFundoQuant"));
    toca("btnEnviado");
    EXPECT_EQ(d.text("txtMsgAviso"), c.enviados);
  }
}

TEST_F(TelaMensagens, SentBoxButtonsShowTheSendersNameAndOfferNoReply) {
  Mensagem& s = abre(kAna);
  toca("btnEnviado");
  EXPECT_EQ(botoesVisiveis(), (Nomes{"Mensagem_0"}));
  EXPECT_EQ(d.text("Mensagem_0"), "04/03/2024\n\nAna Lima");
  // The button shows the sender, here the user, although the entry also knows the recipient.
  EXPECT_EQ(s.listaMensagens[0].nomeParaQuem, "Prof Onze");
  EXPECT_EQ(d.find("Mensagem_0")->get<plat::Image>()->color, s.estiloBtn.corBtn[1]);
  toca("Mensagem_0");
  EXPECT_EQ(d.text("TrechoConversa_0"), "04/03/2024 - Ana Lima wrote:\nObrigada\n");
  EXPECT_FALSE(d.visible("txtResposta"));
  EXPECT_FALSE(d.visible("btnEncaminharMsg"));
  // Opening a message from the sent box must not mark anything as read.
  EXPECT_TRUE(pedidos("mensagem_lida").empty());
  toca("btnCancelaMsg");
  // Cancel returns to the sent box's state, 4, which shows the background again, where the
  // received box's state leaves it as it was.
  EXPECT_EQ(s.idAjuda, 4);
  EXPECT_TRUE(d.visible("imagemFudoMenu"));
}

}  // namespace
}  // namespace services::teste

// Messages read exactly as written: a table of texts typed on the shipped messages screen by a
// student (a reply), a teacher and a coordinator (new messages), sent to the stand-in service and
// read by the recipient on the same screen; the address that carries them; the unread count after
// a reply; long texts against the service's address limit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/text/encoding.h"
#include "platform/testkit/step_check.h"
#include "platform/text/text.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

using R = plat::ScriptedTransport::Reply;

// Who writes, how, and who reads it.
enum class Remetente { Aluno, Professor, Coordenador };

struct Caso {
  const char* nome;
  std::string texto;
  bool foraDoTipo = false;  // has characters the typeface does not draw
};

// What a keyboard types, each kind of character where it could go wrong on the way.
const std::vector<Caso> kTextos = {
    {"markup", "<b>x</b> 1<2 and 3>2"},
    {"ampersand", "pens & paper; a&b=c"},
    {"entities", "&amp; &lt; &#60; &#65308; &quot;"},
    {"percent", "100% sure, 50%off"},
    {"typed escapes", "%20 and %0A and %2F typed"},
    {"separators", "a*b|c **bold** x|y"},
    {"address characters", "mail@escola.example, http://x.example/a/b?c=d#e"},
    {"colons", "at 10:30: see you"},
    {"quotes", "\"double\" and 'single' and `back`"},
    {"accents", "São Paulo, ação, ¿Qué tal? ¡Olé! Ÿ ÿ Ç ß ø Ł"},
    {"emoji", "👍🏽 😀 ❤️ 日本語", true},
    {"newlines", "line one\nline two\n\nline four"},
    {"symbols", "a+b ~c ^d {e} [f] \\g $h"},
    {"escape shapes", "-3- -30- 10-11-2014 -1-x -2-9- ç9-"},
    {"full width signs", "＊｜＜ beside *|< and ＊*", true},
};

// The write panel opened by a teacher (to Bia Reis of 6A) or a coordinator (to Prof Doze), the
// recipient chosen.
class Escrita : public TelaMensagens {
 protected:
  void escreveA(const Usuario& quem) {
    if (tela) reabre(quem); else abre(quem);
    toca("btnEscrever");
    if (std::string(quem.tipo) == "S") {
      escolhe("Drop_Grupo", "6A");
      escolhe("Drop_AlunoProfessor", "Bia Reis");
    } else {
      escolhe("Drop_Grupo", "Prof Doze");
    }
  }
  // The address of the last grava_mensagem the app sent.
  std::string ultimoEndereco() {
    std::string url;
    for (const auto& h : plat::http().history())
      if (h.url.find("comando=grava_mensagem") != std::string::npos) url = h.url;
    return url;
  }
};

class Exatas : public Escrita, public ::testing::WithParamInterface<std::tuple<Remetente, Caso>> {
 protected:
  // Types the text on the sender's screen and sends it; the reader's name and its part of the
  // conversation.
  void envia(Remetente r, const std::string& texto) {
    switch (r) {
      case Remetente::Aluno:
        abre(kAna);
        toca("btnEntrada");
        toca("Mensagem_2");
        digita("txtResposta", texto);
        break;
      case Remetente::Professor:
      case Remetente::Coordenador:
        escreveA(r == Remetente::Professor ? kOnze : kOlga);
        digita("txtMensagemDigitada", texto);
        break;
    }
    ASSERT_TRUE(d.tap("btnEncaminharMsg"));
    app.advance(8);
    ASSERT_EQ(pedidos("grava_mensagem").size(), 1u);
    ASSERT_EQ(pedidos("grava_mensagem")[0].status, 200);
  }
  // What the recipient sees of the sender's part, once it opened the message.
  std::string lido(Remetente r) {
    const Usuario leitor = r == Remetente::Aluno ? Usuario{"77", "S", "Teresa Setenta", "8"}
                           : r == Remetente::Professor ? kBia
                                                       : kDoze;
    reabre(leitor);
    toca("btnEntrada");
    toca("Mensagem_0");
    const std::string parte = r == Remetente::Aluno ? "TrechoConversa_1" : "TrechoConversa_0";
    // On screen, where nothing covers it.
    bool mostrado = false;
    for (const plat::ScreenItem& i : d.screen())
      if (i.kind == "Text" && i.object && i.object->parent() && i.object->parent()->name() == parte)
        mostrado = i.coveredBy.empty();
    EXPECT_TRUE(mostrado) << parte;
    return d.text(parte);
  }
  static std::string nome(Remetente r) {
    return r == Remetente::Aluno ? kAna.nome : r == Remetente::Professor ? kOnze.nome : kOlga.nome;
  }
};

TEST_P(Exatas, TheReaderSeesTheTextAsTyped) {
  const auto& [remetente, caso] = GetParam();
  // Emoji and CJK typed on purpose, to show they travel exactly: the typeface draws them as boxes.
  std::optional<plat::testkit::StepCheck::Off> off;
  if (caso.foraDoTipo) off.emplace();
  envia(remetente, caso.texto);
  EXPECT_EQ(lido(remetente), "02/03/2026 - " + nome(remetente) + " wrote:\n" + caso.texto + "\n");
}

std::string nomeDoCaso(const ::testing::TestParamInfo<std::tuple<Remetente, Caso>>& info) {
  static const char* const quem[] = {"Student", "Teacher", "Coordinator"};
  std::string n = std::string(quem[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).nome;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Textos, Exatas,
                         ::testing::Combine(::testing::Values(Remetente::Aluno, Remetente::Professor,
                                                              Remetente::Coordenador),
                                            ::testing::ValuesIn(kTextos)),
                         nomeDoCaso);

// Ill-formed UTF-8 (no keyboard types it) reaches the reader as U+FFFD, never as raw bytes.
TEST_F(TelaMensagens, IllFormedUtf8IsSentAsReplacementCharacters) {
  abre(kOnze);
  toca("btnEscrever");
  escolhe("Drop_Grupo", "6A");
  escolhe("Drop_AlunoProfessor", "Bia Reis");
  digita("txtMensagemDigitada", "a\xFF" "b\xC3");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(8);
  reabre(kBia);
  toca("btnEntrada");
  toca("Mensagem_0");
  EXPECT_EQ(d.text("TrechoConversa_0"), "02/03/2026 - Prof Onze wrote:\na\uFFFDb\uFFFD\n");
}

// The text is the address's last parameter, every character but letters, digits and "-._~"
// percent-encoded; a coordinator's after its HTML encoding.
TEST_F(Escrita, TheTextTravelsAsAnRfc3986DataValue) {
  struct Envio {
    Usuario quem;
    const char* fim;  // how the address ends
  };
  for (const Envio& e : {Envio{kOnze, "&mensagem=02%2F03%2F2026%20-%20Prof%20Onze%20wrote%3A%20%0A"
                                      "a%3Ab%2Fc%2Cd%40e%20f%EF%BC%8Ag%EF%BD%9Ch%EF%BC%9Ci%26j-13-~._"},
                         Envio{kOlga, "&mensagem=02%2F03%2F2026%20-%20Olga%20Coord%20wrote%3A%20%0A"
                                      "a%3Ab%2Fc%2Cd%40e%20f%EF%BC%8Ag%EF%BD%9Ch%26%2365308%3Bi%26amp%3Bj-13-~._"}}) {
    SCOPED_TRACE(e.quem.nome);
    escreveA(e.quem);
    digita("txtMensagemDigitada", "a:b/c,d@e f*g|h<i&jê~._");
    ASSERT_TRUE(d.tap("btnEncaminharMsg"));
    app.advance(8);
    const std::string url = ultimoEndereco();
    EXPECT_TRUE(plat::text::endsWith(url, e.fim)) << url;
    EXPECT_EQ(url.find("&mensagem="), url.rfind('&', url.size() - std::string(e.fim).size()));
  }
}

// With two unread messages, reading one and replying to it leaves a badge of 1, not 2.
TEST_F(TelaMensagens, AfterAReplyTheBadgeCountsTheUnreadMessagesLeft) {
  ASSERT_EQ(servico.payload("/zeltoqesknew/ws/executa.aspx?comando=grava_mensagem&data=03/02/2026&todos=2"
                            "&dequem=11&dequemnome=Prof%20Onze&paraquem=501&mensagem=Oi%20Ana"),
            "1");
  abre(kAna);
  toca("btnEntrada");
  EXPECT_EQ(d.text("IcoFundoQuant"), "2");
  toca("Mensagem_2");
  EXPECT_EQ(d.text("IcoFundoQuant"), "1");
  digita("txtResposta", "Obrigada");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(8);
  ASSERT_EQ(pedidos("grava_mensagem").size(), 2u);  // the teacher's message, then the reply
  EXPECT_TRUE(d.visible("IcoFundoQuant"));
  EXPECT_EQ(d.text("IcoFundoQuant"), "1");
  EXPECT_EQ(botoesVisiveis(), (std::vector<std::string>{"Mensagem_3"}));
}

// ------------------------------------------------------------------ long texts

using Longas = Escrita;

// The write field stops where the address is full, for texts whose characters take 1 to 14 bytes
// there; what it kept is sent, stored and read back whole.
TEST_F(Longas, TheWriteFieldStopsWhereTheAddressIsFullAndWhatItKeptArrivesWhole) {
  // Ten thousand characters typed on purpose, emoji among them: they spill past the field.
  plat::testkit::StepCheck::Off off;
  struct Caso {
    Usuario quem;
    std::string unidade;  // repeated to 10,240 characters
    Usuario leitor;
  };
  const Caso casos[] = {
      {kOnze, "a", kBia},     {kOnze, "é", kBia},  {kOnze, "😀", kBia},
      {kOlga, "&", kDoze},    {kOlga, "<", kDoze}, {kOlga, "ß", kDoze},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.quem.nome) + " typing " + c.unidade);
    escreveA(c.quem);
    std::string longo;
    for (int i = 0; i < 10240; ++i) longo += c.unidade;
    digita("txtMensagemDigitada", longo);
    app.advance(0.1);
    const std::string guardado = d.find("txtMensagemDigitada")->get<plat::InputField>()->text();
    const size_t n = plat::text::length(guardado);
    EXPECT_LT(n, 10240u);
    EXPECT_GT(n, 0u);
    EXPECT_EQ(guardado, longo.substr(0, guardado.size()));
    // One more character does not go in.
    digita("txtMensagemDigitada", c.unidade);
    app.advance(0.1);
    EXPECT_EQ(d.find("txtMensagemDigitada")->get<plat::InputField>()->text(), guardado);
    ASSERT_TRUE(d.tap("btnEncaminharMsg"));
    app.advance(8);
    const std::string url = ultimoEndereco();
    EXPECT_LE(Mensagem::linhaPedido(url), Mensagem::kMaiorLinhaPedido);
    EXPECT_GT(Mensagem::linhaPedido(url) + 14, Mensagem::kMaiorLinhaPedido)
        << "the field stops only when the next character would not fit";
    EXPECT_FALSE(d.visible("canvasAlert"));
    reabre(c.leitor);
    toca("btnEntrada");
    ASSERT_FALSE(botoesVisiveis().empty());
    toca(botoesVisiveis().back());
    EXPECT_EQ(d.text("TrechoConversa_0"),
              "02/03/2026 - " + std::string(c.quem.nome) + " wrote:\n" + guardado + "\n");
    app.eng().destroy(tela);
    app.runFrames(1);
    tela = nullptr;
  }
}

// A reply quotes the conversation: to a 5,000-character message the reply field takes what is
// left of the address, and the reply is sent.
// Near the limit a character that does not fit ends the text: a smaller one typed after it is not
// taken either, so the field holds a beginning of what was typed.
TEST_F(Longas, ACharacterThatDoesNotFitEndsTheTextEvenWhereASmallerOneWould) {
  // Ten thousand characters typed on purpose: they spill past the field.
  plat::testkit::StepCheck::Off off;
  for (const std::string grande : {"é", "😀", "-1"}) {
    SCOPED_TRACE(grande);
    escreveA(kOnze);
    digita("txtMensagemDigitada", std::string(10240, 'a'));
    app.advance(0.1);
    const std::string cheio = d.find("txtMensagemDigitada")->get<plat::InputField>()->text();
    // Two bytes free: room for "aa", not for the larger character.
    ASSERT_TRUE(d.key("Backspace"));
    ASSERT_TRUE(d.key("Backspace"));
    app.advance(0.1);
    const std::string antes = d.find("txtMensagemDigitada")->get<plat::InputField>()->text();
    ASSERT_EQ(antes, cheio.substr(0, cheio.size() - 2));
    digita("txtMensagemDigitada", grande + "a");
    app.advance(0.1);
    const std::string depois = d.find("txtMensagemDigitada")->get<plat::InputField>()->text();
    const std::string digitado = antes + grande + "a";
    EXPECT_EQ(depois, digitado.substr(0, depois.size())) << "a beginning of what was typed";
    EXPECT_EQ(depois.find("a", antes.size()), std::string::npos) << "nothing after the character cut";
    app.eng().destroy(tela);
    app.runFrames(1);
    tela = nullptr;
  }
}

TEST_F(Longas, TheReplyFieldTakesWhatTheQuotedConversationLeaves) {
  // A message of five thousand characters and a reply of thousands on purpose: they spill past
  // their fields.
  plat::testkit::StepCheck::Off off;
  std::string longa;
  for (int i = 0; i < 500; ++i) longa += "Bom dia 12";  // 5,000 characters
  ASSERT_EQ(servico.payload("/zeltoqesknew/ws/executa.aspx?comando=grava_mensagem&data=03/02/2026&todos=2"
                            "&dequem=11&dequemnome=Prof%20Onze&paraquem=501&mensagem=" +
                            plat::percentEncodeData("02/03/2026 - Prof Onze wrote: \n" + longa)),
            "1");
  abre(kAna);
  toca("btnEntrada");
  toca("Mensagem_3");
  digita("txtResposta", std::string(3600, 'x'));
  app.advance(0.1);
  const size_t n = d.find("txtResposta")->get<plat::InputField>()->text().size();
  EXPECT_LT(n, 3600u);
  EXPECT_GT(n, 500u);
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(8);
  ASSERT_EQ(pedidos("grava_mensagem").size(), 2u);  // the long message, then the reply
  EXPECT_EQ(pedidos("grava_mensagem")[1].status, 200);
  EXPECT_EQ(pedidos("grava_mensagem")[1].param("paraquem"), "11");
  EXPECT_LE(Mensagem::linhaPedido(ultimoEndereco()), Mensagem::kMaiorLinhaPedido);
  EXPECT_FALSE(d.visible("canvasAlert"));
}

// Any failure of the send shows the alert and keeps the panel and its text: an error status such as
// 414 as much as a refusal.
TEST_F(TelaBase, AnErrorStatusOfTheSendShowsTheFailureAlert) {
  app.net().reply("pega_mensagens_recebidas", {},
                  R{.body = plat::ScriptedTransport::page("9|05/03/2024 10:15:00|77|Teresa|501|05/03/2024 - Teresa "
                                                          "wrote: \nOi|N*"),
                    .sticky = true});
  app.net().reply("grava_mensagem", {}, R{.status = 414, .body = "<html>URI Too Long</html>"});
  abre(kAna);
  toca("btnEntrada");
  toca("Mensagem_0");
  digita("txtResposta", "Oi");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(0.2);
  EXPECT_TRUE(d.visible("canvasAlert"));
  EXPECT_EQ(d.text("txtAlertMSG"), "This message could not be sent.");
  EXPECT_TRUE(plat::logContains("414"));
  EXPECT_TRUE(d.visible("painelVeMensagem"));
  EXPECT_EQ(d.find("txtResposta")->get<plat::InputField>()->text(), "Oi");
}

}  // namespace
}  // namespace services::teste

// The shipped sign-up of the login screen "menu", typed and tapped as a new user would against the
// stand-in school service, read from frames drawn off screen: the adults-only gate shows nothing at
// the screen's left edge and its markers only where a digit was tapped, the avatar classes are
// drawn emblems, and the result of the save stands on a card of its own, legible, clear of panel 4's
// heading, with nothing of panel 4 showing through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "account/cliente_servidor.h"
#include "account/url_codigo.h"
#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/text/text.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"

namespace {

namespace tk = plat::testkit;
using plat::GameObject;
using plat::Rect;

constexpr double kLegivel = 4.5;

// The middle of a text's box, where its letters are.
Rect letras(const GameObject* texto, float largura) {
  const Rect r = texto->worldRect();
  return {r.x + r.w * (1 - largura) / 2, r.y + r.h * 0.25f, r.w * largura, r.h * 0.5f};
}

Rect recuo(const Rect& r, float m) { return {r.x + m, r.y + m, r.w - 2 * m, r.h - 2 * m}; }

Rect comum(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

// Share of the pixels in `r` that are nearly white.
double quaseBranco(const tk::Drawn& f, const Rect& r) {
  int n = 0, brancos = 0;
  for (float y = r.y + 1; y < r.y + r.h; y += 4)
    for (float x = r.x + 1; x < r.x + r.w; x += 4) {
      const uint32_t p = f.at({x, y});
      const int cr = static_cast<int>(p >> 24), cg = static_cast<int>((p >> 16) & 0xff), cb = static_cast<int>((p >> 8) & 0xff);
      ++n;
      brancos += cr > 225 && cg > 225 && cb > 225;
    }
  return n ? static_cast<double>(brancos) / n : 0;
}

class Cadastro : public ::testing::Test {
 protected:
  Cadastro() {
    app::registerAll();
    app.load("menu");
    app.advance(5.9);  // the opening
  }
  ~Cadastro() override {
    plat::Input::reset();
    plat::Registry::clear();
  }
  void toca(const std::string& nome, double depois = 0.1) {
    plat::Driver::Outcome o = d.tap(nome);
    ASSERT_TRUE(o) << nome << ": " << o.error;
    app.advance(depois);
  }
  void digita(const std::string& campo, const std::string& texto) {
    plat::Driver::Outcome o = d.type(campo, texto);
    ASSERT_TRUE(o) << campo << ": " << o.error;
  }
  account::URLCodigo* gate() { return app.eng().find("ControlePais")->get<account::URLCodigo>(); }
  // The login panel's "Criar conta", then panel 1's "Avançar": the gate opens.
  void abreGate() {
    toca("BtnCriarConta", 0.7);
    toca("BtnAvancar1", 1.5);
    ASSERT_TRUE(d.visible("textoNumeros"));
  }
  // The digits the gate's phrase spells, read as an adult reads them.
  std::string digitosDaFrase() {
    const std::string frase = plat::text::replaceAll(plat::text::replaceAll(d.text("textoNumeros"), " e ", ","), ":", "");
    std::string out;
    for (const std::string& palavra : plat::text::split(frase, ','))
      for (size_t i = 0; i < 10; ++i)
        if (gate()->numEscritos[i] == plat::text::trim(palavra)) out += static_cast<char>('0' + i);
    return out;
  }
  // Through the gate and panel 2 to panel 3, with the school's fresh code ZK51NEW.
  void atePainel3() {
    abreGate();
    const std::string digitos = digitosDaFrase();
    ASSERT_EQ(digitos.size(), 3u) << d.text("textoNumeros");
    for (char c : digitos) toca(std::string("Numero") + c);
    app.advance(1.0);
    digita("codigoCadastro", "ZK51NEW");
    digita("nomeCadastro", "novo.aluno");
    digita("senhaCadastro", "Nova-senha#7");
    digita("senhaConfirmCadastro", "Nova-senha#7");
    toca("BtnCadastrar", 0.5);
    ASSERT_TRUE(d.visible("BtnCadastrar2")) << d.text("alertaCodigo") << d.text("alertaNome");
  }
  // On to panel 4.
  void atePainel4() {
    ASSERT_NO_FATAL_FAILURE(atePainel3());
    toca("BtnMenina");
    toca("BtnClasse2");
    digita("nomeAvatarCadastro", "Super Nova");
    toca("BtnCadastrar2", 0.5);
    ASSERT_TRUE(d.visible("btSalvarCadastro")) << d.text("alertaNomeAvatar") << d.text("alertaEscolhaAvatar");
  }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

// The open gate draws nothing of its own at the screen's left edge; a tapped digit gets its marker
// (the digit still reads), and after a wrong answer the markers leave the digits again.
TEST_F(Cadastro, TheGateShowsItsMarkersOnlyOnTappedDigitsAndNothingAtTheLeftEdge) {
  const tk::Drawn antes = tk::draw();
  ASSERT_TRUE(antes.ok());
  abreGate();
  const tk::Drawn aberta = tk::draw();
  const Rect borda{0, 0, 80, 1080};
  EXPECT_EQ(quaseBranco(aberta, borda), 0.0) << "a white block at the left edge";
  EXPECT_TRUE(tk::changed(antes, aberta, borda, 0.5)) << "the backdrop dims the edge too: " << tk::describe(antes, aberta, borda);

  const std::string certos = gate()->numSorteados;
  char errado = '0';
  while (certos.find(errado) != std::string::npos) ++errado;
  GameObject* digito = d.find(std::string("Numero") + errado);
  const Rect r = recuo(digito->worldRect(), -12);  // the marker rings the digit's button
  toca(std::string("Numero") + errado);
  const tk::Drawn marcada = tk::draw();
  EXPECT_TRUE(tk::changed(aberta, marcada, r, 0.1)) << "the marker: " << tk::describe(aberta, marcada, r);
  EXPECT_GE(tk::contrast(marcada, letras(digito->findChild("Text"), 0.2f)), kLegivel) << "the digit reads under its marker";
  toca(std::string("Numero") + errado);
  toca(std::string("Numero") + errado, 1.0);  // a wrong answer: the markers go after 0.7 s
  const tk::Drawn depois = tk::draw();
  EXPECT_FALSE(tk::changed(aberta, depois, r, 0.02)) << tk::describe(aberta, depois, r);
  EXPECT_EQ(quaseBranco(depois, borda), 0.0);
}

// Panel 3's class buttons each carry a drawn emblem of their own beside the class's name.
TEST_F(Cadastro, AvatarClassesAreDrawnEmblems) {
  ASSERT_NO_FATAL_FAILURE(atePainel3());
  ASSERT_TRUE(d.visible("BtnClasse1"));
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  std::string emblemas;
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE("class " + std::to_string(c));
    GameObject* botao = d.find("BtnClasse" + std::to_string(c));
    GameObject* emblema = botao->findChild("Emblema");
    ASSERT_NE(emblema, nullptr);
    const std::string figura = emblema->get<plat::Image>()->sprite;
    EXPECT_EQ(emblemas.find("|" + figura + "|"), std::string::npos) << figura << " twice";
    emblemas += "|" + figura + "|";
    EXPECT_TRUE(tk::showsPicture(f, emblema->worldRect())) << tk::colours(f, emblema->worldRect());
    EXPECT_FALSE(emblema->worldRect().overlaps(letras(botao->findChild("Text"), 0.6f))) << "beside the name, not under it";
  }
}

// The save, answered by the service: "PARABÉNS!" and "Dados gravados com sucesso." on a card of
// their own, legible; panel 4's heading stays clear of the card and the level buttons do not show
// through it; its OK leads back to the login panel.
TEST_F(Cadastro, TheResultStandsOnACardOfItsOwnOverPanelFour) {
  ASSERT_NO_FATAL_FAILURE(atePainel4());
  const tk::Drawn painel4 = tk::draw(1920, 1080);
  ASSERT_TRUE(painel4.ok());
  toca("btSalvarCadastro");
  ASSERT_TRUE(app.runUntil([&] { return d.visible("BtnFechaMensagem"); }, 3));
  app.advance(0.3);
  const tk::Drawn resultado = tk::draw(1920, 1080);  // the message's thin letters, at full size
  EXPECT_EQ(d.text("tituloMensCadastro"), "PARABÉNS!");
  EXPECT_EQ(d.text("mensagCadastro"), "Dados gravados com sucesso.");

  const Rect cartao = d.find("CartaoMensagemCadastro")->worldRect();
  EXPECT_TRUE(tk::changed(painel4, resultado, recuo(cartao, 40), 0.2)) << "the card is drawn";
  for (const char* texto : {"tituloMensCadastro", "mensagCadastro"}) {
    GameObject* t = d.find(texto);
    EXPECT_GE(tk::contrast(resultado, letras(t, 0.3f)), kLegivel) << texto;
  }
  EXPECT_FALSE(d.find("titulocompartilhar")->worldRect().overlaps(cartao)) << "the card over panel 4's heading";
  // Where a level button lies under the card, away from the card's words, the frame shows the
  // card's face alone.
  int sob = 0;
  for (int n = 0; n < 4; ++n) {
    GameObject* nivel = app.eng().find("BtnNivel" + std::to_string(n));
    if (!nivel || !nivel->worldRect().overlaps(recuo(cartao, 40))) continue;
    const Rect parte = comum(nivel->worldRect(), recuo(cartao, 40));
    if (parte.overlaps(letras(d.find("mensagCadastro"), 0.5f)) || parte.overlaps(letras(d.find("tituloMensCadastro"), 0.5f)))
      continue;
    ++sob;
    SCOPED_TRACE("BtnNivel" + std::to_string(n));
    EXPECT_LE(tk::colours(resultado, parte), 2);
    EXPECT_TRUE(tk::changed(painel4, resultado, parte, 0.5)) << tk::describe(painel4, resultado, parte);
  }
  EXPECT_GT(sob, 0) << "the card stands over the level buttons' row";

  toca("BtnFechaMensagem", 1.5);
  EXPECT_TRUE(d.visible("BtnEntrar"));
  EXPECT_FALSE(d.visible("CartaoMensagemCadastro"));
}

}  // namespace

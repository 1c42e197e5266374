// The school-service templates opened from the main menu: each after the probe at the origin, kept
// in the menu's static, and destroyed whole by its own close; the messages screen hides the
// on-screen keyboard while it is open and refreshes the menu's badge before it goes.
#include <gtest/gtest.h>

#include <string>

#include "account/cliente_servidor.h"
#include "navigation/controle_menu.h"
#include "navigation/scenes.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

using navigation::ControleMenu;

class DoMenu : public TelaMensagens {
 protected:
  void SetUp() override {
    TelaMensagens::SetUp();
    navigation::registerScenes();
    services::registerScenes();
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
    entra(kAna);
    plat::prefs().setString("IdLivrosCadastrados", "52");
    plat::prefs().setString("NomeAvatar", "Ana");
    app.load("menuLogado");
    app.advance(2.5);
  }
  plat::GameObject* abreDoMenu(const std::string& botao, const std::string& clone) {
    EXPECT_TRUE(d.tap(botao)) << botao;
    app.runUntil([&] { return d.find(clone) != nullptr; }, 2);
    app.advance(1.6);
    return d.find(clone);
  }
};

struct CasoTela {
  const char* botao;
  const char* modelo;
  plat::Obj* estatico;
  const char* fechar;
};

TEST_F(DoMenu, EachScreenOpensAtTheOriginKeptInItsStaticAndItsCloseDestroysTheRoot) {
  const CasoTela casos[] = {
      {"BtnMensagens", "Mensagens", &ControleMenu::TelaMensagens, "btnFecharMensagem"},
      {"BtnRelatorio", "Relatorio", &ControleMenu::TelaRelatorio, "btnFecharRelatorio"},
      {"BtnRank", "Rank", &ControleMenu::TelaRank, "btnFecharRank"},
  };
  for (const CasoTela& c : casos) {
    SCOPED_TRACE(c.modelo);
    const std::string clone = std::string(c.modelo) + "(Clone)";
    plat::GameObject* raiz = abreDoMenu(c.botao, clone);
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->parent(), nullptr);
    EXPECT_EQ(raiz->position(), (plat::Vec3{0, 0, 0}));
    EXPECT_EQ(raiz->localEuler(), (plat::Vec3{0, 0, 0}));
    EXPECT_EQ(c.estatico->get(), raiz);
    ASSERT_TRUE(d.tap(c.fechar));
    app.runUntil([&] { return d.find(clone) == nullptr; }, 2);
    EXPECT_EQ(d.find(clone), nullptr);
    EXPECT_FALSE(*c.estatico) << "the root is gone";
    app.advance(0.5);
  }
}

TEST_F(DoMenu, TheKeyboardHidesWhileTheMessagesAreOpenAndTheCloseWaitsForTheBadge) {
  plat::GameObject* teclado = app.eng().activeScene()->create("ControleTeclado");
  // The badge as the menu showed it before the message was read.
  ControleMenu::instance->notificaMensagemNova->setActive(true);
  ControleMenu::instance->textoQuantNovaMensagem->text = "1";
  ASSERT_NE(abreDoMenu("BtnMensagens", "Mensagens(Clone)"), nullptr);
  EXPECT_FALSE(teclado->activeSelf());
  toca("btnEntrada");
  toca("Mensagem_2");
  const size_t verificacoes = pedidos("pega_mensagens_recebidas").size();
  ASSERT_TRUE(d.tap("btnFecharMensagem"));
  app.runUntil([&] { return d.find("Mensagens(Clone)") == nullptr; }, 2);
  // When the screen is gone the menu has asked again and its badge is current.
  EXPECT_EQ(pedidos("pega_mensagens_recebidas").size(), verificacoes + 1);
  EXPECT_FALSE(ativo("notificaMensagemNova"));
  EXPECT_TRUE(teclado->activeSelf());
}

}  // namespace
}  // namespace services::teste

// The messages screen over the real HTTPS client, through a relay that cuts the connection after the
// service stored the request and before any byte of its answer: a message and a read mark each reach
// the service once (the transport never sends them again on a new connection), and the screen tells
// of the failed send.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/net/http_curl.h"
#include "platform/net/tests/support/cutting_proxy.h"
#include "platform/core/statics.h"
#include "schoolsvc/certs.h"
#include "schoolsvc/server.h"
#include "services/tests/tela_mensagens.h"

namespace services::teste {
namespace {

namespace fs = std::filesystem;

class Corte : public TelaBase {
 protected:
  void SetUp() override {
    TelaBase::SetUp();
    dir = fs::temp_directory_path() / ("zelto-corte-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    schoolsvc::makeCertificates((dir / "cert").string());
    servico = std::make_unique<schoolsvc::Service>((dir / "data").string(), semente());
    servidor = std::make_unique<schoolsvc::Server>(*servico);
    proxy = std::make_unique<plat::testsupport::CuttingProxy>(servidor->start(0, (dir / "cert").string()));
    plat::CurlSettings cs;
    cs.caFile = (dir / "cert" / "ca.pem").string();
    cliente = std::make_unique<plat::HttpClient>(std::make_unique<plat::CurlTransport>(cs));
    plat::setHttp(cliente.get());
    account::ClienteServidor::configura("127.0.0.1", proxy->port());
  }
  void TearDown() override {
    if (tela) app.eng().destroy(tela);
    app.runFrames(1);
    plat::setHttp(nullptr);
    cliente.reset();
    proxy.reset();
    servidor.reset();
    servico.reset();
    fs::remove_all(dir);
    TelaBase::TearDown();
  }
  // Frames at the wall clock's pace until no request is on its way, then `segundos` more of the
  // screen's own time.
  void assenta(double segundos = 1.6) {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
      app.runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (plat::http().inFlight() > 0 && std::chrono::steady_clock::now() < fim);
    ASSERT_EQ(plat::http().inFlight(), 0u);
    app.advance(segundos);
  }
  // The screen opened for `u` over the real network.
  void abreComo(const Usuario& u) {
    plat::setFixedNow({2024, 3, 5, 9, 0, 0});
    entra(u);
    app.load("vazia");
    tela = app.eng().instantiate(kTemplateMensagens);
    assenta();
  }
  void tocaReal(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
    assenta();
  }
  size_t recebidos(const std::string& comando) {
    size_t n = 0;
    for (const auto& c : servico->requestLog()) n += c.command == comando;
    return n;
  }
  std::string payload(const std::string& query) {
    return servico->handle({"GET", "/zeltoqesknew/ws/executa.aspx?" + query, "", ""}).body;
  }
  static size_t vezes(const std::string& texto, const std::string& parte) {
    size_t n = 0;
    for (size_t at = texto.find(parte); at != std::string::npos; at = texto.find(parte, at + 1)) ++n;
    return n;
  }

  fs::path dir;
  std::unique_ptr<schoolsvc::Service> servico;
  std::unique_ptr<schoolsvc::Server> servidor;
  std::unique_ptr<plat::testsupport::CuttingProxy> proxy;
  std::unique_ptr<plat::HttpClient> cliente;
};

TEST_F(Corte, AMessageWhoseAnswerIsCutIsStoredOnceAndTheSenderIsTold) {
  abreComo(kOnze);
  tocaReal("btnEscrever");
  ASSERT_TRUE(d.choose("Drop_Grupo", "6B"));
  assenta(0.2);
  ASSERT_TRUE(d.choose("Drop_AlunoProfessor", "Davi Melo"));
  assenta(0.2);
  ASSERT_TRUE(d.type("txtMensagemDigitada", "Uma vez apenas"));
  // The reads before it left a kept connection; the message must not ride on it.
  proxy->cutWhen([this] { return recebidos("grava_mensagem") > 0; });
  tocaReal("btnEncaminharMsg");
  EXPECT_EQ(proxy->cuts(), 1);
  EXPECT_EQ(recebidos("grava_mensagem"), 1u);
  EXPECT_EQ(vezes(payload("comando=pega_mensagens_recebidas&codigo=504"), "Uma vez apenas"), 1u);
  EXPECT_TRUE(d.visible("canvasAlert"));
  EXPECT_EQ(d.text("txtAlertMSG"), "This message could not be sent.");
}

TEST_F(Corte, AReadMarkWhoseAnswerIsCutReachesTheServiceOnce) {
  abreComo(kAna);
  tocaReal("btnEntrada");
  const std::string antes = payload("comando=pega_mensagens_recebidas&codigo=501");
  ASSERT_NE(antes.find("|N*"), std::string::npos) << antes;
  proxy->cutWhen([this] { return recebidos("mensagem_lida") > 0; });
  tocaReal(botoesVisiveis().at(0));
  EXPECT_EQ(proxy->cuts(), 1);
  EXPECT_EQ(recebidos("mensagem_lida"), 1u);
  EXPECT_EQ(vezes(payload("comando=pega_mensagens_recebidas&codigo=501"), "|N*"), vezes(antes, "|N*") - 1);
}

}  // namespace
}  // namespace services::teste

// Activity settings and question bank: converters between the stored assets and the scene records,
// what a bank needs for play, and the check that the component makes when its scene wakes.
#include <gtest/gtest.h>

#include <climits>

#include "engine/perguntas_padrao.h"
#include "engine/var_padrao.h"
#include "platform/media/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

using namespace engine;
using Tipo = IVarPadrao::TipoJogos;
using Calc = IVarPadrao::Calculo;

namespace {

using Entrada = IPerguntasPadrao::DeParaPerguntas;

// Derives the text, clip and image fields from the two given texts, so entries with different
// texts differ in those fields too and a converter that mixes up entries or fields shows in a
// comparison.
Entrada entrada(const std::string& perg, const std::string& resp, int32_t posicao = 0) {
  Entrada e;
  e.Descricao = "nota " + perg;
  e.Pergunta = perg;
  e.Resposta = resp;
  e.AudioPergunta = plat::AudioClip::ofLength("Sons/" + perg, 1.5);
  e.AudioResposta = plat::AudioClip::ofLength("Sons/r_" + resp, 0.5);
  e.ImagemPerg = "img/" + perg;
  e.ImagemResp = "img/" + resp;
  e.ImagemRespondida = "img/ok_" + resp;
  e.Posicao = posicao;
  return e;
}

// A bank with every setting away from its default.
IPerguntasPadrao bancoCheio() {
  IPerguntasPadrao b;
  // Two questions in two turns need 2 × 2 = 4 entries, the length of the list below, so the counts
  // of this bank agree with each other.
  b.QuantDePerguntas = 2;
  b.QuantErrosPermitidos = 3;
  b.QuantTurno = 2;
  b.ExibirImgAcerto = true;
  b.ImgAcerto = "img/certo";
  b.ExibirImgErro = true;
  b.ImgErro = "img/errado";
  b.EhContarErroInteracao = true;
  b.EhEmbaralharRespNoJogo = true;
  b.UsarPergRespAleatorio = true;
  b.EhEmbaralharPerg = true;
  b.EhEmbaralharResp = true;
  b.EhContornarObjResp = true;
  b.AtivarAnimacaoResposta = true;
  b.TempoAnimacaoResposta = 1.25f;
  b.TocarSomAntes = true;
  b.TocarSomDepois = true;
  b.TocarSomNoObjPerg = true;
  b.SumirObjResp = true;
  // Three of the four positions are not zero, so a test can tell whether a conversion kept them or
  // reset them.
  b.ListaPerguntas = {entrada("cat", "gato", 3), entrada("dog", "cão", 1), entrada("sun", "sol", 0),
                      entrada("sea", "mar", 2)};
  return b;
}

// Shared state of these tests: the log, the two completion hooks, the scene registry and the
// statics outlive a single test, so SetUp and TearDown reset them.
class VarPadraoTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::clearLog(); }
  void TearDown() override {
    // The hooks are static, and some tests store lambdas in them that capture locals by reference.
    // They must be emptied before another test can call one whose locals are gone.
    IVarPadrao::CompletarDaCena = nullptr;
    IPerguntasPadrao::CompletarDaCena = nullptr;
    plat::Registry::clear();
    plat::Statics::resetAll();
  }
  // A scene with "controle" carrying the component, a button and an animation object.
  VarPadraoObj* cenaComControle() {
    plat::Registry::addScene("Atv", [this](plat::Scene& s) {
      auto* c = s.create(kNomeControle);
      vp_ = c->add<VarPadraoObj>();
      vp_->PadraoPerguntas.QuantDePerguntas = 0;  // no objects needed for these cases
      btn_ = s.create("BtnChecar");
      anim_ = s.create("AnimacaoFinalResp");
    });
    // The builder above fills vp_, btn_ and anim_, so they stay null until this load has run it.
    eng_.loadSceneNow("Atv");
    return vp_;
  }
  // GoogleTest constructs a new fixture for each test, so no engine is carried over; this one is
  // destroyed only after TearDown has finished.
  plat::Engine eng_;
  // These three are set by cenaComControle() and remain null in tests that don't call it.
  VarPadraoObj* vp_ = nullptr;
  plat::GameObject* btn_ = nullptr;
  plat::GameObject* anim_ = nullptr;
};

// ------------------------------------------------------------------ settings converters

TEST_F(VarPadraoTest, NewRecordsHoldTheirStartValues) {
  // Comparing converted defaults with defaults ties the start values of the two record types
  // together: a default changed on one side alone makes this test fail.
  VarPadrao v;
  EXPECT_EQ(v.ListaInfoCalculo, (std::vector<std::string>{"Cálculo Padrão", "100% de acerto = 10, < 100% = 0"}));
  // A new asset converts into a new scene record, and back into a new asset.
  EXPECT_EQ(IVarPadrao::varPadraoObj(v), IVarPadrao{});
  EXPECT_EQ(IVarPadrao::varPadrao(IVarPadrao{}), v);
  EXPECT_TRUE(PerguntasPadrao{}.ListaPerguntas.empty());
  EXPECT_EQ(IPerguntasPadrao::varPergPadraoObj(PerguntasPadrao{}), IPerguntasPadrao{});
}

// The two enum settings that vary between runs of ConverteSettings; the other fields are fixed in
// the test body.
struct TipoECalculo {
  Tipo tipo;
  Calc calc;
};

// Uses WithParamInterface because VarPadraoTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class ConverteSettings : public VarPadraoTest, public ::testing::WithParamInterface<TipoECalculo> {};

TEST_P(ConverteSettings, SceneRecordSurvivesTheAssetAndBack) {
  // The objects go into the persistent scene, so this test needs no registered scene and no load.
  auto* fonte = eng_.persistentScene().create("tocador")->add<plat::AudioSource>();
  auto* anim = eng_.persistentScene().create("AnimacaoFinal");
  IVarPadrao p;
  p.NomeCenaVoltar = "menu";
  p.NomeCenaScore = "GameScore";
  p.NomeCena = "gv1_l12";
  p.TituloJogo = "Animais";
  p.PlayerPrefJogador = "jogador";
  p.PlayerPrefPontuacao = "pontos_gv1";
  p.Tocador = fonte;
  p.SomAcerto = plat::AudioClip::ofLength("Sons/acerto", 0.8);
  p.SomErro = plat::AudioClip::ofLength("Sons/erro", 0.6);
  // The check and clear flags get opposite values, so a converter that crosses them can't pass the
  // two flag checks below.
  p.ExisteBtnChecar = true;
  p.ExisteBtnLimpar = false;
  p.ExisteBtnSom = true;
  p.TiposJogos = GetParam().tipo;
  p.CalculoEscolhido = GetParam().calc;
  p.ImagemFundo = "img/fundo";
  p.ExisteAnimFinal = true;
  p.TempoAnimFinal = 2.5f;
  p.AnimacaoFinal = anim;
  p.BtnChecar = eng_.persistentScene().create("BtnChecar");
  p.BtnLimpar = eng_.persistentScene().create("BtnLimpar");
  p.BtnSom = eng_.persistentScene().create("BtnSom");
  p.SomBtn = plat::AudioClip::ofLength("Sons/btn", 0.3);

  VarPadrao v = IVarPadrao::varPadrao(p);
  // The asset and the scene record declare separate enum types, so the values are compared as
  // numbers. Reordering one enum alone would break this.
  EXPECT_EQ(static_cast<int32_t>(v.TiposJogos), static_cast<int32_t>(p.TiposJogos));
  EXPECT_EQ(static_cast<int32_t>(v.CalculoEscolhido), static_cast<int32_t>(p.CalculoEscolhido));
  // The two flags that change names keep their own values (not each other's).
  EXPECT_TRUE(v.ExisteBtnCheck);
  EXPECT_FALSE(v.ExisteBtnRestart);
  EXPECT_EQ(IVarPadrao::varPadraoObj(v), p);
  // Starts the round trip from the asset side, which catches an asset field that the way back to
  // the scene would drop.
  EXPECT_EQ(IVarPadrao::varPadrao(IVarPadrao::varPadraoObj(v)), v);
}

// Each kind appears once and the two calculations alternate, so each calculation is converted
// twice without running the eight possible pairs.
INSTANTIATE_TEST_SUITE_P(Kinds, ConverteSettings,
                         ::testing::Values(TipoECalculo{Tipo::INPUT, Calc::CALCULOPADRAO},
                                           TipoECalculo{Tipo::LIGAR, Calc::GANHARPERDER},
                                           TipoECalculo{Tipo::SOMCLICAR, Calc::CALCULOPADRAO},
                                           TipoECalculo{Tipo::DRAGANDDROP, Calc::GANHARPERDER}));

// Uses the reverse of the flag values in ConverteSettings, check off and restart on. Together the
// two tests rule out crossed flags and flags fixed at one value.
TEST_F(VarPadraoTest, RestartFlagOfTheAssetBecomesTheClearFlagOfTheScene) {
  VarPadrao v;
  v.ExisteBtnCheck = false;
  v.ExisteBtnRestart = true;
  IVarPadrao p = IVarPadrao::varPadraoObj(v);
  EXPECT_FALSE(p.ExisteBtnChecar);
  EXPECT_TRUE(p.ExisteBtnLimpar);
}

TEST_F(VarPadraoTest, SceneConvertersReadAndReplaceTheRecordsOfControle) {
  VarPadraoObj* vp = cenaComControle();
  // Old values that differ from those written later, so the test can tell reading from replacing.
  vp->Padrao.TituloJogo = "antes";
  vp->Padrao.ExisteBtnChecar = true;
  // The completion step works on the new record and finds the scene's objects.
  int completados = 0;
  IVarPadrao::CompletarDaCena = [&](IVarPadrao& r) {
    ++completados;
    // The hook must receive a record other than the stored one, which shows that completion
    // happens before the result is put into the component.
    EXPECT_NE(&r, &vp->Padrao);
    if (!r.BtnChecar) r.BtnChecar = plat::engine().find("BtnChecar");
  };

  auto lido = IVarPadrao::ICarregaVariaveisPadrao();
  // ASSERT stops the test here when nothing was read, since the next lines dereference the
  // optional.
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->TituloJogo, "antes");
  EXPECT_TRUE(lido->ExisteBtnCheck);

  // Only two fields are set. ExisteBtnCheck keeps its start value, and the check below expects the
  // stored true to become false: the record is replaced as a whole, not merged.
  VarPadrao novo;
  novo.TituloJogo = "depois";
  novo.TiposJogos = VarPadrao::TipoJogos::DRAGANDDROP;
  IVarPadrao::IAlteraVariaveisPadrao(novo);
  // One call after both a read and a write shows that reading does not run the completion step.
  EXPECT_EQ(completados, 1);
  EXPECT_EQ(vp->Padrao.TituloJogo, "depois");
  EXPECT_EQ(vp->Padrao.TiposJogos, Tipo::DRAGANDDROP);
  EXPECT_FALSE(vp->Padrao.ExisteBtnChecar);
  EXPECT_EQ(vp->Padrao.BtnChecar, btn_);  // completed, and kept once stored
}

TEST_F(VarPadraoTest, WithoutControleOrItsComponentTheSceneConvertersDoNothing) {
  int completados = 0;
  // Both hooks raise the same counter, so the single zero check at the end covers settings and
  // bank alike.
  IVarPadrao::CompletarDaCena = [&](IVarPadrao&) { ++completados; };
  IPerguntasPadrao::CompletarDaCena = [&](IPerguntasPadrao&) { ++completados; };
  // No scene at all, then a "controle" without the component.
  for (bool comObjeto : {false, true}) {
    // On the second pass the object lookup can succeed, which leaves the absent component as the
    // reason to do nothing.
    if (comObjeto) eng_.persistentScene().create(kNomeControle);
    EXPECT_FALSE(IVarPadrao::ICarregaVariaveisPadrao().has_value());
    EXPECT_FALSE(IPerguntasPadrao::ICarregaVariaveisPergPadrao().has_value());
    IVarPadrao::IAlteraVariaveisPadrao(VarPadrao{});
    IPerguntasPadrao::IAlteraVariaveisPergPadrao(PerguntasPadrao{});
  }
  EXPECT_EQ(completados, 0);  // the completion step touches the scene; it must not run
}

// ------------------------------------------------------------------ bank converters

TEST_F(VarPadraoTest, BankSurvivesTheAssetAndBackWithoutPositions) {
  IPerguntasPadrao b = bancoCheio();
  b.AnimacaoFinalResp = eng_.persistentScene().create("AnimacaoFinalResp");
  PerguntasPadrao a = IPerguntasPadrao::varPerguntasPadrao(b);
  // Guards the indexing below: entry 1 is read only if the four entries arrived.
  ASSERT_EQ(a.ListaPerguntas.size(), 4u);
  EXPECT_EQ(a.ListaPerguntas[1].Resposta, "cão");
  EXPECT_EQ(a.ListaPerguntas[1].AudioPergunta, b.ListaPerguntas[1].AudioPergunta);

  IPerguntasPadrao volta = IPerguntasPadrao::varPergPadraoObj(a);
  IPerguntasPadrao esperado = b;
  for (auto& e : esperado.ListaPerguntas) e.Posicao = 0;  // positions are not authored
  EXPECT_EQ(volta, esperado);
  // Positions are the only expected loss and the asset does not carry them, so converting the
  // returned bank again must give an equal asset.
  EXPECT_EQ(IPerguntasPadrao::varPerguntasPadrao(volta), a);
}

// Needs no fixture, because TextoAjuda is called without a scene, an engine or a bank.
TEST(TextoAjuda, EachBankFieldWithHelpGivesItsTextAndOthersNone) {
  struct Caso {
    const char* campo;
    const char* texto;
  } casos[] = {
      {"QuantDePerguntas", "Digite a quantidade de perguntas que terá na lição."},
      {"QuantTurno", "Quantidade de turnos que terá a lição."},
      {"EhEmbaralharRespNoJogo",
       "Assinale para embaralhar a lista de resposta durante o jogo.\n OBS: Esta ação ocorre depois de uma resposta "
       "ser validada."},
      {"UsarPergRespAleatorio", "Assinale para formar uma lista aleatória de perguntas/respsota."},
      {"SumirObjResp", "Desativar objeto resposta ao acertar a pergunta."},
      {"ListaPerguntas", "Digite a quantidade de perguntas que poderá ter na lição, e preencha seus valores."},
      {"ImgAcerto", ""},          // a field without help
      {"quantDePerguntas", ""},   // names are compared exactly
      {"", ""},
  };
  // The field name is streamed so that a failure tells which row broke; the last row has an empty
  // name and prints none.
  for (const Caso& c : casos) EXPECT_EQ(IPerguntasPadrao::TextoAjuda(c.campo), c.texto) << c.campo;
}

TEST_F(VarPadraoTest, BankSceneConvertersReplaceTheBankOfControle) {
  VarPadraoObj* vp = cenaComControle();
  vp->PadraoPerguntas = bancoCheio();
  // Cuts the stored bank to one entry, so the size of four after the write can only come from the
  // new bank.
  vp->PadraoPerguntas.ListaPerguntas.resize(1);
  IPerguntasPadrao::CompletarDaCena = [](IPerguntasPadrao& b) {
    b.AnimacaoFinalResp = plat::engine().find("AnimacaoFinalResp");
  };

  auto lido = IPerguntasPadrao::ICarregaVariaveisPergPadrao();
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->ListaPerguntas.size(), 1u);

  // Passing through the asset form drops the positions. The first entry of bancoCheio() has
  // position 3, yet 0 is expected in the scene afterwards.
  PerguntasPadrao novo = IPerguntasPadrao::varPerguntasPadrao(bancoCheio());
  IPerguntasPadrao::IAlteraVariaveisPergPadrao(novo);
  EXPECT_EQ(vp->PadraoPerguntas.ListaPerguntas.size(), 4u);
  EXPECT_EQ(vp->PadraoPerguntas.ListaPerguntas[0].Posicao, 0);
  // bancoCheio() leaves this reference unset, so it must come from the completion hook.
  EXPECT_EQ(vp->PadraoPerguntas.AnimacaoFinalResp, anim_);
}

// ------------------------------------------------------------------ what play needs

struct CasoBanco {
  // Serves as the failure message and, with its spaces replaced, as the suffix of the test name,
  // so it must be unique among the cases.
  const char* nome;
  int32_t quant, turnos;
  size_t entradas;
  bool jogavel;
};

class BancoParaJogar : public VarPadraoTest, public ::testing::WithParamInterface<CasoBanco> {};

TEST_P(BancoParaJogar, CountsEntriesAgainstQuestionsTimesTurns) {
  const auto& c = GetParam();
  IVarPadrao p;
  // The entries made by resize() have empty texts. This kind is used so that only the counts
  // decide the result.
  p.TiposJogos = Tipo::SOMCLICAR;
  IPerguntasPadrao b;
  b.QuantDePerguntas = c.quant;
  b.QuantTurno = c.turnos;
  b.ListaPerguntas.resize(c.entradas);
  EXPECT_EQ(ProblemasDoBanco(p, b).empty(), c.jogavel) << c.nome;
  // Rows with a zero count are skipped here: they are unplayable because of the zero itself, not
  // because entries are short, so BancoSuficiente() is not held to the same answer.
  if (c.quant > 0 && c.turnos > 0) {
    EXPECT_EQ(b.BancoSuficiente(), c.jogavel) << c.nome;
  }
}

// Three questions in two turns need 6 entries: 6 and 9 are enough, 5 is not. INT_MAX times INT_MAX
// is about 4.6e18, which fits in 64 bits but would overflow a 32-bit product.
INSTANTIATE_TEST_SUITE_P(
    Casos, BancoParaJogar,
    ::testing::Values(CasoBanco{"exato", 3, 2, 6, true}, CasoBanco{"sobra", 3, 2, 9, true},
                      CasoBanco{"uma a menos", 3, 2, 5, false}, CasoBanco{"vazio", 1, 1, 0, false},
                      CasoBanco{"sem perguntas", 0, 2, 6, false}, CasoBanco{"sem turnos", 3, 0, 6, false},
                      // the product does not fit in 32 bits
                      CasoBanco{"enorme", INT_MAX, INT_MAX, 10, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "uma a menos"
      // becomes "uma_a_menos".
      std::string n = info.param.nome;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(VarPadraoTest, ProblemLineNamesTheCountsOfAShortBank) {
  IPerguntasPadrao b;
  b.QuantDePerguntas = 3;
  b.QuantTurno = 2;
  b.ListaPerguntas.resize(5);
  EXPECT_EQ(b.EntradasNecessarias(), 6);
  IVarPadrao p;
  p.TiposJogos = Tipo::SOMCLICAR;
  auto problemas = ProblemasDoBanco(p, b);
  // A bank that is one entry short gives one line in total; the assertion also protects the access
  // to problemas[0].
  ASSERT_EQ(problemas.size(), 1u);
  EXPECT_NE(problemas[0].find("5"), std::string::npos);
  EXPECT_NE(problemas[0].find("6"), std::string::npos);
}

// Blanks and words are stated separately, and the expected verdict is derived from whether they
// are equal.
struct CasoLacunas {
  const char* pergunta;
  const char* resposta;
  int lacunas;
  size_t palavras;
};

class FormaPreencher : public ::testing::TestWithParam<CasoLacunas> {};

TEST_P(FormaPreencher, BlanksAndAnswerWordsAreCountedOneForOne) {
  const auto& c = GetParam();
  EXPECT_EQ(ContarLacunas(c.pergunta), c.lacunas);
  EXPECT_EQ(PalavrasResposta(c.resposta).size(), c.palavras);
  IVarPadrao input;
  input.TiposJogos = Tipo::INPUT;
  IPerguntasPadrao b;
  b.QuantDePerguntas = 1;
  b.QuantTurno = 1;
  b.ListaPerguntas = {entrada(c.pergunta, c.resposta)};
  // Equal counts mean no problem. The bank has the 1 × 1 entry it needs, so a reported problem
  // comes from the sentence and its answer.
  EXPECT_EQ(ProblemasDoBanco(input, b).empty(), static_cast<size_t>(c.lacunas) == c.palavras);
  // Other kinds do not read the fill-in form.
  IVarPadrao ligar;
  ligar.TiposJogos = Tipo::LIGAR;
  EXPECT_TRUE(ProblemasDoBanco(ligar, b).empty());
}

// A run of underscores is one blank, so "is__ and he__too" has 2. Words are split at each bar and
// empty ones count: "" gives 1 word and "|" gives 2, which is why "_" matches an empty answer.
INSTANTIATE_TEST_SUITE_P(Casos, FormaPreencher,
                         ::testing::Values(CasoLacunas{"I _ a _ .", "am|student", 2, 2},
                                           CasoLacunas{"I _ a _ .", "am", 2, 1},
                                           CasoLacunas{"She is__ and he__too", "x|y|z", 2, 3},
                                           CasoLacunas{"no blank here", "", 0, 1},  // one empty word
                                           CasoLacunas{"_", "", 1, 1},
                                           CasoLacunas{"a  _", "|", 1, 2},  // two blanks: an empty word
                                           CasoLacunas{"", "x", 0, 1}));

TEST_F(VarPadraoTest, FillInSentenceWithMoreThanAHundredBlanksIsReported) {
  std::string frase, resposta;
  for (int i = 0; i < 101; ++i) {
    // Builds 101 blanks and, with a bar before each word but the first, 101 words. The counts
    // match, so the one expected problem is the number of blanks.
    frase += "_ ";
    resposta += i ? "|w" : "w";
  }
  // The kind is not set, so this case depends on a new record starting as the fill-in kind.
  IVarPadrao input;
  IPerguntasPadrao b;
  b.QuantDePerguntas = 1;
  b.QuantTurno = 1;
  b.ListaPerguntas = {entrada(frase, resposta)};
  EXPECT_EQ(ProblemasDoBanco(input, b).size(), 1u);
}

// ------------------------------------------------------------------ the scene check on wake

TEST_F(VarPadraoTest, WakingComponentLogsTheMissingObjectsOfItsKind) {
  struct Caso {
    Tipo tipo;
    int objetos;  // Pergunta<i> and Resposta<i> built for i below this
    bool respostas;
    std::vector<std::string> esperado;  // substrings of the log
    std::vector<std::string> ausente;
  };
  // Two questions in one turn use the indices 0 and 1. With one object built, Pergunta1 and
  // Resposta1 are missing; with no answers built, Resposta0 is the first gap. Rows with
  // VarPadraoObj under ausente expect no log line containing that name.
  const std::vector<Caso> casos{
      {Tipo::SOMCLICAR, 2, true, {}, {"VarPadraoObj"}},
      {Tipo::SOMCLICAR, 1, true, {"falta o objeto Pergunta1", "falta o objeto Resposta1"}, {}},
      {Tipo::LIGAR, 2, false, {"falta o objeto Resposta0"}, {"Pergunta"}},
      {Tipo::INPUT, 2, false, {}, {"VarPadraoObj"}},  // fill-in uses no answer objects
  };
  for (const auto& c : casos) {
    // Each case gets its own engine and an empty log, so objects and messages of an earlier case
    // can't satisfy or spoil its checks.
    plat::Engine eng;
    plat::clearLog();
    plat::Registry::addScene("Atv", [&](plat::Scene& s) {
      for (int i = 0; i < c.objetos; ++i) {
        auto* perg = s.create("Pergunta" + std::to_string(i));
        perg->add<PosicaoPergResp>();
        perg->setActive(i == 0);  // an inactive object counts
        if (c.respostas) s.create("Resposta" + std::to_string(i))->add<PosicaoPergResp>();
      }
      auto* vp = s.create(kNomeControle)->add<VarPadraoObj>();
      // These settings are assigned after add(), so the expected messages appear only if the check
      // runs once the builder has set them.
      vp->Padrao.TiposJogos = c.tipo;
      vp->PadraoPerguntas.QuantDePerguntas = 2;
      vp->PadraoPerguntas.QuantTurno = 1;
      // Each sentence has one blank and each answer one word, so the fill-in case has nothing to
      // report about its texts.
      vp->PadraoPerguntas.ListaPerguntas = {entrada("a _", "b"), entrada("c _", "d")};
    });
    eng.loadSceneNow("Atv");
    for (const auto& e : c.esperado) EXPECT_TRUE(plat::logContains(e)) << e;
    for (const auto& e : c.ausente) EXPECT_FALSE(plat::logContains(e)) << e;
  }
}

TEST_F(VarPadraoTest, ObjectWithoutPositionComponentIsReported) {
  plat::Registry::addScene("Atv", [](plat::Scene& s) {
    // The object exists but lacks the component, which must be reported differently from an object
    // that is not there.
    s.create("Pergunta0");
    s.create("Resposta0")->add<PosicaoPergResp>();
    auto* vp = s.create(kNomeControle)->add<VarPadraoObj>();
    vp->Padrao.TiposJogos = Tipo::SOMCLICAR;
    vp->PadraoPerguntas.QuantDePerguntas = 1;
    vp->PadraoPerguntas.QuantTurno = 1;
    vp->PadraoPerguntas.ListaPerguntas.resize(1);
  });
  eng_.loadSceneNow("Atv");
  // Asks the component for its list directly instead of searching the log, so the exact comparison
  // also proves that Resposta0, which has its component, adds no line.
  EXPECT_EQ(VarPadraoDaCena()->ProblemasDaCena(),
            (std::vector<std::string>{"o objeto Pergunta0 não tem PosicaoPergResp"}));
}

}  // namespace

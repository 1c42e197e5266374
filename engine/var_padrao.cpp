/*
 * Converts a configurable activity's settings between the scene record and the stored asset, finds
 * the "controle" object that carries them, and checks that settings, question bank and scene
 * objects fit together. Both converters share copiaComuns and then set by hand the two button
 * flags whose names differ. Loading and replacing settings go through VarPadraoDaCena and stop
 * when it gives null. The checks collect lines of text and Awake just logs them, so a scene with
 * problems still starts.
 */
#include "engine/var_padrao.h"

#include <map>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {

// The enumerations of the two forms have equal values.
static_assert(static_cast<int32_t>(IVarPadrao::TipoJogos::DRAGANDDROP) ==
              static_cast<int32_t>(VarPadrao::TipoJogos::DRAGANDDROP));
static_assert(static_cast<int32_t>(IVarPadrao::Calculo::GANHARPERDER) ==
              static_cast<int32_t>(VarPadrao::Calculo::GANHARPERDER));

// The two forms declare separate enum classes that do not convert into each other, so the value
// passes through int32_t: SOMCLICAR becomes 2 and then SOMCLICAR of the other form. The number is
// not range-checked.
template <class E, class F>
E mesmoValor(F v) {
  return static_cast<E>(static_cast<int32_t>(v));
}

// Fields with the same name and meaning in both forms.
template <class To, class From>
void copiaComuns(To& d, const From& s) {
  // A field added to both forms needs a line here as well; without it the field keeps its default
  // after either conversion and the compiler says nothing.
  d.NomeCenaVoltar = s.NomeCenaVoltar;
  d.NomeCenaScore = s.NomeCenaScore;
  d.NomeCena = s.NomeCena;
  d.TituloJogo = s.TituloJogo;
  d.PlayerPrefJogador = s.PlayerPrefJogador;
  d.PlayerPrefPontuacao = s.PlayerPrefPontuacao;
  d.Tocador = s.Tocador;
  d.SomAcerto = s.SomAcerto;
  d.SomErro = s.SomErro;
  d.ExisteBtnSom = s.ExisteBtnSom;
  // The target's own enum type is taken from d, which lets one template serve both directions.
  d.TiposJogos = mesmoValor<decltype(d.TiposJogos)>(s.TiposJogos);
  d.CalculoEscolhido = mesmoValor<decltype(d.CalculoEscolhido)>(s.CalculoEscolhido);
  d.ImagemFundo = s.ImagemFundo;
  d.ExisteAnimFinal = s.ExisteAnimFinal;
  d.TempoAnimFinal = s.TempoAnimFinal;
  d.AnimacaoFinal = s.AnimacaoFinal;
  d.BtnChecar = s.BtnChecar;
  d.BtnLimpar = s.BtnLimpar;
  d.BtnSom = s.BtnSom;
  d.SomBtn = s.SomBtn;
}

constexpr int kMaxLacunas = 100;  // the fill-in controller keeps at most this many typed words

}  // namespace

// The visit callback cannot end the walk, so the test on achado is what keeps the first match. The
// wider search also serves an object that belongs to no scene.
plat::GameObject* ControleDaCena(const plat::GameObject& o, bool senaoOPrimeiro) {
  plat::GameObject* achado = nullptr;
  if (plat::Scene* cena = o.scene())
    cena->visit([&](plat::GameObject& g) {
      if (!achado && g.activeInHierarchy() && !g.destroyed() && g.name() == kNomeControle) achado = &g;
    });
  if (achado || !senaoOPrimeiro || !plat::Engine::exists()) return achado;
  return plat::engine().find(kNomeControle);
}

VarPadraoObj* VarPadraoDaCena() {
  if (!plat::Engine::exists()) return nullptr;
  plat::GameObject* controle = plat::engine().find(kNomeControle);
  return controle ? controle->get<VarPadraoObj>() : nullptr;
}

VarPadrao IVarPadrao::varPadrao(const IVarPadrao& varPadraoDB) {
  VarPadrao v;
  copiaComuns(v, varPadraoDB);
  v.ExisteBtnCheck = varPadraoDB.ExisteBtnChecar;
  v.ExisteBtnRestart = varPadraoDB.ExisteBtnLimpar;
  return v;
}

std::optional<VarPadrao> IVarPadrao::ICarregaVariaveisPadrao() {
  VarPadraoObj* vp = VarPadraoDaCena();
  if (!vp) return std::nullopt;
  return varPadrao(vp->Padrao);
}

IVarPadrao IVarPadrao::varPadraoObj(const VarPadrao& varPadrao) {
  IVarPadrao p;
  copiaComuns(p, varPadrao);
  p.ExisteBtnChecar = varPadrao.ExisteBtnCheck;
  p.ExisteBtnLimpar = varPadrao.ExisteBtnRestart;
  // Runs after the copy, so what it finds in the open scene replaces what the asset held. Calling
  // an empty std::function would throw, hence the test.
  if (CompletarDaCena) CompletarDaCena(p);
  return p;
}

void IVarPadrao::IAlteraVariaveisPadrao(const VarPadrao& varPadrao) {
  VarPadraoObj* vp = VarPadraoDaCena();
  if (!vp) return;
  // Replaces the settings as a whole; the question bank beside them in PadraoPerguntas stays as it
  // is.
  vp->Padrao = varPadraoObj(varPadrao);
}

// No check returns early, so one bank can give several lines. With QuantDePerguntas 3 and
// QuantTurno 2, a list of 5 entries is reported as too short for 6.
std::vector<std::string> ProblemasDoBanco(const IVarPadrao& padrao, const IPerguntasPadrao& banco) {
  std::vector<std::string> out;
  if (banco.QuantDePerguntas < 1)
    out.push_back("QuantDePerguntas é " + std::to_string(banco.QuantDePerguntas) + "; precisa ser ao menos 1");
  if (banco.QuantTurno < 1)
    out.push_back("QuantTurno é " + std::to_string(banco.QuantTurno) + "; precisa ser ao menos 1");
  if (!banco.BancoSuficiente())
    out.push_back("ListaPerguntas tem " + std::to_string(banco.ListaPerguntas.size()) +
                  " entradas; QuantDePerguntas x QuantTurno pede " + std::to_string(banco.EntradasNecessarias()));
  if (padrao.TiposJogos == IVarPadrao::TipoJogos::INPUT) {
    for (size_t i = 0; i < banco.ListaPerguntas.size(); ++i) {
      const auto& e = banco.ListaPerguntas[i];
      int lacunas = ContarLacunas(e.Pergunta);
      size_t palavras = PalavrasResposta(e.Resposta).size();
      if (lacunas > kMaxLacunas)
        out.push_back("entrada " + std::to_string(i) + ": " + std::to_string(lacunas) + " lacunas; o máximo é " +
                      std::to_string(kMaxLacunas));
      // Independent of the limit above: 101 blanks with 101 words give just the first line, 3
      // blanks with 2 words just this one.
      if (static_cast<size_t>(lacunas) != palavras)
        out.push_back("entrada " + std::to_string(i) + ": " + std::to_string(lacunas) + " lacunas e " +
                      std::to_string(palavras) + " palavras de resposta");
    }
  }
  return out;
}

std::vector<std::string> VarPadraoObj::ProblemasDaCena() const {
  std::vector<std::string> out = ProblemasDoBanco(Padrao, PadraoPerguntas);
  if (!plat::Engine::exists()) return out;
  // Question and answer objects may start inactive, so every object of the loaded scenes counts.
  std::map<std::string, bool> comPosicao;  // name -> some object of that name has PosicaoPergResp
  plat::engine().visitAll([&](plat::GameObject& o) {
    // A name seen for the first time starts as false, and the "or" below keeps a true one true, so
    // of several objects sharing a name one with PosicaoPergResp is enough.
    bool& tem = comPosicao[o.name()];
    tem = tem || o.get<PosicaoPergResp>() != nullptr;
  });
  // The fill-in kind shows its sentence on the question objects only.
  std::vector<std::string> lados{"Pergunta"};
  if (Padrao.TiposJogos != IVarPadrao::TipoJogos::INPUT) lados.push_back("Resposta");
  for (const auto& lado : lados) {
    for (int32_t i = 0; i < PadraoPerguntas.QuantDePerguntas; ++i) {
      std::string nome = lado + std::to_string(i);
      auto it = comPosicao.find(nome);
      if (it == comPosicao.end()) {
        out.push_back("falta o objeto " + nome);
        break;  // the later ones are missing too, as a rule; one line says it
      }
      // The search goes on here, unlike for a missing object, because each object can lack the
      // component separately.
      if (!it->second) out.push_back("o objeto " + nome + " não tem PosicaoPergResp");
    }
  }
  return out;
}

void VarPadraoObj::Awake() {
  for (const auto& p : ProblemasDaCena()) plat::log("VarPadraoObj (" + go().name() + "): " + p);
}

}  // namespace engine

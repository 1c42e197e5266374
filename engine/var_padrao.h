#pragma once
// The settings of a configurable activity, and the component that keeps them with the scene.
//
// `IVarPadrao` is the settings record that a scene keeps on the `VarPadraoObj` of its object
// "controle" and that play reads; `VarPadrao` is the same settings as a stored asset, used at design
// time only. The converters copy between the two; the scene side is then completed from the objects
// of the open scene through `IVarPadrao::CompletarDaCena`.
//
//   auto* vp = controle->add<engine::VarPadraoObj>();
//   vp->Padrao.TiposJogos = engine::IVarPadrao::TipoJogos::SOMCLICAR;
//   vp->PadraoPerguntas.QuantDePerguntas = 3;
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/perguntas_padrao.h"
#include "platform/media/audio.h"
#include "platform/core/object.h"

namespace engine {

// The object of a configurable activity's scene that carries its settings, bank and controllers.
inline constexpr const char* kNomeControle = "controle";

// The active object "controle" of the scene that `o` belongs to: a scene stacked over another
// activity finds its own. When that scene has none: with `senaoOPrimeiro` the first one loaded, else
// null.
plat::GameObject* ControleDaCena(const plat::GameObject& o, bool senaoOPrimeiro = true);

class VarPadrao;

// The scene's settings record.
struct IVarPadrao {
  enum class TipoJogos : int32_t { INPUT = 0, LIGAR = 1, SOMCLICAR = 2, DRAGANDDROP = 3 };
  enum class Calculo : int32_t { CALCULOPADRAO = 0, GANHARPERDER = 1 };

  std::string NomeCenaVoltar;
  std::string NomeCenaScore;  // loaded additively at the end and stored under "CenaChamada"
  std::string NomeCena;
  std::string TituloJogo;
  std::string PlayerPrefJogador;
  std::string PlayerPrefPontuacao;  // preference key of the best score (an integer)
  plat::Comp<plat::AudioSource> Tocador;
  plat::AudioClip SomAcerto;
  plat::AudioClip SomErro;
  bool ExisteBtnChecar = false;
  bool ExisteBtnLimpar = false;
  bool ExisteBtnSom = false;
  TipoJogos TiposJogos = TipoJogos::INPUT;
  Calculo CalculoEscolhido = Calculo::CALCULOPADRAO;
  Imagem ImagemFundo;
  bool ExisteAnimFinal = false;
  float TempoAnimFinal = 0;  // seconds
  plat::Obj AnimacaoFinal;   // kept inactive until shown
  plat::Obj BtnChecar;       // carries a button
  plat::Obj BtnLimpar;
  plat::Obj BtnSom;          // named "BtnSom"
  plat::AudioClip SomBtn;

  bool operator==(const IVarPadrao&) const = default;

  // --- design-time converters ---
  // A new asset with every field copied.
  static VarPadrao varPadrao(const IVarPadrao& varPadraoDB);
  // The asset copied from the settings of the open scene's "controle"; none without "controle" or
  // without its VarPadraoObj.
  static std::optional<VarPadrao> ICarregaVariaveisPadrao();
  // A new settings record with every field copied, then completed from the open scene by
  // `CompletarDaCena` (audio source, buttons, closing animation).
  static IVarPadrao varPadraoObj(const VarPadrao& varPadrao);
  // Replaces the settings of "controle" with varPadraoObj(varPadrao); nothing without "controle" or
  // its VarPadraoObj.
  static void IAlteraVariaveisPadrao(const VarPadrao& varPadrao);

  // The authoring tools fill this in. Empty: the record stays as copied.
  static inline std::function<void(IVarPadrao&)> CompletarDaCena;
};

// The same settings as a stored asset.
class VarPadrao {
 public:
  enum class TipoJogos : int32_t { INPUT = 0, LIGAR = 1, SOMCLICAR = 2, DRAGANDDROP = 3 };
  enum class Calculo : int32_t { CALCULOPADRAO = 0, GANHARPERDER = 1 };
  enum class DificuldadeJogo : int32_t { NENHUM = 0, FACIL = 1, MEDIO = 2, DIFICIL = 3, INSANO = 4 };

  std::string NomeCenaVoltar;
  std::string NomeCenaScore;
  std::string NomeCena;
  std::string TituloJogo;
  Calculo CalculoEscolhido = Calculo::CALCULOPADRAO;
  std::string PlayerPrefJogador;
  std::string PlayerPrefPontuacao;
  // Labels of the score rules, by their Calculo value.
  std::vector<std::string> ListaInfoCalculo{"Cálculo Padrão", "100% de acerto = 10, < 100% = 0"};
  plat::Comp<plat::AudioSource> Tocador;
  plat::AudioClip SomAcerto;
  plat::AudioClip SomErro;
  bool ExisteBtnCheck = false;    // the scene's ExisteBtnChecar
  bool ExisteBtnRestart = false;  // the scene's ExisteBtnLimpar
  bool ExisteBtnSom = false;
  TipoJogos TiposJogos = TipoJogos::INPUT;
  Imagem ImagemFundo;
  bool ExisteAnimFinal = false;
  float TempoAnimFinal = 0;
  plat::Obj AnimacaoFinal;
  plat::Obj BtnChecar;
  plat::Obj BtnLimpar;
  plat::Obj BtnSom;
  plat::AudioClip SomBtn;

  bool operator==(const VarPadrao&) const = default;
};

// The settings and the question bank of a configurable activity, saved with its scene on "controle".
// Controllers keep a handle to this component, so a change that play makes to the bank is seen by
// every reader in the scene.
class VarPadraoObj : public plat::Component {
 public:
  IVarPadrao Padrao;
  IPerguntasPadrao PadraoPerguntas;

  // What keeps the activity from being played through: settings and bank (ProblemasDoBanco) and
  // the question and answer objects the kind uses, Pergunta<i> and Resposta<i> for i below
  // QuantDePerguntas, each with a PosicaoPergResp. Empty when nothing is missing.
  std::vector<std::string> ProblemasDaCena() const;

  // Writes each problem of ProblemasDaCena to the debug log.
  void Awake() override;
};

// What keeps a bank from being played through with these settings: fewer than one question per turn
// or fewer than one turn, fewer entries than QuantDePerguntas x QuantTurno, and for a fill-in
// activity an entry whose answer words do not match its blanks one for one (at most 100 blanks).
// One line of text per problem; empty when the bank can be played.
std::vector<std::string> ProblemasDoBanco(const IVarPadrao& padrao, const IPerguntasPadrao& banco);

// The VarPadraoObj of the open scene's "controle", or null.
VarPadraoObj* VarPadraoDaCena();

}  // namespace engine

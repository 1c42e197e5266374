#pragma once
// Design-time tools for building a configurable activity's scene; nothing calls them during play.
//
// CriadorDeObj completes a settings record and a question bank from the objects of the open scene
// ("tocador", "BtnChecar", "BtnLimpar", "BtnSom", "AnimacaoFinal", "AnimacaoFinalResp") and files
// the copies of a template that an author has placed in the scene (each still bearing the
// template's name): they are renamed <base name><i> and put under "Perguntas", "Respostas" or
// "Linhas" at anchored position (0, 0); for line matching their points and lines go into LigarCtrl's
// lists. A step that cannot go on writes one debug line and stops; what it did until then stays.
// InstalarNosConversores makes the converters of the settings and the bank use these tools.
//
//   engine::CriadorDeObj::CriarObjetosPergResp("Resposta", "Resposta", 6, 3);
//
// PrefabsDatabase lists, per activity kind, the templates an author can place.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/var_padrao.h"

namespace engine {

class CriadorDeObj : public plat::Component {
 public:
  // "tocador"'s audio source becomes Tocador.
  static void AdicionarTocador(IVarPadrao& padrao);
  // "BtnChecar", "BtnLimpar", "BtnSom" fill the button fields still empty; then ConferirBotoes.
  static void AdicionarBotoes(IVarPadrao& padrao);
  // Each button is shown exactly when its Existe... flag is on; SomBtn goes to BtnSom's audio source.
  static void ConferirBotoes(IVarPadrao& padrao);
  // "AnimacaoFinal" becomes AnimacaoFinal, switched off.
  static void AdicionarAnimFinal(IVarPadrao& padrao);
  // "AnimacaoFinalResp" becomes the bank's AnimacaoFinalResp, switched off.
  static void AdicionarAnimFinalResp(IPerguntasPadrao& pergPadrao);
  static void AdicionarTocador(VarPadraoObj& vp) { AdicionarTocador(vp.Padrao); }
  static void AdicionarBotoes(VarPadraoObj& vp) { AdicionarBotoes(vp.Padrao); }
  static void ConferirBotoes(VarPadraoObj& vp) { ConferirBotoes(vp.Padrao); }
  static void AdicionarAnimFinal(VarPadraoObj& vp) { AdicionarAnimFinal(vp.Padrao); }
  static void AdicionarAnimFinalResp(VarPadraoObj& vp) { AdicionarAnimFinalResp(vp.PadraoPerguntas); }

  // The placed copy of `prefab` becomes `nome_Obj`, under "CenaBase".
  static void CriarRenomeiarObj(const std::string& prefab, const std::string& nome_Obj);
  // Files quant_pergResp placed copies of `pref` by the activity kind of "controle".
  static void CriarObjetosPergResp(const std::string& pref, const std::string& nome_Obj, int32_t quant_ObjsNaLicao,
                                   int32_t quant_pergResp);

  // The converters complete a settings record with the first four tools, a bank with the fifth.
  static void InstalarNosConversores();

 private:
  static void CriarObjetosInput();
  static void CriarObjetosLigar();
  static void CriarObjetosSomClicar();
  static void CriarObjetosDragAndDrop();
  static void arquivaPergResp();

  static inline VarPadraoObj* varPadraoObj = nullptr;
  static inline std::string nomeObj;
  static inline std::string nomePrefab;
  static inline int32_t quantObjsNaLicao = 0;
  static inline int32_t quantPergResp = 0;
  static inline std::string prefab;
};

// The templates an author can place, by activity kind.
class PrefabsDatabase {
 public:
  class ConfiguracoesPrefabs {
   public:
    ConfiguracoesPrefabs(std::string nomeExibido, std::string nomePrefab, std::string prefab)
        : nomeExibido_(std::move(nomeExibido)), nomePrefab_(std::move(nomePrefab)), prefab_(std::move(prefab)) {}
    const std::string& NomeObjeto() const { return nomeExibido_; }
    const std::string& NomePrefab() const { return nomePrefab_; }
    // The template's registered name.
    const std::string& Prefab() const { return prefab_; }

   private:
    std::string nomeExibido_, nomePrefab_, prefab_;
  };
  class ListaPrefabsPorGenero {
   public:
    ListaPrefabsPorGenero(std::string descricao, VarPadrao::TipoJogos genero, int32_t quantPrefabFixo,
                          std::vector<ConfiguracoesPrefabs> prefabs)
        : descricao_(std::move(descricao)), generoJogo_(genero), quantPrefabFixo_(quantPrefabFixo),
          prefabs_(std::move(prefabs)) {}
    const std::string& Descricao() const { return descricao_; }
    VarPadrao::TipoJogos GeneroJogo() const { return generoJogo_; }
    int32_t QuantPrefabFixo() const { return quantPrefabFixo_; }
    const std::vector<ConfiguracoesPrefabs>& Prefabs() const { return prefabs_; }

   private:
    std::string descricao_;
    VarPadrao::TipoJogos generoJogo_;
    int32_t quantPrefabFixo_;
    std::vector<ConfiguracoesPrefabs> prefabs_;
  };

  PrefabsDatabase() = default;
  explicit PrefabsDatabase(std::vector<ListaPrefabsPorGenero> lista) : listaPrefabs(std::move(lista)) {}
  const std::vector<ListaPrefabsPorGenero>& ListaPrefabs() const { return listaPrefabs; }

 private:
  std::vector<ListaPrefabsPorGenero> listaPrefabs;
};

}  // namespace engine

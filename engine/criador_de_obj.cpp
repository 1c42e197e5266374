/*
 * Finds objects by name in the open scene, either to complete settings records or to turn placed
 * template copies into numbered, filed objects. Filing depends on renaming: once a copy has its
 * new name, the next search for the template's name reaches the following copy.
 * CriarObjetosPergResp keeps its arguments in static fields and chooses a routine by the activity
 * kind on the controller; those routines take no parameters and read the fields.
 */
#include "engine/criador_de_obj.h"

#include "engine/ligar_ctrl.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace engine {

namespace {

// The tools see the whole open scene, switched-off objects included: the first object so named in
// load order (inside `dentro` when given).
plat::GameObject* achaNaCena(const std::string& nome, plat::GameObject* dentro = nullptr) {
  if (!plat::Engine::exists()) return nullptr;
  plat::GameObject* achado = nullptr;
  auto olha = [&](plat::GameObject& g) {
    // The `!achado` test keeps the first match when later objects bear the same name.
    if (!achado && !g.destroyed() && g.name() == nome) achado = &g;
  };
  if (dentro)
    dentro->visit(olha);
  else
    plat::engine().visitAll(olha);
  return achado;
}

void falha(const std::string& ferramenta, const std::string& motivo) {
  plat::log("CriadorDeObj." + ferramenta + ": " + motivo + "; parou aqui");
}

// Renames the next placed copy of `modelo` to `nome`; null (logged) when none is left.
plat::GameObject* renomeiaCopia(const std::string& ferramenta, const std::string& modelo, const std::string& nome) {
  // The match is exact, so a copy renamed from "Resposta" to "Resposta0" is passed over next time.
  // A new name equal to `modelo` would make the following search return the same copy again.
  plat::GameObject* copia = achaNaCena(modelo);
  if (!copia) {
    falha(ferramenta, "nenhuma cópia de \"" + modelo + "\" para virar \"" + nome + "\"");
    return nullptr;
  }
  copia->setName(nome);
  return copia;
}

// Moves a renamed copy under the object called `pasta`. On false the copy keeps its new name and
// its old parent, and the callers stop their loop. The position is reset after the parent changes
// because an anchored position is relative to the parent.
bool arquiva(const std::string& ferramenta, plat::GameObject* copia, const std::string& pasta) {
  plat::GameObject* pai = achaNaCena(pasta);
  if (!pai) {
    falha(ferramenta, "sem \"" + pasta + "\" para guardar \"" + copia->name() + "\"");
    return false;
  }
  copia->setParent(pai, true);
  copia->setAnchoredPosition({0, 0});
  return true;
}

bool ehPergOuResp(const std::string& p) { return p == "Pergunta" || p == "Resposta"; }

}  // namespace

// ------------------------------------------------------------------ completing the records

void CriadorDeObj::AdicionarTocador(IVarPadrao& padrao) {
  // A missing object is logged, but one without an audio source leaves Tocador as it was, without
  // a log line.
  plat::GameObject* tocador = achaNaCena("tocador");
  if (!tocador) return falha("AdicionarTocador", "sem o objeto \"tocador\"");
  if (auto* fonte = tocador->get<plat::AudioSource>()) padrao.Tocador = fonte;
}

void CriadorDeObj::AdicionarBotoes(IVarPadrao& padrao) {
  // `campo` is a reference, so assigning through the loop's copy of a Campo writes into `padrao`
  // itself.
  struct Campo {
    const char* nome;
    plat::Obj& campo;
  };
  for (Campo c : {Campo{"BtnChecar", padrao.BtnChecar}, Campo{"BtnLimpar", padrao.BtnLimpar},
                  Campo{"BtnSom", padrao.BtnSom}})
    if (plat::GameObject* o = achaNaCena(c.nome); o && !c.campo) c.campo = o;
  ConferirBotoes(padrao);
}

void CriadorDeObj::ConferirBotoes(IVarPadrao& padrao) {
  if (padrao.BtnChecar) padrao.BtnChecar->setActive(padrao.ExisteBtnChecar);
  if (padrao.BtnLimpar) padrao.BtnLimpar->setActive(padrao.ExisteBtnLimpar);
  if (padrao.BtnSom) padrao.BtnSom->setActive(padrao.ExisteBtnSom);
  // The clip is replaced only when the button is in use and the record has a sound; otherwise the
  // audio source keeps its own clip.
  if (padrao.ExisteBtnSom && padrao.SomBtn && padrao.BtnSom) {
    if (auto* fonte = padrao.BtnSom->get<plat::AudioSource>())
      fonte->clip = padrao.SomBtn;
    else
      falha("ConferirBotoes", "\"BtnSom\" sem fonte de áudio para o SomBtn");
  }
}

void CriadorDeObj::AdicionarAnimFinal(IVarPadrao& padrao) {
  // The search includes switched-off objects, so a second run still finds the animation that the
  // first one hid.
  if (plat::GameObject* o = achaNaCena("AnimacaoFinal")) {
    padrao.AnimacaoFinal = o;
    o->setActive(false);
  }
}

void CriadorDeObj::AdicionarAnimFinalResp(IPerguntasPadrao& pergPadrao) {
  if (plat::GameObject* o = achaNaCena("AnimacaoFinalResp")) {
    pergPadrao.AnimacaoFinalResp = o;
    o->setActive(false);
  }
}

// AdicionarBotoes already ends in ConferirBotoes, so the settings hook has no call of its own for
// it.
void CriadorDeObj::InstalarNosConversores() {
  IVarPadrao::CompletarDaCena = [](IVarPadrao& p) {
    AdicionarTocador(p);
    AdicionarBotoes(p);
    AdicionarAnimFinal(p);
  };
  IPerguntasPadrao::CompletarDaCena = [](IPerguntasPadrao& b) { AdicionarAnimFinalResp(b); };
}

// ------------------------------------------------------------------ filing placed copies

void CriadorDeObj::CriarRenomeiarObj(const std::string& prefab, const std::string& nome_Obj) {
  // The rename comes before the search for "CenaBase"; without that object the copy has its new
  // name but stays where it was placed.
  plat::GameObject* copia = renomeiaCopia("CriarRenomeiarObj", prefab, nome_Obj);
  if (!copia) return;
  if (plat::GameObject* base = achaNaCena("CenaBase"))
    copia->setParent(base, true);
  else
    falha("CriarRenomeiarObj", "sem \"CenaBase\" para \"" + nome_Obj + "\"");
}

void CriadorDeObj::CriarObjetosPergResp(const std::string& pref, const std::string& nome_Obj,
                                        int32_t quant_ObjsNaLicao, int32_t quant_pergResp) {
  prefab = pref;
  nomePrefab = pref;
  nomeObj = nome_Obj;
  quantObjsNaLicao = quant_ObjsNaLicao;
  quantPergResp = quant_pergResp;
  plat::GameObject* controle = achaNaCena(kNomeControle);
  // Looked up again on each call, so a controller remembered from an earlier call is not reused.
  varPadraoObj = controle ? controle->get<VarPadraoObj>() : nullptr;
  if (!varPadraoObj) return falha("CriarObjetosPergResp", "sem \"controle\" com VarPadraoObj");
  // Leaving before the switch also means that a count of zero or less does not clear the lists of
  // LigarCtrl.
  if (quantPergResp <= 0) return;
  switch (varPadraoObj->Padrao.TiposJogos) {
    case IVarPadrao::TipoJogos::INPUT: CriarObjetosInput(); break;
    case IVarPadrao::TipoJogos::LIGAR: CriarObjetosLigar(); break;
    case IVarPadrao::TipoJogos::SOMCLICAR: CriarObjetosSomClicar(); break;
    case IVarPadrao::TipoJogos::DRAGANDDROP: CriarObjetosDragAndDrop(); break;
  }
}

void CriadorDeObj::CriarObjetosInput() { arquivaPergResp(); }
void CriadorDeObj::CriarObjetosSomClicar() { arquivaPergResp(); }
void CriadorDeObj::CriarObjetosDragAndDrop() { arquivaPergResp(); }

// Shared by the three kinds that need only renaming and filing. With template "Resposta", base
// name "Item" and a count of 3, the copies become Item0, Item1 and Item2 under "Respostas", in
// load order. Other template names are ignored without a log line.
void CriadorDeObj::arquivaPergResp() {
  if (!ehPergOuResp(nomePrefab)) return;
  const std::string pasta = nomePrefab == "Pergunta" ? "Perguntas" : "Respostas";
  for (int32_t i = 0; i < quantPergResp; ++i) {
    plat::GameObject* copia = renomeiaCopia("CriarObjetosPergResp", nomePrefab, nomeObj + std::to_string(i));
    if (!copia || !arquiva("CriarObjetosPergResp", copia, pasta)) return;
  }
}

// Line matching also records what it files in the LigarCtrl that sits beside the VarPadraoObj.
// Questions and answers each fill a pair of lists, and lines fill a third kind.
void CriadorDeObj::CriarObjetosLigar() {
  const char* ferramenta = "CriarObjetosLigar";
  LigarCtrl* ligar = varPadraoObj->go().get<LigarCtrl>();
  if (!ligar) return falha(ferramenta, "\"controle\" sem LigarCtrl");
  if (ehPergOuResp(nomePrefab)) {
    const bool pergunta = nomePrefab == "Pergunta";
    std::vector<plat::Obj>& pontos = pergunta ? ligar->ListaLinhasRectPer : ligar->ListaLinhasRectResp;
    std::vector<plat::Obj>& objetos = pergunta ? ligar->ListaObjPerguntas : ligar->ListaObjRespostas;
    // Emptied first so that a repeated run replaces the entries. If a later copy fails, the lists
    // hold just the copies reached before it.
    pontos.clear();
    objetos.clear();
    for (int32_t i = 0; i < quantPergResp; ++i) {
      plat::GameObject* copia = renomeiaCopia(ferramenta, nomePrefab, nomeObj + std::to_string(i));
      if (!copia) return;
      // The search is limited to this copy because its siblings can carry children with the same
      // names.
      plat::GameObject* liga = achaNaCena("liga1", copia);
      plat::GameObject* b = achaNaCena("b1", copia);
      if (!liga || !b) return falha(ferramenta, "\"" + copia->name() + "\" sem \"liga1\" ou \"b1\"");
      // The copy already has its final name here, so Pergunta0 gets the children ligaPergunta0 and
      // bPergunta0.
      liga->setName("liga" + copia->name());
      b->setName("b" + copia->name());
      // Both children are known to exist by now, so the two lists grow together and index i means
      // copy i in each. They are recorded before filing, so a missing folder still leaves this
      // copy listed.
      objetos.push_back(liga);
      pontos.push_back(b);
      if (!arquiva(ferramenta, copia, pergunta ? "Perguntas" : "Respostas")) return;
    }
    return;
  }
  // Only "Linha" copies are listed and moved under "Linhas". Other templates are just renamed and
  // set to (0, 0) under the parent they already have.
  const bool linha = nomePrefab == "Linha";
  if (linha) ligar->ListaLinhas.clear();
  for (int32_t i = 0; i < quantPergResp; ++i) {
    plat::GameObject* copia = renomeiaCopia(ferramenta, nomePrefab, nomeObj + std::to_string(i));
    if (!copia) return;
    if (linha) {
      auto* g = copia->getInChildren<plat::LineGraphic>(true);
      if (!g) return falha(ferramenta, "\"" + copia->name() + "\" sem gráfico de linha");
      ligar->ListaLinhas.push_back(g);
      plat::GameObject* pai = achaNaCena("Linhas");
      if (!pai) return falha(ferramenta, "sem \"Linhas\" para \"" + copia->name() + "\"");
      copia->setParent(pai, true);
    }
    copia->setAnchoredPosition({0, 0});
  }
}

}  // namespace engine

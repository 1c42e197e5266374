#pragma once
// Lab worksheets whose answers the school's web service keeps: dropdown fields and true/false marks.
//
// All answers of one student for one storage name ("<valor>-<student code>") are one list on the
// service, entries "key=value" joined by '|'. Every pick or mark is stored at once (the reply is not
// examined); the stored answers are loaded and shown once when the worksheet starts. Keys of
// dropdown fields are the worksheet's `atividade` and the field's number; keys of true/false items
// hold a "Y".
//
//   DropDownLab, DropDownLab2  one dropdown field that stores its shown text when the pick changes
//   AtividadeCheck             fields made from a template, one per right answer; check and clear
//   AtividadeCheck2            fields placed in the page; check, and a clear of the outlines only
//   AtividadeTrueFalse         numbered statements, each with a toggle marking it true or false
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/net/http.h"
#include "platform/ui/ui.h"

namespace lab {

// The storage on the service, shared by the worksheets.
struct RespostasLab {
  // `valor` + "-" + the student code.
  static std::string nomeArmazenamento(const std::string& valor);
  static plat::HttpRequestPtr carga(const std::string& valor);
  // Stores one entry (values travel decoded; the client encodes them once). Logs the outcome.
  static plat::Seq grava(std::string valor, std::string chave, std::string texto);
  // The entries of a load reply; none (and one debug line) on a network error; empty for an empty
  // payload.
  static std::optional<std::vector<std::string>> entradas(const std::string& endereco, const plat::HttpResult& r);
  // Key and value of an entry "key=value"; none for an entry without '=' or without a key (one debug
  // line naming `quem`, except for the bare "0" of an empty list).
  static std::optional<std::pair<std::string, std::string>> divide(const std::string& entrada, const std::string& quem);
};

class DropDownLab : public plat::Component {
 public:
  std::string valor;
  std::string textoGravar;
  plat::Comp<plat::Text> palavraText;
  std::string atividade;
  std::vector<std::string> Opcoes;
  bool TemTexto = false;
  std::string texto;
  plat::Comp<plat::Text> textoText;
  bool insereOpcoes = false;
  plat::Comp<plat::Text> numeracaoText;
  plat::Comp<plat::Dropdown> dropdown;

  void Start() override;
  void EscolheTexto();
  plat::Seq GravaTextoZelto();
};

class DropDownLab2 : public DropDownLab {};

// Parts shared by both dropdown worksheets: loading, showing, checking.
class AtividadeCheckBase : public plat::Component {
 public:
  std::string valor;
  std::string atividade;
  std::vector<std::string> respostasCertas;
  std::vector<std::string> Opcoes;
  std::vector<plat::Obj> todosDropdown;
  std::vector<std::string> dadosParaDropDown;

  void TestarAcerto();
  plat::Seq pegaDadosLab();
  void insereDadosNosDropdown();

 protected:
  static DropDownLab* campo(const plat::Obj& o);
  static void tiraContorno(plat::GameObject* o);
  void tiraImagemPropria();
};

struct ClassOpcoes {
  std::vector<std::string> list;
};
struct OpcoesNaoCompartilhadas {
  std::vector<ClassOpcoes> list;
};

class AtividadeCheck : public AtividadeCheckBase {
 public:
  bool compartilhaRespostas = true;
  plat::Obj dropDownClonado;
  plat::Obj PanelDropDown;
  bool DropdownTemTexto = false;
  OpcoesNaoCompartilhadas OpcoesSeparadas;

  void Start() override;
  void insereDropDown();
  void Clear();
  plat::Seq graVaDropdownComClear();
};

class AtividadeCheck2 : public AtividadeCheckBase {
 public:
  plat::Obj conteudoClonado;
  plat::Obj PanelDropDown;

  void Start() override;
  void insereDropDown();
  void Clear();
};

enum class tipoTF { TF_tipo1 = 0, TF_tipo2 = 1 };

class AtividadeTrueFalse : public plat::Component {
 public:
  std::string valor;
  std::string atividade;
  plat::Obj PanelTF;
  std::vector<std::string> textos;
  plat::Obj objTF_Clonado;
  std::vector<plat::Obj> todosObjTF;
  std::vector<std::string> dadosParaTF;
  plat::Color corVerde{0, 0.5f, 0.15f, 1};  // dark enough for the white letter on it
  plat::Color corVermelha{0.85f, 0.1f, 0.1f, 1};
  tipoTF tipoTF_selecionado = tipoTF::TF_tipo1;

  void Start() override;
  void TrueFalse(plat::Obj tfObject);
  void Clear();
  plat::Seq pegaDadosLab();
  plat::Seq GravaTextoZelto(std::string TF, std::string nomeTF);
  void insereToggle();
  void insereDadosNosObjTF();
  // The key of item k (1, 2, ...); empty (and one debug line) when `atividade` cannot make one.
  std::string chaveItem(int k) const;
};

}  // namespace lab

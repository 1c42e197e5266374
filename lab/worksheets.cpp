#include "lab/worksheets.h"

#include "account/cliente_servidor.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace lab {

using account::ClienteServidor;
using plat::GameObject;

namespace {

const plat::Color kCerto{0, 1, 0, 1};
const plat::Color kErrado{1, 0, 0, 1};

// Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole address is
// returned.
std::string paginaDe(const std::string& url) { return url.substr(url.rfind('/') + 1); }

// A whole decimal number, none for anything else.
std::optional<int> numero(const std::string& s) {
  // At most nine digits, so the largest value, 999999999, fits a 32-bit int. Signs and spaces are
  // refused too.
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return plat::text::toInt(s, 0);
}

}  // namespace

// ---------------------------------------------------------------- storage on the service

std::string RespostasLab::nomeArmazenamento(const std::string& valor) {
  return valor + "-" + plat::prefs().getString("CodAluno");
}

plat::HttpRequestPtr RespostasLab::carga(const std::string& valor) {
  return ClienteServidor::comando("pegaDados", {{"vlr", nomeArmazenamento(valor)}});
}

// The parameters are copies because the coroutine can outlive the caller's strings; references to
// temporaries would dangle after the co_await. A failed save is logged and not retried, and the
// caller is not told.
plat::Seq RespostasLab::grava(std::string valor, std::string chave, std::string texto) {
  plat::HttpRequestPtr req =
      ClienteServidor::comando("gravaDados", {{"vlr", nomeArmazenamento(valor)}, {"texto_gravar", chave + "=" + texto}});
  std::string endereco = req->url;
  plat::HttpResult r = co_await req;
  if (r.networkFailure || !r.error.empty())
    plat::log(paginaDe(endereco) + ": Error: " + r.error);
  else
    plat::log("gravaDados: " + ClienteServidor::pegaRespostaServidor(r.body));
}

std::optional<std::vector<std::string>> RespostasLab::entradas(const std::string& endereco, const plat::HttpResult& r) {
  if (r.networkFailure || !r.error.empty()) {
    plat::log(paginaDe(endereco) + ": Error: " + r.error);
    return std::nullopt;
  }
  std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  if (payload.empty()) return std::vector<std::string>{};
  return plat::text::split(payload, '|');
}

std::optional<std::pair<std::string, std::string>> RespostasLab::divide(const std::string& entrada,
                                                                        const std::string& quem) {
  size_t eq = entrada.find('=');
  if (eq == std::string::npos || eq == 0) {
    if (entrada != "0") plat::log(quem + ": the stored entry \"" + entrada + "\" names no field");
    return std::nullopt;
  }
  // The value ends at a second '=': "A3=x=y" gives key "A3" and value "x". With no second one,
  // find returns npos and the whole rest is taken.
  std::string resto = entrada.substr(eq + 1);
  return std::pair{entrada.substr(0, eq), resto.substr(0, resto.find('='))};
}

// ---------------------------------------------------------------- one dropdown field

void DropDownLab::Start() {
  if (insereOpcoes && dropdown) dropdown->addOptions(Opcoes);
  if (TemTexto && textoText) textoText->text = texto;
}

void DropDownLab::EscolheTexto() {
  textoGravar = palavraText ? palavraText->text : "";
  start(GravaTextoZelto());
}

plat::Seq DropDownLab::GravaTextoZelto() { return RespostasLab::grava(valor, atividade, textoGravar); }

// ---------------------------------------------------------------- dropdown worksheets

DropDownLab* AtividadeCheckBase::campo(const plat::Obj& o) { return o ? o->get<DropDownLab>() : nullptr; }

void AtividadeCheckBase::tiraContorno(GameObject* o) {
  if (!o) return;
  for (plat::Outline* c : o->getAll<plat::Outline>()) plat::engine().destroy(c);
}

void AtividadeCheckBase::tiraImagemPropria() {
  if (auto* img = go().get<plat::Image>()) plat::engine().destroy(img);
}

plat::Seq AtividadeCheckBase::pegaDadosLab() {
  plat::HttpRequestPtr req = RespostasLab::carga(valor);
  std::string endereco = req->url;
  plat::HttpResult r = co_await req;
  std::optional<std::vector<std::string>> e = RespostasLab::entradas(endereco, r);
  if (!e) co_return;
  dadosParaDropDown = *e;
  // A field made in this frame shows its chosen option when it starts; the loaded text comes after.
  co_await plat::nextFrame();
  insereDadosNosDropdown();
}

void AtividadeCheckBase::insereDadosNosDropdown() {
  for (const std::string& entrada : dadosParaDropDown) {
    auto par = RespostasLab::divide(entrada, go().name());
    // Keys with a Y are left to the true/false worksheet, which takes only those, so they are
    // passed over without a log line.
    if (!par || par->first.find('Y') != std::string::npos) continue;
    const auto& [chave, texto] = *par;
    std::optional<int> n = numero(atividade.empty() ? chave : plat::text::replaceAll(chave, atividade, ""));
    if (!n || *n < 1 || *n > static_cast<int>(todosDropdown.size())) {
      plat::log(go().name() + ": the stored entry \"" + entrada + "\" names no field");
      continue;
    }
    DropDownLab* c = campo(todosDropdown[static_cast<size_t>(*n - 1)]);
    // Only the label changes, not the dropdown's selected value. TestarAcerto reads this label, so
    // a restored answer can be checked without a new pick.
    if (c && c->palavraText) c->palavraText->text = texto;
  }
}

void AtividadeCheckBase::TestarAcerto() {
  for (size_t i = 0; i < todosDropdown.size(); ++i) {
    GameObject* o = todosDropdown[i].get();
    DropDownLab* c = campo(todosDropdown[i]);
    if (!o) continue;
    // The comparison is exact, including case and spaces. A field without a label, or without a
    // right answer at its index, counts as wrong.
    bool certo = c && c->palavraText && i < respostasCertas.size() && c->palavraText->text == respostasCertas[i];
    // Old outlines go first, so repeated checks do not pile them up.
    tiraContorno(o);
    plat::Outline* contorno = o->add<plat::Outline>();
    contorno->effectColor = certo ? kCerto : kErrado;
    contorno->effectDistance = {2, -2};
    contorno->useGraphicAlpha = false;
  }
}

void AtividadeCheck::Start() {
  start(pegaDadosLab());
  insereDropDown();
}

void AtividadeCheck::insereDropDown() {
  if (!dropDownClonado || !PanelDropDown) {
    plat::log(go().name() + ": no field template or panel");
    return;
  }
  // Object names count from 0 and keys from 1: "dropdown0" stores under atividade + "1".
  for (size_t i = 1; i <= respostasCertas.size(); ++i) {
    GameObject* o = plat::engine().instantiate(dropDownClonado.get(), PanelDropDown.get());
    o->setLocalPosition({0, 0, 0});
    o->setLocalEuler({0, 0, 0});
    o->setName("dropdown" + std::to_string(i - 1));
    o->setActive(true);
    if (auto* d = o->get<plat::Dropdown>()) {
      if (compartilhaRespostas)
        d->addOptions(Opcoes);
      else if (i - 1 < OpcoesSeparadas.list.size())
        d->addOptions(OpcoesSeparadas.list[i - 1].list);
      d->setEnabled(true);
    }
    if (DropDownLab* c = o->get<DropDownLab>()) {
      c->atividade = atividade + std::to_string(i);
      c->valor = valor;
      if (c->textoText) c->textoText->text = DropdownTemTexto ? std::to_string(i) + ":" : "";
    }
    todosDropdown.emplace_back(o);
  }
  tiraImagemPropria();
}

void AtividadeCheck::Clear() {
  for (const plat::Obj& o : todosDropdown) {
    tiraContorno(o.get());
    if (auto* d = o ? o->get<plat::Dropdown>() : nullptr) {
      // Set without notifying, so that the reset does not count as a pick; graVaDropdownComClear
      // makes the saves afterwards.
      d->setValueWithoutNotify(0);
      d->refreshShownValue();
    }
  }
  start(graVaDropdownComClear());
}

plat::Seq AtividadeCheck::graVaDropdownComClear() {
  std::vector<plat::Obj> campos = todosDropdown;
  for (const plat::Obj& o : campos) {
    co_await plat::wait(0.2);
    if (DropDownLab* c = campo(o)) c->EscolheTexto();
  }
}

void AtividadeCheck2::Start() {
  start(pegaDadosLab());
  insereDropDown();
}

void AtividadeCheck2::insereDropDown() {
  for (size_t i = 0; i < todosDropdown.size(); ++i) {
    GameObject* o = todosDropdown[i].get();
    // An empty slot is skipped but keeps its number, so the keys of later fields do not shift.
    if (!o) continue;
    o->setName("conteudoAtvCheck" + std::to_string(i));
    if (auto* d = o->get<plat::Dropdown>()) {
      d->addOptions(Opcoes);
      d->setEnabled(true);
    }
    if (DropDownLab* c = o->get<DropDownLab>()) {
      c->atividade = atividade + std::to_string(i + 1);
      c->valor = valor;
    }
  }
  tiraImagemPropria();
}

void AtividadeCheck2::Clear() {
  for (const plat::Obj& o : todosDropdown) tiraContorno(o.get());
}

// ---------------------------------------------------------------- true/false

void AtividadeTrueFalse::Start() {
  // The items must come first here: pegaDadosLab applies the reply without waiting another frame.
  insereToggle();
  start(pegaDadosLab());
}

void AtividadeTrueFalse::insereToggle() {
  if (!objTF_Clonado || !PanelTF) {
    plat::log(go().name() + ": no item template or panel");
    return;
  }
  for (size_t i = 0; i < textos.size(); ++i) {
    GameObject* o = plat::engine().instantiate(objTF_Clonado.get(), PanelTF.get());
    o->setLocalPosition({0, 0, 0});
    o->setLocalEuler({0, 0, 0});
    o->setName("ObjTF" + std::to_string(i));
    o->setActive(true);
    if (GameObject* rotulo = o->child(0))
      if (auto* t = rotulo->get<plat::Text>()) t->text = std::to_string(i + 1) + ": " + textos[i];
    todosObjTF.emplace_back(o);
  }
  if (auto* img = go().get<plat::Image>()) plat::engine().destroy(img);
  objTF_Clonado->setActive(false);
}

std::string AtividadeTrueFalse::chaveItem(int k) const {
  if (tipoTF_selecionado == tipoTF::TF_tipo1) return atividade + std::to_string(k);
  if (plat::text::length(atividade) < 11) {
    plat::log(go().name() + ": the activity name \"" + atividade + "\" is too short for a key");
    return "";
  }
  // For example, "AB-L1-A12-B" has 11 characters, so item 3 gets "AB-L1-A12-B3-Y". On loading, the
  // fourth part between dashes is "B3", and dropping its first character gives 3. The number
  // therefore has to land in that fourth part, after exactly one character.
  return plat::text::left(atividade, 11) + std::to_string(k) + "-Y";
}

void AtividadeTrueFalse::TrueFalse(plat::Obj tfObject) {
  GameObject* tf = tfObject.get();
  if (!tf) return;
  GameObject* item = tf->parent();
  const std::string prefixo = "ObjTF";
  std::optional<int> n;
  // The item's number comes from the object name given in insereToggle: "ObjTF4" gives 4 and key
  // number 5. An item renamed otherwise can no longer be marked.
  if (item && item->name().compare(0, prefixo.size(), prefixo) == 0) n = numero(item->name().substr(prefixo.size()));
  if (!n) {
    plat::log(go().name() + ": the toggle " + tf->name() + " is not on an item \"ObjTF...\"");
    return;
  }
  auto* toggle = tf->get<plat::Toggle>();
  // Toggle on means false: "F" on screen and "N" in storage; off means "T" and "S". A missing
  // toggle counts as off.
  bool falso = toggle && toggle->isOn();
  GameObject* marca = tf->child(0);
  if (auto* img = marca ? marca->get<plat::Image>() : nullptr) img->color = falso ? corVermelha : corVerde;
  if (auto* t = tf->getInChildren<plat::Text>(true)) t->text = falso ? "F" : "T";
  std::string chave = chaveItem(*n + 1);
  // With an empty key the mark still shows on screen but is not stored.
  if (!chave.empty()) start(GravaTextoZelto(falso ? "N" : "S", chave));
}

plat::Seq AtividadeTrueFalse::GravaTextoZelto(std::string TF, std::string nomeTF) {
  return RespostasLab::grava(valor, nomeTF, TF);
}

void AtividadeTrueFalse::Clear() {
  for (const plat::Obj& o : todosObjTF)
    if (o)
      for (plat::Outline* c : o->getAll<plat::Outline>()) plat::engine().destroy(c);
}

plat::Seq AtividadeTrueFalse::pegaDadosLab() {
  plat::HttpRequestPtr req = RespostasLab::carga(valor);
  std::string endereco = req->url;
  plat::HttpResult r = co_await req;
  std::optional<std::vector<std::string>> e = RespostasLab::entradas(endereco, r);
  if (!e) co_return;
  dadosParaTF = *e;
  insereDadosNosObjTF();
}

void AtividadeTrueFalse::insereDadosNosObjTF() {
  for (const std::string& entrada : dadosParaTF) {
    auto par = RespostasLab::divide(entrada, go().name());
    if (!par || par->first.find('Y') == std::string::npos) continue;
    const auto& [chave, texto] = *par;
    std::optional<int> n;
    if (tipoTF_selecionado == tipoTF::TF_tipo1) {
      n = numero(atividade.empty() ? chave : plat::text::replaceAll(chave, atividade, ""));
    } else {
      std::vector<std::string> partes = plat::text::split(chave, '-');
      if (partes.size() > 3 && !partes[3].empty()) n = numero(plat::text::replaceAll(partes[3].substr(1), "Y", ""));
    }
    if (!n || *n < 1 || *n > static_cast<int>(todosObjTF.size()) || !todosObjTF[static_cast<size_t>(*n - 1)]) {
      plat::log(go().name() + ": the stored entry \"" + entrada + "\" names no field");
      continue;
    }
    GameObject* item = todosObjTF[static_cast<size_t>(*n - 1)].get();
    if (texto == "N") {
      plat::Image* img = item->get<plat::Image>();
      if (!img) img = item->getInChildren<plat::Image>(true);
      if (img) img->color = corVermelha;
      continue;
    }
    // Values other than "N" are shown as true. The path runs from the item's second child to the
    // coloured mark under it and then to the letter under the mark, with each step checked for
    // null.
    GameObject* marca = item->child(1) ? item->child(1)->child(0) : nullptr;
    GameObject* rotulo = marca ? marca->child(0) : nullptr;
    if (auto* t = rotulo ? rotulo->get<plat::Text>() : nullptr) t->text = "T";
    if (auto* img = marca ? marca->get<plat::Image>() : nullptr) img->color = corVerde;
  }
}

}  // namespace lab

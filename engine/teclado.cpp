#include "engine/teclado.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/comportamentos.h"

#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/prefs.h"
#include "platform/text/regex.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_build.h"

namespace engine {

using plat::GameObject;

std::string Teclado::teclado;
bool Teclado::aberto = false;
plat::Comp<plat::InputField> Teclado::Texto;
bool Teclado::Ativo = false;
bool Teclado::clicado = false;

namespace {

plat::Obj g_tec;              // the keyboard instance shown now
int64_t g_ultimaSoltura = -1;  // the frame of the last release that started a close check

const bool registrado = plat::Statics::add([] {
  Teclado::teclado.clear();
  Teclado::aberto = false;
  Teclado::Texto = nullptr;
  Teclado::Ativo = false;
  Teclado::clicado = false;
  g_tec = plat::Obj();
  g_ultimaSoltura = -1;
});

bool android() { return plat::Device::platform() == plat::RuntimePlatform::Android; }

}  // namespace

// ---------------------------------------------------------------- Teclado

void Teclado::Abre(GameObject* onde, plat::InputField* este) {
  clicado = true;
  Texto = este;
  if (aberto) {
    if (TecladoFuncoes* f = g_tec ? g_tec->get<TecladoFuncoes>() : nullptr) f->afastaDoAlvo();
    return;
  }
  aberto = true;
  // Without an instance (no template, no place) the keyboard still counts as open until it closes.
  g_tec = plat::Obj(teclado.empty() ? nullptr : plat::engine().instantiate(teclado, onde));
  // Its small form keeps clear of the field and of the screen's controls too.
  if (TecladoFuncoes* f = g_tec ? g_tec->get<TecladoFuncoes>() : nullptr) f->afastaDoAlvo();
}

void Teclado::Fecha() {
  if (g_tec && g_tec->activeInHierarchy()) plat::engine().destroy(g_tec.get());
  g_tec = plat::Obj();
  aberto = false;
}

GameObject* Teclado::instancia() { return g_tec.get(); }

bool Teclado::TemFocoEmInput() {
  bool foco = clicado;
  if (!foco)
    for (plat::InputField* f : plat::engine().findObjectsOfType<plat::InputField>())
      if (f->isFocused()) {
        foco = true;
        break;
      }
  clicado = false;
  return foco;
}

void Teclado::colocaTexto(const std::string& este) {
  clicado = true;
  plat::InputField* t = Texto.get();
  if (!t) return;
  if (t->characterLimit == 1)
    t->setText(plat::text::upper(este));
  else
    t->setText(t->text() + este);
  t->activate();
  if (auto* p = t->go().get<PulaInput>()) p->ToUpper();
}

void Teclado::DeletaUltimo() {
  clicado = true;
  plat::InputField* t = Texto.get();
  if (!t) return;
  t->deleteLast();
  if (auto* p = t->go().get<PulaInput>()) p->Limpa();
}

void Teclado::PegaCampoTexto() {
  for (plat::InputField* f : plat::engine().findObjectsOfType<plat::InputField>())
    if (f->isFocused()) {
      Texto = f;
      return;
    }
}

bool Teclado::TecladoSoAberto() { return aberto || plat::InputField::deviceKeyboardVisible(); }

void Teclado::TiraFoco() {
  GameObject* tmp = plat::engine().activeScene() ? plat::engine().activeScene()->create("TiraFoco") : nullptr;
  if (!tmp) return;
  tmp->add<plat::Button>()->select();
  plat::engine().destroy(tmp);
}

// ---------------------------------------------------------------- TecladoKVY

void TecladoKVY::Start() {
  if (plat::engine().find("Mensagens(Clone)")) return;  // the message screen keeps the device keyboard
  Teclado::teclado = teclado;
  Teclado::Ativo = true;
  recomecaVarredura();
  plat::Comp<TecladoKVY> h = this;
  ouvinte_ = plat::engine().addLoadListener([h](plat::Scene&, plat::LoadMode) {
    if (!h || !Teclado::Ativo) return;
    plat::Scene* ativa = plat::engine().activeScene();
    if (ativa && ativa->name() == "menu") return;
    if (Teclado::aberto) Teclado::Fecha();
    h->recomecaVarredura();
  });
}

void TecladoKVY::OnDestroy() {
  if (ouvinte_) plat::engine().removeLoadListener(ouvinte_);
}

void TecladoKVY::recomecaVarredura() {
  // One scan is enough for every field: a load starts it afresh instead of adding another.
  if (varrendo_) stop(varredura_);
  varrendo_ = false;
  varredura_ = start(Varredura());
}

plat::Seq TecladoKVY::Varredura() {
  varrendo_ = true;
  for (;;) {
    co_await plat::wait(0.1);
    liga();
  }
}

void TecladoKVY::liga() {
  plat::Comp<TecladoKVY> h = this;
  plat::engine().visitAll([&](GameObject& o) {
    plat::InputField* f = o.get<plat::InputField>();
    // The empty marker keeps a field from being wired twice.
    if (!f || o.get<Nada>()) return;
    o.add<Nada>();
    f->keyboardType = -1;
    f->hideMobileInput = true;
    plat::Comp<plat::InputField> campo = f;
    auto* tr = o.get<plat::EventTrigger>();
    if (!tr) tr = o.add<plat::EventTrigger>();
    tr->add(plat::EventTriggerType::PointerClick, [h, campo](plat::PointerEvent&) {
      if (!campo) return;
      // The component that wired the field may have gone with its scene: another one serves.
      TecladoKVY* k = h ? h.get() : plat::engine().findObjectOfType<TecladoKVY>();
      if (k) k->Seleciona(campo.get());
    });
  });
}

void TecladoKVY::Seleciona(plat::InputField* field) { Teclado::Abre(&go(), field); }

void TecladoKVY::Update() {
  // Whatever the device, a tap elsewhere closes the keyboard (a desktop has no other way but its
  // close key). One check per release, however many scenes carry a TecladoKVY.
  if (!plat::Input::getMouseButtonUp(0) || g_ultimaSoltura == plat::engine().frameCount()) return;
  g_ultimaSoltura = plat::engine().frameCount();
  // The tap that ended now has already reached the keys and fields: whether it was theirs is taken
  // now, so that quick taps one after another each keep their own answer.
  const bool doTeclado = Teclado::clicado;
  Teclado::clicado = false;
  start(ConfereFechar(doTeclado));
}

plat::Seq TecladoKVY::ConfereFechar(bool doTeclado) {
  co_await plat::wait(0.2);
  if (!Teclado::TemFocoEmInput() && !doTeclado) Teclado::Fecha();
}

// ---------------------------------------------------------------- TecladoFuncoes

void TecladoFuncoes::Start() {
  if (!android()) return;
  const float x = plat::prefs().getFloat("posXT");
  if (x != 0 && Tecladao) {
    const float y = plat::prefs().getFloat("posYT");
    Tecladao->setPosition({x, y, Tecladao->position().z});
  }
  AdicionaTeclas(true);
}

void TecladoFuncoes::Update() {
  const bool daConta = Teclado::Texto && Teclado::Texto->go().get<TeclasDeConta>() != nullptr;
  if (Simbolos && Simbolos->activeSelf() != daConta) Simbolos->setActive(daConta);
}

void TecladoFuncoes::ClicouTecla(GameObject* mim) {
  if (!mim) return;
  plat::Text* t = mim->getInChildren<plat::Text>(true);
  const std::string rotulo = t ? t->text : "";
  if (rotulo == "►") {
    Teclado::Fecha();
  } else if (rotulo == "↑") {
    Teclado::clicado = true;
    AdicionaTeclas(!upper);
  } else if (rotulo == "└┘") {
    Teclado::colocaTexto(" ");
  } else if (rotulo == "←") {
    Teclado::DeletaUltimo();
  } else {
    Teclado::colocaTexto(rotulo);
  }
}

void TecladoFuncoes::ClicouKey() {
  if (Tecladinho) Tecladinho->setActive(false);
  if (Tecladao) Tecladao->setActive(true);
  afastaDoAlvo();
}

namespace {

// What the keyboard must not lie over on the screens it types into: the controls a person may still
// want to reach (buttons, fields, toggles and the like, switched on and shown) and the texts the
// child reads (the instruction, the sentence being typed).
struct NoCaminho {
  plat::Rect rect;
  int peso;  // a control in the way weighs more than a text
};
std::vector<NoCaminho> controlesDaTela(const GameObject& teclado) {
  std::vector<NoCaminho> out;
  for (plat::Text* t : plat::engine().findObjectsOfType<plat::Text>()) {
    GameObject& o = t->go();
    if (!o.activeInHierarchy() || !t->isActiveAndEnabled() || t->visibleAlpha() <= 0 || o.isChildOf(&teclado)) continue;
    if (t->plainText().find_first_not_of(" \n") == std::string::npos) continue;
    const plat::Rect r = o.worldRect();
    if (r.w > 0 && r.h > 0) out.push_back({r, 1});
  }
  for (plat::Selectable* s : plat::engine().findObjectsOfType<plat::Selectable>()) {
    GameObject& o = s->go();
    if (!o.activeInHierarchy() || !s->isActiveAndEnabled() || !s->isInteractable() || o.isChildOf(&teclado) || &o == &teclado)
      continue;
    const plat::Graphic* g = s->ownGraphic();
    if (!g || g->visibleAlpha() <= 0) continue;
    const plat::Rect r = o.worldRect();
    if (r.w > 0 && r.h > 0) out.push_back({r, 10});
  }
  return out;
}

bool dentro(const plat::Rect& a, const plat::Rect& tela) {
  return a.x >= tela.x - 0.5f && a.y >= tela.y - 0.5f && a.x + a.w <= tela.x + tela.w + 0.5f && a.y + a.h <= tela.y + tela.h + 0.5f;
}

}  // namespace

void TecladoFuncoes::afastaDoAlvo() {
  GameObject* painel = Tecladao && Tecladao->activeInHierarchy() ? Tecladao.get()
                       : Tecladinho && Tecladinho->activeInHierarchy() ? Tecladinho.get()
                                                                        : nullptr;
  if (painel && go().parent()) acomoda(*painel);
}

void TecladoFuncoes::acomoda(GameObject& painel) {
  const plat::Rect tela = go().parent()->worldRect();
  plat::InputField* alvo = Teclado::Texto.get();
  const bool temCampo = alvo != nullptr;
  const plat::Rect campo = temCampo ? alvo->go().worldRect() : plat::Rect{};
  const std::vector<NoCaminho> controles = controlesDaTela(go());
  // How badly the panel at `r` is placed: off the screen, over the field it types into, then the
  // controls it lies over.
  auto custo = [&](const plat::Rect& r) {
    int c = dentro(r, tela) ? 0 : 100000;
    if (temCampo && r.overlaps(campo)) c += 10000;
    for (const NoCaminho& k : controles)
      if (r.overlaps(k.rect)) c += k.peso;
    return c;
  };
  const plat::Rect agora = painel.worldRect();
  if (custo(agora) == 0) return;  // where it stands (or was moved to and kept) it is in the way of nothing
  // Candidates: rows from the bottom of the screen up; in each, the full size first, then smaller
  // down to 60 %, centred, then to the right and to the left. The first in nobody's way wins (the
  // lowest: the top of the screen holds what the child reads), else the least bad.
  constexpr float folga = 8, passo = 20;
  const plat::Vec3 escala = painel.localScale();
  const float largura = agora.w / std::max(escala.x, 1e-3f), altura = agora.h / std::max(escala.y, 1e-3f);
  plat::Rect melhor = agora;
  float melhorK = escala.x;
  int menor = custo(agora);
  const float ks[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
  for (float y = tela.y + folga; y + altura * ks[4] <= tela.y + tela.h - folga + 0.5f && menor > 0; y += passo)
    for (float k : ks) {
      const float w = largura * k, hh = altura * k;
      if (y + hh > tela.y + tela.h - folga + 0.5f) continue;
      for (float x : {tela.x + (tela.w - w) / 2, tela.x + tela.w - w - folga, tela.x + folga}) {
        const plat::Rect r{x, y, w, hh};
        if (const int c = custo(r); c < menor) menor = c, melhor = r, melhorK = k;
        if (menor == 0) break;
      }
      if (menor == 0) break;
    }
  // Its pivot is its centre: set the size, then move the centre to the place found.
  painel.setLocalScale({melhorK, melhorK, escala.z});
  const plat::Rect feito = painel.worldRect();
  const plat::Vec3 p = painel.position();
  painel.setPosition({p.x + melhor.center().x - feito.center().x, p.y + melhor.center().y - feito.center().y, p.z});
}

void TecladoFuncoes::ClicouFundao() { Teclado::clicado = true; }

void TecladoFuncoes::gravaPos() {
  Teclado::clicado = true;
  if (!Tecladao) return;
  plat::prefs().setFloat("posXT", Tecladao->position().x);
  plat::prefs().setFloat("posYT", Tecladao->position().y);
}

void TecladoFuncoes::AdicionaTeclas(bool Minusculo) {
  upper = Minusculo;
  for (size_t i = 0; i < listaTeclas.size(); ++i) {
    GameObject* k = plat::engine().find("t" + std::to_string(i));
    if (!k) break;
    if (auto* t = k->getInChildren<plat::Text>(true)) t->text = Minusculo ? listaTeclas[i] : plat::text::upper(listaTeclas[i]);
  }
}

// ---------------------------------------------------------------- PulaInput

namespace {
plat::InputField* caixa(int m) {
  GameObject* o = plat::engine().find(std::to_string(m));
  return o ? o->get<plat::InputField>() : nullptr;
}
}  // namespace

void PulaInput::ToUpper() {
  if (auto* f = go().get<plat::InputField>()) f->setText(plat::text::upper(f->text()));
  teclaTab();
}

void PulaInput::teclaTab() {
  const int n = plat::text::toInt(go().name(), -1);
  if (n < 0) return;
  for (int m = n + 1; m <= n + 15; ++m) {
    plat::InputField* f = caixa(m);
    if (!f || f->text() != "_" || !f->isInteractable() || f->go().parent() != go().parent()) continue;
    f->activate();
    Teclado::Texto = f;
    return;
  }
}

void PulaInput::teclaTabContrario() {
  const int n = plat::text::toInt(go().name(), -1);
  for (int m = n - 1; m >= 1; --m) {
    plat::InputField* f = caixa(m);
    if (!f || !f->isInteractable() || f->go().parent() != go().parent()) continue;
    f->activate();
    Teclado::Texto = f;
    f->setText("_");
    return;
  }
}

GameObject* PulaInput::SelecionaPrimeiroVazio() {
  const int total = static_cast<int>(plat::engine().findObjectsOfType<plat::InputField>().size());
  GameObject* ultimo = nullptr;
  for (int m = 1; m <= total; ++m) {
    ultimo = plat::engine().find(std::to_string(m));
    plat::InputField* f = ultimo ? ultimo->get<plat::InputField>() : nullptr;
    if (f && f->isInteractable() && f->text() == "_") return ultimo;
  }
  return ultimo;
}

void PulaInput::Limpa() {
  for (int m = 2; m <= 45; ++m)
    if (plat::InputField* f = caixa(m); f && f->isInteractable() && f->text().empty()) f->setText("_");
}

bool PulaInput::ExecutaFuncoes(int, bool, bool, bool) { return true; }

// ---------------------------------------------------------------- small input components

void MaskedInput::Awake() {
  if (!_inputField) _inputField = go().get<plat::InputField>();
}

void MaskedInput::OnValueChanged(std::string value) {
  static const plat::Regex data(R"((\d{2})(\d{2})(\d{4}))");
  std::vector<std::string> g = data.groups(value);
  if (g.empty() || !_inputField) return;
  _inputField->setText(g[1] + "/" + g[2] + "/" + g[3]);
}

void InputComMascara::Start() {
  input = go().get<plat::InputField>();
  if (!input) {
    plat::log("InputComMascara: " + go().name() + " não tem campo de texto");
    return;
  }
  mascara = input->text();
}

void InputComMascara::Digitou() {
  if (!input) return;
  std::vector<std::string> texto = plat::text::chars(input->text());
  std::vector<std::string> masc = plat::text::chars(mascara);
  for (size_t i = 0; i < texto.size(); ++i)
    plat::log(texto[i] + "---" + (i < masc.size() ? masc[i] : std::string(1, '\0')));
  textoAgora = input->text();
}

std::string InputComMascara::limpa() const { return input ? plat::text::replaceAll(input->text(), "_", "") : ""; }

void InputFieldWithoutKeyboard::Start() {
  keyboardType = -1;
  plat::log("sem teclado");
  plat::InputField::Start();
}

// ---------------------------------------------------------------- the template

void buildTemplateTeclado(GameObject& raiz) {
  namespace ui = plat::ui;
  raiz.tf().isRect = true;
  raiz.setSizeDelta({1920, 520});
  raiz.setLocalPosition({0, -280, 0});
  // The root takes no tap: the screen under the small form's key stays in reach.
  auto* f = raiz.add<TecladoFuncoes>();
  plat::Comp<TecladoFuncoes> h = f;

  // The small form shows a keyboard drawn from above.
  plat::Button* mini = ui::button(&raiz, "Tecladinho", {800, 0, 200, 120}, "", "Imagens/teclado/mini");
  // A tap on the small form is a tap on the keyboard: it keeps the keyboard open.
  mini->onClick.add([h] {
    if (!h) return;
    h->ClicouFundao();
    h->ClicouKey();
  });
  // The full panel stands along the bottom of the screen, clear of the middle where fields sit.
  GameObject* painel = &ui::image(&raiz, "Tecladao", {0, -72, 1400, 370}, "tecladoFundo", {0.9f, 0.9f, 0.9f, 1})->go();
  auto* arrasta = painel->add<plat::EventTrigger>();
  plat::Obj p = painel;
  arrasta->add(plat::EventTriggerType::Drag, [p](plat::PointerEvent& e) {
    if (p) p->setPosition(p->position() + plat::Vec3{e.delta.x, e.delta.y, 0});
  });
  arrasta->add(plat::EventTriggerType::EndDrag, [h](plat::PointerEvent&) {
    if (h) h->gravaPos();
  });
  // A tap on the panel between the keys is a tap on the keyboard's background.
  arrasta->add(plat::EventTriggerType::PointerClick, [h](plat::PointerEvent&) {
    if (h) h->ClicouFundao();
  });
  // A key: its label (what ClicouTecla reads) and, where the typeface has no glyph for the label,
  // the face shown in its place (a letter it has, or a small picture): the label stays, unseen.
  auto tecla = [&](const std::string& nome, plat::Rect r, const std::string& rotulo, const std::string& face = "",
                   const std::string& figura = "Imagens/teclado/tecla", GameObject* pai = nullptr) {
    plat::Button* b = ui::button(pai ? pai : painel, nome, r, rotulo, figura);
    plat::Text* t = b->go().getInChildren<plat::Text>(true);
    if (t) {
      t->color = {0.1f, 0.12f, 0.16f, 1};
      t->fontSize = 40;
    }
    if (!face.empty() && t) {
      t->go().setActive(false);
      if (face.rfind("Imagens/", 0) == 0) {
        ui::image(&b->go(), "Face", {0, 0, r.w * 0.4f, r.h * 0.5f}, face)->raycastTarget = false;
      } else {
        plat::Text* f = ui::text(&b->go(), "Face", {0, 0, r.w, r.h}, face, 44);
        f->color = t->color;
        f->alignment = plat::TextAnchor::MiddleCenter;
        f->raycastTarget = false;
      }
    }
    b->onClick.add([h, o = plat::Obj(&b->go())] {
      if (h && o) h->ClicouTecla(o.get());
    });
  };
  // Four rows of keys inside the panel (370 high: rows 66 high, 75 apart, the space bar under them).
  const int porLinha[] = {10, 10, 9, 7};
  int i = 0;
  for (int linha = 0; linha < 4; ++linha)
    for (int c = 0; c < porLinha[linha]; ++c, ++i)
      tecla("t" + std::to_string(i), {-495.0f + 20 * linha + 110 * c, 135.0f - 75 * linha, 100, 66},
            f->listaTeclas[static_cast<size_t>(i)]);
  tecla("TeclaShift", {-620, -90, 110, 66}, "↑");
  tecla("TeclaApaga", {620, -90, 110, 66}, "←");
  // The typeface has no glyph for the labels of these two: the space key shows a drawn space
  // mark, the close key a cross.
  tecla("TeclaEspaco", {0, -150, 500, 50}, "└┘", "Imagens/teclado/espaco", "Imagens/teclado/teclaLarga");
  tecla("TeclaFecha", {620, 135, 110, 66}, "►", "×");
  // At the ends of the rows, for the fields of an account (user names, e-mails, passwords): shown
  // only while such a field is the target.
  GameObject* simbolos = ui::node(painel, "Simbolos", {0, 0, 1400, 370});
  struct Simbolo {
    const char* nome;
    const char* rotulo;
    int linha, coluna;
  };
  for (const Simbolo& k : {Simbolo{"TeclaArroba", "@", 1, 10}, Simbolo{"TeclaSublinhado", "_", 2, 9},
                           Simbolo{"TeclaPonto", ".", 3, 7}, Simbolo{"TeclaHifen", "-", 3, 8}})
    tecla(k.nome, {-495.0f + 20 * k.linha + 110 * k.coluna, 135.0f - 75 * k.linha, 100, 66}, k.rotulo, "",
          "Imagens/teclado/tecla", simbolos);
  simbolos->setActive(false);
  painel->setActive(false);
  f->Tecladinho = &mini->go();
  f->Tecladao = painel;
  f->Simbolos = simbolos;
}

TecladoKVY* poeTeclado(plat::Scene& s) {
  // Drawn over the activity canvases (order 20) and the sync overlay.
  GameObject* controle = plat::ui::canvas(s, kControleTeclado, 90);
  return controle->add<TecladoKVY>();
}

}  // namespace engine

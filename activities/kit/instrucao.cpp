#include "activities/kit/instrucao.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "activities/kit/peca.h"
#include "activities/kit/peca_colisor.h"
#include "engine/arrastar.h"

#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui_build.h"

namespace kit {

namespace {


const char* const kLinguas[] = {"pt", "en", "es"};  // in the order of engine::Dialogo's texts

// The book a scene named "CHALLENGE_<book>_<unit>" or "DICTATION_<book>_<unit>" is of; -1 for others.
int livroDaCena(const std::string& cena) {
  for (const std::string prefixo : {"CHALLENGE_", "DICTATION_"}) {
    if (cena.rfind(prefixo, 0) != 0 || cena.size() == prefixo.size()) continue;
    char* fim = nullptr;
    const long livro = std::strtol(cena.c_str() + prefixo.size(), &fim, 10);
    if (fim != cena.c_str() + prefixo.size() && *fim == '_') return static_cast<int>(livro);
  }
  return -1;
}

// The text of the screen's child named `nome`, or null.
plat::Text* textoFilho(const plat::GameObject& tela, const std::string& nome) {
  plat::GameObject* c = tela.findChild(nome);
  return c && c->parent() == &tela ? c->get<plat::Text>() : nullptr;
}

// The drag instructions, by what is dragged: words to their pictures, pictures to their words,
// words to their places (no word's picture on the screen), pictures to their places (no word).
const char* const kArrasteDePalavra = "listen_drag";
const char* const kArrasteDeFigura = "listen_drag_picture";
const char* const kArrasteAoLugar = "listen_drag_word";
const char* const kFiguraAoLugar = "listen_drag_picture_place";
const char* const kArrastes[] = {kArrasteDePalavra, kArrasteDeFigura, kArrasteAoLugar, kFiguraAoLugar};

bool ehArraste(const std::string& chave) {
  return std::find(std::begin(kArrastes), std::end(kArrastes), chave) != std::end(kArrastes);
}

// The drag instruction a text reads, in any language; "" when it reads none.
std::string arrasteQueLe(const std::string& texto) {
  for (const char* chave : kArrastes)
    for (const char* l : kLinguas)
      if (!texto.empty() && texto == engine::conteudo().instrucao(chave, l)) return chave;
  return "";
}

// The pictures of the table's words, and the words themselves.
const std::set<std::string>& daTabela(bool figuras) {
  static const auto todas = [] {
    std::pair<std::set<std::string>, std::set<std::string>> out;
    for (const auto& [k, a] : engine::conteudo().atividades())
      for (const auto* lista : {&a.palavras, &a.frases})
        for (const engine::ItemConteudo& p : *lista) {
          if (!p.figura.empty()) out.first.insert(p.figura);
          if (!p.texto.empty()) out.second.insert(p.texto);
        }
    return out;
  }();
  return figuras ? todas.first : todas.second;
}
const std::set<std::string>& figurasDePalavras() { return daTabela(true); }

bool arrastavel(const plat::GameObject& o) {
  return o.get<Peca>() || o.get<PecaColisor>() || o.get<engine::DragAndDrop>() || o.get<engine::DragAndDropUtil>();
}

// A drag piece shows a picture when it holds a word's picture, or no text at all. A word box is a
// word: its letter fields, or the row they are laid in while its letters are still to come.
bool pecaDeFigura(const plat::GameObject& peca) {
  bool figura = false, texto = peca.get<plat::HorizontalLayoutGroup>() != nullptr;
  peca.visit([&](plat::GameObject& c) {
    if (auto* img = c.get<plat::Image>(); img && figurasDePalavras().count(img->sprite)) figura = true;
    if (auto* t = c.get<plat::Text>(); t && !t->text.empty()) texto = true;
    if (c.get<plat::InputField>()) texto = true;
  });
  return figura || !texto;
}

// The drag instruction that says what the screen's pieces are: pictures dragged (to their words),
// else words dragged to pictures of words, else words dragged to their places. A screen with no
// pieces keeps `chave`.
std::string arrasteDaTela(const plat::GameObject& tela, const std::string& chave) {
  std::vector<const plat::GameObject*> pecas;
  bool figuraArrastada = false;
  tela.visit([&](plat::GameObject& o) {
    if (!arrastavel(o)) return;
    pecas.push_back(&o);
    figuraArrastada = figuraArrastada || pecaDeFigura(o);
  });
  if (pecas.empty()) return chave;
  // What waits for the pieces, outside them: a word's picture, or a word.
  bool figuraDePalavra = false, palavra = false;
  tela.visit([&](plat::GameObject& o) {
    for (const plat::GameObject* p : pecas)
      if (&o == p || o.isChildOf(p)) return;
    if (auto* img = o.get<plat::Image>(); img && figurasDePalavras().count(img->sprite)) figuraDePalavra = true;
    // A word of the table, or letter boxes a word is spelled in.
    if (auto* t = o.get<plat::Text>(); t && daTabela(false).count(t->text)) palavra = true;
    if (o.get<plat::InputField>()) palavra = true;
  });
  if (figuraArrastada) return palavra ? kArrasteDeFigura : kFiguraAoLugar;
  return figuraDePalavra ? kArrasteDePalavra : kArrasteAoLugar;
}

// A screen's title: its object's name ends in "Titulo".
bool ehTitulo(const std::string& nome) {
  return nome.size() >= 6 && nome.compare(nome.size() - 6, 6, "Titulo") == 0;
}

// What the screen shows or may show (hidden parts too), in the screen's own units from its centre:
// every graphic of its tree but its backgrounds and covering panels, the instruction and the screen.
std::vector<plat::Rect> ocupados(const plat::GameObject& tela, const plat::GameObject* fora) {
  const plat::Rect t = tela.worldRect();
  const plat::Vec2 tam = tela.rectSize();
  const float escala = tam.x > 0 ? t.w / tam.x : 1;
  std::vector<plat::Rect> out;
  tela.visit([&](plat::GameObject& o) {
    if (&o == &tela || (fora && (&o == fora || o.isChildOf(fora))) || !o.get<plat::Graphic>()) return;
    const plat::Rect r = o.worldRect();
    if (r.w <= 0 || r.h <= 0 || r.w * r.h > 0.4f * t.w * t.h) return;
    out.push_back({(r.x - t.center().x) / escala, (r.y - t.center().y) / escala, r.w / escala, r.h / escala});
  });
  return out;
}

// The widest stretch of the strip [y, y + h] between `esq` and `dir` that none of `ocupados` touches.
std::pair<float, float> maiorVao(const std::vector<plat::Rect>& ocupados, float y, float h, float esq, float dir) {
  std::vector<std::pair<float, float>> cheios;
  for (const plat::Rect& r : ocupados)
    if (r.y < y + h && y < r.y + r.h) cheios.push_back({r.x, r.x + r.w});
  std::sort(cheios.begin(), cheios.end());
  std::pair<float, float> melhor{esq, esq};
  float de = esq;
  for (const auto& [a, b] : cheios) {
    if (std::min(a, dir) - de > melhor.second - melhor.first) melhor = {de, std::min(a, dir)};
    de = std::max(de, b);
  }
  if (dir - de > melhor.second - melhor.first) melhor = {de, dir};
  return melhor;
}

// A new text for the instruction at the top of the screen, in the highest strip with room for it
// beside what the screen shows there (smaller, down to a size still read with ease, where no strip
// has room for the full size).
plat::Text* novaInstrucao(plat::GameObject& tela, const std::string& texto) {
  constexpr int kTamanho = 40, kMenor = 30;
  constexpr float kAltura = 80, kMargem = 24;
  const plat::Vec2 tam = tela.rectSize();
  plat::Text* t = plat::ui::text(&tela, "Instrucao", {0, tam.y / 2 - 70, std::min(1400.0f, tam.x - 480), kAltura}, texto, kTamanho);
  t->alignment = plat::TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  // A white rim: the text reads over whatever the screen lays under its top strip (a picture, a
  // wait veil, a blocking sheet).
  plat::Outline* rim = t->go().add<plat::Outline>();
  rim->effectColor = plat::Color::white();
  rim->effectDistance = {2, -2};
  const std::vector<plat::Rect> cheio = ocupados(tela, &t->go());
  const float precisa = t->preferredWidth() + 2 * kMargem;
  float melhorY = tam.y / 2 - 70, melhorLargura = -1;
  std::pair<float, float> melhor{0, 0};
  for (int faixa = 0; faixa < 3; ++faixa) {
    const float topo = tam.y / 2 - 30 - static_cast<float>(faixa) * (kAltura + 10);
    const auto vao = maiorVao(cheio, topo - kAltura, kAltura, -tam.x / 2 + kMargem, tam.x / 2 - kMargem);
    const float largura = vao.second - vao.first;
    if (largura > melhorLargura) melhorLargura = largura, melhor = vao, melhorY = topo - kAltura / 2;
    if (largura >= precisa) break;
  }
  // A margin's slack over the measured width: drawn smaller (a phone's screen, a shot), letters
  // round to whole pixels and a box cut to the measure would wrap the last word away.
  const float largura = std::min(melhorLargura - 2 * kMargem, std::max(precisa - kMargem, 0.0f));
  t->go().setAnchoredPosition({(melhor.first + melhor.second) / 2, melhorY});
  t->go().setSizeDelta({std::max(largura, 0.0f), kAltura});
  if (precisa > melhorLargura)
    t->fontSize = std::max(kMenor, static_cast<int>(static_cast<float>(kTamanho) * (melhorLargura - 2 * kMargem) / (precisa - 2 * kMargem)));
  return t;
}

}  // namespace

std::string linguaDoApp() { return engine::linguaDoApp(); }

std::string chaveDaInstrucao(const plat::GameObject& tela, const std::string& padrao) {
  const std::string cena = tela.scene() ? tela.scene()->name() : "";
  const int livro = livroDaCena(cena);
  // The activity named as the screen first, then as the scene.
  for (const std::string& nome : {tela.name(), cena}) {
    if (nome.empty()) continue;
    for (const auto& [k, a] : engine::conteudo().atividades())
      if (std::get<2>(k) == nome && (livro < 0 || std::get<0>(k) == livro) && !a.instrucao.empty()) return a.instrucao;
  }
  return padrao;
}

namespace {

// Writes the instruction under `chave` on `alvo` (a new line when null) in the app's language,
// following a change of language; null, with one log line, when the table has no such instruction.
plat::Text* escreveInstrucao(plat::GameObject& tela, plat::Text* alvo, const std::string& chave) {
  const std::string texto = engine::conteudo().instrucao(chave, linguaDoApp());
  if (texto.empty()) {
    plat::log("instruction: no text for \"" + chave + "\" in " + linguaDoApp() + " (" + tela.path() + ")");
    return nullptr;
  }
  return engine::escreveInstrucao(alvo ? alvo : novaInstrucao(tela, texto), chave);
}

}  // namespace

namespace {

// Our labels on a screen's buttons ("Start", "Check", "Listen", "Back" in any language) follow the
// app's language.
void rotulosDaTela(plat::GameObject& tela) {
  static const char* const kRotulos[] = {"back", "start", "check", "listen"};
  tela.visit([&](plat::GameObject& o) {
    if (!o.get<plat::Button>()) return;
    for (plat::GameObject* c : o.children()) {
      plat::Text* t = c->get<plat::Text>();
      if (!t || t->text.empty()) continue;
      for (const char* chave : kRotulos)
        for (const char* l : kLinguas)
          if (t->text == engine::conteudo().rotulo(chave, l)) {
            rotulo(t, chave);
            return;
          }
    }
  });
}

}  // namespace

plat::Text* mostraInstrucao(plat::GameObject& tela, const std::string& chave) {
  rotulosDaTela(tela);
  // One instruction per screen. A text of its own ("Instrucao") is rewritten whatever it shows.
  // A screen with a title of its own ("Titulo", "<screen>Titulo" or a "<kind>Titulo" beside them)
  // that reads something shows only that: its builder said there what this screen asks (a drag
  // instruction is made to say what this screen drags). An empty title takes the instruction; a
  // screen with no title gets a line of its own. A drag instruction says what the screen drags.
  if (engine::conteudo().instrucao(chave, linguaDoApp()).empty()) return escreveInstrucao(tela, nullptr, chave);
  if (plat::Text* propria = textoFilho(tela, "Instrucao"))
    return escreveInstrucao(tela, propria, ehArraste(chave) ? arrasteDaTela(tela, chave) : chave);
  plat::Text* vazio = nullptr;
  for (plat::GameObject* c : tela.children()) {
    plat::Text* t = c->get<plat::Text>();
    if (!t || !c->activeSelf() || !ehTitulo(c->name())) continue;
    if (t->text.empty()) {
      if (!vazio) vazio = t;
      continue;
    }
    const std::string lida = arrasteQueLe(t->text);
    if (lida.empty()) return t;
    const std::string certa = arrasteDaTela(tela, lida);
    return certa == lida ? t : escreveInstrucao(tela, t, certa);
  }
  return escreveInstrucao(tela, vazio, ehArraste(chave) ? arrasteDaTela(tela, chave) : chave);
}

void Instrucao::Start() { mostraInstrucao(go(), chaveDaInstrucao(go(), padrao)); }

namespace {

// On a title given its instruction as its screen is built: when the title first shows, the
// screen is all there: a drag instruction says what its pieces are, and our labels on its buttons
// follow the app's language.
class InstrucaoQueCabe : public plat::Component {
 public:
  std::string chave;
  void Start() override {
    plat::GameObject* tela = go().parent();
    plat::Text* t = go().get<plat::Text>();
    if (!tela || !t) return;
    rotulosDaTela(*tela);
    if (!ehArraste(chave) || arrasteQueLe(t->text) != chave) return;
    const std::string certa = arrasteDaTela(*tela, chave);
    if (certa != chave) escreveInstrucao(*tela, t, certa);
  }
};

}  // namespace

plat::Text* instrucao(plat::Text* texto, const std::string& chave) {
  engine::escreveInstrucao(texto, chave);
  if (texto) texto->go().add<InstrucaoQueCabe>()->chave = chave;
  return texto;
}

}  // namespace kit

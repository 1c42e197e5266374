#include "app/playall/jogador.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "activities/kit/marca.h"
#include "activities/kit/parte.h"
#include "activities/kit/pintura.h"
#include "engine/conteudo.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/front/frame_check.h"
#include "platform/front/shot.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/step_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace playall {

const char* nomeDaClasse(Classe c) {
  switch (c) {
    case Classe::BecoSemSaida: return "dead end";
    case Classe::Parada: return "frozen";
    case Classe::FundoChapado: return "flat fill";
    case Classe::RetornoMudo: return "silent feedback";
    case Classe::MarcaVelha: return "stale mark";
    case Classe::Instrucao: return "instruction";
    case Classe::ClipeOuFigura: return "clip or picture";
    case Classe::Recusada: return "refused answer";
    case Classe::Layout: return "layout";
    case Classe::Total: break;
  }
  return "?";
}

const char* nomeDoCaminho(Caminho c) {
  switch (c) {
    case Caminho::Certo: return "right";
    case Caminho::ErroPrimeiro: return "wrong-first";
    case Caminho::SoErros: return "all-wrong";
  }
  return "?";
}

std::string Falha::linha() const {
  std::string s = std::string(nomeDaClasse(classe)) + " (" + nomeDoCaminho(caminho) + " step " + std::to_string(passo);
  if (!objeto.empty()) s += ", " + objeto;
  return s + "): " + texto;
}

std::array<int, kClasses> Resultado::contagem() const {
  std::array<int, kClasses> n{};
  for (const Falha& f : falhas) ++n[static_cast<int>(f.classe)];
  return n;
}

std::string Resultado::linha() const {
  std::ostringstream s;
  s << cena << ": " << caminhos << " paths (" << terminados << " ended), " << passos << " steps";
  if (julgadas == 0 && semJuizo > 0)
    s << "; cannot judge: its data names none of its answers (" << semJuizo << " tried)";
  else if (semJuizo > 0)
    s << ", " << julgadas << " answers named by its data, " << semJuizo << " tried";
  s << "; " << falhas.size() << (falhas.size() == 1 ? " fault" : " faults");
  const auto n = contagem();
  for (int c = 0; c < kClasses; ++c) {
    if (!n[c]) continue;
    s << " | " << nomeDaClasse(static_cast<Classe>(c)) << " " << n[c] << ":";
    int mostradas = 0;
    for (const Falha& f : falhas) {
      if (static_cast<int>(f.classe) != c) continue;
      if (mostradas++ == 2) {
        s << " …";
        break;
      }
      s << " [" << nomeDoCaminho(f.caminho) << " step " << f.passo << (f.objeto.empty() ? "" : " " + f.objeto)
        << ": " << f.texto << "]";
    }
  }
  return s.str();
}

namespace {

// ---------------------------------------------------------------- words

// Lower case, '_' and '-' as blanks, only letters, digits, blanks and apostrophes, blanks single.
std::string normal(std::string_view s) {
  std::string o;
  bool blank = false;
  for (unsigned char ch : s) {
    char c = static_cast<char>(ch);
    if (c == '_' || c == '-' || std::isspace(ch)) c = ' ';
    if (ch >= 0x80 || std::isalnum(ch) || c == '\'') {
      if (blank && !o.empty()) o += ' ';
      blank = false;
      o += ch < 0x80 ? static_cast<char>(std::tolower(ch)) : static_cast<char>(ch);
    } else if (c == ' ') {
      blank = true;
    }
  }
  return o;
}

// Whether `palavra` stands in `texto` as whole words (both normalised).
bool contem(const std::string& texto, const std::string& palavra) {
  if (palavra.empty()) return false;
  for (size_t at = texto.find(palavra); at != std::string::npos; at = texto.find(palavra, at + 1)) {
    const bool antes = at == 0 || texto[at - 1] == ' ';
    const size_t fim = at + palavra.size();
    const bool depois = fim == texto.size() || texto[fim] == ' ';
    if (antes && depois) return true;
  }
  return false;
}

bool digitos(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The content table's words, by picture and by clip.
struct Palavras {
  std::map<std::string, std::string> porFigura;
  std::map<std::string, std::string> porClipe;
  std::set<std::string> todas;
  std::map<std::string, std::string> escrita;  // how the table writes each word ("T-shirt")
  Palavras() {
    for (const auto& [_, a] : engine::conteudo().atividades()) {
      for (const engine::ItemConteudo& p : a.palavras) {
        const std::string w = normal(p.texto);
        if (w.empty()) continue;
        todas.insert(w);
        escrita.emplace(w, p.texto);
        if (!p.figura.empty()) porFigura.emplace(p.figura, w);
        if (!p.clip.empty()) porClipe.emplace(p.clip, w);
      }
      // A number spoken ("12") is asked as a word is: its digits are the answer.
      for (const engine::ItemConteudo& f : a.frases)
        if (!f.clip.empty() && !f.texto.empty() && digitos(f.texto)) porClipe.emplace(f.clip, f.texto);
    }
  }
};
const Palavras& palavras() {
  static const Palavras p;
  return p;
}

bool ehRetornoCerto(const std::string& clip) {
  const std::string n = clip.substr(clip.rfind('/') == std::string::npos ? 0 : clip.rfind('/') + 1);
  return n.rfind("acerto", 0) == 0 || n == "certo" || n == "aplausos";
}
bool ehRetornoErrado(const std::string& clip) {
  const std::string n = clip.substr(clip.rfind('/') == std::string::npos ? 0 : clip.rfind('/') + 1);
  // "nao": the Grendo games' "Oops!".
  return n == "erro" || n == "acErro" || n == "errado" || n == "nao";
}

// ---------------------------------------------------------------- what the screen offers

std::string caminhoDe(const plat::GameObject* o) {
  std::string s = o->name();
  for (const plat::GameObject* p = o->parent(); p; p = p->parent()) s = p->name() + "/" + s;
  return s;
}

bool dentroDe(const plat::GameObject* o, const plat::GameObject* pai) {
  for (; o; o = o->parent())
    if (o == pai) return true;
  return false;
}

bool dentroDeNome(const plat::GameObject* o, const std::string& nome) {
  for (; o; o = o->parent())
    if (o->name() == nome) return true;
  return false;
}

unsigned mascara(const plat::GameObject* o) {
  unsigned m = 0;
  for (const auto& c : o->components()) {
    if (c->destroyed() || !c->enabled()) continue;
    if (auto* t = dynamic_cast<const plat::EventTrigger*>(c.get())) {
      for (const auto& e : t->triggers) {
        using T = plat::EventTriggerType;
        if (e.eventID == T::PointerClick) m |= plat::kPtrClick;
        if (e.eventID == T::PointerDown) m |= plat::kPtrDown;
        if (e.eventID == T::BeginDrag) m |= plat::kPtrBeginDrag;
        if (e.eventID == T::Drag) m |= plat::kPtrDrag;
        if (e.eventID == T::Drop) m |= plat::kPtrDrop;
      }
      continue;
    }
    // A control switched off takes no tap; another handler on its object still may.
    if (auto* sel = dynamic_cast<const plat::Selectable*>(c.get())) {
      if (sel->interactable) m |= plat::kPtrClick;
      continue;
    }
    m |= c->pointerMask();
  }
  return m;
}

bool visivel(const plat::GameObject* o) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
  const plat::Rect r = o->worldRect();
  if (r.w < 4 || r.h < 4) return false;
  const float W = static_cast<float>(plat::Input::screenWidth()), H = static_cast<float>(plat::Input::screenHeight());
  return r.x + r.w > 0 && r.y + r.h > 0 && r.x < W && r.y < H;
}

std::string minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool nomeTem(const plat::GameObject* o, std::initializer_list<const char*> partes) {
  const std::string n = minusculas(o->name());
  for (const char* p : partes)
    if (n.find(p) != std::string::npos) return true;
  return false;
}

// What a control does to the game, read from its name as a child reads its label.
enum class Papel { Resposta, Saida, Avanco, Escuta, Confere };
Papel papelDe(const plat::GameObject* o) {
  if (nomeTem(o, {"voltar", "back", "sair", "fechar", "close", "home", "exit", "menu", "logout"})) return Papel::Saida;
  if (nomeTem(o, {"som", "audio", "ouvir", "ouve", "listen", "speaker", "repetir", "falar", "sound", "play", "escuta"}))
    return Papel::Escuta;
  if (nomeTem(o, {"check", "conferir", "checar", "confirmar", "pronto", "enviar", "verificar"})) return Papel::Confere;
  if (nomeTem(o, {"comecar", "começar", "start", "iniciar", "jogar", "continuar", "proximo", "próximo", "next", "ok"}))
    return Papel::Avanco;
  return Papel::Resposta;
}

// The word a child reads on an object: its picture's, its label's, or its name's.
std::string palavraDe(const plat::GameObject* o) {
  const Palavras& p = palavras();
  std::string achada;
  o->visit([&](plat::GameObject& g) {
    if (!achada.empty() || !g.activeInHierarchy()) return;
    if (auto* im = g.get<plat::Image>(); im && im->enabled() && !im->sprite.empty())
      if (auto f = p.porFigura.find(im->sprite); f != p.porFigura.end()) achada = f->second;
    if (auto* ri = g.get<plat::RawImage>(); achada.empty() && ri && ri->enabled() && !ri->texture.empty())
      if (auto f = p.porFigura.find(ri->texture); f != p.porFigura.end()) achada = f->second;
  }, false);
  if (!achada.empty()) return achada;
  if (auto* t = o->get<plat::Text>() ? o->get<plat::Text>() : o->getInChildren<plat::Text>())
    if (const std::string n = normal(t->text); p.todas.count(n)) return n;
  if (const std::string n = normal(o->name()); p.todas.count(n)) return n;
  // A word laid out in letter boxes, one letter a box.
  std::string letras;
  o->visit([&](plat::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    if (auto* t = g.get<plat::Text>(); t && t->enabled()) letras += t->text;
    if (auto* f = g.get<plat::InputField>(); f && f->enabled()) letras += f->text();
  }, false);
  if (const std::string n = normal(letras); !n.empty() && p.todas.count(n)) return n;
  return "";
}

bool temFigura(const plat::GameObject* o) {
  bool tem = false;
  o->visit([&](plat::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    if (auto* im = g.get<plat::Image>(); im && im->enabled() && !im->sprite.empty()) tem = true;
  }, false);
  return tem;
}

// Shows the picture of one of the table's words.
bool temFiguraDePalavra(const plat::GameObject* o) {
  bool tem = false;
  o->visit([&](plat::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    if (auto* im = g.get<plat::Image>(); im && im->enabled() && palavras().porFigura.count(im->sprite)) tem = true;
    if (auto* ri = g.get<plat::RawImage>(); ri && ri->enabled() && palavras().porFigura.count(ri->texture)) tem = true;
  }, false);
  return tem;
}

bool temLetras(const plat::GameObject* o) {
  bool tem = false;
  o->visit([&](plat::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    if (auto* t = g.get<plat::Text>(); t && t->enabled())
      for (unsigned char c : t->text)
        if (std::isalpha(c)) tem = true;
    if (auto* im = g.get<plat::Image>(); im && im->enabled()) {
      const std::string s = minusculas(im->sprite);
      if (s.find("texto") != std::string::npos || s.find("palavra") != std::string::npos ||
          s.find("word") != std::string::npos)
        tem = true;
    }
  }, false);
  return tem;
}

// A control drawn as a loudspeaker (the listen picture), whatever its name: a child taps it to hear.
bool mostraOuvir(const plat::GameObject* o) {
  const plat::Image* im = o ? o->get<plat::Image>() : nullptr;
  if (!im || !im->enabled()) return false;
  const std::string nome = minusculas(im->sprite.substr(im->sprite.rfind('/') == std::string::npos ? 0 : im->sprite.rfind('/') + 1));
  return nome.rfind("ouvir", 0) == 0 || nome.find("speaker") != std::string::npos || nome.find("listen") != std::string::npos;
}

// An answer shown and taking taps of its own, though something lies over it now.
bool aindaResponde(const plat::GameObject* o) { return visivel(o) && (mascara(o) & (plat::kPtrClick | plat::kPtrDown)); }

// The colour an object is drawn in (a scene sprite's or a UI image's), alpha left out: a region
// painted takes another; a control faded in or out keeps it.
std::optional<plat::Color> corDe(const plat::GameObject* o) {
  if (!o) return std::nullopt;
  plat::Color c;
  if (auto* sr = o->get<plat::SpriteRenderer>()) c = sr->color;
  else if (auto* im = o->get<plat::Image>()) c = im->color;
  else return std::nullopt;
  c.a = 1;
  return c;
}

struct Alvo {
  plat::Obj o;
  std::string caminho;
  std::string palavra;
  Papel papel = Papel::Resposta;
  bool ouvida = false;  // the word is the one it spoke last (a sound button), not one it shows
};

struct Oferta {
  std::vector<Alvo> toques;    // what a tap reaches that handles it
  std::vector<Alvo> pecas;     // what a drag picks up
  std::vector<Alvo> destinos;  // where a piece may be dropped
  std::vector<Alvo> campos;    // fields that take letters
  std::vector<Alvo> teclas;    // the app's keyboard keys shown
  // Nothing to do but leave (Back takes a child out of the screen, not on in it).
  bool vazia() const {
    for (const Alvo& a : toques)
      if (a.papel != Papel::Saida) return false;
    return pecas.empty() && campos.empty();
  }
};

// The object a press at the point goes to, read without asking hit filters.
plat::GameObject* quemToma(const std::vector<plat::Graphic*>& ordem, plat::Vec2 p, unsigned quer) {
  plat::GameObject* top = plat::eventSystem().topmostAt(ordem, p, false);
  for (plat::GameObject* o = top; o; o = o->parent())
    if (mascara(o) & quer) return o;
  return nullptr;
}

Oferta oferta(plat::TestApp& app, plat::Driver& d) {
  Oferta of;
  auto ordem = plat::eventSystem().drawOrder();
  std::set<plat::GameObject*> pecas;
  app.eng().visitAll([&](plat::GameObject& g) {
    if (!visivel(&g)) return;
    const unsigned m = mascara(&g);
    if (!m) return;
    const plat::Vec2 c = d.screenPoint(&g);
    if (m & (plat::kPtrBeginDrag | plat::kPtrDrag)) {
      if (quemToma(ordem, c, plat::kPtrBeginDrag | plat::kPtrDrag) == &g) {
        pecas.insert(&g);
        of.pecas.push_back({g.handle(), caminhoDe(&g), palavraDe(&g), Papel::Resposta});
        // A piece that also takes a tap may say its word: a child taps it to hear it.
        if ((m & plat::kPtrClick) && quemToma(ordem, c, plat::kPtrClick | plat::kPtrDown) == &g)
          of.toques.push_back({g.handle(), caminhoDe(&g), "", Papel::Escuta});
        return;
      }
    }
    if (m & (plat::kPtrClick | plat::kPtrDown)) {
      if (quemToma(ordem, c, plat::kPtrClick | plat::kPtrDown) != &g) return;
      if (g.get<plat::InputField>()) {
        of.campos.push_back({g.handle(), caminhoDe(&g), "", Papel::Resposta});
        return;
      }
      Alvo a{g.handle(), caminhoDe(&g), palavraDe(&g), papelDe(&g)};
      if (dentroDeNome(&g, "ControleTeclado")) {
        of.teclas.push_back(a);
        return;
      }
      of.toques.push_back(a);
    }
  });
  for (const plat::ScreenItem& s : d.sceneColliders()) {
    if (!s.object || plat::eventSystem().topmostAt(ordem, s.rect.center(), false)) continue;
    of.toques.push_back({s.object->handle(), caminhoDe(s.object), palavraDe(s.object), papelDe(s.object)});
  }
  // Drop places: what shows a word, takes drops or carries a trigger, and is no piece.
  if (!of.pecas.empty()) {
    app.eng().visitAll([&](plat::GameObject& g) {
      if (!visivel(&g)) return;
      for (plat::GameObject* p : pecas)
        if (dentroDe(&g, p) || dentroDe(p, &g)) return;
      const bool gatilho = g.get<plat::Collider2D>() != nullptr;
      const bool soltura = mascara(&g) & plat::kPtrDrop;
      const auto* gr = g.get<plat::Graphic>();
      std::string w = (gr && !g.get<plat::Text>()) || gatilho || soltura ? palavraDe(&g) : "";
      if (!gatilho && !soltura && w.empty()) return;
      if (&g == g.scene()->roots().front() || g.get<plat::Canvas>()) return;
      of.destinos.push_back({g.handle(), caminhoDe(&g), w, Papel::Resposta});
    });
  }
  // Cards that trade places: with nowhere else to drop, a piece goes onto another piece.
  if (!of.pecas.empty() && of.destinos.empty()) of.destinos = of.pecas;
  return of;
}

// ---------------------------------------------------------------- the state a child sees

// A line a change of the screen changes: what is shown, where, and whether it takes taps.
std::string assinatura(plat::Driver& d) {
  std::string s;
  std::vector<plat::ScreenItem> itens = d.sceneColliders();
  for (plat::ScreenItem& i : d.screen()) itens.push_back(std::move(i));
  for (const plat::ScreenItem& i : itens) {
    s += i.path;
    s += '|';
    s += i.text;
    s += i.interactable ? "|1|" : "|0|";
    s += std::to_string(static_cast<int>(i.rect.x / 8)) + "," + std::to_string(static_cast<int>(i.rect.y / 8)) + "," +
         std::to_string(static_cast<int>(i.rect.w / 8)) + "\n";
  }
  return s;
}

bool algoSoa() {
  bool soa = false;
  plat::engine().visitAll([&](plat::GameObject& g) {
    if (soa || !g.activeInHierarchy()) return;
    if (auto* a = g.get<plat::AudioSource>(); a && a->isPlaying()) soa = true;
  });
  return soa;
}

// Tweens run, or a video plays.
bool algoSeMove() {
  if (plat::engine().module<plat::Tweens>().activeCount() > 0) return true;
  bool video = false;
  plat::engine().visitAll([&](plat::GameObject& g) {
    if (auto* v = g.get<plat::VideoPlayer>(); v && g.activeInHierarchy() && v->isPlaying()) video = true;
  });
  return video;
}

struct Contadores {
  int acertos = 0, erros = 0;
  bool operator==(const Contadores&) const = default;
};
Contadores contadores(plat::TestApp& app) {
  Contadores c{plat::prefs().getInt("acertosCalc"), plat::prefs().getInt("errosCalc")};
  app.eng().visitAll([&](plat::GameObject& g) {
    for (kit::Parte* p : g.getAll<kit::Parte>()) {
      c.acertos += p->acerto;
      c.erros += p->erro;
    }
  });
  return c;
}

// The turn: which parts are shown, and in which round each stands.
std::string turno(plat::TestApp& app) {
  std::string s;
  app.eng().visitAll([&](plat::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    for (kit::Parte* p : g.getAll<kit::Parte>())
      s += caminhoDe(&g) + "#" + std::to_string(p->rodadaAtual) + ";";
  });
  return s;
}

// ZELTO_PLAYALL_TRACE=1: each step's offer and action on standard error.
bool rastro() {
  static const bool sim = [] {
    const char* v = std::getenv("ZELTO_PLAYALL_TRACE");
    return v && *v == '1';
  }();
  return sim;
}

// The screen shown: the containers (two children or more) shown directly on each canvas. The
// app's keyboard, opened and closed over a screen with a field, leaves it the same screen.
std::string telaMostrada(plat::TestApp& app) {
  std::string s;
  for (int i = 0; i < app.eng().sceneCount(); ++i)
    if (plat::Scene* c = app.eng().sceneAt(i))
      for (plat::GameObject* raiz : c->roots()) {
        if (!raiz->activeInHierarchy() || !raiz->get<plat::Canvas>() || raiz->name() == "ControleTeclado") continue;
        for (size_t k = 0; k < raiz->childCount(); ++k)
          if (plat::GameObject* f = raiz->child(k); f && f->activeInHierarchy() && f->childCount() >= 2)
            s += f->name() + ";";
      }
  return s;
}

// ---------------------------------------------------------------- one path

class Partida {
 public:
  Partida(const std::string& cena, Caminho caminho, const Opcoes& o, Resultado& r)
      : cena_(cena), caminho_(caminho), o_(o), r_(r) {}

  void joga() {
    plat::TestApp app;
    app_ = &app;
    plat::Driver d(app);
    d_ = &d;
    plat::testkit::StepCheck::setOnByDefault(true);
    auto antes = plat::testkit::StepCheck::setReporter([this](const std::string& f) { layout(f); });
    registra_();
    aluno();
    plat::prefs().setString("CenaChamada", cena_);
    app.load(cena_);
    app.runFrames(5);
    if (o_.preparo) o_.preparo();
    if (o_.desenha) tela_ = std::make_unique<plat::front::Offscreen>(480, 270);
    plat::prefs().erase("totalJogo");  // a screen may zero it as it opens: its closing step writes it again
    cenaInicial_ = nomesDasCenas();
    partida();
    nadaPintado();
    plat::testkit::StepCheck::setReporter(antes);
    tela_.reset();
    d_ = nullptr;
    app_ = nullptr;
    plat::Registry::clear();
  }

  std::function<void()> registra_;

 private:
  // ------------------------------------------------------------ the loop
  void partida() {
    ++r_.caminhos;
    const double inicio = agora();
    for (passo_ = 0; passo_ < o_.maxPassos && agora() - inicio < o_.limiteSegundos; ++passo_) {
      if (!assenta()) return;  // ended, frozen or a dead end: said
      // A new screen, or a new round after a right answer, may ask a moment later.
      if ((telaMostrada(*app_) != telaAtual_ || novaRodada_) && !esperaPergunta()) return;
      novaRodada_ = false;
      olhaTela();
      Oferta of = ofertaAgora();
      medeToques(of);
      if (rastro()) {
        std::string l;
        for (const Alvo& a : of.toques) l += " t:" + a.caminho + "=" + a.palavra;
        for (const Alvo& a : of.pecas) l += " p:" + a.caminho + "=" + a.palavra;
        for (const Alvo& a : of.destinos) l += " d:" + a.caminho + "=" + a.palavra;
        for (const Alvo& a : of.campos) l += " f:" + a.caminho;
        fprintf(stderr, "  offer%s\n", l.c_str());
      }
      if (of.vazia()) {
        if (!esperaAlgo()) return;
        continue;
      }
      if (!age(of)) return;
      ++r_.passos;
    }
  }

  // Lets the screen come to rest: what moves, moves; what sounds, sounds (10 s at most). False
  // when the path is over.
  bool assenta() {
    for (int i = 0; i < 500 && (algoSeMove() || algoSoa()); ++i) app_->runFrames(1);
    app_->runFrames(3);
    if (terminou()) {
      ++r_.terminados;
      return false;
    }
    return true;
  }

  // A new screen may ask its question a moment after it shows: a child waits for it (3 s at
  // most) before answering. False when the path is over.
  bool esperaPergunta() {
    const size_t antes = plat::audioLog().size();
    for (double t = 0; t < 3; t += 0.1) {
      const auto& log = plat::audioLog();
      for (size_t i = antes; i < log.size(); ++i)
        if (!ehRetornoCerto(log[i].clip) && !ehRetornoErrado(log[i].clip)) return assenta();
      app_->advance(0.1);
    }
    return assenta();
  }

  // Nothing takes input: something may be coming (a hand-over, a clip, a panel). Waits for it;
  // false when the path is over (ended, frozen, or nothing came).
  bool esperaAlgo() {
    double parado = 0;
    std::string ultima = assinatura(*d_);
    for (double t = 0; t < 30; t += 0.25) {
      app_->advance(0.25);
      if (terminou()) {
        ++r_.terminados;
        return false;
      }
      const std::string a = assinatura(*d_);
      const bool vivo = algoSeMove() || algoSoa() || a != ultima;
      ultima = a;
      parado = vivo ? 0 : parado + 0.25;
      if (!ofertaAgora().vazia()) return true;
      if (parado > 5) {
        // Only a way out is left (an end panel with Back): the child leaves by it.
        for (const Alvo& a : ofertaAgora().toques)
          if (a.papel == Papel::Saida && a.o) {
            d_->tapAt(d_->screenPoint(a.o.get()));
            app_->advance(1.0);
            if (terminou()) ++r_.terminados;
            return false;
          }
        falha(Classe::Parada, "", "for 5 s nothing moves, sounds or takes a tap, and the screen has not ended");
        return false;
      }
    }
    falha(Classe::BecoSemSaida, "", "30 s with nothing to tap, drag or type, and the screen has not ended");
    return false;
  }

  bool terminou() {
    if (plat::prefs().has("totalJogo")) return true;
    return nomesDasCenas() != cenaInicial_ && !cenaInicial_.empty();
  }

  // A scene is loaded now that was not among `antes` (the scene names, as nomesDasCenas gives them).
  bool levouAdiante(const std::string& antes) {
    for (int i = 0; i < app_->eng().sceneCount(); ++i)
      if (plat::Scene* c = app_->eng().sceneAt(i); c && (";" + antes).find(";" + c->name() + ";") == std::string::npos) return true;
    return false;
  }

  std::string nomesDasCenas() {
    std::string s;
    for (int i = 0; i < app_->eng().sceneCount(); ++i)
      if (plat::Scene* c = app_->eng().sceneAt(i)) s += c->name() + ";";
    return s;
  }

  Oferta ofertaAgora() {
    Oferta of = oferta(*app_, *d_);
    // A sound button that spoke a word is a place for that word's piece.
    if (!of.pecas.empty())
      for (const Alvo& a : of.toques)
        if (a.palavra.empty() && falou_.count(a.caminho)) {
          bool ja = false;
          for (const Alvo& d : of.destinos) ja = ja || d.caminho == a.caminho;
          if (!ja) of.destinos.push_back(a);
        }
    for (auto* v : {&of.toques, &of.pecas, &of.destinos})
      for (Alvo& a : *v)
        if (a.palavra.empty())
          if (auto f = falou_.find(a.caminho); f != falou_.end()) a.palavra = f->second, a.ouvida = true;
    return of;
  }

  // ------------------------------------------------------------ choosing and acting
  bool age(const Oferta& of) {
    ofertaVista_ = of;
    const std::string sig = assinatura(*d_);
    auto& feitas = tentadas_[sig];
    auto nova = [&](const std::string& chave) { return !feitas.count(chave); };

    // A start or a listen control first, once per screen state.
    for (const Alvo& a : of.toques)
      if ((a.papel == Papel::Avanco && !campoCheio_) || (a.papel == Papel::Escuta && pedido_.empty()))
        if (nova("t:" + a.caminho)) return toca(a, feitas, std::nullopt);

    // On the all-wrong path a screen with no rule that ends on mistakes is answered right after
    // eight of them in a row, as a child gives up guessing.
    const bool querCerto = caminho_ == Caminho::Certo || (caminho_ == Caminho::ErroPrimeiro && errosNoTurno_ > 0) ||
                           (caminho_ == Caminho::SoErros && errosSeguidos_ >= 8);

    // Typed answers: the word asked, as the app's keyboard types it (lower case).
    if (!of.campos.empty() && !pedido_.empty()) {
      for (const Alvo& c : of.campos)
        if (nova("d:" + c.caminho)) return digita(c, of, querCerto ? escrito(pedido_) : errada(), querCerto, feitas);
    }
    // A number asked on a keypad of digit keys ("12": the key "1", then "2").
    if (pedido_.size() > 1 && digitos(pedido_)) {
      std::map<char, const Alvo*> teclas;
      bool inteira = false;  // a key of the whole number: an answer tapped as any other
      for (const Alvo& a : of.toques)
        if (a.papel == Papel::Resposta && !a.ouvida) {
          if (a.palavra.size() == 1) teclas.emplace(a.palavra[0], &a);
          inteira = inteira || a.palavra == pedido_;
        }
      std::string texto = pedido_;
      if (!querCerto)  // another number of as many digits, a new one at each try
        for (size_t i = 0; i < teclas.size() && texto == pedido_; ++i) {
          auto k = std::next(teclas.begin(), static_cast<long>((static_cast<size_t>(errosDados_) + i) % teclas.size()));
          if (k->first != pedido_.back()) texto.back() = k->first;
        }
      std::vector<const Alvo*> seq;
      for (char ch : texto)
        if (auto k = teclas.find(ch); k != teclas.end()) seq.push_back(k->second);
      if (!inteira && seq.size() == texto.size() && (querCerto || texto != pedido_) && nova("k:" + texto))
        return teclaPorTecla(seq, texto, querCerto, feitas);
    }
    // Check once something was typed or chosen.
    if (campoCheio_ || escolheu_)
      for (const Alvo& a : of.toques)
        if ((a.papel == Papel::Confere || (campoCheio_ && a.papel == Papel::Avanco)) && nova("t:" + a.caminho))
          return toca(a, feitas, std::nullopt);

    // Brushes: the answer asked (or the control that asked it) shows in its corner the paint it
    // takes; a child picks the brush of that paint first, once an answer.
    if (!pedido_.empty() && pincelPara_ != pedido_)
      if (const Alvo* b = pincel(of, querCerto)) {
        pincelPara_ = pedido_;
        return toca(*b, feitas, std::nullopt);
      }

    // Taps judged by the word asked.
    std::vector<const Alvo*> certos, errados;
    if (!pedido_.empty())
      for (const Alvo& a : of.toques)
        if (a.papel == Papel::Resposta && !a.palavra.empty() && a.caminho != fonte_)
          (a.palavra == pedido_ ? certos : errados).push_back(&a);
    // Drags judged by the words of piece and place.
    std::vector<std::pair<const Alvo*, const Alvo*>> parCerto, parErrado;
    for (const Alvo& p : of.pecas) {
      if (p.palavra.empty()) continue;
      for (const Alvo& t : of.destinos) {
        if (t.palavra.empty()) continue;
        (t.palavra == p.palavra ? parCerto : parErrado).emplace_back(&p, &t);
      }
    }
    // A turned card asks for its pair: a pair no longer offered, though it was in this turn and
    // was never made, can no longer be made.
    for (const Alvo& a : of.toques)
      if (a.papel == Papel::Resposta && !a.palavra.empty() && !a.ouvida) {
        vistos_[a.palavra].insert(a.caminho);
        palavrasVistas_[a.palavra].insert(a.caminho);
      }
    // (Only where the screen says when a pair is made: elsewhere a pair made silently is gone.)
    if (!pedido_.empty() && !fonte_.empty() && certos.empty() && !acertadas_.empty() && !acertadas_.count(pedido_)) {
      for (const std::string& c : vistos_[pedido_])
        if (c != fonte_) {
          bool oferecido = false;
          for (const Alvo& a : of.toques) oferecido = oferecido || a.caminho == c;
          // Still shown and taking taps, only covered for now (a veil that the next sound lifts).
          oferecido = oferecido || aindaResponde(d_->find(c));
          if (!oferecido)
            falha(Classe::BecoSemSaida, c,
                  "the pair of \"" + pedido_ + "\" is no longer offered: it can never be made");
          break;
        }
    }
    auto escolheToque = [&](std::vector<const Alvo*>& v, bool certo) -> std::optional<bool> {
      for (const Alvo* a : v)
        if (nova("t:" + a->caminho)) return toca(*a, feitas, certo);
      return std::nullopt;
    };
    auto escolheArraste = [&](std::vector<std::pair<const Alvo*, const Alvo*>>& v, bool certo) -> std::optional<bool> {
      for (auto [p, t] : v)
        if (nova("a:" + p->caminho + ">" + t->caminho)) return arrasta(*p, *t, feitas, certo);
      return std::nullopt;
    };
    if (querCerto) {
      if (auto r = escolheToque(certos, true)) return *r;
      if (auto r = escolheArraste(parCerto, true)) return *r;
    } else {
      if (auto r = escolheToque(errados, false)) return *r;
      if (auto r = escolheArraste(parErrado, false)) return *r;
      if (caminho_ == Caminho::ErroPrimeiro || certos.empty())
        if (auto r = escolheToque(certos, true)) return *r;
      if (auto r = escolheArraste(parCerto, true)) return *r;
    }

    // Nothing named by the data: try what is offered, the least tried first.
    {
      const Alvo* melhor = nullptr;
      for (const Alvo& a : of.toques)
        if (a.papel == Papel::Resposta && nova("t:" + a.caminho) &&
            (!melhor || vezes_["t:" + a.caminho] < vezes_["t:" + melhor->caminho]))
          melhor = &a;
      if (melhor) {
        ++r_.semJuizo;
        return toca(*melhor, feitas, std::nullopt);
      }
      std::pair<const Alvo*, const Alvo*> par{nullptr, nullptr};
      auto chave = [](const Alvo* p, const Alvo* t) { return "a:" + p->caminho + ">" + t->caminho; };
      for (const Alvo& p : of.pecas)
        for (const Alvo& t : of.destinos)
          if (p.caminho != t.caminho && nova(chave(&p, &t)) && (!par.first || vezes_[chave(&p, &t)] < vezes_[chave(par.first, par.second)]))
            par = {&p, &t};
      if (par.first) {
        ++r_.semJuizo;
        return arrasta(*par.first, *par.second, feitas, std::nullopt);
      }
    }
    for (const Alvo& c : of.campos)
      if (nova("d:" + c.caminho)) {
        ++r_.semJuizo;
        return digita(c, of, errada(), false, feitas);
      }
    for (const Alvo& a : of.toques)
      if ((a.papel == Papel::Avanco || a.papel == Papel::Escuta || a.papel == Papel::Confere) && nova("t:" + a.caminho))
        return toca(a, feitas, std::nullopt);
    // Keys: a walking map moves its character with the arrows and jumps with space.
    for (const char* k : {"rightarrow", "leftarrow", "space", "uparrow"})
      if (nova(std::string("k:") + k)) {
        feitas.insert(std::string("k:") + k);
        Antes an = antes();
        for (int i = 0; i < 10; ++i) d_->key(k);
        return depois(an, {}, std::string("key ") + k, "", std::nullopt, false);
      }
    // Everything tried: a child waits a little and tries again before giving up.
    if (denovo_.insert(sig).second) {
      feitas.clear();
      app_->advance(3);
      return true;
    }
    // A page that is painted freely has no end of its own: taps here painted, and a child who is
    // done leaves by its Back (which may be what gives the reward). No dead end.
    if (pintaAqui_.count(sig)) {
      for (const Alvo& a : of.toques)
        if (a.papel == Papel::Saida && a.o) {
          const std::string cenas = nomesDasCenas();
          d_->tapAt(d_->screenPoint(a.o.get()));
          app_->advance(2.0);
          // Ended when it led on (a reward, the next scene), not when it only left.
          if (plat::prefs().has("totalJogo") || levouAdiante(cenas)) ++r_.terminados;
          break;
        }
      return false;
    }
    // A control tried here did change the screen: it is a screen with no end of its own (a
    // recorder, a message box), whose every state the child has now seen; the path is over.
    if (mudaram_.count(sig)) return false;
    falha(Classe::BecoSemSaida, "",
          "every control tried changed nothing (" + std::to_string(of.toques.size()) + " taps, " +
              std::to_string(of.pecas.size()) + " pieces, " + std::to_string(of.campos.size()) + " fields)");
    return false;
  }

  // The paint an object shows: the colour of its dab ("Tinta", drawn in its corner).
  static std::optional<plat::Color> tinta(const plat::GameObject* o) {
    std::optional<plat::Color> c;
    if (o)
      o->visit([&](plat::GameObject& g) {
        if (c || &g == o || !g.activeInHierarchy() || g.name() != "Tinta") return;
        if (auto* im = g.get<plat::Image>(); im && im->enabled()) c = im->color;
      }, false);
    return c;
  }

  // The brush offered whose paint is (or, for a wrong answer, is not) the one the answer asked
  // shows, or that the control which asked it shows; null where no brush or no paint is shown.
  const Alvo* pincel(const Oferta& of, bool certo) const {
    std::optional<plat::Color> quer;
    for (const Alvo& a : of.toques)
      if (!quer && a.caminho == fonte_) quer = tinta(a.o.get());
    for (const Alvo& a : of.toques)
      if (!quer && a.papel == Papel::Resposta && a.palavra == pedido_ && !a.ouvida) quer = tinta(a.o.get());
    if (!quer) return nullptr;
    for (const Alvo& a : of.toques) {
      const plat::GameObject* o = a.o.get();
      if (!o || a.papel != Papel::Resposta || !nomeTem(o, {"pincel", "brush"})) continue;
      const std::optional<plat::Color> t = tinta(o);
      if (!t) continue;
      const bool igual = std::abs(t->r - quer->r) < 0.05f && std::abs(t->g - quer->g) < 0.05f && std::abs(t->b - quer->b) < 0.05f;
      if (igual == certo) return &a;
    }
    return nullptr;
  }

  // The first clip, not a feedback sound, started within half a second of the action.
  std::string primeiroClipe(size_t desde, double tempo) const {
    const auto& log = plat::audioLog();
    for (size_t i = desde; i < log.size(); ++i) {
      const auto& e = log[i];
      if (e.kind != plat::AudioEvent::Play && e.kind != plat::AudioEvent::OneShot) continue;
      if (ehRetornoCerto(e.clip) || ehRetornoErrado(e.clip)) continue;
      return e.time <= tempo + 0.5 ? e.clip : "";
    }
    return "";
  }
  // Whether a sentence names a word of the table other than `palavra`, and not `palavra`.
  static bool nomeiaOutra(const std::string& txt, const std::string& palavra) {
    if (txt.empty() || contem(txt, palavra)) return false;
    for (const std::string& w : palavras().todas)
      if (w.size() > 2 && contem(txt, w)) return true;
    return false;
  }

  struct Antes {
    std::string sig;
    size_t audio = 0;
    double tempo = 0;
    Contadores cont;
    std::optional<plat::testkit::Drawn> quadro;
  };
  Antes antes() {
    Antes a{assinatura(*d_), plat::audioLog().size(), agora(), contadores(*app_), std::nullopt};
    if (tela_) a.quadro = desenho();
    return a;
  }

  plat::testkit::Drawn desenho() {
    plat::testkit::Drawn q;
    if (!tela_ || !tela_->ok()) return q;
    tela_->draw();
    q.pixels = tela_->frame();
    q.view = plat::front::View::fit(480, 270, plat::Input::screenWidth(), plat::Input::screenHeight());
    return q;
  }

  bool toca(const Alvo& a, std::set<std::string>& feitas, std::optional<bool> certo) {
    if (certo) ++r_.julgadas;
    if (a.papel == Papel::Resposta) como_ = "tap";
    feitas.insert("t:" + a.caminho);
    ++vezes_["t:" + a.caminho];
    plat::GameObject* o = a.o.get();
    if (!o) return true;
    const plat::Rect r = o->worldRect();
    const std::optional<plat::Color> cor = corDe(o);
    Antes an = antes();
    auto res = d_->tapAt(d_->screenPoint(o));
    if (!res) return true;
    const bool segue = depois(an, {r}, a.caminho, a.ouvida ? "" : a.palavra, certo, a.papel == Papel::Resposta);
    // (A colour that comes with a verdict is the answer's mark, not paint.)
    if (plat::GameObject* agora = a.o.get(); !julgou_ && agora && cor && corDe(agora) && !(*corDe(agora) == *cor)) {
      pintado();
      pintaAqui_.insert(an.sig);
    }
    return segue;
  }

  bool arrasta(const Alvo& p, const Alvo& t, std::set<std::string>& feitas, std::optional<bool> certo) {
    if (certo) ++r_.julgadas;
    como_ = "drag";
    feitas.insert("a:" + p.caminho + ">" + t.caminho);
    ++vezes_["a:" + p.caminho + ">" + t.caminho];
    plat::GameObject* po = p.o.get();
    plat::GameObject* to = t.o.get();
    if (!po || !to) return true;
    const plat::Rect rp = po->worldRect(), rt = to->worldRect();
    Antes an = antes();
    auto res = d_->dragTo(p.caminho, d_->screenPoint(to));
    if (!res) return true;
    return depois(an, {rt, rp}, p.caminho + " onto " + t.caminho, "", certo, true);
  }

  // One answer typed on the screen's own keys, one tap a character.
  bool teclaPorTecla(const std::vector<const Alvo*>& teclas, const std::string& texto, bool certo, std::set<std::string>& feitas) {
    ++r_.julgadas;
    como_ = "tap";
    feitas.insert("k:" + texto);
    std::vector<plat::Rect> onde;
    for (const Alvo* k : teclas)
      if (plat::GameObject* o = k->o.get()) onde.push_back(o->worldRect());
    Antes an = antes();
    for (const Alvo* k : teclas)
      if (plat::GameObject* o = k->o.get()) d_->tapAt(d_->screenPoint(o));
    return depois(an, onde, "keys \"" + texto + "\"", certo ? texto : "", certo, true);
  }

  bool digita(const Alvo& c, const Oferta& of, const std::string& texto, bool certo, std::set<std::string>& feitas) {
    if (!pedido_.empty()) ++r_.julgadas;
    como_ = "type";
    feitas.insert("d:" + c.caminho);
    plat::GameObject* o = c.o.get();
    if (!o) return true;
    const plat::Rect r = o->worldRect();
    Antes an = antes();
    if (!d_->tapAt(d_->screenPoint(o))) return true;
    app_->runFrames(3);
    // What an earlier try left in the field is erased first.
    if (auto* f = o->get<plat::InputField>(); f && !f->text().empty()) d_->clear(c.caminho);
    // Boxes of one letter each: a letter a box, in their order, the blanks left out.
    if (auto* f = o->get<plat::InputField>(); f && f->characterLimit == 1 && o->parent()) {
      std::vector<plat::GameObject*> caixas;
      for (plat::GameObject* irmao : o->parent()->children())
        if (auto* fi = irmao->get<plat::InputField>(); fi && fi->characterLimit == 1 && irmao->activeInHierarchy())
          caixas.push_back(irmao);
      size_t k = 0;
      for (char ch : texto) {
        if (ch == ' ' || ch == '-') continue;
        if (k >= caixas.size()) break;
        plat::GameObject* caixa = caixas[k++];
        d_->tapAt(d_->screenPoint(caixa));
        if (auto* fc = caixa->get<plat::InputField>(); fc && !fc->text().empty()) d_->clear(caminhoDe(caixa));
        d_->type(caminhoDe(caixa), std::string(1, ch));
      }
      campoCheio_ = true;
      d_->key("return");
      return depois(an, {r}, c.caminho + " \"" + texto + "\"", certo ? texto : "", certo, true);
    }
    // On the app's own keyboard where it is shown, else as a device keyboard types.
    bool teclado = !of.teclas.empty() || !oferta(*app_, *d_).teclas.empty();
    for (char ch : texto) {
      bool foi = false;
      if (teclado) {
        for (const Alvo& k : oferta(*app_, *d_).teclas) {
          plat::GameObject* ko = k.o.get();
          if (!ko) continue;
          auto* t = ko->getInChildren<plat::Text>();
          const std::string rot = t ? minusculas(t->text) : minusculas(ko->name());
          if (rot == std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(ch))))) {
            foi = static_cast<bool>(d_->tapAt(d_->screenPoint(ko)));
            break;
          }
        }
      }
      if (!foi) d_->type(c.caminho, std::string(1, ch));
    }
    campoCheio_ = true;
    d_->key("return");
    return depois(an, {r}, c.caminho + " \"" + texto + "\"", certo ? texto : "", certo, true);
  }

  // What the action brought: its feedback, the clips it played, whether anything changed.
  bool depois(const Antes& an, std::vector<plat::Rect> onde, const std::string& oque, const std::string& palavra,
              std::optional<bool> certo, bool resposta) {
    ultimaAcaoAudio_ = an.audio;
    ultimaAcaoTempo_ = an.tempo;
    app_->advance(0.4);
    std::optional<plat::testkit::Drawn> quadro;
    if (an.quadro) quadro = desenho();
    app_->advance(1.1);
    if (!como_.empty()) primeiraResposta(ofertaVista_, como_, an.tempo);
    como_.clear();
    bool somCerto = false, somErrado = false;
    std::vector<std::string> clipes;
    size_t antesDoRetorno = 0;  // the clips started before the answer's feedback sound
    const auto& log = plat::audioLog();
    for (size_t i = an.audio; i < log.size(); ++i) {
      const auto& e = log[i];
      if (e.kind != plat::AudioEvent::Play && e.kind != plat::AudioEvent::OneShot) continue;
      if (ehRetornoCerto(e.clip)) somCerto = true;
      else if (ehRetornoErrado(e.clip)) somErrado = true;
      else clipes.push_back(e.clip);
      if (!somCerto && !somErrado) antesDoRetorno = clipes.size();
    }
    const Contadores c = contadores(*app_);
    const bool disseCerto = somCerto || c.acertos > an.cont.acertos;
    const bool disseErrado = !disseCerto && (somErrado || c.erros > an.cont.erros);
    julgou_ = disseCerto || disseErrado;
    if (disseErrado) ++errosDados_, ++errosSeguidos_, ++errosNoTurno_;
    if (disseCerto) errosSeguidos_ = 0;
    if (rastro()) {
      std::string cs;
      for (const auto& cl : clipes) cs += cl + " ";
      fprintf(stderr, "[%s %d] %s word=%s asked=%s judged=%d said=%s clips=%s\n", nomeDoCaminho(caminho_), passo_,
              oque.c_str(), palavra.c_str(), pedido_.c_str(), certo ? (*certo ? 1 : 0) : -1,
              disseCerto ? "right" : disseErrado ? "wrong" : "-", cs.c_str());
    }
    if (disseCerto || disseErrado) {
      // A wrong answer leaves the question as it was; a right one ends it.
      if (disseCerto) acertadas_.insert(pedido_), pedido_.clear(), fonte_.clear(), novaRodada_ = true;
      pincelPara_.clear();  // the next answer takes its brush anew
      campoCheio_ = false;
      escolheu_ = false;
      tentadas_.clear();  // after an answer the same screen may ask anew
      registraMarcas();
      app_->advance(disseCerto ? 1.0 : 0.3);  // the hand-over to the next turn
    }

    // The prompt: the word the last clip of a word spoke, or the sentence that names one. A
    // control with no word of its own that speaks one is that word's (a sound button).
    // (What plays after a feedback sound is the screen asking again, not the control's word.)
    for (size_t k = 0; k < clipes.size(); ++k) {
      const std::string& cl = clipes[k];
      if (ouviu(cl)) fonte_ = oque;
      if (palavra.empty() && oque.find(" onto ") == std::string::npos && k < antesDoRetorno)
        if (auto w = palavras().porClipe.find(cl); w != palavras().porClipe.end()) falou_[oque] = w->second;
    }
    if (resposta && !disseCerto && !disseErrado && oque.find(" onto ") == std::string::npos) escolheu_ = true;
    // A picture tapped with no answer said and no word spoken is the first of a pair: its pair
    // is asked next.
    // (Only where two of the offered answers show the same word: a screen of pairs.)
    if (!palavra.empty() && !disseCerto && !disseErrado && fonte_ != oque && pedido_ != palavra) {
      bool falou = false;
      for (const std::string& cl : clipes) falou = falou || palavras().porClipe.count(cl);
      int iguais = 0;
      for (const std::string& c : palavrasVistas_[palavra]) iguais += c != oque;
      if (!falou && iguais > 0) pedido_ = palavra, fonte_ = oque;
    }
    // A tapped picture speaks its own word: the first clip it starts, unless the answer was
    // wrong (then the clip is the screen's "Oops"), or a question.
    // (After a right answer the next clip may be the next question: only a tap that is no
    // answer, one that speaks, is held to its word.)
    if (!palavra.empty() && !disseErrado && !disseCerto)
      if (const std::string cl = primeiroClipe(an.audio, an.tempo); !cl.empty()) {
        const std::string texto = engine::conteudo().textoDoClip(cl);
        const std::string txt = normal(texto);
        auto pc = palavras().porClipe.find(cl);
        const bool doClipe = pc != palavras().porClipe.end();
        const bool outra = doClipe ? pc->second != palavra : nomeiaOutra(txt, palavra);
        const bool pergunta = !texto.empty() && texto.back() == '?';
        if (outra && !pergunta && !(doClipe ? false : contem(txt, palavra)))
          falha(Classe::ClipeOuFigura, oque, "shows \"" + palavra + "\" but plays " + cl + " (\"" + texto + "\")");
      }

    if (certo && *certo && disseErrado)
      falha(Classe::Recusada, oque, "the answer its data names (\"" + (palavra.empty() ? oque : palavra) +
                                        "\") counted wrong");
    lidos_ = plat::audioLog().size();
    // A right answer is drawn where it was given; so is a wrong tap (a piece dropped wrong shows
    // its answer by going home).
    const bool arraste = oque.find(" onto ") != std::string::npos;
    if ((disseCerto || (disseErrado && !arraste)) && quadro && an.quadro && quadro->ok()) {
      // Where the answer was given, or a mark elsewhere (a round's star, a score).
      bool mudou = false;
      for (const plat::Rect& r : onde) mudou = mudou || plat::testkit::changed(*an.quadro, *quadro, r);
      const plat::Rect tudo{0, 0, static_cast<float>(plat::Input::screenWidth()), static_cast<float>(plat::Input::screenHeight())};
      mudou = mudou || plat::testkit::changedShare(*an.quadro, *quadro, tudo) >= 0.001;
      if (!mudou)
        falha(Classe::RetornoMudo, oque,
              std::string(disseCerto ? "a right" : "a wrong") + " answer, and nothing changes where it was given");
    }
    // What stays changed once the action's feedback is over (a mark that comes and goes is none).
    if (assinatura(*d_) != an.sig) mudaram_.insert(an.sig);
    return true;
  }

  // A wrong word, another at each try (a try that repeats the last one shows nothing new), also
  // where the screen says nothing of it (a sign-in refused: the child types another name).
  std::string errada() {
    static const char* const kErradas[] = {"zzzz", "qqqq", "xxxx", "wwww", "kkkk", "jjjj"};
    return kErradas[static_cast<size_t>(erradasDigitadas_++) % 6];
  }

  // The word as a child types it on the app's keyboard: as the table writes it, in lower case.
  static std::string escrito(const std::string& palavra) {
    auto e = palavras().escrita.find(palavra);
    std::string s = e == palavras().escrita.end() ? palavra : e->second;
    while (!s.empty() && (s.back() == '.' || s.back() == '!' || s.back() == '?')) s.pop_back();
    return minusculas(s);
  }

  // Takes the word a clip speaks as the one asked; false when it names none.
  bool ouviu(const std::string& clip) {
    const Palavras& p = palavras();
    fonte_.clear();
    if (auto w = p.porClipe.find(clip); w != p.porClipe.end()) {
      pedido_ = w->second;
      return true;
    }
    // A sentence: the word of the screen it names.
    const std::string txt = normal(engine::conteudo().textoDoClip(clip));
    if (txt.empty()) return false;
    std::string achada;
    int n = 0;
    for (const Alvo& a : oferta(*app_, *d_).toques)
      if (!a.palavra.empty() && a.palavra != achada && contem(txt, a.palavra)) achada = a.palavra, ++n;
    if (n == 1) pedido_ = achada;
    return n == 1;
  }

  // What the screen shows now: instructions, prompts, pictures, marks of earlier turns.
  void olhaTela() {
    const std::string t = turno(*app_);
    if (t != turnoAtual_) {
      turnoAtual_ = t;
      ++nTurno_;
      inicioDoTurno_ = plat::audioLog().size();
      instrucoesVistas_.clear();
      vezes_.clear();
      tentadas_.clear();
      errosNoTurno_ = 0;
    }
    // A new screen of a chain: what the last one offered is gone with it.
    if (const std::string tm = telaMostrada(*app_); tm != telaAtual_) {
      nadaPintado();
      pintou_ = false;
      telaAtual_ = tm;
      pedido_.clear();  // a new screen asks anew
      fonte_.clear();
      pincelPara_.clear();
      vistos_.clear();
      palavrasVistas_.clear();
      acertadas_.clear();
      instrucoesVistas_.clear();
      instrucoesDaTela_.clear();
      // What it said as it came counts: from just after the action that brought it.
      inicioDaTela_ = ultimaAcaoAudio_;
      telaDesde_ = ultimaAcaoTempo_ + 0.6;
    }
    // The clips heard since the last answer give the prompt.
    const auto& log = plat::audioLog();
    for (size_t i = lidos_; i < log.size(); ++i)
      if ((log[i].kind == plat::AudioEvent::Play || log[i].kind == plat::AudioEvent::OneShot) &&
          !ehRetornoCerto(log[i].clip) && !ehRetornoErrado(log[i].clip))
        ouviu(log[i].clip);
    lidos_ = log.size();

    Oferta of = ofertaAgora();
    // A prompt written on the screen ("Find the bed!") names one of the words shown.
    if (pedido_.empty()) {
      app_->eng().visitAll([&](plat::GameObject& g) {
        auto* tx = g.get<plat::Text>();
        if (!tx || !visivel(&g) || !tx->enabled()) return;
        const std::string n = normal(tx->text);
        if (engine::conteudo().ehInstrucao(tx->text)) return;
        for (const auto* v : {&of.toques, &of.pecas, &of.destinos})
          for (const Alvo& a : *v)
            if (dentroDe(&g, a.o.get())) return;  // a label of what is offered, not a prompt
        std::string achada;
        int k = 0;
        for (const Alvo& a : of.toques)
          if (!a.palavra.empty() && a.palavra != achada && contem(n, a.palavra)) achada = a.palavra, ++k;
        if (k == 1) pedido_ = achada;
      });
    }
    instrucoes(of);
    figuras();
    marcas();
  }

  // An instruction shown on the screen, judged against what the screen takes: the pieces as
  // soon as they are offered, the rest when the child gives the screen's first answer.
  struct Instrucao {
    std::string texto, onde, n;
    bool pecasVistas = false;
    bool julgada = false;
    int pintaDesde = -1;  // "pinte" with no painting pieces: the step from which a tap must paint
  };

  void instrucoes(const Oferta& of) {
    app_->eng().visitAll([&](plat::GameObject& g) {
      auto* tx = g.get<plat::Text>();
      if (!tx || !visivel(&g) || !tx->enabled() || tx->text.empty()) return;
      if (!engine::conteudo().ehInstrucao(tx->text)) return;
      if (!instrucoesVistas_.insert(tx->text).second) return;
      instrucoesDaTela_.push_back({tx->text, caminhoDe(&g), normal(tx->text)});
    });
    for (Instrucao& in : instrucoesDaTela_) {
      if (in.pecasVistas || of.pecas.empty() || !contem(in.n, "arraste")) continue;
      in.pecasVistas = true;
      const size_t at = in.n.find("arraste");
      const size_t fig = in.n.find("figura", at), pal = in.n.find("palavra", at);
      const bool nomeiaFigura = fig != std::string::npos && (pal == std::string::npos || fig < pal);
      const bool nomeiaPalavra = pal != std::string::npos && (fig == std::string::npos || pal < fig);
      bool algumaFigura = false, algumaPalavra = false;
      // A picture of a word, captioned or not, is a picture; letters with no such picture, a word.
      for (const Alvo& p : of.pecas) {
        plat::GameObject* po = p.o.get();
        if (!po) continue;
        const bool figura = temFiguraDePalavra(po);
        algumaFigura = algumaFigura || figura || (temFigura(po) && !temLetras(po));
        algumaPalavra = algumaPalavra || (!figura && temLetras(po));
      }
      if (nomeiaFigura && !algumaFigura && algumaPalavra) diz(in, "but the pieces that move are words");
      if (nomeiaPalavra && !algumaPalavra && algumaFigura) diz(in, "but the pieces that move are pictures");
    }
  }

  void diz(const Instrucao& in, const std::string& oque) {
    falha(Classe::Instrucao, in.onde, "\"" + in.texto + "\" " + oque);
  }

  // A tap painted (the object tapped took another colour): the screen's "pinte" holds.
  void pintado() {
    pintou_ = true;
    for (Instrucao& in : instrucoesDaTela_) in.pintaDesde = -1;
  }
  // The screen is over and no tap painted anything, though its instruction said to paint.
  void nadaPintado() {
    for (Instrucao& in : instrucoesDaTela_)
      if (in.pintaDesde >= 0) {
        const int agoraPasso = passo_;
        passo_ = in.pintaDesde;
        diz(in, "but nothing on the screen is painted");
        passo_ = agoraPasso;
        in.pintaDesde = -1;
      }
  }

  // The screen's first answer was given (`como`: "tap", "drag" or "type") at `quando`: what it
  // said before, and as the answer was given (a sound button speaks), was heard.
  void primeiraResposta(const Oferta& of, const std::string& como, double quando) {
    bool ouviu = false;
    const auto& log = plat::audioLog();
    for (size_t i = inicioDaTela_; i < log.size(); ++i)
      if ((log[i].kind == plat::AudioEvent::Play || log[i].kind == plat::AudioEvent::OneShot) &&
          log[i].time >= telaDesde_ && log[i].time <= quando + 1.0 && !ehRetornoCerto(log[i].clip) &&
          !ehRetornoErrado(log[i].clip))
        ouviu = true;
    bool escuta = false;
    for (const Alvo& a : of.toques) escuta = escuta || a.papel == Papel::Escuta || mostraOuvir(a.o.get());
    const std::string& c = como;
    for (Instrucao& in : instrucoesDaTela_) {
      if (in.julgada) continue;
      in.julgada = true;
      const std::string& n = in.n;
      if (contem(n, "arraste") && !in.pecasVistas && c != "drag") diz(in, "but nothing on the screen can be dragged");
      if ((contem(n, "toque") || contem(n, "clique")) && c != "tap")
        diz(in, "but what the screen takes is " + std::string(c == "drag" ? "a drag" : "typing"));
      if ((contem(n, "escreva") || contem(n, "digite")) && of.campos.empty() && c != "type") {
        bool letras = false;
        for (const Alvo& a : of.toques)
          if (auto* t = a.o.get() ? a.o.get()->getInChildren<plat::Text>() : nullptr;
              a.papel == Papel::Resposta && t && normal(t->text).size() == 1)
            letras = true;
        if (!letras) diz(in, "but no field on the screen takes letters");
      }
      if (contem(n, "pinte")) {
        bool pinta = false;
        app_->eng().visitAll([&](plat::GameObject& o) {
          if (o.activeInHierarchy() && (o.get<kit::RegiaoPintura>() || o.get<kit::Pintura>() || o.get<kit::PinturaPincel>() ||
                                        o.get<kit::PoeTinta>()))
            pinta = true;
        });
        // Else a tap must still paint something on this screen (a region taking the colour chosen).
        if (!pinta && !pintou_) in.pintaDesde = passo_;
      }
      if ((n.rfind("ouça", 0) == 0 || n.rfind("ouca", 0) == 0 || n.rfind("escute", 0) == 0) && !ouviu && !escuta)
        diz(in, "but no clip plays and no control plays one");
    }
  }

  void figuras() {
    app_->eng().visitAll([&](plat::GameObject& g) {
      if (!visivel(&g)) return;
      const plat::Rect r = g.worldRect();
      if (r.w < 24 || r.h < 24) return;
      const plat::Obj h = g.handle();
      // A raw image with no picture and nothing drawn on it (a card holds its word or picture
      // as children) is a flat fill.
      bool comConteudo = false;
      for (plat::GameObject* f : g.children())
        if (f->activeInHierarchy() && f->getInChildren<plat::Graphic>()) comConteudo = true;
      if (auto* ri = g.get<plat::RawImage>(); ri && ri->enabled() && ri->visibleAlpha() > 0.5f && ri->texture.empty() &&
                                              !comConteudo) {
        if (chapados_.insert(caminhoDe(&g)).second)
          falha(Classe::FundoChapado, caminhoDe(&g), "a raw image with no picture is drawn as a flat fill");
      }
      if (auto* im = g.get<plat::Image>(); im && im->enabled()) {
        auto it = tinhaFigura_.find(&g);
        if (!im->sprite.empty()) {
          tinhaFigura_[&g] = {h, im->sprite};
        } else if (it != tinhaFigura_.end() && it->second.first.get() == &g && im->visibleAlpha() > 0.5f) {
          if (chapados_.insert(caminhoDe(&g)).second)
            falha(Classe::FundoChapado, caminhoDe(&g),
                  "showed " + it->second.second + ", now a flat fill of its colour");
        }
      }
    });
  }

  // The marks shown now that are new, as marks of the turn under way.
  void registraMarcas() {
    app_->eng().visitAll([&](plat::GameObject& g) {
      if (!g.activeInHierarchy() || !g.get<kit::Marca>()) return;
      auto it = marcas_.find(&g);
      if (it == marcas_.end() || it->second.first.get() != &g) marcas_[&g] = {g.handle(), nTurno_};
    });
  }

  void marcas() {
    app_->eng().visitAll([&](plat::GameObject& g) {
      if (!g.activeInHierarchy() || !g.get<kit::Marca>()) return;
      auto it = marcas_.find(&g);
      if (it == marcas_.end() || it->second.first.get() != &g) {
        marcas_[&g] = {g.handle(), nTurno_};
        return;
      }
      if (it->second.second < nTurno_ && visivel(&g) && velhas_.insert(&g).second)
        falha(Classe::MarcaVelha, caminhoDe(&g), "a mark of the last turn is still shown in the next");
    });
  }

  // What the child is offered to tap or drag, measured against a finger.
  void medeToques(const Oferta& of) {
    if (o_.menorToque <= 0) return;
    std::map<const plat::GameObject*, plat::Rect> cena;
    for (const plat::ScreenItem& s : d_->sceneColliders())
      if (s.object) cena[s.object] = s.rect;
    for (const auto* lista : {&of.toques, &of.pecas, &of.teclas})
      for (const Alvo& a : *lista) {
        const plat::GameObject* g = a.o.get();
        if (!g) continue;
        const auto it = cena.find(g);
        const plat::Rect r = it != cena.end() ? it->second : g->worldRect();
        if (std::min(r.w, r.h) >= o_.menorToque) continue;
        falha(Classe::Layout, a.caminho,
              "only " + std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) +
                  " px across, smaller than a finger");
      }
  }

  // ------------------------------------------------------------ reports
  void falha(Classe c, const std::string& objeto, const std::string& texto) {
    const std::string chave = std::to_string(static_cast<int>(c)) + objeto + texto;
    if (!vistas_.insert(chave).second) return;
    r_.falhas.push_back({c, caminho_, passo_, objeto, texto});
  }
  void layout(const std::string& f) {
    // "layout check after tap ... (scene X):" then a line "PATH: what" a problem.
    std::istringstream linhas(f);
    std::string l;
    std::getline(linhas, l);
    while (std::getline(linhas, l)) {
      while (!l.empty() && l.front() == ' ') l.erase(l.begin());
      if (l.empty()) continue;
      const size_t at = l.find(": ");
      if (at == std::string::npos) falha(Classe::Layout, "", l);
      else falha(Classe::Layout, l.substr(0, at), l.substr(at + 2));
    }
  }

  void aluno() {
    plat::Prefs& p = plat::prefs();
    int livro = 52;
    // The book a scene belongs to is the first number of its name ("CHALLENGE_51_3").
    for (size_t i = 0; i < cena_.size(); ++i)
      if (std::isdigit(static_cast<unsigned char>(cena_[i]))) {
        livro = std::atoi(cena_.c_str() + i);
        break;
      }
    if (livro < 4 || livro > 69) livro = 52;
    // Signed in, as the login leaves a student: her record says she is one ("N"), so the screens
    // that differ by user kind (messages, reports) show her what they show a student.
    p.setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2#47|Grendo 1");
    p.setString("usuarioMikos", "ana.souza");
    p.setInt("livroEscolhido", livro);
    p.setString("CodAluno", "1001");
    p.setString("ComAdventure", "N");
  }

  double agora() const { return static_cast<double>(plat::engine().now()) / 1e6; }

  std::string cena_;
  Caminho caminho_;
  const Opcoes& o_;
  Resultado& r_;
  plat::TestApp* app_ = nullptr;
  plat::Driver* d_ = nullptr;
  std::unique_ptr<plat::front::Offscreen> tela_;
  std::string cenaInicial_;
  int passo_ = 0;
  int errosDados_ = 0;
  int erradasDigitadas_ = 0;  // wrong words typed on this path
  int errosSeguidos_ = 0;
  int errosNoTurno_ = 0;  // wrong answers given in the turn under way
  std::map<std::string, std::set<std::string>> vistos_;  // this turn's answers offered, by word
  std::set<std::string> acertadas_;                       // this turn's words answered right
  std::map<std::string, std::set<std::string>> palavrasVistas_;  // the same, for the pairs rule
  std::string pedido_;  // the word asked now, "" when none is known
  bool novaRodada_ = false;  // a right answer was given: the next question may come a moment later
  std::string fonte_;    // the control whose clip asked it (a card turned: its pair is elsewhere)
  std::map<std::string, std::string> falou_;  // controls with no word of their own, by the word they spoke
  std::string pincelPara_;  // the word asked for which a brush was picked (until it is answered)
  bool campoCheio_ = false;
  bool escolheu_ = false;  // an answer was picked and nothing said of it yet (a check may follow)
  std::map<std::string, std::set<std::string>> tentadas_;
  std::map<std::string, int> vezes_;  // actions taken this turn, by action
  std::set<std::string> denovo_;      // screen states whose controls were all tried twice
  std::set<std::string> mudaram_;     // screen states from which an action changed the screen
  std::set<std::string> vistas_;
  std::string turnoAtual_;
  std::string telaAtual_;
  int nTurno_ = 0;
  size_t inicioDoTurno_ = 0;
  size_t lidos_ = 0;
  std::set<std::string> instrucoesVistas_;
  std::vector<Instrucao> instrucoesDaTela_;
  bool pintou_ = false;  // a tap on this screen painted something
  bool julgou_ = false;  // the last action was said right or wrong
  std::set<std::string> pintaAqui_;  // screen states in which a tap painted
  size_t inicioDaTela_ = 0;  // the audio log's length when the screen came
  double telaDesde_ = 0;     // and the time from which its clips count
  size_t ultimaAcaoAudio_ = 0;
  double ultimaAcaoTempo_ = -1;  // no action yet: what the first screen says from its start counts
  Oferta ofertaVista_;
  std::string como_;  // how the answer under way is given, "" for a control that is no answer
  std::map<const plat::GameObject*, std::pair<plat::Obj, std::string>> tinhaFigura_;
  std::map<const plat::GameObject*, std::pair<plat::Obj, int>> marcas_;
  std::set<const plat::GameObject*> velhas_;
  std::set<std::string> chapados_;
};

}  // namespace

Resultado joga(const std::string& cena, const std::function<void()>& registra, const Opcoes& o) {
  Resultado r;
  r.cena = cena;
  for (Caminho c : o.caminhos) {
    Partida p(cena, c, o, r);
    p.registra_ = registra;
    p.joga();
  }
  // A fault met on several paths is one fault: the first path that met it names it.
  std::set<std::string> vistas;
  std::vector<Falha> unicas;
  for (Falha& f : r.falhas)
    if (vistas.insert(std::to_string(static_cast<int>(f.classe)) + "\t" + f.objeto + "\t" + f.texto).second)
      unicas.push_back(std::move(f));
  r.falhas = std::move(unicas);
  return r;
}

}  // namespace playall

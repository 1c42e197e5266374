// The machine player against small screens, one pair for each class of fault it reports: the
// screen with the fault, which it reports, and the same screen without it, which it passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/kit/marca.h"
#include "activities/kit/parte.h"
#include "activities/kit/pintura.h"
#include "app/playall/jogador.h"
#include "app/registry.h"
#include "engine/conteudo.h"
#include "engine/teclado.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

using playall::Classe;

// Words of the content table, with their pictures and clips.
constexpr const char* kMenino = "Imagens/orvik1/boy";
constexpr const char* kMenina = "Imagens/orvik1/girl";
constexpr const char* kSomMenino = "Sons/orvik1/boy";
constexpr const char* kSomMenina = "Sons/orvik1/girl";

// Plays through the screen's source (on its canvas).
void toca(plat::GameObject* o, const std::string& clip) {
  while (o->parent()) o = o->parent();
  o->get<plat::AudioSource>()->playOneShot(plat::AudioClip::ofLength(clip, 0.5));
}
void termina() { plat::prefs().setInt("totalJogo", 100); }
// A right answer marked and sounded, which ends the screen; a wrong one marked and sounded.
void certa(const plat::Obj& o) {
  kit::marca(o.get(), true);
  toca(o.get(), "Sons/acerto");
  termina();
}
void errada(const plat::Obj& o, const std::string& clip = "Sons/erro") {
  kit::marca(o.get(), false, 0.5);
  toca(o.get(), clip);
}

// A screen on a sky-blue ground.
plat::GameObject* tela(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  c->add<plat::AudioSource>();
  plat::ui::image(c, "Fundo", {0, 0, 1920, 1080}, "", {0.6f, 0.8f, 1, 1});
  return c;
}
plat::Button* figura(plat::GameObject* c, const std::string& nome, float x, const std::string& sprite) {
  return plat::ui::button(c, nome, {x, 0, 300, 300}, "", sprite);
}

// Says the word at the start, once the screen has started.
class Pergunta : public plat::Component {
 public:
  std::string clip;
  void Start() override {
    if (!clip.empty()) toca(&go(), clip);
  }
};
void pergunta(plat::GameObject* c, const std::string& clip) { c->add<Pergunta>()->clip = clip; }

// A listen-and-tap screen: the boy asked, the boy's and the girl's pictures.
struct Escuta {
  plat::GameObject* c;
  plat::Button* certo;
  plat::Button* errado;
};
Escuta escuta(plat::Scene& s, bool comPergunta = true) {
  plat::GameObject* c = tela(s);
  if (comPergunta) pergunta(c, kSomMenino);
  return {c, figura(c, "R1", -450, kMenino), figura(c, "R2", 450, kMenina)};
}

// Two rounds: the boy, then (with no clip) the girl; the right mark stays `marca` seconds (0: for good).
void rodadas(plat::Scene& s, double marca) {
  Escuta e = escuta(s);
  auto* p = e.c->add<kit::Parte>();
  p->instrucao = "";
  plat::Obj o = e.certo->go().handle();
  plat::Comp<kit::Parte> ph = p->handle<kit::Parte>();
  e.certo->onClick.add([o, ph, marca] {
    if (ph->rodadaAtual == 1) return;
    kit::marca(o.get(), true, marca);
    toca(o.get(), "Sons/acerto");
    ph->rodadaAtual = 1;
  });
  plat::Obj q = e.errado->go().handle();
  e.errado->onClick.add([ph, q] {
    if (ph->rodadaAtual == 1) return termina();
    kit::marca(q.get(), false, 0.5);
    toca(q.get(), "Sons/erro");
  });
}

// A colouring page: two colours to pick, two regions, the instruction to paint and a Back that ends
// it; with `pinta` a region tapped takes the colour picked last.
void colorir(plat::Scene& s, bool pinta) {
  plat::GameObject* c = tela(s);
  plat::ui::text(c, "Titulo", {0, 400, 1000, 80}, engine::conteudo().instrucao("paint_free", "pt"), 40);
  struct Paleta : plat::Component {
    plat::Color cor = plat::Color::white();
  };
  auto* paleta = c->add<Paleta>();
  const plat::Color cores[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}};
  for (int i = 0; i < 2; ++i) {
    plat::Button* b = plat::ui::button(c, "Cor" + std::to_string(i), {-700, 150.0f - 300 * i, 160, 160});
    b->go().get<plat::Image>()->color = cores[i];
    b->onClick.add([h = paleta->handle<Paleta>(), cor = cores[i]] { h->cor = cor; });
  }
  for (int i = 0; i < 2; ++i) {
    plat::Button* r = plat::ui::button(c, "Regiao" + std::to_string(i), {-100.0f + 450 * i, 0, 300, 300});
    r->onClick.add([h = paleta->handle<Paleta>(), o = r->go().handle(), pinta] {
      if (pinta) o->get<plat::Image>()->color = h->cor;
    });
  }
  plat::ui::button(c, "BtnVoltar", {-800, 450, 200, 90}, "Voltar")->onClick.add([] { termina(); });
}

struct Caso {
  const char* nome;
  Classe classe;
  std::function<void(plat::Scene&)> comFalha, semFalha;
};

const Caso kCasos[] = {
    {"a tap that changes nothing", Classe::BecoSemSaida,
     [](plat::Scene& s) { escuta(s); },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       e.certo->onClick.add([] { termina(); });
       e.errado->onClick.add([] { termina(); });
     }},
    {"nothing on screen, nothing coming", Classe::Parada,
     [](plat::Scene& s) { plat::ui::text(tela(s), "Aviso", {0, 0, 520, 80}, "Espere...", 40); },
     [](plat::Scene& s) {
       plat::GameObject* c = tela(s);
       plat::Button* b = figura(c, "R1", 0, kMenino);
       b->go().setActive(false);
       // The picture comes after two seconds.
       struct Vem : plat::Component {
         plat::Obj b;
         double t = 0;
         void Update() override {
           if ((t += 0.02) > 2 && b) b->setActive(true);
         }
       };
       c->add<Vem>()->b = b->go().handle();
       b->onClick.add([] { termina(); });
     }},
    {"a picture that turns into a flat fill", Classe::FundoChapado,
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj img = e.certo->go().handle();
       e.certo->onClick.add([img] {
         img->get<plat::Image>()->sprite = "";
         toca(img.get(), "Sons/acerto");
       });
       e.errado->onClick.add([] { termina(); });
     },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj img = e.certo->go().handle();
       e.certo->onClick.add([img] {
         img->get<plat::Image>()->color = {0.3f, 1, 0.3f, 1};
         toca(img.get(), "Sons/acerto");
       });
       e.errado->onClick.add([] { termina(); });
     }},
    {"a right answer that draws nothing", Classe::RetornoMudo,
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj o = e.certo->go().handle();
       e.certo->onClick.add([o] {
         toca(o.get(), "Sons/acerto");
         termina();
       });
     },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj o = e.certo->go().handle();
       e.certo->onClick.add([o] { certa(o); });
     }},
    {"a mark left from the last round", Classe::MarcaVelha,
     [](plat::Scene& s) { rodadas(s, 0); },
     [](plat::Scene& s) { rodadas(s, 0.5); }},
    {"\"Ouça\" with nothing to hear", Classe::Instrucao,
     [](plat::Scene& s) {
       Escuta e = escuta(s, false);
       plat::ui::text(e.c, "Titulo", {0, 400, 1000, 80}, "Ouça e toque na figura", 40);
       e.certo->onClick.add([] { termina(); });
       e.errado->onClick.add([] { termina(); });
     },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::ui::text(e.c, "Titulo", {0, 400, 1000, 80}, "Ouça e toque na figura", 40);
       e.certo->onClick.add([] { termina(); });
     }},
    {"a wrong answer's \"Oops!\" that draws nothing", Classe::RetornoMudo,
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
       e.certo->onClick.add([o] { certa(o); });
       e.errado->onClick.add([q] { toca(q.get(), "Sons/nao"); });
     },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
       e.certo->onClick.add([o] { certa(o); });
       e.errado->onClick.add([q] { errada(q, "Sons/nao"); });
     }},
    {"a colouring page whose taps paint nothing", Classe::Instrucao,
     [](plat::Scene& s) { colorir(s, false); },
     [](plat::Scene& s) { colorir(s, true); }},
    {"a picture that speaks another word", Classe::ClipeOuFigura,
     [](plat::Scene& s) {
       plat::GameObject* c = tela(s);
       plat::Button* b = figura(c, "Menino", 0, kMenino);
       plat::Obj o = b->go().handle();
       b->onClick.add([o] {
         toca(o.get(), kSomMenina);
         termina();
       });
     },
     [](plat::Scene& s) {
       plat::GameObject* c = tela(s);
       plat::Button* b = figura(c, "Menino", 0, kMenino);
       plat::Obj o = b->go().handle();
       b->onClick.add([o] {
         toca(o.get(), kSomMenino);
         termina();
       });
     }},
    {"the right picture counted wrong", Classe::Recusada,
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
       e.certo->onClick.add([o] {
         kit::marca(o.get(), false, 0.5);
         toca(o.get(), "Sons/erro");
       });
       e.errado->onClick.add([q] {
         kit::marca(q.get(), true);
         toca(q.get(), "Sons/acerto");
         termina();
       });
     },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
       e.certo->onClick.add([o] { certa(o); });
       e.errado->onClick.add([q] { errada(q); });
     }},
    {"a faint text", Classe::Layout,
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Text* t = plat::ui::text(e.c, "Dica", {0, -350, 600, 80}, "Muito bem", 40);
       t->color = {0.65f, 0.82f, 1, 1};
       e.certo->onClick.add([] { termina(); });
       e.errado->onClick.add([] { termina(); });
     },
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::Text* t = plat::ui::text(e.c, "Dica", {0, -350, 600, 80}, "Muito bem", 40);
       t->color = {0.05f, 0.05f, 0.2f, 1};
       e.certo->onClick.add([] { termina(); });
       e.errado->onClick.add([] { termina(); });
     }},
};

int contaDaClasse(const playall::Resultado& r, Classe c) { return r.contagem()[static_cast<int>(c)]; }

std::string falhas(const playall::Resultado& r) {
  std::string s;
  for (const playall::Falha& f : r.falhas) s += "\n  " + f.linha();
  return s;
}

TEST(MachinePlayer, ReportsEachClassOfFaultOnTheScreenThatHasItAndNotOnTheOne) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    auto registra = [&caso](bool falha) {
      return [&caso, falha] { plat::Registry::addScene("Fixture", falha ? caso.comFalha : caso.semFalha); };
    };
    const playall::Resultado com = playall::joga("Fixture", registra(true));
    EXPECT_GT(contaDaClasse(com, caso.classe), 0) << "with the fault:" << falhas(com);
    const playall::Resultado sem = playall::joga("Fixture", registra(false));
    EXPECT_EQ(sem.falhas.size(), 0u) << "without the fault:" << falhas(sem);
    EXPECT_EQ(sem.terminados, sem.caminhos) << "without the fault, every path ends:" << falhas(sem);
  }
}

// A dab of paint in the corner of `o`, as the brush screens show what paint a thing takes.
void tinta(plat::GameObject* o, plat::Color cor) {
  plat::ui::image(o, "Tinta", {110, 110, 60, 60}, "", cor)->raycastTarget = false;
}

// Screens the player once misjudged, which a child reads rightly: it passes them on every path.
const struct {
  const char* nome;
  std::function<void(plat::Scene&)> tela;
} kBemLidas[] = {
    {"\"Ouça\" and a loudspeaker named after what it says (\"OuveCor\")",
     [](plat::Scene& s) {
       Escuta e = escuta(s, false);
       plat::ui::text(e.c, "Titulo", {0, 400, 1000, 80}, "Ouça e toque na figura", 40);
       plat::Button* ouve = plat::ui::button(e.c, "OuveCor", {0, -380, 160, 160}, "", "Imagens/sample/ouvir");
       ouve->onClick.add([o = ouve->go().handle()] { toca(o.get(), kSomMenino); });
       plat::Obj q = e.errado->go().handle();
       e.certo->onClick.add([] { termina(); });
       e.errado->onClick.add([q] { errada(q); });
     }},
    {"\"pinte\" where a can dragged onto its flower paints it",
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       plat::ui::text(e.c, "Titulo", {0, 400, 1000, 80}, "Ouça e pinte com a cor certa", 40);
       struct Lata : plat::Component, kit::PoeTinta {};
       plat::ui::image(e.c, "Lata", {0, -380, 160, 160}, "Imagens/orvik2/lata")->go().add<Lata>();
       e.certo->onClick.add([] { termina(); });
       e.errado->onClick.add([] { termina(); });
     }},
    {"a brush of the paint the asked picture shows, picked before the picture",
     [](plat::Scene& s) {
       Escuta e = escuta(s);
       const plat::Color vermelho{0.9f, 0.2f, 0.2f, 1}, azul{0.2f, 0.5f, 0.9f, 1};
       tinta(&e.certo->go(), vermelho);
       tinta(&e.errado->go(), azul);
       struct Escolha : plat::Component {
         int pincel = -1;
       };
       auto* escolha = e.c->add<Escolha>();
       for (int k = 0; k < 2; ++k) {
         plat::Button* b = plat::ui::button(e.c, "pincel" + std::to_string(k), {-150.0f + 300 * k, -380, 160, 160}, "",
                                            "Imagens/orvik2/pincel");
         tinta(&b->go(), k == 0 ? vermelho : azul);
         b->onClick.add([escolha, k] { escolha->pincel = k; });
       }
       plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
       e.certo->onClick.add([o, escolha] { escolha->pincel == 0 ? certa(o) : errada(o); });
       e.errado->onClick.add([q] { errada(q); });
     }},
};

TEST(MachinePlayer, PassesOnEveryPathTheScreensAChildReadsRightly) {
  for (const auto& caso : kBemLidas) {
    SCOPED_TRACE(caso.nome);
    const playall::Resultado r = playall::joga("Fixture", [&caso] { plat::Registry::addScene("Fixture", caso.tela); });
    EXPECT_EQ(r.falhas.size(), 0u) << falhas(r);
    EXPECT_EQ(r.terminados, r.caminhos) << "every path ends:" << falhas(r);
  }
}

// Taps on the fixture's pictures, in order ("R1" the boy, "R2" the girl).
std::string toques;

TEST(MachinePlayer, TakesTheRightAnswerFromTheWordTheClipSpeaks) {
  // Right is the boy, the word the clip speaks, wherever the pictures stand.
  auto registra = [] {
    plat::Registry::addScene("Fixture", [](plat::Scene& s) {
      Escuta e = escuta(s);
      e.certo->go().setAnchoredPosition({450, 0});
      e.errado->go().setAnchoredPosition({-450, 0});
      plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
      e.certo->onClick.add([o] {
        toques += "boy ";
        kit::marca(o.get(), true);
        toca(o.get(), "Sons/acerto");
        termina();
      });
      e.errado->onClick.add([q] {
        toques += "girl ";
        kit::marca(q.get(), false, 0.5);
        toca(q.get(), "Sons/erro");
      });
    });
  };
  const struct {
    playall::Caminho caminho;
    const char* toques;
  } casos[] = {
      {playall::Caminho::Certo, "boy "},
      {playall::Caminho::ErroPrimeiro, "girl boy "},
  };
  for (const auto& c : casos) {
    toques.clear();
    playall::Opcoes o;
    o.caminhos = {c.caminho};
    const playall::Resultado r = playall::joga("Fixture", registra, o);
    EXPECT_EQ(toques, c.toques) << playall::nomeDoCaminho(c.caminho);
    EXPECT_EQ(r.semJuizo, 0) << falhas(r);
    EXPECT_TRUE(r.falhas.empty()) << falhas(r);
    EXPECT_EQ(r.linha(), "Fixture: 1 paths (1 ended), " + std::to_string(r.passos) + " steps; 0 faults");
  }
}

// Screens with no end of their own, whose controls do change them: the player goes round their
// states and leaves, and says no dead end. Before, it called a dead end what were only states it had
// seen already (a recorder: record, play, stop), and it typed the same wrong name again and again
// into a sign-in that refuses it, so that the field never changed.
TEST(MachinePlayer, ScreensWithNoEndWhoseControlsChangeThemAreNoDeadEnds) {
  const struct {
    const char* nome;
    std::function<void(plat::Scene&)> monta;
  } casos[] = {
      {"two controls that show and hide a panel",
       [](plat::Scene& s) {
         plat::GameObject* c = tela(s);
         plat::GameObject* painel = &plat::ui::image(c, "Painel", {0, -300, 600, 120}, "", {1, 1, 1, 1})->go();
         plat::ui::text(painel, "Aviso", {0, 0, 560, 100}, "Gravando", 40)->color = {0.05f, 0.05f, 0.2f, 1};
         painel->setActive(false);
         plat::Obj h = painel->handle();
         plat::ui::button(c, "Liga", {-300, 200, 300, 120}, "Liga")->onClick.add([h] { h->setActive(true); });
         plat::ui::button(c, "Desliga", {300, 200, 300, 120}, "Desliga")->onClick.add([h] { h->setActive(false); });
       }},
      {"a sign-in that refuses every name typed",
       [](plat::Scene& s) {
         plat::GameObject* c = tela(s);
         plat::InputField* campo = plat::ui::inputField(c, "Usuario", {0, 200, 600, 100});
         plat::Text* alerta = plat::ui::text(c, "Alerta", {0, -300, 700, 80}, "", 40);
         alerta->color = {0.5f, 0, 0, 1};
         plat::Comp<plat::Text> a = alerta->handle<plat::Text>();
         plat::Comp<plat::InputField> f = campo->handle<plat::InputField>();
         plat::ui::button(c, "Entrar", {0, 0, 300, 120}, "Entrar")->onClick.add([a, f] {
           a->text = f->text().empty() ? "" : "Senha ou usuário incorreto";
         });
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const playall::Resultado r = playall::joga("Fixture", [&caso] { plat::Registry::addScene("Fixture", caso.monta); });
    EXPECT_TRUE(r.falhas.empty()) << falhas(r);
    EXPECT_GT(r.passos, 3) << "its controls were played";
  }
}

// The player plays as a signed-in student, as the login leaves one: the messages screen of the main
// menu shows her no write panel (a user of no kind got the staff's, with its recipients' list over
// the message header), and its boxes are gone round without a dead end.
TEST(MachinePlayer, PlaysTheMainMenuAsTheSignedInStudent) {
  playall::Opcoes o;
  o.caminhos = {playall::Caminho::Certo};
  const playall::Resultado r = playall::joga("menuLogado", [] { app::registerAll(); }, o);
  EXPECT_TRUE(r.falhas.empty()) << falhas(r);
  EXPECT_GT(r.passos, 10);
}

// Screens that a child plays through and that the player once held faulty: it passes each.
struct Bom {
  const char* nome;
  std::function<void(plat::Scene&)> monta;
};

// A picture drawn as a loudspeaker, named for what it stands beside ("btn1"), says the boy.
void altoFalante(plat::GameObject* c, const std::string& nome, float x, const std::string& clip, std::function<void()> depois = {}) {
  plat::Button* b = plat::ui::button(c, nome, {x, 350, 120, 120}, "", "Imagens/sample/ouvir");
  plat::Obj o = b->go().handle();
  b->onClick.add([o, clip, depois] {
    toca(o.get(), clip);
    if (depois) depois();
  });
}

// Pairs of a sound and its picture: a wrong pair veils the pictures until a sound is chosen again.
void paresComVeu(plat::Scene& s) {
  plat::GameObject* c = tela(s);
  struct Estado : plat::Component {
    int som = -1, feitos = 0;
    plat::Obj veu;
  };
  auto* e = c->add<Estado>();
  plat::Comp<Estado> h = e->handle<Estado>();
  const char* sons[2] = {kSomMenino, kSomMenina};
  const char* figuras[2] = {kMenino, kMenina};
  std::vector<plat::Obj> botoes;
  for (int k = 0; k < 2; ++k) {
    plat::Button* b = figura(c, "resposta" + std::to_string(k), -450.0f + 900.0f * static_cast<float>(k), figuras[k]);
    plat::Obj o = b->go().handle();
    b->onClick.add([h, k, o] {
      if (!h || h->som < 0) return;
      const bool certo = h->som == k;
      kit::marca(o.get(), certo, certo ? 0 : 0.5);
      toca(o.get(), certo ? "Sons/acerto" : "Sons/erro");
      if (certo) {
        if (plat::GameObject* bs = plat::engine().find("pergunta" + std::to_string(k))) bs->get<plat::Button>()->interactable = false;
        if (++h->feitos == 2) termina();
      } else if (h->veu) {
        h->veu->setActive(true);
      }
      h->som = -1;
    });
  }
  plat::Image* veu = plat::ui::image(c, "Veu", {0, 0, 1500, 340}, "", {1, 1, 1, 0.5f});
  veu->go().setActive(false);
  e->veu = veu->go().handle();
  for (int k = 0; k < 2; ++k)
    altoFalante(c, "pergunta" + std::to_string(k), -450.0f + 900.0f * static_cast<float>(k), sons[k], [h, k] {
      if (!h) return;
      h->som = k;
      if (h->veu) h->veu->setActive(false);
    });
}

const Bom kBons[] = {
    {"a wrong pair veils the pictures until the next sound", paresComVeu},
    {"\"Ouça\" with a loudspeaker that is not named for listening",
     [](plat::Scene& s) {
       Escuta e = escuta(s, false);
       plat::ui::text(e.c, "Titulo", {0, 480, 1000, 80}, "Ouça e toque na figura", 40);
       plat::Obj o = e.certo->go().handle(), q = e.errado->go().handle();
       e.certo->onClick.add([o] { certa(o); });
       e.errado->onClick.add([q] { errada(q); });
       altoFalante(e.c, "btn1", 800, kSomMenino);
     }},
    {"the app's keyboard opened over a listen-and-type screen",
     [](plat::Scene& s) {
       plat::GameObject* c = tela(s);
       pergunta(c, kSomMenino);
       plat::ui::text(c, "Titulo", {0, 480, 1000, 80}, "Ouça e escreva a palavra", 40);
       plat::InputField* f = plat::ui::inputField(c, "Resposta", {0, 150, 500, 100});
       struct Erros : plat::Component {
         int n = 0;
       };
       plat::Comp<Erros> erros = c->add<Erros>()->handle<Erros>();
       plat::Comp<plat::InputField> campo = f->handle<plat::InputField>();
       plat::Button* b = plat::ui::button(c, "btCheck", {0, -100, 240, 100}, "OK");
       plat::Obj o = b->go().handle();
       b->onClick.add([campo, erros, o] {
         const bool certo = campo && campo->text() == "boy";
         kit::marcaAoLado(o.get(), certo, certo ? 0 : 0.5);
         toca(o.get(), certo ? "Sons/acerto" : "Sons/erro");
         if (certo || ++erros->n == 3) termina();
       });
       engine::poeTeclado(s);
     }},
};

TEST(MachinePlayer, PassesTheScreensItOnceMisjudged) {
  for (const Bom& bom : kBons) {
    SCOPED_TRACE(bom.nome);
    auto registra = [&bom] {
      plat::Registry::addTemplate("Teclado", &engine::buildTemplateTeclado);
      plat::Registry::addScene("Fixture", bom.monta);
    };
    const playall::Resultado r = playall::joga("Fixture", registra);
    EXPECT_EQ(r.falhas.size(), 0u) << falhas(r);
    EXPECT_EQ(r.terminados, r.caminhos) << "every path ends:" << falhas(r);
  }
}

// A number heard and typed on the screen's digit keys: the listen button says "12" (a sentence of
// the content table), the display shows each digit as it is typed, two digits are judged.
std::string digitado, tentativas;

TEST(MachinePlayer, TypesASpokenNumberOnTheScreensDigitKeys) {
  auto registra = [] {
    plat::Registry::addScene("Fixture", [](plat::Scene& s) {
      plat::GameObject* c = tela(s);
      plat::Text* visor = plat::ui::text(c, "Visor", {0, 350, 400, 120}, "", 80);
      visor->color = {0.05f, 0.05f, 0.2f, 1};
      plat::Comp<plat::Text> v = visor;
      plat::Button* ouvir = plat::ui::button(c, "BtnOuvir", {-700, 350, 150, 150}, "", "Imagens/orvik1/ouvir");
      plat::Obj oo = ouvir->go().handle();
      ouvir->onClick.add([oo] { toca(oo.get(), "Sons/Baloes/12"); });
      for (int d = 0; d <= 9; ++d) {
        plat::Button* b = plat::ui::button(c, "Tecla" + std::to_string(d), {-900.0f + 200.0f * d, -200, 170, 150},
                                           std::to_string(d));
        plat::Obj o = b->go().handle();
        b->onClick.add([o, v, d] {
          digitado += std::to_string(d);
          v->text = digitado;
          if (digitado.size() < 2) return;
          tentativas += digitado + " ";
          if (digitado == "12") {
            kit::marca(&v->go(), true);
            toca(o.get(), "Sons/acerto");
            termina();
          } else {
            kit::marca(&v->go(), false, 0.5);
            toca(o.get(), "Sons/erro");
          }
          digitado.clear();
        });
      }
    });
  };
  for (playall::Caminho caminho : {playall::Caminho::Certo, playall::Caminho::ErroPrimeiro}) {
    SCOPED_TRACE(playall::nomeDoCaminho(caminho));
    digitado.clear(), tentativas.clear();
    playall::Opcoes o;
    o.caminhos = {caminho};
    const playall::Resultado r = playall::joga("Fixture", registra, o);
    EXPECT_TRUE(r.falhas.empty()) << falhas(r);
    EXPECT_EQ(r.terminados, 1) << tentativas;
    if (caminho == playall::Caminho::Certo) {
      EXPECT_EQ(tentativas, "12 ");
    } else {
      ASSERT_EQ(tentativas.size(), 6u) << tentativas;  // another number of two digits, then the one heard
      EXPECT_NE(tentativas.substr(0, 3), "12 ");
      EXPECT_EQ(tentativas.substr(3), "12 ");
    }
  }
}

TEST(MachinePlayer, TakesNoClipAfterAWrongAnswersSoundAsTheWordOfTheTappedPicture) {
  // Three panels with no word's picture; a wrong tap sounds wrong and asks for the boy again: the
  // boy is asked, not shown on the panel tapped, so neither wrong panel is taken for the boy's.
  auto registra = [] {
    plat::Registry::addScene("Fixture", [](plat::Scene& s) {
      plat::GameObject* c = tela(s);
      pergunta(c, kSomMenino);
      const struct {
        const char* nome;
        float x;
        plat::Color cor;
        bool certo;
      } paineis[] = {{"A", -600, {0.9f, 0.6f, 0.2f, 1}, false},
                     {"C", 0, {0.7f, 0.4f, 0.8f, 1}, false},
                     {"B", 600, {0.3f, 0.7f, 0.3f, 1}, true}};
      for (const auto& p : paineis) {
        plat::Button* b = plat::ui::button(c, p.nome, {p.x, 0, 300, 300});
        b->go().get<plat::Image>()->color = p.cor;
        b->onClick.add([o = b->go().handle(), certo = p.certo] {
          kit::marca(o.get(), certo, certo ? 0 : 0.5);
          toca(o.get(), certo ? "Sons/acerto" : "Sons/erro");
          if (certo) return termina();
          toca(o.get(), kSomMenino);
        });
      }
    });
  };
  playall::Opcoes o;
  o.caminhos = {playall::Caminho::Certo};
  const playall::Resultado r = playall::joga("Fixture", registra, o);
  EXPECT_EQ(contaDaClasse(r, Classe::Recusada), 0) << falhas(r);
  EXPECT_EQ(r.terminados, 1) << falhas(r);
}

}  // namespace

namespace {

// Where a finger's size is asked, a picture a child taps that is smaller is a layout fault named
// with its size; the same screen with pictures a finger covers passes.
TEST(MachinePlayer, MeasuresWhatAChildTapsAgainstAFinger) {
  for (const float lado : {60.0f, 120.0f}) {
    SCOPED_TRACE(lado);
    auto registra = [lado] {
      plat::Registry::addScene("Fixture", [lado](plat::Scene& s) {
        Escuta e = escuta(s);
        for (plat::Button* b : {e.certo, e.errado}) b->go().setSizeDelta({lado, lado});
        plat::Obj o = e.certo->go().handle();
        e.certo->onClick.add([o] { certa(o); });
        plat::Obj q = e.errado->go().handle();
        e.errado->onClick.add([q] { errada(q); });
      });
    };
    playall::Opcoes o;
    o.menorToque = 80;
    const playall::Resultado r = playall::joga("Fixture", registra, o);
    if (lado < 80) {
      ASSERT_GE(contaDaClasse(r, Classe::Layout), 1) << falhas(r);
      EXPECT_NE(falhas(r).find("60x60 px across"), std::string::npos) << falhas(r);
    } else {
      EXPECT_TRUE(r.falhas.empty()) << falhas(r);
    }
  }
}

}  // namespace

// The machine player against small screens, one pair for each class of fault it reports: the
// screen with the fault, which it reports, and the same screen without it, which it passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/kit/marca.h"
#include "activities/kit/parte.h"
#include "app/playall/jogador.h"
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
       e.certo->onClick.add([o] {
         kit::marca(o.get(), true);
         toca(o.get(), "Sons/acerto");
         termina();
       });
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
       e.certo->onClick.add([o] {
         kit::marca(o.get(), true);
         toca(o.get(), "Sons/acerto");
         termina();
       });
       e.errado->onClick.add([q] {
         kit::marca(q.get(), false, 0.5);
         toca(q.get(), "Sons/erro");
       });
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

}  // namespace

#pragma once
// The machine player: opens a scene as a launcher would (a signed-in student of the scene's book)
// and plays its screens as a child would, through the Driver (taps, drags, typing), along the
// paths a child takes:
//
//   certo      every answer right;
//   erroPrimeiro  in every turn one wrong answer first, then right ones;
//   soErros    wrong answers until the screen's own rule ends it.
//
// Each screen with turns or rounds is played on into its next turn. The right answer comes from
// the screen's data, as a child reads it: the word the prompt's clip speaks (or the prompt's text
// names) against the word of each picture, label or piece, all from the content table. Where the
// data names no answer, the player tries the controls one by one and says that it could not judge.
//
// At every step it reports, by class, what a child would meet (see `Classe`), and the layout
// check's findings.
//
//   playall::Resultado r = playall::joga("CHALLENGE_51_1");
//   for (const playall::Falha& f : r.falhas) std::cout << f.linha() << "\n";
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace playall {

enum class Classe {
  BecoSemSaida,  // dead end: nothing to do and nothing coming, and the screen has not ended
  Parada,        // frozen: nothing moves, sounds or takes input for more than 5 s
  FundoChapado,  // a flat fill where a picture was
  RetornoMudo,   // an answer's feedback draws nothing where the answer is
  MarcaVelha,    // a mark of the last turn still shown in the next
  Instrucao,     // the instruction names what the screen does not take
  ClipeOuFigura, // a clip or picture that is not its object's word; a prompt naming what is not there
  Recusada,      // the right answer, given as the screen takes it, refused
  Layout,        // the layout check: faint, cut, covered, undrawable
  Total,
};
inline constexpr int kClasses = static_cast<int>(Classe::Total);
// "dead end", "frozen", ... as the totals line names them.
const char* nomeDaClasse(Classe c);

enum class Caminho { Certo, ErroPrimeiro, SoErros };
const char* nomeDoCaminho(Caminho c);

struct Falha {
  Classe classe = Classe::BecoSemSaida;
  Caminho caminho = Caminho::Certo;
  int passo = 0;          // the step of the path (0: before the first action)
  std::string objeto;     // the object's path, "" when the screen as a whole
  std::string texto;      // what was seen
  std::string linha() const;
};

struct Opcoes {
  std::vector<Caminho> caminhos{Caminho::Certo, Caminho::ErroPrimeiro, Caminho::SoErros};
  int maxPassos = 90;            // actions per path
  double limiteSegundos = 900;   // simulated time per path
  bool desenha = true;           // frame checks (feedback drawn, pictures) on the drawn frame
  // What a child taps or drags is at least this many pixels across in the 1920 x 1080 frame
  // (a layout fault otherwise); 0 checks no size.
  float menorToque = 0;
  // Called once the scene is loaded, before the first step (a test's fixture sets its stage).
  std::function<void()> preparo;
};

struct Resultado {
  std::string cena;
  int caminhos = 0;
  int terminados = 0;      // paths that reached the screen's end
  int passos = 0;
  int semJuizo = 0;        // answers the screen's data did not name (tried one by one)
  int julgadas = 0;        // answers given as its data names them, right or wrong
  std::vector<Falha> falhas;
  std::array<int, kClasses> contagem() const;
  // "CHALLENGE_51_1: 3 paths (3 ended), 41 steps; 0 faults" or with the faults' classes; a scene
  // whose data names none of its answers says "cannot judge".
  std::string linha() const;
};

// Plays the registered scene `cena` along the paths. The scenes must be registered (the app's,
// app::registerAll(), or a test's own) before each path starts: `registra` is called then.
Resultado joga(const std::string& cena, const std::function<void()>& registra, const Opcoes& o = {});

}  // namespace playall

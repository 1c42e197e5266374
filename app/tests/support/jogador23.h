#pragma once
// Plays a challenge scene of books 52 and 4 as a person would, through the zelto runner's commands:
// it reads the screen, finds the screen shown by its title (the class name) and plays it by what
// that kind of screen shows (the right picture, the pieces and their targets, the answers of each
// round), winning it or, for the classes named in `perde`, losing it. Shared by the in-process
// tests (the runner's commands on the test driver) and the end-to-end tests against the programs.
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace jogador23 {

// Runs runner commands (lines) and gives what they printed.
using Roda = std::function<std::string(const std::string&)>;

struct Tela {
  std::string classe;  // the title of the screen shown ("" when none)
  std::string raiz;    // its path, "Canvas/<object>"
};

inline std::vector<std::string> linhasDe(const std::string& out) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The screen shown: the first visible title under "Canvas/", "<path>/<class>Titulo Text ...".
inline Tela telaAtual(const std::string& screen) {
  const std::string marca = "Titulo Text \"";
  for (const std::string& l : linhasDe(screen)) {
    const size_t t = l.find(marca);
    if (t == std::string::npos || l.rfind("Canvas/", 0) != 0) continue;
    const size_t barra = l.rfind('/', t);
    const std::string classe = l.substr(barra + 1, t - barra - 1);
    if (classe.rfind("CHA_", 0) == 0) return {classe, l.substr(0, barra)};
  }
  return {};
}

// The targets "<raiz>/Alvos/<n>" shown.
inline int alvos(const std::string& screen, const std::string& raiz) {
  int n = 0;
  for (const std::string& l : linhasDe(screen))
    if (l.rfind(raiz + "/Alvos/", 0) == 0 && l.find("/Rotulo ") == std::string::npos) ++n;
  return n;
}

inline bool em(const std::string& c, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (c == x) return true;
  return false;
}

// The path of the first shown object under `raiz` whose last name starts with `prefixo`, or "".
inline std::string primeiro(const std::string& screen, const std::string& raiz, const std::string& prefixo) {
  for (const std::string& l : linhasDe(screen)) {
    if (l.rfind(raiz + "/", 0) != 0) continue;
    const std::string caminho = l.substr(0, l.find(' '));
    const std::string nome = caminho.substr(caminho.rfind('/') + 1);
    if (nome.rfind(prefixo, 0) == 0 && l.find("[covered by") == std::string::npos) return caminho;
  }
  return "";
}

struct Retangulo {
  float x = 0, y = 0, w = 0, h = 0;
  bool ok = false;
};
// The rectangle `screen -r` shows for the object at `caminho`.
inline Retangulo retangulo(const std::string& screen, const std::string& caminho) {
  for (const std::string& l : linhasDe(screen)) {
    if (l.rfind(caminho + " ", 0) != 0) continue;
    const size_t a = l.rfind('[');
    Retangulo r;
    std::istringstream in(l.substr(a + 1));
    in >> r.x >> r.y >> r.w >> r.h;
    r.ok = !in.fail();
    return r;
  }
  return {};
}
inline bool sobrepoe(const Retangulo& a, const Retangulo& b) {
  return a.ok && b.ok && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// One move on the screen shown: the commands, and whether the screen takes further moves
// (a screen played one answer at a time) or ends with these.
struct Jogada {
  std::string comandos;
  bool aosPoucos = false;
};

// A path from the screen object on (so that of two screen objects of one name the one shown is meant).
inline std::string relativo(const std::string& caminho) { return caminho.substr(caminho.find('/') + 1); }

inline Jogada jogada(const Tela& t, const std::string& screen, bool ganha) {
  const std::string& c = t.classe;
  const std::string r = relativo(t.raiz) + "/";
  std::string s;
  auto tap = [&](const std::string& n, double w) { s += "tap " + r + n + "\nwait " + std::to_string(w) + "\n"; };
  // The answers of the listen-and-choose screens, by name (some sit in a group of their own).
  auto resposta = [&](const std::string& n, double w) { s += "tap " + n + "\nwait " + std::to_string(w) + "\n"; };
  auto rodadas = [&](int n, double w) {
    for (int i = 0; i < n; ++i) resposta("r" + std::to_string(i), w);
  };
  auto erra = [&](const std::string& n, double w) {
    for (int i = 0; i < 3; ++i) resposta(n, w);
  };
  if (em(c, {"CHA_3_4_6"})) {
    if (ganha) rodadas(10, 1.1); else erra("r9", 1.4);
    return {s + "wait 6\n"};
  }
  if (em(c, {"CHA_3_3_2"})) {
    for (int i = 0; i < (ganha ? 8 : 3); ++i) {
      resposta("btSomCG2" + std::to_string(i), 1.4);
      resposta(ganha ? "r" + std::to_string(i) : "r7", 1.4);
    }
    return {s + "wait 2.5\n"};
  }
  if (em(c, {"CHA_3_3_4", "CHA_Orvi3_1_2Principal"})) {
    if (ganha) rodadas(12, 1.4); else erra("r11", 1.4);
    return {s + "wait 4.5\n"};
  }
  if (em(c, {"CHA_3_5_6", "CHA_3_5_7"})) {
    if (ganha) rodadas(7, 4.6); else erra("r7", 1.4);
    return {s + "wait 7.5\n"};
  }
  if (em(c, {"CHA_3_6_6"})) {
    s += "wait 2.5\n";
    if (!ganha) erra("r5", 1.4);
    rodadas(4, 3.8);
    return {s + "wait 2\n"};
  }
  if (em(c, {"CHA_Orvi2_2_4"})) {  // a can onto the flower uncovered and not yet painted
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      if (screen.find(t.raiz + "/Bloqueio" + n + " ") == std::string::npos &&
          screen.find(t.raiz + "/Flores/cor" + n + "Colisor ") == std::string::npos)
        return {"drag " + r + "Latas/cor" + n + " " + r + "Flores/cor" + n + "\nwait 1.5\n", true};
    }
    return {"wait 0.5\n", true};
  }
  if (em(c, {"CHA_Orvi2_4_9"})) {  // parts 0, 2 and 4 take the paint
    for (int i = 0; i < 3; ++i) {
      tap("Cor" + std::to_string(i), 0.3);
      tap("Parte" + std::to_string(ganha ? 2 * i : 2 * i + 1), 1.5);
    }
    return {s + "wait 3\n"};
  }
  if (em(c, {"CHA_3_4_2"})) {  // a target tapped while its box is over it (a loss: while it is not)
    for (int i = 0; i < 5; ++i) {
      const std::string alvo = t.raiz + "/Alvo" + std::to_string(i);
      const Retangulo a = retangulo(screen, alvo);
      if (a.ok && sobrepoe(a, retangulo(screen, t.raiz + "/Caixa" + std::to_string(i))) == ganha)
        return {"tap " + relativo(alvo) + "\nwait 1.5\n", true};
    }
    return {"wait 0.1\n", true};
  }
  // Listen-and-pair screens: sound k, its brush where there are brushes, picture k.
  if (screen.find(t.raiz + "/pergunta0 ") != std::string::npos) {
    if (em(c, {"CHA_Orvi2_4_10", "CHA_Orvi2_5_9"})) s += "wait 6.5\n";  // the pictures' preview
    const bool pinceis = screen.find(t.raiz + "/pincel0 ") != std::string::npos;
    int n = 0;
    while (screen.find(t.raiz + "/pergunta" + std::to_string(n) + " ") != std::string::npos) ++n;
    for (int k = 0; k < (ganha ? n : 3); ++k) {
      const std::string a = std::to_string(ganha ? k : 0), b = std::to_string(ganha ? k : 1);
      tap("pergunta" + a, 0.2);
      if (pinceis) tap("pincel" + a, 0.2);
      tap("resposta" + b, 2.5);
    }
    return {s + (c == "CHA_Orvi2_6_1" ? "wait 35\n" : "wait 3\n")};
  }
  // Memory cards: after the preview, top card k with bottom card k.
  if (screen.find(t.raiz + "/cima0 ") != std::string::npos) {
    s += "wait 5.5\n";
    int n = 0;
    while (screen.find(t.raiz + "/cima" + std::to_string(n) + " ") != std::string::npos) ++n;
    for (int k = 0; k < (ganha ? n : 3); ++k) {
      tap("cima" + std::to_string(ganha ? k : 0), 0.3);
      tap("baixo" + std::to_string(ganha ? k : 1), 4.6);
    }
    return {s + "wait 3\n"};
  }
  if (screen.find(t.raiz + "/cima/0 ") != std::string::npos) {  // the two-group pick
    for (int k = 0; k < 3; ++k) {
      // A loss holds the first card and misses its partner three times.
      if (ganha || k == 0) tap("cima/" + std::to_string(k), 0.3);
      tap("baixo/" + std::to_string(ganha ? k : 1), 2.5);
    }
    return {s + "wait 3\n"};
  }
  // Round screens: the shown exercise's right (or wrong) answer, one at a time, until the end.
  if (em(c, {"CHA_3_1_3", "CHA_3_3_3", "CHA_3_4_1", "CHA_3_5_4", "CHA_3_6_1"})) {
    const std::string b = primeiro(screen, t.raiz, ganha ? "Certo" : "Errado");
    if (b.empty() || b.find("/Exercicio") == std::string::npos) return {"wait 0.5\n", true};
    return {"tap " + relativo(b) + "\nwait 1.5\n", true};
  }
  if (screen.find(r + "imagemCerta ") != std::string::npos) {
    s += "wait 2.5\n";
    if (ganha) tap("imagemCerta", 3.5); else erra("imagemErrada1", 1.6);
    return {s + "wait 1\n"};
  }
  if (const int n = alvos(screen, t.raiz); n > 0) {
    auto arrasta = [&](int de, int para) {
      s += "drag " + r + std::to_string(de) + " " + r + "Alvos/" + std::to_string(para) + "\nwait 1.5\n";
    };
    if (ganha)
      for (int k = 1; k <= n; ++k) arrasta(k, k);
    else
      for (int i = 0; i < 3; ++i) arrasta(2, 1);
    return {s + "wait 3\n"};
  }
  return {};
}

// Plays the chain shown from its present screen to its last (at most `limite` screens): gives the
// classes played, in order; `saida` collects what the commands printed; `antes` (when set) runs
// before each screen is played, with its class. With `ate`, it stops as the screen of that class
// shows, before playing it (the class is then the last one given).
inline std::vector<std::string> jogaCadeia(const Roda& z, const std::set<std::string>& perde, std::string* saida = nullptr,
                                           const std::function<void(const std::string&)>& antes = {},
                                           int limite = 14, const std::string& ate = "") {
  std::vector<std::string> jogadas;
  Tela anterior;
  bool aosPoucos = false;
  for (int passos = 0; passos < 400 && static_cast<int>(jogadas.size()) <= limite; ++passos) {
    const std::string screen = z("screen -r\n");
    const Tela t = telaAtual(screen);
    if (t.classe.empty()) break;
    const bool mesma = t.classe == anterior.classe && t.raiz == anterior.raiz;
    if (screen.find("painelScore ") != std::string::npos) {  // closed (a screen that closes as it comes up, too)
      if (!mesma) jogadas.push_back(t.classe);
      break;
    }
    if (mesma && !aosPoucos) break;  // a screen that does not end
    if (!mesma && !ate.empty() && t.classe == ate) {
      jogadas.push_back(t.classe);
      break;
    }
    const Jogada j = jogada(t, screen, !perde.count(t.classe));
    if (!mesma) jogadas.push_back(t.classe);
    if (j.comandos.empty()) break;  // a screen with nothing to play (the end)
    if (!mesma && antes) antes(t.classe);
    anterior = t;
    aosPoucos = j.aosPoucos;
    const std::string out = z(j.comandos);
    if (saida) *saida += out;
  }
  return jogadas;
}

}  // namespace jogador23

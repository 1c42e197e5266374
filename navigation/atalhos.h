#pragma once
// Shortcuts for testers and maintainers: mark every activity of the book as done, empty the
// preference store (or set the Grendo map's stop), and, on an adventure stage, a button that walks
// the character to the stones and opens the portal, kept only for the developer's own accounts.
#include <string>

#include "platform/core/object.h"

namespace navigation {

class completaJogos : public plat::Component {
 public:
  // Stores 10 as the best score of challenges and dictations 1..12 of the current book and student.
  void completarJogos();
};

class zeraPF : public plat::Component {
 public:
  bool PodeMudar = true;
  int fase = 0;
  bool zeraTudo = true;

  void Start() override;
};

class pirata : public plat::Component {
 public:
  // The developer's mail domain (a setting; empty: no account qualifies).
  inline static std::string dominioDesenvolvedor;
  // Whether `email` belongs to `dominio`: the text after its last '@' is the domain, compared
  // without regard to case; an empty domain qualifies nobody.
  static bool doDesenvolvedor(const std::string& email, const std::string& dominio);
  // Whether the saved e-mail ("email") is the developer's: the gate of every tester's shortcut.
  static bool contaDesenvolvedor();

  void Start() override;
  void Clicou();
};

}  // namespace navigation

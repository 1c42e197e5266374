#pragma once
// One typed-answer or picker screen of book 5 as its challenge scene lays it out, on a fixture
// scene that hands over to a "Proximo" screen.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik4/telas5.h"
#include "activities/orvik4/tests/support/cadeia.h"

namespace fx {

template <class T>
struct Tela5 : Cena {
  // `monta` is one of the screen builders of telas5.h.
  Tela5(T* (*monta)(plat::GameObject*, const std::string&), const std::string& nome, uint32_t semente = 7)
      : Cena([monta, nome](plat::Scene& s) {
          plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
          T* t = monta(c, nome);
          t->ProximoJogo = &proximo(c)->go();
          t->go().setActive(true);
        }, semente),
        nome_(nome) {
    plat::GameObject* o = app.eng().find(nome_);
    if (o) tela_ = o->get<T>();
  }
  // The screen's component, also once its object is switched off.
  T* tela() { return tela_.get(); }
  bool bloqueado() const { return d.visible(nome_ + "Bloqueio"); }
  // Seconds until `pred` holds (-1 when it never does within `limite`).
  double ate(const std::function<bool()>& pred, double limite = 10) {
    const double t0 = app.eng().time();
    if (!app.runUntil(pred, limite)) return -1;
    return app.eng().time() - t0;
  }
  std::string nome_;
  plat::Comp<T> tela_;
};

}  // namespace fx

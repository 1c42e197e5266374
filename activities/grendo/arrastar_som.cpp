/*
 * Controls the listen-then-drag games with one class whose rules vary by `regras_.tipo`. A piece
 * judges its own drop in saiuDe() and reports it to acertouErrou(), which picks the word clip and
 * starts tocaSom(). That sequence counts the right drop, advances the round where there are
 * rounds, and holds `estaTocando` so that pieces stay frozen until liberaSons(). Update() watches
 * the count and starts the ending. Taps on sound buttons share the flags `podeTocar` and
 * `foiClick` with the drops, which lets a drop cancel a tap.
 */
#include "activities/grendo/arrastar_som.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {

plat::GameObject* entrada(const std::vector<plat::Obj>& v, int i, const char* qual) {
  // Logs and gives null for an index out of range as well as for an empty handle, so callers need
  // only test the result.
  if (i < 0 || static_cast<size_t>(i) >= v.size() || !v[static_cast<size_t>(i)]) {
    plat::log(std::string("ArrastaOuve: no entry ") + std::to_string(i) + " in " + qual);
    return nullptr;
  }
  return v[static_cast<size_t>(i)].get();
}


void acinzenta(plat::GameObject* o) {
  if (!o) return;
  if (auto* img = o->get<plat::Image>()) img->color = {1, 1, 1, 0.5f};
}


}  // namespace

ArrastaOuve::ArrastaOuve(const Regras& r) : regras_(r), fim_(r.livro, r.figurinha) {}

cha10::cha10() : ArrastaOuve({Tipo::Cha10, 49, 10, 5, "Sons/fun_gv3_l10_"}) { rodadas = {0, 1, 2, 3, 4}; }

cha12::cha12() : ArrastaOuve({Tipo::Cha12, 49, 12, 9, "Sons/fun_gv3_l12_"}) {
  // Ten entries, though nine rounds win: tocaAudio(), started after the ninth, still finds
  // rodadas[9].
  for (int32_t i = 0; i < 10; ++i) rodadas.push_back(i);
}

void ArrastaOuve::Start() {
  if (regras_.tipo == Tipo::Cha8) {
    engine::Randomizar::randomizaGO(imgsResposta);
    engine::Randomizar::randomizaGO(btsSom);
  } else if (regras_.tipo == Tipo::Cha48G2) {
    engine::Randomizar::randomizaGO(btsDeSom);
  }
}

void ArrastaOuve::Update() {
  // acabaJogo() sets `jaAcabou` before it waits, which keeps later frames from starting a second
  // ending.
  if (!jaAcabou && contaAcertos >= regras_.alvo) start(acabaJogo());
}

void ArrastaOuve::comeca() {
  mostra(btStart, false);
  mostra(fundoEspera, false);
  mostra(objetosJogo, true);
  if (regras_.tipo == Tipo::Cha10 || regras_.tipo == Tipo::Cha12) start(tocaAudio());
}

void ArrastaOuve::ajuda() {
  if (!imagemAjuda) return;
  if (imagemAjuda->activeSelf()) {
    imagemAjuda->setActive(false);
  } else {
    imagemAjuda->setAsLastSibling();
    imagemAjuda->setActive(true);
  }
}

void ArrastaOuve::tocarAudio() { start(tocaAudio()); }

void ArrastaOuve::ckickBt(int id) {
  // One tap at a time: the flag is given back by liberaSons() when the word has ended.
  if (!podeTocar) return;
  podeTocar = false;
  daTempo(id);
}

void ArrastaOuve::clickBtsSom(int id) {
  if (podeTocar) return;
  podeTocar = true;
  daTempo(id);
}

plat::Seq ArrastaOuve::esperaClick(int id) {
  // The short wait gives a drop made by the same touch time to clear `foiClick`, so the word
  // doesn't sound over the drop's feedback.
  co_await plat::wait(0.05);
  if (!foiClick) co_return;  // a drop came meanwhile
  acPergunta = plat::AudioClip::load(palavra(id));
  co_await tocaSom("palavra");
}

bool ArrastaOuve::rodadaValida() {
  if (rodadaAtual >= 0 && static_cast<size_t>(rodadaAtual) < quantAlimentRodada.size()) return true;
  plat::log("ArrastaOuve: no piece count for round " + std::to_string(rodadaAtual));
  return false;
}

void ArrastaOuve::acertouErrou(int certoOuErrado, std::string id) {
  // Only 1 means right; any other value takes the error path and leaves the counts alone.
  if (certoOuErrado != 1) {
    start(tocaSom("errado"));
    return;
  }
  const auto n = numeroDoNome(id, "", "ArrastaOuve");
  if (!n) return;
  idPraDesabilitar = *n;
  switch (regras_.tipo) {
    case Tipo::Cha8:
      // Cha8 doesn't play this word after a right drop, but its length still counts in
      // acabaJogo()'s wait.
      acPergunta = plat::AudioClip::load(palavra(*n));
      start(tocaSom("certo"));
      plat::log("ArrastaOuve: " + std::to_string(contaAcertos) + " right");
      if (contaAcertos == regras_.alvo && !jaAcabou) start(acabaJogo());
      break;
    case Tipo::Cha48G2:
      // The answer clip has an extra "a" in its name: id "3" loads "Sons/fun_gv2_l2_a3", while
      // tapping button 3 loads palavra(3), normally "Sons/fun_gv2_l2_3".
      acPergunta = plat::AudioClip::load("Sons/fun_gv2_l2_a" + id);
      start(tocaSom("certo"));
      break;
    case Tipo::Cha10:
      if (static_cast<size_t>(rodadaAtual) < rodadas.size())
        acPergunta = plat::AudioClip::load(palavra(rodadas[static_cast<size_t>(rodadaAtual)]));
      start(tocaSom("certo"));
      break;
    case Tipo::Cha12: {
      if (!rodadaValida()) return;
      ++arrastadoNum;
      if (plat::GameObject* img = entrada(imgsResposta, idPraDesabilitar, "imgsResposta")) img->setActive(false);
      // A round needing 2 foods returns here after the first (1 < 2) with no sound; the second
      // brings the count to 2, resets it and plays the right sound. Only then does the round
      // advance, in tocaSom().
      if (arrastadoNum < quantAlimentRodada[static_cast<size_t>(rodadaAtual)]) return;  // the round goes on
      if (static_cast<size_t>(rodadaAtual) < rodadas.size())
        acPergunta = plat::AudioClip::load(palavra(rodadas[static_cast<size_t>(rodadaAtual)]));
      arrastadoNum = 0;
      start(tocaSom("certo"));
      break;
    }
  }
}

void ArrastaOuve::tocouErro() { tocaUmaVez(go(), acErro); }

void ArrastaOuve::liberaSons() {
  foiClick = true;
  podeTocar = true;
  estaTocando = false;
}

// Speaks the current round's word with the waiting panel up. It leaves `estaTocando` alone, so
// this sequence by itself doesn't freeze the pieces.
plat::Seq ArrastaOuve::tocaAudio() {
  if (rodadaAtual < 0 || static_cast<size_t>(rodadaAtual) >= rodadas.size()) {
    plat::log("ArrastaOuve: no round " + std::to_string(rodadaAtual));
    co_return;
  }
  mostra(fundoEspera, true);
  acPergunta = plat::AudioClip::load(palavra(rodadas[static_cast<size_t>(rodadaAtual)]));
  tocaUmaVez(go(), acPergunta);
  co_await plat::wait(duracao(acPergunta));
  mostra(fundoEspera, false);
}

plat::Seq ArrastaOuve::tocaSom(std::string oque) {
  const Tipo tipo = regras_.tipo;
  // Tells whether the game goes by rounds; not to be confused with the list `rodadas`.
  const bool rodadas_ = tipo == Tipo::Cha10 || tipo == Tipo::Cha12;
  if (oque == "palavra") {
    estaTocando = true;
    tocaUmaVez(go(), acPergunta);
    co_await plat::wait(duracao(acPergunta));
    liberaSons();
    co_return;
  }
  if (oque != "certo") {
    if (rodadas_) {
      liberaSons();  // the piece plays the error clip
      co_return;
    }
    estaTocando = true;
    tocaUmaVez(go(), acErro);
    co_await plat::wait(duracao(acErro));
    liberaSons();
    co_return;
  }
  estaTocando = true;
  if (tipo == Tipo::Cha8) {
    // Counted before the sound, so Update() can start the ending while the sound plays;
    // acabaJogo()'s wait covers its length.
    ++contaAcertos;
    plat::GameObject* img = entrada(imgsResposta, idPraDesabilitar, "imgsResposta");
    if (img) img->setActive(false);
    if (plat::GameObject* bt = entrada(btsSom, idPraDesabilitar, "btsSom")) bt->setActive(false);
    acinzenta(img);
    tocaUmaVez(go(), acAcerto);
    co_await plat::wait(duracao(acAcerto));
  } else if (tipo == Tipo::Cha48G2) {
    ++contaAcertos;
    if (plat::GameObject* bt = entrada(btsDeSom, idPraDesabilitar, "btsDeSom")) {
      if (auto* b = bt->get<plat::Button>()) b->setEnabled(false);
      acinzenta(bt);
    }
    tocaUmaVez(go(), acPergunta);
    co_await plat::wait(duracao(acPergunta));
    tocaUmaVez(go(), acAcerto);
    co_await plat::wait(duracao(acAcerto));
  } else if (tipo == Tipo::Cha10) {
    ++contaAcertos;
    ++rodadaAtual;
    if (plat::GameObject* img = entrada(imgsResposta, idPraDesabilitar, "imgsResposta")) img->setActive(false);
    if (plat::GameObject* cheia = entrada(imgsCompletas, idPraDesabilitar, "imgsCompletas")) cheia->setActive(true);
    // The whole picture takes the done round's button's place: that button is done with too.
    if (plat::GameObject* bt = entrada(btsSom, idPraDesabilitar, "btsSom")) bt->setActive(false);
    tocaUmaVez(go(), acAcerto);
    co_await plat::wait(duracao(acAcerto));
    // After the fifth right drop rodadaAtual is 5, the size of `rodadas`. Returning here skips
    // liberaSons(), so the pieces stay frozen through the ending.
    if (static_cast<size_t>(rodadaAtual) >= rodadas.size()) co_return;  // the ending follows
    acPergunta = plat::AudioClip::load(palavra(rodadas[static_cast<size_t>(rodadaAtual)]));
    mostra(fundoEspera, true);
    tocaUmaVez(go(), acPergunta);
    co_await plat::wait(duracao(acPergunta));
    mostra(fundoEspera, false);
  } else {
    mostra(fundoEspera, true);
    ++contaAcertos;
    ++rodadaAtual;
    tocaUmaVez(go(), acAcerto);
    co_await plat::wait(duracao(acAcerto));
    mostra(fundoEspera, false);
    // Started as a sequence of its own: the flags are freed below without waiting for the next
    // word to end.
    start(tocaAudio());
  }
  liberaSons();
}

plat::Seq ArrastaOuve::acabaJogo() {
  jaAcabou = true;
  co_await plat::wait(duracao(acPergunta) + duracao(acAcerto));
  fim_.termina();
}

// ------------------------------------------------------------------ pieces

void PecaOuve::saiuDe(plat::Collider2D& alvo) {
  if (!fimDrag() || alvo.go().compareTag("ignora") || !scriptPrincipal) return;
  ArrastaOuve& c = *scriptPrincipal;
  // Cancels a tap still waiting in esperaClick() and blocks new ones.
  c.podeTocar = false;
  c.foiClick = false;
  nomeObj = semParte(go().name(), prefixoPeca());
  nomeCol = semParte(alvo.go().name(), prefixoAlvo());
  const auto peca = numeroDoNome(go().name(), prefixoPeca(), "PecaOuve");
  const auto col = numeroDoNome(alvo.go().name(), prefixoAlvo(), "PecaOuve");
  if (!peca || !col) return;
  // In round games matching ids are not enough: in round 2, piece 2 on button 2 is right, but
  // piece 3 on button 3 is wrong.
  const bool certo = *peca == *col && (!daRodada() || *peca == c.rodadaAtual);
  if (certo) {
    podeArrastar = false;
    c.acertouErrou(1, nomeObj);
  } else if (daRodada()) {
    c.tocouErro();
  } else {
    c.acertouErrou(2, nomeObj);
  }
}

void drag_cha12::saiuDe(plat::Collider2D& alvo) {
  if (arrastando || !scriptPrincipal) return;
  const std::string& nome = alvo.go().name();
  if (nome.rfind("imagemCG2", 0) == 0) {
    const std::string resto = nome.substr(9);
    // Leaving another food is no drop. The prefix has 9 characters, so "imagemCG213" leaves "13"
    // and is ignored, the foods being 0 to 13. The length and digit tests also keep std::stoi from
    // getting text it can't convert.
    bool outraPeca = !resto.empty() && resto.size() <= 2 && resto.find_first_not_of("0123456789") == std::string::npos;
    if (outraPeca && std::stoi(resto) <= 13) return;
  }
  ArrastaOuve& c = *scriptPrincipal;
  // The layer tells the wrong zone from the plate, and this is tested before fimDrag().
  if (alvo.go().layer() != go().layer()) {
    c.tocouErro();
    return;
  }
  if (!fimDrag() || alvo.go().compareTag("like")) return;
  c.podeTocar = false;
  c.foiClick = false;
  nomeObj = semParte(go().name(), "imagemCG2");
  if (!numeroDoNome(go().name(), "imagemCG2", "drag_cha12") || !c.rodadaValida()) return;
  if (go().compareTag("tag" + std::to_string(c.rodadaAtual))) {
    podeArrastar = false;
    // The plate must take the food before acertouErrou(), which may start the sequence that raises
    // rodadaAtual; poe() would then file the food under the next round.
    if (auto* prato = alvo.go().get<PratoCheio>())
      if (auto* img = go().get<plat::Image>()) prato->poe(img->sprite);
    c.acertouErrou(1, nomeObj);
  } else {
    // In round games this call only frees the flags; tocouErro() makes the sound.
    c.acertouErrou(2, nomeObj);
    c.tocouErro();
  }
}

// Foods fill "NoPrato0", "NoPrato1" and so on in order of arrival; one with no place left is
// ignored. A changed round clears the plate first, and since rodada_ starts at -1 the first food
// does so too.
void PratoCheio::poe(const std::string& figura) {
  if (jogo && jogo->rodadaAtual != rodada_) esvazia();
  if (jogo) rodada_ = jogo->rodadaAtual;
  plat::GameObject* lugar = go().findChild("NoPrato" + std::to_string(cheios_));
  if (!lugar) return;
  if (auto* img = lugar->get<plat::Image>()) img->sprite = figura;
  lugar->setActive(true);
  ++cheios_;
}

void PratoCheio::LateUpdate() {
  // Clears the plate when the round advances, without waiting for the next food.
  if (cheios_ > 0 && jogo && jogo->rodadaAtual != rodada_) esvazia();
}

void PratoCheio::esvazia() {
  for (plat::GameObject* c : go().children())
    if (c->name().rfind("NoPrato", 0) == 0) c->setActive(false);
  cheios_ = 0;
}

}  // namespace grendo

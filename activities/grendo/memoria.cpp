/*
 * Runs three memory games that show card faces for a while, turn them over and then judge taps in
 * coroutines. Game7 pairs fruit cards over two turns, Game10 asks for dealt pictures in the order
 * their words were played, and ScriptPrincipal_cha_48_Game9 pairs cards by the digit ending their
 * names. A try is held in member variables across the waits for its sounds, so these must be
 * cleared or advanced before the next try is judged. Each game ends through fim_.termina().
 */
#include "activities/grendo/memoria.h"

#include "activities/grendo/toque.h"

#include <algorithm>
#include <cctype>

#include "activities/kit/marca.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {

// A random entry of `v`, taken out of it.
template <class T>
T tiraAoAcaso(std::vector<T>& v) {
  // The vector must not be empty; the callers check this or draw no more often than there are
  // entries. Taking the entry out keeps it from being drawn twice.
  const auto i = static_cast<size_t>(plat::randomRange(0, static_cast<int>(v.size())));
  T x = v[i];
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
  return x;
}

std::string semPasta(const std::string& nome) {
  // "a/b/uva" gives "uva", and a name without a slash is returned whole.
  const size_t barra = nome.rfind('/');
  return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

void toca(const plat::Comp<plat::AudioSource>& fonte, const plat::AudioClip& clip) {
  if (fonte && clip)
    fonte->playOneShot(clip, 1);
  else
    plat::log("Grendo: no clip or audio source to play");
}

// How long a wrong card's cross stays: until the card turns back, after the wrong clip.
double ateVoltar(const plat::AudioClip& erro) {
  // Without a clip length to go by, the fixed time keeps the cross from vanishing at once.
  const double d = duracao(erro);
  return d > 0 ? d : kit::kMarcaDeErro;
}

// The pair digit at the end of a card's name, or -1.
int digitoFinal(const plat::GameObject& o) {
  // Reads one digit only: "carta7" gives 7, but "carta12" gives 2.
  const std::string& n = o.name();
  return !n.empty() && std::isdigit(static_cast<unsigned char>(n.back())) ? n.back() - '0' : -1;
}

}  // namespace

// ------------------------------------------------------------------ Game7

void Game7::btnOK(plat::GameObject* pnlOK) {
  mostra(PnlEspera, true);
  if (pnlOK) pnlOK->setActive(false);
  mostra(pnlCartas, true);
  start(EmbaralharFrutas());
}

// Draws up to five fruits and removes them from Frutas, so the second turn deals different
// entries. Two full turns need ten; a smaller pool deals fewer pairs.
plat::Seq Game7::EmbaralharFrutas() {
  mostra(PnlEspera, true);
  for (int i = 0; i < 5; ++i) {
    if (Frutas.empty()) {
      plat::log("Game7: the fruit pool ran out after " + std::to_string(i) + " fruits");
      break;
    }
    contador = plat::randomRange(0, static_cast<int>(Frutas.size()));
    frutasEmbaralhadas.push_back(Frutas[static_cast<size_t>(contador)]);
    Frutas.erase(Frutas.begin() + contador);
  }
  co_await MostrarFrutas();
}

// A card is two objects, the back "carta<n>" and the face "cartaFruta<n>". Turning it swaps their
// opacity and leaves both active.
void Game7::viraCarta(int n, bool fruta) {
  const std::string sn = std::to_string(n);
  plat::GameObject* costas = plat::engine().find("carta" + sn);
  plat::GameObject* figura = plat::engine().find("cartaFruta" + sn);
  if (costas)
    if (auto* raw = costas->getInChildren<plat::RawImage>()) raw->color = {1, 1, 1, fruta ? 0.0f : 1.0f};
  if (figura)
    if (auto* raw = figura->getInChildren<plat::RawImage>()) raw->color = {1, 1, 1, fruta ? 1.0f : 0.0f};
}

plat::Seq Game7::MostrarFrutas() {
  // This empties posicoesAleatorias, so confereTurno has to refill it before another deal.
  std::vector<int> ordem;
  while (!posicoesAleatorias.empty()) ordem.push_back(tiraAoAcaso(posicoesAleatorias));
  for (const std::string& fruta : frutasEmbaralhadas) {
    if (!audioDaFruta(fruta)) plat::log("Game7: no word for the fruit " + fruta + "; its cards play nothing");
    FrutasEmJogo par;
    for (plat::Obj* lugar : {&par.objPosicao1, &par.objPosicao2}) {
      if (ordem.empty()) break;
      const int n = tiraAoAcaso(ordem);
      if (plat::GameObject* f = plat::engine().find("cartaFruta" + std::to_string(n)))
        if (auto* raw = f->getInChildren<plat::RawImage>()) raw->texture = fruta;
      // The pair stores the backs, not the faces, because confereSeAcertou compares these names
      // with those of the pressed cards.
      if (plat::GameObject* c = plat::engine().find("carta" + std::to_string(n))) *lugar = c->handle();
    }
    listaFrutasEmJogo.push_back(par);
  }
  // The faces can be studied for 8 s while the panel raised by EmbaralharFrutas stays up.
  co_await plat::wait(8);
  liberarJogo();
  // With no pair on the table no answer could ever reach confereTurno, so the turn is closed here.
  if (listaFrutasEmJogo.empty()) {
    plat::log("Game7: no fruit dealt, the turn ends");
    co_await confereTurno();
  }
}

void Game7::liberarJogo() {
  for (const FrutasEmJogo& p : listaFrutasEmJogo)
    for (const plat::Obj* c : {&p.objPosicao1, &p.objPosicao2})
      if (*c) {
        const std::string& nome = (*c)->name();
        // Skips the five letters of "carta", so "carta10" gives 10.
        viraCarta(std::atoi(nome.c_str() + 5), false);
      }
  podeClicar = true;
  mostra(PnlEspera, false);
}

plat::AudioClip Game7::audioDaFruta(const std::string& figura) const {
  // Compared without folders, so a picture and its word may lie in different ones.
  for (const plat::AudioClip& c : AudiosFruta)
    if (c && semPasta(c.name()) == semPasta(figura)) return c;
  return {};
}

void Game7::SelecionaCarta(plat::GameObject* carta) {
  if (!podeClicar || !carta) return;
  const std::string nome = carta->name();
  // A bare "carta" is refused as well, since no number would follow the prefix.
  if (nome.size() <= 5 || nome.compare(0, 5, "carta") != 0) {
    plat::log("Game7: " + nome + " is not a card");
    return;
  }
  viraCarta(std::atoi(nome.c_str() + 5), true);
  plat::GameObject* fruta = plat::engine().find("cartaFruta" + nome.substr(5));
  start(tocaSomFruta(carta->handle(), fruta ? fruta->handle() : plat::Obj()));
}

// The card counts as chosen only after its word has been heard, so the second card of a pair is
// judged once its own word is over.
plat::Seq Game7::tocaSomFruta(plat::Obj carta, plat::Obj cartaFruta) {
  std::string figura;
  if (cartaFruta)
    if (auto* raw = cartaFruta->getInChildren<plat::RawImage>()) figura = raw->texture;
  const plat::AudioClip clip = audioDaFruta(figura);
  start(tocarSom(clip, true));
  co_await plat::wait(duracao(clip));
  if (!carta) co_return;
  const std::string nome = carta->name();
  // A repeat of the first card fits neither branch and leaves the selection as it is.
  if (objSelecionado1.empty()) {
    objSelecionado1 = nome;
    aceitaToques(carta, false);
  } else if (objSelecionado1 != nome && objSelecionado2.empty()) {
    objSelecionado2 = nome;
    aceitaToques(carta, false);
    co_await confereSeAcertou();
  }
}

plat::Seq Game7::tocarSom(plat::AudioClip clip, bool habilitarEsperar) {
  if (habilitarEsperar) mostra(PnlEspera, true);
  toca(audioSource, clip);
  co_await plat::wait(duracao(clip));
  if (habilitarEsperar) mostra(PnlEspera, false);
}

plat::Seq Game7::confereSeAcertou() {
  mostra(PnlEspera, true);
  bool certo = false;
  for (const FrutasEmJogo& p : listaFrutasEmJogo) {
    // A place that was never filled gives an empty name, which cannot equal a selected card.
    const std::string a = p.objPosicao1 ? p.objPosicao1->name() : "";
    const std::string b = p.objPosicao2 ? p.objPosicao2->name() : "";
    // Either order is right: for a pair dealt to carta3 and carta8, pressing carta8 first also
    // counts.
    if ((a == objSelecionado1 && b == objSelecionado2) || (a == objSelecionado2 && b == objSelecionado1)) certo = true;
  }
  start(tocarSom(certo ? AudioAcerto : AudioErro, true));
  // A wrong pair's marks get the same time as the wait below, so they go when the cards turn back.
  for (const std::string& nome : {objSelecionado1, objSelecionado2})
    kit::marca(plat::engine().find(nome), certo, certo ? 0 : kCartasVoltam);
  co_await plat::wait(kCartasVoltam);
  if (certo) {
    ++respondidas;
  } else {
    // Wrong cards are turned and released again. A right pair skips this and stays face up with
    // its touches off.
    for (const std::string& nome : {objSelecionado1, objSelecionado2}) {
      viraCarta(std::atoi(nome.c_str() + 5), false);
      if (plat::GameObject* c = plat::engine().find(nome)) aceitaToques(c->handle(), true);
    }
  }
  // Cleared only now because the loop above still needs the names; until then tocaSomFruta accepts
  // no further card.
  objSelecionado1.clear();
  objSelecionado2.clear();
  // Measured against the pairs really dealt, so a short deal can also be completed.
  if (respondidas >= static_cast<int>(listaFrutasEmJogo.size())) co_await confereTurno();
}

plat::Seq Game7::confereTurno() {
  podeClicar = false;
  // The first turn leads to a second deal; finishing the second ends the game.
  if (turno != 1) {
    fim_.termina();
    co_return;
  }
  turno = 2;
  respondidas = 0;
  for (int n = 1; n <= 10; ++n) {
    viraCarta(n, false);
    if (plat::GameObject* c = plat::engine().find("carta" + std::to_string(n))) aceitaToques(c->handle(), true);
  }
  posicoesAleatorias = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Without this the first turn's fruits would be dealt again ahead of the new ones.
  frutasEmbaralhadas.clear();
  co_await plat::wait(1);
  for (int n = 1; n <= 10; ++n) viraCarta(n, true);
  // Old pairs left here would raise the number of answers needed and could still match by card
  // name.
  listaFrutasEmJogo.clear();
  co_await EmbaralharFrutas();
}

// ------------------------------------------------------------------ Game10

void Game10::PnlOK(plat::GameObject* btnOk) {
  if (btnOk) btnOk->setActive(false);
  mostra(fundoStart, false);
  mostra(PnlEspera, false);
  start(EmbaralharLista());
}

plat::Seq Game10::EmbaralharLista() {
  mostra(PnlEspera, true);
  std::vector<int> indices;
  // An index must be valid for both the picture and its word, so the shorter list sets the limit.
  for (int i = 0; i < static_cast<int>(std::min(ListaImagens.size(), ListaAudios.size())); ++i) indices.push_back(i);
  cartasSelecionadas.clear();
  // Deals three cards at most, and fewer when cards or pictures run short: two cards give two
  // entries.
  while (cartasSelecionadas.size() < 3 && cartasSelecionadas.size() < ListaCartas.size() && !indices.empty())
    cartasSelecionadas.push_back(tiraAoAcaso(indices));
  if (cartasSelecionadas.size() < 3) plat::log("Game10: only " + std::to_string(cartasSelecionadas.size()) + " cards dealt");
  // A copy to draw from, so ListaCartas stays complete for turning the cards over later.
  std::vector<plat::Obj> livres = ListaCartas;
  for (int idx : cartasSelecionadas) {
    plat::Obj carta = tiraAoAcaso(livres);
    if (!carta) continue;
    if (auto* raw = carta->get<plat::RawImage>()) raw->texture = ListaImagens[static_cast<size_t>(idx)];
    // Each dealt card carries a Game10 component of its own, used to hold the picture index that
    // confereAcertoErro reads back.
    if (auto* g = carta->get<Game10>()) g->PosicaoBtn = idx;
  }
  co_await plat::wait(10);
  // Cards that were not dealt get the back as well, so they look like the others.
  for (const plat::Obj& c : ListaCartas)
    if (c)
      if (auto* raw = c->get<plat::RawImage>()) raw->texture = VersoCarta;
  co_await tocaPalavras();
  mostra(PnlEspera, false);
}

// The words follow the order of cartasSelecionadas, which is also the order of the answers.
// tocarSom is started rather than awaited, since its extra 5 s would otherwise fall between the
// words.
plat::Seq Game10::tocaPalavras() {
  for (int idx : cartasSelecionadas) {
    const plat::AudioClip clip = ListaAudios[static_cast<size_t>(idx)];
    start(tocarSom(clip));
    co_await plat::wait(duracao(clip));
  }
}

plat::Seq Game10::tocarSom(plat::AudioClip clip) {
  mostra(PnlEspera, true);
  toca(audioSource, clip);
  co_await plat::wait(duracao(clip));
  co_await plat::wait(5);
  mostra(PnlEspera, false);
}

void Game10::BtnCarta(plat::GameObject* btn) {
  // tocando is set while BtnTocarSom repeats the words, and cards are ignored during that time.
  if (tocando || !btn) return;
  start(confereAcertoErro(btn->handle()));
}

plat::Seq Game10::confereAcertoErro(plat::Obj btn) {
  auto* carta = btn->get<Game10>();
  const int posicao = carta ? carta->PosicaoBtn : -1;
  if (posicao < 0 || posicao >= static_cast<int>(ListaImagens.size())) {
    plat::log("Game10: " + btn->name() + " holds no picture");
    co_return;
  }
  auto* raw = btn->get<plat::RawImage>();
  // Only the picture asked for now is right: with 4, 0, 2 dealt and questaoAtual at 1, the card
  // holding 0 counts and the one holding 4 is wrong. The range test is needed because questaoAtual
  // equals the size once the last card is found.
  const bool certo = questaoAtual < static_cast<int>(cartasSelecionadas.size()) &&
                     posicao == cartasSelecionadas[static_cast<size_t>(questaoAtual)];
  if (raw) raw->texture = ListaImagens[static_cast<size_t>(posicao)];
  kit::marca(btn.get(), certo, certo ? 0 : ateVoltar(AudioErro));
  if (certo) {
    start(tocarSom(AudioAcerto));
    if (auto* b = btn->get<plat::Button>()) b->interactable = false;
    ++questaoAtual;
    if (questaoAtual >= static_cast<int>(cartasSelecionadas.size())) {
      co_await plat::wait(1.5);
      fim_.termina();
    }
  } else {
    start(tocarSom(AudioErro));
    // Matches the time given to the cross when the clip has a length, so the cross and the face go
    // together.
    co_await plat::wait(duracao(AudioErro));
    // Looked up afresh, as the card may have gone during the wait.
    if (btn)
      if (auto* r = btn->get<plat::RawImage>()) r->texture = VersoCarta;
  }
}

void Game10::BtnSom() {
  if (tocando) return;
  start(BtnTocarSom());
}

plat::Seq Game10::BtnTocarSom() {
  tocando = true;
  co_await tocaPalavras();
  tocando = false;
}

// ------------------------------------------------------------------ ScriptPrincipal_cha_48_Game9

void ScriptPrincipal_cha_48_Game9::Start() {
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(figuras));
  for (const plat::Obj& c : figuras)  // such a card shows its back and takes no part
    if (c && digitoFinal(*c) < 0) plat::log("ScriptPrincipal_cha_48_Game9: card " + c->name() + " has no pair digit at its end");
}

void ScriptPrincipal_cha_48_Game9::Update() {
  // Checked on every update. jaAcabou, set at the head of acabaJogo, keeps later updates from
  // starting the ending again.
  if (!jaAcabou && acertos == 10) start(acabaJogo());
}

void ScriptPrincipal_cha_48_Game9::comeca() {
  mostra(btStart, false);
  mostra(jogoMemoria, true);
  start(esperaCartas());
}

// A d outside imagensFiguras shows the back, so callers pass -1 to turn a card over.
void ScriptPrincipal_cha_48_Game9::mostraFace(const plat::Obj& carta, int d) {
  if (!carta) return;
  if (auto* img = carta->get<plat::Image>()) {
    if (d >= 0 && d < static_cast<int>(imagensFiguras.size()))
      img->sprite = imagensFiguras[static_cast<size_t>(d)];
    else
      img->sprite = imagemPadrao;
  }
}

plat::Seq ScriptPrincipal_cha_48_Game9::esperaCartas() {
  mostra(fundoEspera, true);
  for (const plat::Obj& c : figuras)
    if (c) mostraFace(c, digitoFinal(*c));
  // A negative tempoEspera counts as no wait.
  co_await plat::wait(std::max(0, tempoEspera));
  for (const plat::Obj& c : figuras) mostraFace(c, -1);
  mostra(fundoEspera, false);
}

void ScriptPrincipal_cha_48_Game9::clicaCarta(plat::GameObject* carta) {
  if (!podeTocar || !carta) return;
  const int d = digitoFinal(*carta);
  // Must come before podeTocar is lowered, or a card without a digit would leave the game locked.
  if (d < 0) return;
  podeTocar = false;
  const std::string ds = std::to_string(d);
  // A digit already found only repeats its word; the card is not turned and no try begins.
  tocou = std::find(figurasAcertadas.begin(), figurasAcertadas.end(), ds) != figurasAcertadas.end();
  // Clips count from 1: digit 0 loads the one ending in "_1" and digit 9 the one ending in "_10".
  const std::string clip = "Sons/fun_gv2_l9_" + std::to_string(d + 1);
  if (tocou) {
    acPergunta = plat::AudioClip::load(clip);
    start(tocaSom("soToca"));
    return;
  }
  plat::Obj h = carta->handle();
  // An empty idCarta means no first card is open. The first card plays no sound, so podeTocar is
  // raised again here instead of by tocaSom.
  if (idCarta.empty()) {
    primeiraCarta = h;
    idCarta = ds;
    mostraFace(h, d);
    aceitaToques(h, false);
    podeTocar = true;
    return;
  }
  segundaCarta = h;
  mostraFace(h, d);
  // Both open cards refuse touches, so neither can be paired with itself; tocaSom gives the
  // touches back.
  aceitaToques(h, false);
  if (ds == idCarta) {
    figurasAcertadas[static_cast<size_t>(d)] = ds;
    // Rises once per digit, since a found digit returns early above. The 10 awaited by Update thus
    // stands for the digits 0 to 9.
    ++acertos;
    acPergunta = plat::AudioClip::load(clip);
    idCarta.clear();
    start(tocaSom("acerto"));
  } else {
    idSegundaCarta = d;
    idCarta.clear();
    start(tocaSom("erro"));
  }
}

// The word is taken by value because the coroutine outlives the call that started it.
plat::Seq ScriptPrincipal_cha_48_Game9::tocaSom(std::string oque) {
  if (oque == "acerto" || oque == "erro") {
    const bool certo = oque == "acerto";
    for (const plat::Obj* carta : {&primeiraCarta, &segundaCarta})
      kit::marca(carta->get(), certo, certo ? 0 : ateVoltar(acErro));
  }
  if (oque == "acerto") {
    mostra(fundoEspera, true);
    tocaUmaVez(go(), acPergunta);
    // The pair's word has to finish before the right sound begins.
    co_await plat::wait(duracao(acPergunta));
    tocaUmaVez(go(), acAcerto);
    co_await plat::wait(duracao(acAcerto));
    mostra(fundoEspera, false);
    // Found cards take touches again so that a later tap can repeat their word.
    aceitaToques(primeiraCarta, true);
    aceitaToques(segundaCarta, true);
  } else if (oque == "erro") {
    mostra(fundoEspera, true);
    tocaUmaVez(go(), acErro);
    co_await plat::wait(duracao(acErro));
    mostra(fundoEspera, false);
    // The cards turn back only after the wrong sound, which leaves both faces visible while it
    // plays.
    mostraFace(primeiraCarta, -1);
    mostraFace(segundaCarta, -1);
    aceitaToques(primeiraCarta, true);
    aceitaToques(segundaCarta, true);
  } else {
    tocaUmaVez(go(), acPergunta);
    co_await plat::wait(duracao(acPergunta));
  }
  // All three branches end here, which reopens the game that clicaCarta locked.
  podeTocar = true;
}

plat::Seq ScriptPrincipal_cha_48_Game9::acabaJogo() {
  jaAcabou = true;
  // Counted from the update that saw the tenth pair, not from the end of that pair's sounds, which
  // run alongside.
  co_await plat::wait(3);
  fim_.termina();
}

}  // namespace grendo

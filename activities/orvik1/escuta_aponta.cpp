/*
 * Word clips are played and the tapped picture's id is judged, in three variants built on
 * kit::Parte, followed by two small handlers that swap characters on animation events. A click on
 * a word button closes the input, a sequence plays the clip and waits out its length, and only
 * then does the input open again. TestaAcerto then compares ids, starts the result sound and
 * reports the answer through contaResposta. State that a sequence needs, such as the picture a
 * hand should point at, is stored before that sequence is started.
 */
#include "activities/orvik1/escuta_aponta.h"

#include "activities/kit/escolha_par.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

namespace {

const std::string kSons = "Sons/CHALLEMGE_ORVI1/";

// A missing object or one without a button is passed over, so callers may hand in the result of a
// lookup unchecked.
void interativo(plat::GameObject* o, bool ligado) {
  if (plat::Button* b = o ? o->get<plat::Button>() : nullptr) b->interactable = ligado;
}

// Plays the clip at `caminho` once on `fonte` and gives its length (0 for a clip the manifest lacks).
double tocaCaminho(plat::AudioClip& guarda, const std::string& caminho, const plat::Comp<plat::AudioSource>& fonte) {
  // The clip is kept in the caller's member. Its length is returned even when there is no source
  // to play it, so the caller still waits that long.
  guarda = plat::AudioClip::load(caminho);
  if (fonte) fonte->playOneShot(guarda);
  return guarda.length();
}

}  // namespace

// ------------------------------------------------------------------ rounds in order

Game5_CHA_P1::Game5_CHA_P1() {
  abridor = true;
  acertosPrecisos = 6;
  // This equals the wait before the blast in esperaAnim, which puts the sound and the blast at the
  // same moment.
  esperaAntesDoSom = 0.9;
  entrega = Entrega::ErroDeNovo;
  caminhoPalavra = kSons + "ORVI1-F5-A1-";
  estouro = Estouro::Explosao;
}

Game6_pt1::Game6_pt1() {
  abridor = true;
  acertosPrecisos = 8;
  esperaAntesDoSom = 0.9;
  entrega = Entrega::ErroDeNovo;
  caminhoPalavra = kSons + "ORVI1-F6-A1-";
  estouro = Estouro::Queijo;
}

void Rodadas::ClickAudio() {
  kit::mostra(blockTela, true);
  start(TocarSomPergunta());
}

// Plays the current round's word: with guardaIdSom at 0 the path ends in "-0". The cover raised by
// ClickAudio comes down only at the end, and a clip of no length skips the wait and unlocks at
// once.
plat::Seq Rodadas::TocarSomPergunta() {
  audioTocando = true;
  kit::mostra(fundoEspera, true);
  const double duracao = tocaCaminho(perguntaAudio, caminhoPalavra + std::to_string(guardaIdSom), tocaAudio);
  interativo(plat::engine().find("BtnSom"), false);
  if (duracao > 0) co_await plat::wait(duracao);
  interativo(plat::engine().find("BtnSom"), true);
  kit::mostra(fundoEspera, false);
  audioTocando = false;
  kit::mostra(blockTela, false);
}

// Judges the id stored earlier by guardaIDImg, not its argument, so a tap must store its id before
// this runs. With guardaIdSom at 2, a stored 4 is a miss, while a stored 2 is a hit and moves both
// fields on to 3.
void Rodadas::TestaAcerto(int32_t id) {
  if (guardaIdSom == guardaIdImg) {
    // The index is passed by value before the increments below, so the animation keeps working on
    // the picture just answered.
    start(esperaAnim(guardaIdImg));
    // The next round's word and answer are chosen as the right sound is started.
    ++guardaIdSom;
    ++guardaIdImg;
    TocaSom("certo");
    // The cover stays up until the next word has been played, which keeps taps from being judged
    // before the learner hears it.
    kit::mostra(blockTela, true);
    ++rodadaAtual;
    contaResposta(true);
  } else {
    guardaIdImg = id;
    TocaSom("errado");
    contaResposta(false);
  }
}

plat::Seq Rodadas::esperaAnim(int32_t j) {
  const std::string quem = gameObject()->name();
  if (estouro == Estouro::Queijo) {
    co_await plat::wait(1.0);
    plat::GameObject* comido = kit::elemento(queijoComido, j, quem + " queijoComido");
    plat::GameObject* inteiro = kit::elemento(queijo, j, quem + " queijo");
    if (comido) comido->setActive(true);
    if (inteiro) inteiro->setActive(false);
    co_await plat::wait(1.3);
    // Leaves here so that the cheese variant never reaches the blast steps below.
    co_return;
  }
  co_await plat::wait(0.9);
  plat::GameObject* jato = kit::elemento(jatos, j, quem + " jatos");
  kit::mostra(explosao, true);
  if (explosao && jato) explosao->setPosition(jato->position());
  if (plat::GameObject* figura = kit::elemento(imgResp, j, quem + " imgResp")) {
    interativo(figura, false);
    // Full transparency hides the picture while its object stays active.
    if (auto* raw = figura->get<plat::RawImage>()) raw->color = {0, 0, 0, 0};
  }
  if (jato) jato->setActive(false);
  co_await plat::wait(1.3);
  kit::mostra(explosao, false);
}

// ------------------------------------------------------------------ words in any order

Cha_orvi1_4::Cha_orvi1_4() {
  abridor = true;
  acertosPrecisos = 8;
  entrega = Entrega::ErroDeNovo;
  logaContadores = true;
}

// The cover is up from the start; palavraSeq lowers it once a word has been heard.
void Cha_orvi1_4::aoIniciar() { kit::mostra(blockTela, true); }

void Cha_orvi1_4::botao(int32_t id, bool ligado) {
  interativo(kit::elemento(btnAudioList, id, gameObject()->name() + " btnAudioList"), ligado);
}

void Cha_orvi1_4::ClickAudio(int32_t id) {
  if (audioTocando) return;
  // An id without a button is refused before guardaIdSom changes, so the word being asked stays
  // valid.
  if (!kit::elemento(btnAudioList, id, gameObject()->name() + " btnAudioList")) return;
  guardaIdSom = id;
  botao(id, false);
  kit::mostra(blockTela, true);
  start(palavraSeq(id));
}

plat::Seq Cha_orvi1_4::palavraSeq(int32_t id) {
  audioTocando = true;
  // Ids count from 0 and clip names from 1: id 0 plays the clip ending in "-1".
  const double duracao = tocaCaminho(perguntaAudio, kSons + "ORVI1-F4-A1-" + std::to_string(id + 1), tocaAudio);
  if (duracao > 0) co_await plat::wait(duracao);
  botao(guardaIdSom, true);
  audioTocando = false;
  kit::mostra(blockTela, false);
}

void Cha_orvi1_4::TestaAcerto(int32_t id) {
  if (id == guardaIdSom) {
    plat::GameObject* figura = kit::elemento(imgResp, id, gameObject()->name() + " imgResp");
    if (!figura) return;
    // Stored before the sound starts, because somSeq looks up the hand's target through guardaId,
    // or through IdImg after a miss.
    guardaId = id;
    TocaSom("certo");
    if (auto* raw = figura->get<plat::RawImage>()) {
      raw->raycastTarget = false;
      raw->color = {223 / 255.0f, 21 / 255.0f, 21 / 255.0f, 100 / 255.0f};
    }
    // palavraSeq had switched this word's button on again; it goes off now because the word is
    // solved.
    botao(guardaIdSom, false);
    ++rodadaAtual;
    // acerto does not yet include this answer. With 8 needed, the cover goes up when acerto is 7,
    // just before contaResposta counts the eighth.
    if (acerto + 1 == acertosPrecisos) kit::mostra(blockTela, true);
    contaResposta(true);
  } else {
    guardaIDImg(id);
    TocaSom("errado");
    contaResposta(false);
  }
}

void Cha_orvi1_4::TocaSom(const std::string& som) { start(somSeq(som == "certo")); }

// Both hand pictures move together, so switching between them does not shift the hand. With no
// target they stay where they are.
void Cha_orvi1_4::moveMaos(plat::GameObject* alvo) {
  if (!alvo) return;
  if (maoDeFrente) maoDeFrente->setPosition(alvo->position());
  if (maoDeCosta) maoDeCosta->setPosition(alvo->position());
}

// The target is resolved before the first wait, so a later change of guardaId or IdImg does not
// redirect the hand. The poses then alternate at 0.3, 0.6 and 0.9 s, and the result sound starts
// with the last one.
plat::Seq Cha_orvi1_4::somSeq(bool certo) {
  const std::string quem = gameObject()->name();
  kit::mostra(fundoEspera, true);
  moveMaos(certo ? kit::elemento(imgResp, guardaId, quem + " imgResp")
                 : kit::elemento(imgRespErrada, IdImg, quem + " imgRespErrada"));
  co_await plat::wait(0.3);
  kit::mostra(maoDeFrente, true);
  kit::mostra(maoDeCosta, false);
  co_await plat::wait(0.3);
  kit::mostra(maoDeFrente, false);
  kit::mostra(maoDeCosta, true);
  co_await plat::wait(0.3);
  kit::mostra(maoDeFrente, true);
  kit::mostra(maoDeCosta, false);
  const plat::AudioClip clip = certo ? somAcerto : somErro;
  if (clip && tocaAudio) tocaAudio->playOneShot(clip);
  const double duracao = clip ? clip.length() : 0;
  if (duracao > 0) co_await plat::wait(duracao);
  moveMaos(kit::elemento(imgRespErrada, 21, quem + " imgRespErrada"));
  kit::mostra(fundoEspera, false);
}

// ------------------------------------------------------------------ rounds in order, then a song

Cha_orvi1_3_part4::Cha_orvi1_3_part4() {
  acertosPrecisos = 8;
  // This part hands over by itself: TestaAcerto does it after the last miss, TocaSomFinal after
  // the song.
  entrega = Entrega::Propria;
}

void Cha_orvi1_3_part4::alvoProprio(bool recebe) {
  if (auto* raw = go().get<plat::RawImage>()) raw->raycastTarget = recebe;
}

void Cha_orvi1_3_part4::aoIniciar() { alvoProprio(false); }

void Cha_orvi1_3_part4::ClickAudio() {
  interativo(btnAudio.get(), false);
  alvoProprio(false);
  start(palavraSeq());
}

plat::Seq Cha_orvi1_3_part4::palavraSeq() {
  audioTocando = true;
  const double duracao =
      tocaCaminho(perguntaAudio, kSons + "ORVI1-F3-A4-" + std::to_string(rodadaAtual + 1), tocaAudio);
  if (duracao > 0) co_await plat::wait(duracao);
  interativo(btnAudio.get(), true);
  audioTocando = false;
  alvoProprio(true);
}

void Cha_orvi1_3_part4::TestaAcerto(int32_t id) {
  // While the word plays, taps count neither as hits nor as misses.
  if (audioTocando) return;
  const std::string quem = gameObject()->name();
  if (id == rodadaAtual) {
    TocaSom("certo");
    plat::GameObject* figura = kit::elemento(imgResp, id, quem + " imgResp");
    plat::GameObject* troca = kit::elemento(coliResp, id, quem + " coliResp");
    if (figura) figura->setActive(false);
    if (troca) troca->setActive(true);
    ++rodadaAtual;
    if (acerto + 1 == acertosPrecisos) kit::mostra(blockTela, true);
    // contaResposta returns true when this answer ends the part, so the song starts once the last
    // round is won.
    if (contaResposta(true)) start(TocaSomFinal());
    return;
  }
  TocaSom("errado");
  if (!contaResposta(false)) return;
  // The third wrong tap hands over at once.
  kit::mostra(fundoEspera, false);
  kit::mostra(proximoGame, true);
  go().setActive(false);
}

plat::Seq Cha_orvi1_3_part4::TocaSomFinal() {
  co_await plat::wait(2.0);
  kit::mostra(fundoEspera, true);
  const double duracao = tocaCaminho(somFinal, kSons + "happybirthday", tocaAudio);
  if (duracao > 0) co_await plat::wait(duracao);
  // The next part is shown before this object is switched off, since nothing after that point in
  // the sequence can be relied on to run.
  kit::mostra(proximoGame, true);
  kit::mostra(fundoEspera, false);
  plat::GameObject* eu = gameObject();
  eu->setActive(false);  // ends this sequence's later steps too
  plat::engine().destroy(eu);
}

// ------------------------------------------------------------------ character swaps

void CHA_5_1_Anim::comecoAnim() {
  kit::mostra(heroiOriginal, false);
  kit::mostra(heroiFalso, true);
}
void CHA_5_1_Anim::alternaHerois() {
  kit::mostra(heroiOriginal, true);
  kit::mostra(heroiFalso, false);
}
void Game6_pt1_Anim::comecoAnim() {
  kit::mostra(ratoOriginal, false);
  kit::mostra(ratoFalso, true);
}
void Game6_pt1_Anim::alternaRatos() {
  kit::mostra(ratoOriginal, true);
  kit::mostra(ratoFalso, false);
}
// The strings must match the event names set in the animations. An unknown name changes nothing
// and returns false, which tells the caller it was not handled.
bool CHA_5_1_Anim::animationEvent(const std::string& function) {
  if (function == "comecoAnim")
    comecoAnim();
  else if (function == "alternaHerois")
    alternaHerois();
  else
    return false;
  return true;
}
bool Game6_pt1_Anim::animationEvent(const std::string& function) {
  if (function == "comecoAnim")
    comecoAnim();
  else if (function == "alternaRatos")
    alternaRatos();
  else
    return false;
  return true;
}

}  // namespace orvik1

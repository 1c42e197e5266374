// Game-end and scene utilities of the configurable activities: choosing and placing a turn's
// entries, the sound behind the waiting panel, the score rules and the hand-over to the score scene,
// the restart, the screen-rectangle hit test, and Util's stand-alone end of game.
#include <algorithm>
#include <cstdint>

#include "engine/perguntas_padrao.h"
#include "engine/uteis.h"
#include "platform/store/assets.h"
#include "platform/core/engine.h"
#include "platform/ui/input.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/core/random.h"
#include "platform/ui/ui.h"

namespace engine {

namespace {

using Entrada = Uteis::Entrada;

// The picture a slot shows of its own: its raw image, else its image.
void poeImagemPropria(plat::GameObject& o, const Imagem& imagem) {
  plat::assets().pictureSize(imagem);  // logs a picture the manifest lacks, once
  // A slot with both components changes only its raw image, and a slot with neither is left as it
  // is.
  if (auto* raw = o.get<plat::RawImage>())
    raw->texture = imagem;
  else if (auto* img = o.get<plat::Image>())
    img->sprite = imagem;
}

void colocaEntrada(plat::GameObject& o, const Entrada& e, bool pergunta) {
  if (auto* t = o.getInChildren<plat::Text>(true)) t->text = pergunta ? e.Pergunta : e.Resposta;
  const Imagem& imagem = pergunta ? e.ImagemPerg : e.ImagemResp;
  // An entry without a picture leaves whatever the slot already shows.
  if (!imagem.empty()) poeImagemPropria(o, imagem);
  // Question and answer sides may be shuffled separately, so this number is what the two slots of
  // one entry have in common.
  if (auto* p = o.get<PosicaoPergResp>()) p->posicaoPergResp = e.Posicao;
}

// Slot i shows entry ordem[i].
void coloca(const std::string& lado, const std::vector<Entrada>& lista, const std::vector<int32_t>& ordem) {
  if (!plat::Engine::exists()) return;
  // Any side other than "Pergunta" is filled with answer texts and pictures.
  const bool pergunta = lado == "Pergunta";
  for (size_t i = 0; i < ordem.size(); ++i) {
    plat::GameObject* o = Uteis::AcharSlot(lado + std::to_string(i));
    // A missing slot drops its own entry; the later entries keep their slots and do not move up.
    if (!o) continue;
    // Each index must be valid for `lista`, as nothing checks it here. With ordem {2, 0, 1}, slot
    // 0 shows lista[2].
    colocaEntrada(*o, lista[static_cast<size_t>(ordem[i])], pergunta);
  }
}

std::vector<int32_t> emOrdem(size_t n) {
  std::vector<int32_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<int32_t>(i);
  return v;
}

// Keeps `pontos` under `chave` when it beats what is stored there (nothing stored reads 0).
void guardaMelhor(const std::string& chave, int32_t pontos) {
  // A tie writes nothing, and neither does a first score of 0, which leaves the key unset.
  if (pontos > plat::prefs().getInt(chave, 0)) plat::prefs().setInt(chave, pontos);
}

// The score scene takes the activity's place on top of the scenes underneath.
void passaParaCenaScore(const IVarPadrao& configPadrao) {
  // Read before the key is overwritten below, since it is the only record here of which scene to
  // unload.
  const std::string chamada = plat::prefs().getString(Uteis::kCenaChamada);
  // Only the message depends on this test: the steps below run either way, so the score scene is
  // still requested.
  if (chamada.empty() || !plat::engine().sceneByName(chamada))
    plat::log("Uteis: \"CenaChamada\" (\"" + chamada + "\") não é uma cena carregada; a atividade fica aberta");
  plat::engine().unloadScene(chamada);
  // Stored before the load, so whatever runs during the load already reads the score scene's name.
  plat::prefs().setString(Uteis::kCenaChamada, configPadrao.NomeCenaScore);
  plat::engine().loadScene(configPadrao.NomeCenaScore, plat::LoadMode::Additive);
}

}  // namespace

// ------------------------------------------------------------------ choosing and placing

plat::GameObject* Uteis::AcharSlot(const std::string& nome) {
  if (!plat::Engine::exists()) return nullptr;
  // A missing slot is told once by VarPadraoObj when the scene wakes, so this lookup logs nothing.
  plat::GameObject* ativo = nullptr;
  // Fallback for when no active object has the name: the first inactive one met. The visit is not
  // broken off at a match, so once an active one is known the remaining calls return at once.
  plat::GameObject* inativo = nullptr;
  plat::engine().visitAll([&](plat::GameObject& o) {
    if (ativo || o.destroyed() || o.name() != nome) return;
    if (o.activeInHierarchy())
      ativo = &o;
    else if (!inativo)
      inativo = &o;
  });
  return ativo ? ativo : inativo;
}

// The config's own list goes in by reference, so the Posicao values are written into the bank
// itself.
std::vector<Entrada> Uteis::SelecionarPerguntas(IPerguntasPadrao& configPerguntas) {
  return SelecionarPerguntasFixas(configPerguntas.ListaPerguntas, configPerguntas.QuantDePerguntas);
}

// Takes the first entries of a full random order, so they are distinct without any check for
// repeats. With a bank of 5, order {3, 0, 4, 1, 2} and 2 questions, entries 3 and 0 come out, in
// that order.
std::vector<Entrada> Uteis::SelecionarPerguntasFixas(std::vector<Entrada>& listaPerguntas, int32_t quantDePerguntas) {
  std::vector<int32_t> ordem = RandomizaArrayInt(static_cast<int32_t>(listaPerguntas.size()));
  // Negative counts become 0 before the cast; -1 cast directly would be a huge size and select the
  // whole bank.
  const size_t n = std::min(ordem.size(), static_cast<size_t>(std::max(quantDePerguntas, 0)));
  std::vector<Entrada> out;
  out.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    Entrada& e = listaPerguntas[static_cast<size_t>(ordem[k])];
    // Set through the reference before the copy is taken, so bank and copy agree.
    e.Posicao = ordem[k];
    out.push_back(e);
  }
  return out;
}

// Each call draws a new order, so calling it for both sides shuffles them independently of each
// other.
void Uteis::AlterarPosicoesPergResp(const std::string& PergOuResp, const std::vector<Entrada>& listaPergEmJogo) {
  coloca(PergOuResp, listaPergEmJogo, RandomizaArrayInt(static_cast<int32_t>(listaPergEmJogo.size())));
}

// Both sides placed this way from one list line up: entry i is on slot i of each.
void Uteis::ManterPosicoesPergResp(const std::string& PergOuResp, const std::vector<Entrada>& listaPergEmJogo) {
  coloca(PergOuResp, listaPergEmJogo, emOrdem(listaPergEmJogo.size()));
}

void Uteis::EmbaralharPosicoesResp(int32_t numQuestao, const std::vector<Entrada>& listaPergEmJogo,
                                   const IPerguntasPadrao& configPerguntas, int32_t quantidade) {
  if (numQuestao < 0 || static_cast<size_t>(numQuestao) >= listaPergEmJogo.size()) return;
  const auto& banco = configPerguntas.ListaPerguntas;
  const int32_t tamanho = static_cast<int32_t>(banco.size());
  // The default is resolved before the limit below, so it too is cut to the bank's size.
  if (quantidade < 0) quantidade = configPerguntas.QuantDePerguntas;
  // Distinct draws from a smaller bank would never end: deal what there is.
  quantidade = std::min(quantidade, tamanho);

  // Starting with the current entry guarantees that its answer is dealt. Its Posicao must already
  // be its bank index, as SelecionarPerguntasFixas sets it, or the same entry could be drawn
  // again.
  std::vector<Entrada> nova{listaPergEmJogo[static_cast<size_t>(numQuestao)]};
  auto jaTem = [&](int32_t idx) {
    return std::any_of(nova.begin(), nova.end(), [idx](const Entrada& e) { return e.Posicao == idx; });
  };
  // Ends because fewer than `tamanho` indexes are taken whenever another is drawn, so a free one
  // remains. With a quantity of 0 or 1 nothing is drawn and the current entry is dealt alone.
  while (static_cast<int32_t>(nova.size()) < quantidade) {
    int32_t idx = plat::randomRange(0, tamanho);
    while (jaTem(idx)) idx = plat::randomRange(0, tamanho);
    Entrada e = banco[static_cast<size_t>(idx)];
    // Set on the copy only; the bank is const here and keeps its own values.
    e.Posicao = idx;
    nova.push_back(std::move(e));
  }
  // Slots beyond the entries dealt are not touched and keep what they showed.
  AlterarPosicoesPergResp("Resposta", nova);
}

// ------------------------------------------------------------------ score and hand-over

int32_t Uteis::PontosCalculoPadrao(int32_t acertos, int32_t erros, int32_t quantDePerguntas) {
  if (quantDePerguntas == 0) return 0;
  // Widened first so that the product cannot overflow 32 bits.
  int64_t pontos = int64_t{acertos} * 10 / quantDePerguntas;
  // Tested after truncation: 11 hits and 4 errors in 15 questions give 110 / 15 = 7, which becomes
  // 6. With 3 or 5 errors a 7 stays 7.
  if (pontos == 7 && erros == 4) pontos = 6;
  return static_cast<int32_t>(std::clamp<int64_t>(pontos, INT32_MIN, INT32_MAX));
}

// Needs the exact total: 5 questions over 3 turns give 10 for 15 hits, and 0 for 14 or 16.
int32_t Uteis::PontosGanharPerder(int32_t acertos, int32_t quantDePerguntas, int32_t quantTurno) {
  return int64_t{acertos} == int64_t{quantDePerguntas} * quantTurno ? 10 : 0;
}

void Uteis::CalcularPontosLicao(const IVarPadrao& configPadrao, const IPerguntasPadrao& configPerguntas,
                                int32_t acertos, int32_t erros) {
  switch (configPadrao.CalculoEscolhido) {
    case IVarPadrao::Calculo::CALCULOPADRAO: GravarScoreCalculo(acertos, erros, configPadrao, configPerguntas); break;
    case IVarPadrao::Calculo::GANHARPERDER: GravarVitOuDerr(acertos, configPadrao, configPerguntas); break;
  }
}

void Uteis::GravarScoreCalculo(int32_t acertos, int32_t erros, const IVarPadrao& configPadrao,
                               const IPerguntasPadrao& configPerguntas) {
  // Saved before the scenes change. Only the best score is kept, so a lower result leaves no trace
  // in this key.
  guardaMelhor(configPadrao.PlayerPrefPontuacao,
               PontosCalculoPadrao(acertos, erros, configPerguntas.QuantDePerguntas));
  passaParaCenaScore(configPadrao);
}

void Uteis::GravarVitOuDerr(int32_t acertos, const IVarPadrao& configPadrao, const IPerguntasPadrao& configPerguntas) {
  // A loss scores 0, so it never lowers a stored win.
  guardaMelhor(configPadrao.PlayerPrefPontuacao,
               PontosGanharPerder(acertos, configPerguntas.QuantDePerguntas, configPerguntas.QuantTurno));
  passaParaCenaScore(configPadrao);
}

void Uteis::ReiniciarJogo(const std::string& pontuacao, const std::string& cena) {
  // Happens first, so the score is cleared even when no scene is found to reopen.
  plat::prefs().setInt(pontuacao, 0);
  plat::Engine& eng = plat::engine();
  std::string nome = cena;
  if (nome.empty()) {
    nome = plat::prefs().getString(kCenaChamada);
    // The fallback applies only when `cena` is empty; a given name that is not loaded ends in the
    // message below.
    if (!eng.sceneByName(nome) && eng.activeScene()) nome = eng.activeScene()->name();
  }
  if (!eng.sceneByName(nome)) {
    plat::log("Uteis.ReiniciarJogo: nenhuma cena \"" + nome + "\" carregada para reabrir");
    return;
  }
  eng.unloadScene(nome);
  eng.loadScene(nome, plat::LoadMode::Additive);
}

void Uteis::VoltarCena(const std::string& pontuacao, const std::string&) { plat::prefs().setInt(pontuacao, 0); }

// ------------------------------------------------------------------ scene helpers

plat::Seq Uteis::TocarSom(plat::Comp<plat::AudioSource> tocador, plat::AudioClip som, plat::Obj pnlEspera) {
  // The parameters are held by value because the sequence still uses them after the wait, when the
  // caller may have gone on.
  AtivarObj(pnlEspera);
  if (som && tocador)
    tocador->playOneShot(som);
  else if (som)
    plat::log("Uteis.TocarSom: sem fonte de áudio para \"" + (som ? som.name() : std::string()) + "\"");
  // The wait depends on the clip alone: without an audio source the panel still stays for the
  // clip's length, and without a clip it is hidden with no wait.
  const double duracao = som ? som.length() : 0;
  if (duracao > 0) co_await plat::wait(duracao);
  InativarObj(pnlEspera);
}

void Uteis::AtivarObj(plat::Obj Obj) {
  if (Obj) Obj->setActive(true);
}

void Uteis::InativarObj(plat::Obj Obj) {
  if (Obj) Obj->setActive(false);
}

// On a screen 600 high, a 100 x 40 element at (300, 200) with scale 1 gives x from 250 to 350 and
// y from 400 to 440.
plat::Rect Uteis::RectTransformToScreenSpace(const plat::GameObject& transform) {
  const plat::Vec2 tamanho = transform.rectSize();
  const plat::Vec3 escala = transform.lossyScale();
  const plat::Vec3 pos = transform.position();
  const float alturaTela = static_cast<float>(plat::Input::screenHeight());
  return plat::Rect{pos.x - 0.5f * tamanho.x, alturaTela - pos.y, tamanho.x * escala.x, tamanho.y * escala.y};
}

bool Uteis::Colidiu(const plat::GameObject& objeto1, plat::Vec2 objeto2) {
  const plat::Rect r = RectTransformToScreenSpace(objeto1);
  const float px = objeto2.x;
  // The point must be turned over just as the rectangle was, or the two could not be compared.
  const float py = static_cast<float>(plat::Input::screenHeight()) - objeto2.y;
  return r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;
}

// ------------------------------------------------------------------ Util: stand-alone end of game

int32_t Util::PontosGenerico(int32_t acertos, int32_t erros, int32_t numeroQuestao) {
  if (numeroQuestao == 0) return 0;
  // Every error cancels a hit, unlike in PontosCalculoPadrao: 7 hits and 2 errors in 8 questions
  // give 5 x 10 / 8 = 6, and 2 hits with 5 errors give 0.
  const int64_t liquido = std::max<int64_t>(int64_t{acertos} - erros, 0);
  return static_cast<int32_t>(std::clamp<int64_t>(liquido * 10 / numeroQuestao, INT32_MIN, INT32_MAX));
}

void Util::AcabouJogoGenerico(int32_t acertos, int32_t erros, int32_t numeroQuestao, const std::string& chave) {
  passaScore(PontosGenerico(acertos, erros, numeroQuestao), chave);
}

// `chave` is taken by value because it is read after the wait, when a reference to the caller's
// string could dangle.
plat::Seq Util::AcabouJogoGenerico(int32_t acertos, int32_t erros, int32_t numeroQuestao, std::string chave,
                                   plat::AudioClip somFinal, plat::Vec3 posicao) {
  co_await TocarSom(somFinal, posicao);
  AcabouJogoGenerico(acertos, erros, numeroQuestao, chave);
}

void Util::AcabouJogoPersonalizado(int32_t pontos, const std::string& chave) { passaScore(pontos, chave); }

plat::Seq Util::AcabouJogoPersonalizado(int32_t pontos, std::string chave, plat::AudioClip somFinal,
                                        plat::Vec3 posicao, bool finalizar, plat::Obj pnlEspera) {
  co_await TocarSom(somFinal, posicao);
  // Hidden whatever `finalizar` says; with false the sequence ends here, with no score written and
  // no scene loaded.
  Uteis::InativarObj(pnlEspera);
  if (finalizar) passaScore(pontos, chave);
}

plat::Seq Util::pausa(float tempo) { co_await plat::wait(tempo); }

plat::Seq Util::TocarSom(plat::AudioClip som, plat::Vec3 posicao) {
  if (som) plat::AudioSource::playClipAtPoint(som, posicao);
  const double duracao = som ? som.length() : 0;
  if (duracao > 0) co_await plat::wait(duracao);
}

void Util::passaScore(int32_t pontos, const std::string& chave) {
  // The two texts are joined without a separator: "fase" and "p1" give "fasep1", so each player
  // has a separate best.
  guardaMelhor(chave + plat::prefs().getString(kChaveJogador), pontos);
  // Written even when the best is not beaten, and before the load, so the new scene can read this
  // game's result.
  plat::prefs().setInt(kChavePontoFinal, pontos);
  plat::engine().loadScene("score", plat::LoadMode::Single);
}

}  // namespace engine

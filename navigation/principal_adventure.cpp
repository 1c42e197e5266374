/*
 * Drives one adventure stage from the stored keys. Start clamps the stage number, places the
 * character, applies the learner's flags through regraPortal and then stores the stage. A tap on a
 * stone runs through chamaGame into carregaCenaDidatico, which loads the activity on top, waits
 * until nothing lies above the stage, and has voltaDaAtividade reload it. Results come in by the
 * static completouAtv, which writes flags and a report record to the preferences and uses the
 * static instance to run the upload. Stage and activity scenes share no objects for this: they
 * meet in the preference keys, most of which end in the learner suffix.
 */
#include "navigation/principal_adventure.h"

#include "account/cliente_servidor.h"
#include "navigation/adventure.h"
#include "navigation/atalhos.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/estatico.h"
#include "navigation/progresso.h"
#include "navigation/relatorio.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/physics/physics.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/input.h"
#include "platform/ui/tween.h"

namespace navigation {

plat::Comp<principalAdventure> principalAdventure::instance;
plat::Obj principalAdventure::Loading;

namespace {
// The bool exists so that the registration runs during static initialisation. The lambda puts the
// static members back to their initial values; a new static member needs its line here too.
const bool registrado = plat::Statics::add([] {
  principalAdventure::instance = {};
  principalAdventure::Loading = {};
  principalAdventure::A_sprite = principalAdventure::B_sprite = "";
  principalAdventure::A_efeito_sprite = principalAdventure::B_efeito_sprite = "";
  principalAdventure::spriteRenderA = principalAdventure::spriteRenderB = {};
  principalAdventure::liberaAtv = false;
});

plat::GameObject* acha(const std::string& nome) {
  plat::GameObject* o = plat::engine().find(nome);
  if (!o) plat::log("principalAdventure: the stage has no object \"" + nome + "\"");
  return o;
}

// There is no bounds check: the caller must keep slot from 0 to one below the size of the flag
// list.
bool passou(const std::vector<std::string>& v, int slot) { return v[static_cast<size_t>(slot)] == "S"; }

}  // namespace

// The latest stage to wake replaces the handle. When a stage is reloaded, the old one may
// therefore find a newer instance in OnDisable and then leaves the menu alone.
void principalAdventure::Awake() { instance = handle<principalAdventure>(); }

void principalAdventure::OnDisable() {
  // A stage that goes without a newer one after it gives the menu back.
  if (instance.get() == this) ativavaHUDMenu();
}

int principalAdventure::GetNumFaseAtual() { return plat::prefs().getInt(adventure::chaveFase()); }

int principalAdventure::numeroLivro() { return plat::prefs().getInt("livroEscolhido"); }

void principalAdventure::Start() {
  plat::Prefs& p = plat::prefs();
  const std::string sufixo = nomeJogador();
  // An invalid number is pulled to the nearer end: 0 becomes 1, a number past the end becomes the
  // last stage. Everything below, including the key stored in step 7, works with the corrected
  // number.
  if (!adventure::faseValida(faseAtual, "principalAdventure")) faseAtual = faseAtual < 1 ? 1 : adventure::kUltimaFase;

  // 1. Loading canvas, the menu's head-up display, the portal's open place, multi-touch. (The rest
  // of the menu, its sky, ground and books, went off with the loading panel.)
  checkpoint = false;
  Loading = acha("Canvas - Loading");
  if (Loading) Loading->setActive(false);
  if (ESTATICO::pnlHUD) ESTATICO::pnlHUD->setActive(true);
  posiPortalLiberado = acha("posiPortalLiberado");
  plat::Input::setMultiTouchEnabled(true);

  // 2. The stone pictures and renderers.
  A_sprite = spriteA;
  B_sprite = spriteB;
  A_efeito_sprite = spriteEfeitoA;
  B_efeito_sprite = spriteEfeitoB;
  spriteRenderA = RendererA;
  spriteRenderB = RendererB;

  // 3. Where the learner comes from.
  const std::string chaveRetorno = "retornouDoDidatico" + sufixo;
  // Seeding "N" matters: step 5 compares with "N", so a missing key would be taken for a return
  // from an activity and put a new learner in front of the stones.
  if (!p.has(chaveRetorno)) p.setString(chaveRetorno, "N");

  // 4. The jump button in the interface language.
  adventure::trocaBotaoPulo();

  // 5. Character and camera.
  if (p.getString(chaveRetorno) == "N") {
    plat::Input::setMultiTouchEnabled(true);
    // This reads the stage stored by the previous visit, so it must run before step 7 overwrites
    // the key. With 4 stored, entering stage 3 starts at the portal; with 2 or 3 stored it starts
    // at the beginning.
    plat::GameObject* onde = GetNumFaseAtual() > faseAtual ? posiPortal.get() : posiInicio.get();
    if (onde) posiciona(onde, onde->position().x, onde->position().y);
  } else if (posiaAtividades) {
    posiciona(posiaAtividades.get(), posiaAtividades->position().x,
              posiPortal ? posiPortal->position().y : posiaAtividades->position().y);
  }

  // 6. The learner's map flags: created on a first entry, else they show the stones and the portal.
  if (p.getString("dicsCompletos" + sufixo).empty()) {
    // The dictation key alone is tested, and both strings are written together, so a learner who
    // has one also has the other.
    p.setString("dicsCompletos" + sufixo, progresso::kFlagsNovas);
    p.setString("chasCompletos" + sufixo, progresso::kFlagsNovas);
  } else {
    regraPortal();
  }

  // 7. This is the learner's stage now.
  p.setInt(adventure::chaveFase(), faseAtual);

  // 8.–9. Fade in, title; the music as the sound switch has it.
  clareia();
  if (plat::GameObject* t = acha("Leveltxt")) levelTxt = t->get<plat::Text>();
  if (levelTxt) levelTxt->text = "STAGE: " + std::to_string(faseAtual);
  musicaSegueSom();

  // 10. The menu's canvas, with its head-up display, over the stage.
  ativavaHUDMenu();
}

void principalAdventure::musicaSegueSom() {
  if (plat::GameObject* musica = acha("audio-Fundo"))
    if (auto* a = musica->get<plat::AudioSource>()) a->setEnabled(plat::prefs().getString("pararSom") != "0");
}

// The camera place is passed apart from the character's because the return from an activity mixes
// the x of one marker with the y of another. `onde` must not be null; the camera's z stays at -10.
void principalAdventure::posiciona(plat::GameObject* onde, float camX, float camY) {
  if (Player) Player->setPosition(onde->position());
  if (camera) camera->setPosition({camX, camY, -10});
}

void principalAdventure::clareia() {
  if (!preto) return;
  preto->go().setActive(true);
  preto->go().setSizeDelta({static_cast<float>(plat::Input::screenWidth()), static_cast<float>(plat::Input::screenHeight())});
  preto->setAlpha(1);
  plat::Comp<plat::Image> img = preto;
  // The fade runs from opaque to 0 over 2 s. The callbacks hold a copy of the image handle and
  // test it, because the stage can be unloaded while the tween is still running.
  plat::tweenFloat(&preto->go(), [img] { return img ? img->alpha() : 0.0f; },
                   [img](float a) {
                     if (img) img->setAlpha(a);
                   },
                   0, 2);
}

// Flag slots count from 0, activities from 1. Stage 5 gives k = 2 and reads dictation slots 6 and
// 7, which are dictations 7 and 8. Stage 4 gives k = 2 and reads challenge slot 1 (challenge 2)
// and dictation slot 5 (dictation 6). Two neighbouring stages thus use up three dictations and one
// challenge. The last stage leaves early, with neither passed pictures nor portal.
void principalAdventure::regraPortal() {
  const std::string sufixo = nomeJogador();
  auto d = progresso::leFlags("dicsCompletos" + sufixo);
  auto c = progresso::leFlags("chasCompletos" + sufixo);
  if (!d || !c || faseAtual >= adventure::kUltimaFase) return;
  bool a = false, b = false;
  if (faseAtual % 2 == 1) {
    const int k = (faseAtual - 1) / 2;
    a = passou(*d, 3 * k);
    b = passou(*d, 3 * k + 1);
  } else {
    const int k = faseAtual / 2;
    a = passou(*c, k - 1);
    b = passou(*d, 3 * k - 1);
  }
  // The stones change picture independently of one another; the portal needs both.
  if (a && spriteRenderA) spriteRenderA->sprite = A_efeito_sprite;
  if (b && spriteRenderB) spriteRenderB->sprite = B_efeito_sprite;
  if (a && b) liberaPortal();
}

void principalAdventure::liberaPortal() {
  if (!portal) {
    plat::log("principalAdventure: the stage has no portal");
    return;
  }
  portal->setActive(true);
  if (!posiPortalLiberado) return;
  // The completion runs about 3 s later, so it goes through a handle that is empty if the stage
  // has gone by then.
  auto h = handle<principalAdventure>();
  plat::tweenMove(portal.get(), posiPortalLiberado->position(), 1).setDelay(2).onComplete([h] {
    if (h) h->fimAniPortal();
  });
}

void principalAdventure::fimAniPortal() { plat::log("==> portal liberado"); }

std::string principalAdventure::cenaDaAtividade(const std::string& tipo, int numAtv) {
  return std::string(tipo == "D" ? "DICTATION_" : "CHALLENGE_") + std::to_string(numeroLivro()) + "_" +
         std::to_string(numAtv);
}

void principalAdventure::chamaGameDic(int numAtv) { chamaGame("D", numAtv); }

void principalAdventure::chamaGameCha(int numAtv) { chamaGame("C", numAtv); }

void principalAdventure::chamaGame(const std::string& tipo, int numAtv) {
  if (chamou || !cenaDisponivel(cenaDaAtividade(tipo, numAtv), "principalAdventure")) return;
  // liberaAtv is tested before anything is stored, so a tap from outside the zone changes no key
  // and does not start the 6 s lock.
  if (!liberaAtv) {
    plat::log("Personagem fora da área para chamar a atividade");
    return;
  }
  plat::Prefs& p = plat::prefs();
  p.setString("HoraInicioAtv", gravaHora());
  chamou = true;
  plat::Input::setMultiTouchEnabled(false);
  if (plat::GameObject* musica = acha("audio-Fundo"))
    if (auto* a = musica->get<plat::AudioSource>()) a->setEnabled(false);
  // completouAtv later reads this number to choose the flag slot, so it has to be stored before
  // the activity opens.
  p.setInt("atvJogadaOrvi" + nomeJogador(), numAtv);
  start(carregaCenaDidatico(cenaDaAtividade(tipo, numAtv)));
  // Runs alongside the loading sequence, so the lock ends by time and does not depend on how the
  // opening went.
  start(VoltaLiberar());
}

// The name is taken by value because the sequence outlives the call: chamaGame passes a temporary,
// and a reference would dangle after the first wait.
plat::Seq principalAdventure::carregaCenaDidatico(std::string nomeCena) {
  if (Loading) Loading->setActive(true);
  co_await plat::wait(2);
  // The activity's own back button closes it by this name.
  plat::prefs().setString("CenaChamada", nomeCena);
  plat::AsyncOp op = plat::engine().loadScene(nomeCena, plat::LoadMode::Additive);
  co_await op;
  if (Loading) Loading->setActive(false);
  // The activity closes itself by unloading its scene, or hands over to a scene of its own on top
  // (a score scene): the stage comes back once nothing lies on it any more. A close through
  // tiraEleMesmo unloads this stage first, and this sequence with it.
  while (temCenaPorCima()) co_await plat::nextFrame();
  voltaDaAtividade();
}

// The engine's scene order is read as a stack. With menu, stage and activity loaded, the stage has
// index 1 of 3, and 2 < 3 reports a scene above; once the activity is gone, 2 < 2 does not. A
// stage that is not in the list reports nothing above it.
bool principalAdventure::temCenaPorCima() const {
  plat::Engine& e = plat::engine();
  for (int i = 0; i < e.sceneCount(); ++i)
    if (e.sceneAt(i) == go().scene()) return i + 1 < e.sceneCount();
  return false;
}

void principalAdventure::voltaDaAtividade() {
  plat::log("principalAdventure: back from the activity, the stage is rebuilt");
  // Must come before the reload, since the new stage's Start reads this key to place the
  // character.
  tiraEleMesmo::marcaRetorno();
  // This stage is the learner's stored one (its start stored it): it is loaded again by its own name.
  const std::string cena = go().scene()->name();
  // `cena` is a copy of the name, so it can still be used for the load after its scene is
  // unloaded.
  plat::engine().unloadScene(cena);
  plat::engine().loadScene(cena, plat::LoadMode::Additive);
}

plat::Seq principalAdventure::VoltaLiberar() {
  // The 6 s count from the tap and include the 2 s that the loading canvas is shown.
  co_await plat::wait(6);
  chamou = false;
}

void principalAdventure::reiniciaposicao() {
  if (preto) preto->setAlpha(1);
  clareia();
  const int guardada = GetNumFaseAtual();
  plat::GameObject* onde = guardada > faseAtual ? posiPortal.get() : posiInicio.get();
  if (!onde) return;
  if (Player) Player->setPosition(onde->position());
  // On the last stage the camera stays where it is and the character alone is moved.
  if (guardada != adventure::kUltimaFase && camera)
    camera->setPosition({onde->position().x, onde->position().y, -10});
}

void principalAdventure::perdeu() {
  // The checkpoint counts when it has been touched and its object is set in the scene; otherwise
  // the fall leads back to the start.
  plat::GameObject* onde = checkpoint && checkPointOBJ ? checkPointOBJ.get() : posiInicio.get();
  if (onde && Player) Player->setPosition(onde->position());
  if (GetNumFaseAtual() != adventure::kUltimaFase && camera && posiInicio)
    camera->setPosition({posiInicio->position().x, posiInicio->position().y, -10});
}

namespace {
// Switches the Canvas component and leaves the object itself active. `canvasMenu` is filled on the
// way and ends up empty when there is no "MainGUI".
void ligaMenu(plat::Obj& canvasMenu, bool liga) {
  canvasMenu = plat::engine().find("MainGUI");
  if (!canvasMenu) return;
  if (auto* c = canvasMenu->get<plat::Canvas>()) c->setEnabled(liga);
}
}  // namespace

void principalAdventure::ativavaHUDMenu() { ligaMenu(CanvasMenuLogado, true); }


void clickPedraAtv::Start() {
  // The name is built by the same function that chamaGame uses, so the stone and the later opening
  // check the same scene.
  const std::string cena = principalAdventure::cenaDaAtividade(tipoAtv, numAtividade);
  if (cenaDisponivel(cena, "Stone " + go().name())) return;
  if (auto* c = go().get<plat::Collider2D>()) c->setEnabled(false);
  if (auto* r = go().get<plat::SpriteRenderer>()) r->color.a = kAlfaDesligada;
}

void clickPedraAtv::OnMouseDown() {
  if (!scriptPrincipal) {
    plat::log("clickPedraAtv: no stage controller");
    return;
  }
  // Any type other than "D" counts as a challenge, as in cenaDaAtividade.
  if (tipoAtv == "D")
    scriptPrincipal->chamaGameDic(numAtividade);
  else
    scriptPrincipal->chamaGameCha(numAtividade);
}

void tiraEleMesmo::marcaRetorno() {
  plat::prefs().setString("retornouDoDidatico" + principalAdventure::nomeJogador(), "S");
  plat::Input::setMultiTouchEnabled(true);
}

// The mark is written before the restart so that the stage coming up finds it. The sequence runs
// on `quem`, which may be any component of the activity.
void tiraEleMesmo::fecha(plat::Component& quem) {
  marcaRetorno();
  quem.start(controleGeralAdvOrvik::reiniciaAdventureOrvi());
}

void tiraEleMesmo::cenaSeFecha() { fecha(*this); }

void orvi_atvPF77::Start() { numAtv = principalAdventure::GetNumFaseAtual(); }

// Passes the type alone: score and activity number are read from "totalJogo" and "atvJogadaOrvi",
// which must be stored by then.
void orvi_atvPF77::completarAtv() { principalAdventure::completouAtv(tipo); }

void pf77::Update() {
  // The tester's shortcut records a full score: for the developer's own account only.
  if (fimm || !plat::Input::getKeyDown(plat::Key::F1) || !pirata::contaDesenvolvedor()) return;
  // Set first, so that a second press of F1 while the scene is closing records nothing more.
  fimm = true;
  totaliza = 100;
  // The entry reads the percentage from "totalJogo".
  plat::prefs().setInt("totalJogo", totaliza);
  principalAdventure::completouAtv("C");
  tiraEleMesmo::fecha(*this);
}

std::string principalAdventure::nomeJogador() { return progresso::sufixoJogador(); }

std::string principalAdventure::gravaHora() { return progresso::hora(); }

std::string principalAdventure::CodParaLivro(int livro) { return progresso::tituloLivro(livro); }

void principalAdventure::completouAtv(std::string tipo) {
  plat::Prefs& p = plat::prefs();
  if (Loading) Loading->setActive(false);
  plat::log("==> atividade completada no mapa (" + tipo + ")");
  const std::string sufixo = nomeJogador();
  p.setString("retornouDoDidatico" + sufixo, "S");
  // The activity number counts from 1, so activity 3 marks slot 2. A score below the pass mark
  // leaves the flag as it was, so a failed repeat does not take back an earlier pass.
  const int k = p.getInt("atvJogadaOrvi" + sufixo);
  const std::string kind = progresso::tipoDe(tipo);
  if (p.getInt("totalJogo") >= progresso::kNotaAprovacao)
    progresso::marcaFlag((kind == "DICTATION" ? "dicsCompletos" : "chasCompletos") + sufixo, k - 1);

  // This number goes into the report record, while `k` above chooses the map flag; the two come
  // from separate keys.
  const int n = p.getInt("NumeroJogoAtv");
  const std::string fim = gravaHora();
  // Returns the name of the preference key that holds the pending records. The record is thus
  // stored before any upload starts and survives the early exit below.
  const std::string pendentes = progresso::registraResultado(kind, n, p.getInt("totalJogo"), fim);
  plat::log("==> pendentes " + pendentes + ": " + p.getString(pendentes));

  if (!instance) {
    plat::log("principalAdventure: no stage loaded; the report waits for the next completion");
    return;
  }
  // This function is static, and a sequence needs a component to run on, so the loaded stage lends
  // itself.
  instance->start(instance->GravaRelatorio());
}

plat::Seq principalAdventure::GravaRelatorio() { co_await relatorio::envia(relatorio::Comeco::Espera); }

// Both texts are taken by value so that they stay valid while the sequence waits for the answer.
// The outcome is logged and not handed back to the caller.
plat::Seq principalAdventure::GraveAtividadesCompletadasBanco(std::string Propriedade, std::string aGravar) {
  plat::HttpRequestPtr req =
      account::ClienteServidor::comando("gravaDados", {{"vlr", Propriedade}, {"texto_gravar", aGravar}});
  plat::HttpResult r = co_await req;
  if (r.error.empty())
    plat::log("==> GRAVADO BANCO... " + account::ClienteServidor::pegaRespostaServidor(r.body));
  else
    plat::log("gravaDados: Error: " + r.error);
}

}  // namespace navigation

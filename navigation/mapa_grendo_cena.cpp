#include "navigation/mapa_grendo_cena.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/dlgs.h"
#include "engine/kvy_tween.h"
#include "engine/figuras.h"
#include "navigation/abertura.h"
#include "navigation/chama_didaticos.h"
#include "navigation/controle_menu.h"
#include "navigation/controle_grendo.h"
#include "navigation/mapa_grendo.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace navigation {

namespace figura = engine::figura;

using plat::GameObject;
using plat::Obj;
using plat::Vec2;
using plat::Vec3;

// ------------------------------------------------------------------ when the map comes up

void AbreMapaGrendo::Awake() {
  ouvinte_ = plat::engine().addLoadListener([h = handle<AbreMapaGrendo>()](plat::Scene& s, plat::LoadMode) {
    if (!h || s.name() != "Sincronia") return;
    plat::Prefs& p = plat::prefs();
    if (livroGrendo(p.getInt("livroEscolhido")) && p.getString("ComAdventure") == "S") h->aguardaSincronia_ = true;
  });
}

void AbreMapaGrendo::OnDestroy() { plat::engine().removeLoadListener(ouvinte_); }

void AbreMapaGrendo::Update() {
  if (!aguardaSincronia_ || plat::engine().sceneByName("Sincronia")) return;
  aguardaSincronia_ = false;
  // The menu read its book when it started, before this one was chosen: with the book now known it
  // counts a lesson on top of the map as covering it (no walking under the lesson).
  if (ControleMenu::instance) ControleMenu::instance->idLivro = plat::prefs().getInt("livroEscolhido");
  for (const Obj& o : escondeNoMapa)
    if (o) o->setActive(false);
  if (Adventure) Adventure->setActive(true);
  plat::log("AbreMapaGrendo: the walking map of book " + std::to_string(plat::prefs().getInt("livroEscolhido")));
}

// ------------------------------------------------------------------ the map

namespace {

// The map body's scale: one screen shows about 30 x 17 of its units.
constexpr float kEscalaMapa = 0.6f;
constexpr int kMarcadores = 48;

// The centre of each section's view in the map's own units (index = section; 0 is not used).
const Vec2 kCentros[] = {{4, 3}, {4, 3}, {22, 6}, {20, 22}, {10, 38}, {38, 38}};

// Where the first section's road crosses the river (the map's picture draws it there), and the log
// wall across the river.
constexpr float kEstradaRio = -1;
constexpr float kXTronco = 10;
// The character's entry points: 2 x section forward, 2 x section + 1 backward.
const Vec2 kEntradas[] = {{-6.47f, 0.75f}, {-6.47f, 0.75f}, {-6.47f, 0.75f}, {13.5f, 2}, {16.5f, 3.6f}, {33, 12},
                          {33, 16},        {6.5f, 28},      {6.5f, 32},      {22.5f, 38}, {25.5f, 38}, {25.5f, 38}};

// The road the map's picture draws, in the map's own units (the drawing kit's Grendo map).
const Vec2 kEstrada[] = {{-8, 0.7f}, {3, -1},      {10, -1},   {13.5f, 2}, {16.5f, 3.6f}, {23, 5},
                         {33, 12},   {33, 16},     {20, 24},   {6.5f, 28}, {6.5f, 32},    {10, 38},
                         {22.5f, 38}, {25.5f, 38}, {38, 38},   {48, 38},   {75, 37}};

// The stretches of the road the markers stand on, in walking order: each from one point of the road
// to another, clear of the places the character is put (its start, the sections' entries, the
// swing's landings), of the hints, the tree on the road, the stream, the alligator's river, the
// swing, the barriers, the section limits and the back button.
struct Trecho {
  Vec2 de, ate;
};
const Trecho kTrechos[] = {
    {{-4.6f, 0.2f}, {7.8f, -1}},      // from the start to the stream
    {{24.4f, 6}, {31.4f, 10.9f}},     // across the river, short of the third section
    {{31.4f, 17}, {30.2f, 17.7f}},    // from the third section's entry to the tree on the road
    {{26, 20.3f}, {19.2f, 24.2f}},    // from the tree to the swing
    {{11.7f, 26.5f}, {9.8f, 27.05f}}, // beyond the swing, short of the back button
    {{7.6f, 33.9f}, {11.9f, 38}},     // from the fourth section's entry to the rock
    {{16, 38}, {18.6f, 38}},          // between the rock and the ox
    {{27, 38}, {34.5f, 38}},          // from the fifth section's entry to the gate
    {{37.6f, 38}, {46.2f, 38}},       // beyond the gate, short of the end
};
// Markers stand on the road, every other one a little to each side of its middle.
constexpr float kLadoMarcador = 0.55f;

// The distance along the road to the road's point nearest `p`.
float arcoDaEstrada(Vec2 p) {
  float melhor = INFINITY, arco = 0, ate = 0;
  for (size_t i = 1; i < std::size(kEstrada); ++i) {
    const Vec2 a = kEstrada[i - 1], ab = kEstrada[i] - a;
    const float l = ab.length();
    const Vec2 ap = p - a;
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (l * l), 0.0f, 1.0f);
    if (const float d = (a + ab * t - p).length(); d < melhor) melhor = d, arco = ate + t * l;
    ate += l;
  }
  return arco;
}

// The road's point `arco` along it, and a unit vector across it pointing up (left where it runs
// straight up or down).
void naEstrada(float arco, Vec2& ponto, Vec2& travessa) {
  for (size_t i = 1; i < std::size(kEstrada); ++i) {
    const Vec2 a = kEstrada[i - 1], ab = kEstrada[i] - a;
    const float l = ab.length();
    if (arco > l && i + 1 < std::size(kEstrada)) {
      arco -= l;
      continue;
    }
    ponto = a + ab * (std::min(arco, l) / l);
    travessa = Vec2{-ab.y, ab.x} / l;
    if (travessa.y < 0 || (travessa.y == 0 && travessa.x > 0)) travessa = -travessa;
    return;
  }
}

// Where the markers stand, in order: spread over the stretches by their lengths (the largest
// remainders take the markers left over), evenly along each stretch from its start to its end.
std::vector<Vec2> posicoesDosMarcadores(int n) {
  std::vector<float> de, comprimento;
  float total = 0;
  for (const Trecho& t : kTrechos) {
    de.push_back(arcoDaEstrada(t.de));
    comprimento.push_back(arcoDaEstrada(t.ate) - de.back());
    total += comprimento.back();
  }
  std::vector<int> quantos;
  std::vector<std::pair<float, size_t>> restos;
  int dados = 0;
  for (size_t i = 0; i < comprimento.size(); ++i) {
    const float parte = static_cast<float>(n) * comprimento[i] / total;
    quantos.push_back(static_cast<int>(parte));
    dados += quantos.back();
    restos.push_back({parte - static_cast<float>(quantos.back()), i});
  }
  std::sort(restos.begin(), restos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t k = 0; dados < n; ++k, ++dados) ++quantos[restos[k % restos.size()].second];
  std::vector<Vec2> em;
  for (size_t i = 0; i < comprimento.size(); ++i)
    for (int k = 0; k < quantos[i]; ++k) {
      const float passo = quantos[i] > 1 ? comprimento[i] / static_cast<float>(quantos[i] - 1) : 0;
      const float arco = de[i] + (quantos[i] > 1 ? passo * static_cast<float>(k) : comprimento[i] / 2);
      Vec2 ponto, travessa;
      naEstrada(arco, ponto, travessa);
      const float lado = em.size() % 2 == 0 ? kLadoMarcador : -kLadoMarcador;
      em.push_back(ponto + travessa * lado);
    }
  return em;
}

Vec2 posicaoMapa(int secao) {
  const Vec2 c = kCentros[secao];
  return {-kEscalaMapa * c.x, -kEscalaMapa * c.y};
}

// The world point of the map's own point `local` while the map shows its first section, as it does
// when it starts (a restore places the character there, then scrolls).
Vec3 noMundo(Vec2 local) {
  const Vec2 m = posicaoMapa(1);
  return {m.x + kEscalaMapa * local.x, m.y + kEscalaMapa * local.y, 0};
}

GameObject* peca(GameObject* mapa, const std::string& nome, Vec2 em, const std::string& sprite = "") {
  GameObject* o = mapa->scene()->create(nome, mapa);
  o->setLocalPosition(Vec3(em));
  if (!sprite.empty()) o->add<plat::SpriteRenderer>()->sprite = sprite;
  return o;
}

plat::BoxCollider2D* caixa(GameObject* o, Vec2 tamanho) {
  auto* b = o->add<plat::BoxCollider2D>();
  b->size = tamanho;
  return b;
}

// A solid piece of the map the character bumps into, drawn with its own picture.
GameObject* solido(GameObject* mapa, const std::string& nome, Vec2 em, Vec2 tamanho, const std::string& tag = "") {
  GameObject* o = peca(mapa, nome, em, "Imagens/Grendo/" + nome);
  caixa(o, tamanho);
  if (!tag.empty()) o->setTag(tag);
  return o;
}

// An edge of the way (the map's picture shows where it is): a solid with nothing drawn.
GameObject* limite(GameObject* mapa, const std::string& nome, Vec2 em, Vec2 tamanho, const std::string& tag = "") {
  GameObject* o = peca(mapa, nome, em);
  caixa(o, tamanho);
  if (!tag.empty()) o->setTag(tag);
  return o;
}

GameObject* oculto(GameObject* o) {
  o->setActive(false);
  return o;
}

// A map item dragged onto `alvo`; its delivery and press call the controller's events of `estagio`.
GameObject* item(GameObject* mapa, Controle* ctl, const std::string& nome, Vec2 em, GameObject* alvo, int estagio,
                 bool someAoEntregar) {
  GameObject* o = peca(mapa, nome, em, "Imagens/Grendo/" + nome);
  caixa(o, {1.2f, 1.2f});
  auto* rb = o->add<plat::Rigidbody2D>();
  rb->setBodyType(plat::BodyType::Kinematic);
  rb->useFullKinematicContacts = true;
  auto* d = o->add<Drag2D>();
  d->CaraColisente = alvo;
  d->DestroiNaColisao = someAoEntregar;
  auto h = ctl->handle<Controle>();
  d->QuandoSoltar = [h, estagio] {
    if (h) h->SoltouEvento(estagio);
  };
  d->QuandoClicar = [h, estagio] {
    if (h) h->ClicouEvento(estagio);
  };
  return o;
}

std::vector<std::string> numerados(const std::string& antes, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(antes + std::to_string(i));
  return v;
}

// Sample titles of the books in the order of the launcher's book index table.
std::vector<ChamaDidaticos::titulosChaDic> titulosDeExemplo() {
  std::vector<ChamaDidaticos::titulosChaDic> livros;
  for (const char* nome : {"Grendo 1", "Grendo 2", "Grendo 3", "New Orvik 1", "New Orvik 2", "Orvik 4", "Book 6"}) {
    const std::string n = std::string(nome) + ": ";
    livros.push_back({nome, numerados(n + "Desafio ", 24), numerados(n + "Ditado ", 24),
                      numerados(n + "Challenge ", 24), numerados(n + "Dictation ", 24),
                      numerados(n + "Desafío ", 24), numerados(n + "Dictado ", 24)});
  }
  return livros;
}

// The layer of the map's own screen pieces (its back button, the closing panel).
constexpr int kCamadaMapa = 5;

// The launcher panel: title, play and back, the closing tween, the title refresher. It dims the map
// in a layer above the map's own pieces: while it is open only its own buttons take a tap.
void painelLancador(GameObject* painel, GameObject* personagem) {
  auto* camada = painel->add<plat::Canvas>();
  camada->overrideSorting = true;
  camada->sortingOrder = kCamadaMapa + 1;
  auto* caixaPainel = plat::ui::image(painel, "CaixaDidatico", {0, 0, 1000, 560}, "Imagens/Grendo/painel");
  caixaPainel->raycastTarget = false;
  plat::Text* titulo = plat::ui::text(&caixaPainel->go(), "TituloDidatico", {0, 150, 900, 120}, "", 48);
  titulo->raycastTarget = false;
  plat::Button* jogar = figura::botao(&caixaPainel->go(), "BtnJogar", {-220, -150, 320, 120}, "Jogar");
  plat::Button* voltar = figura::botao(&caixaPainel->go(), "BtnVoltarDidatico", {220, -150, 320, 120}, "Voltar");
  jogar->go().findChild("Text")->add<engine::Dialogo>()->Textos = {"Jogar", "Play", "Jugar"};
  voltar->go().findChild("Text")->add<engine::Dialogo>()->Textos = {"Voltar", "Back", "Volver"};

  auto* sai = painel->add<engine::KVYTween>();
  sai->escala.ativo = true;
  sai->escala.destino = {0, 0, 0};
  sai->escala.tempo = 0.5f;
  sai->escala.tipo = plat::Ease::InBack;
  sai->setEnabled(false);

  auto* chama = painel->add<ChamaDidaticos>();
  chama->animaSai = sai;
  chama->objAnima = painel;
  chama->Titulo = titulo;
  chama->tituloLicoes = titulosDeExemplo();
  chama->ColisorPersona = personagem->get<plat::BoxCollider2D>();
  painel->add<Titulos>()->chamaDidaticos = chama;

  auto h = chama->handle<ChamaDidaticos>();
  jogar->onClick.add([h] {
    if (h) h->Chama();
  });
  voltar->onClick.add([h] {
    if (h) h->Volta();
  });
}

}  // namespace

GameObject* buildMapaGrendo(plat::Scene& s, GameObject* didaticosTela) {
  GameObject* raiz = s.create("Adventure");
  GameObject* mapa = s.create("Mapa", raiz);
  mapa->setLocalScale({kEscalaMapa, kEscalaMapa, 1});
  mapa->setPosition(Vec3(posicaoMapa(1)));
  // The map's picture is drawn at a tenth of its size in the map's units.
  GameObject* fundoMapa = peca(mapa, "FundoMapa", {30, 20}, "Imagens/Grendo/mapa");
  fundoMapa->setLocalScale({10, 10, 1});
  fundoMapa->get<plat::SpriteRenderer>()->sortingOrder = -10;

  auto* ctl = s.create("Controle", raiz)->add<Controle>();

  // The character.
  GameObject* p = peca(mapa, "Personagem", kEntradas[2], "Imagens/Grendo/personagem4");
  p->setLocalScale({movimentacao::kEscala, movimentacao::kEscala, 1});
  caixa(p, {2.2f, 4});
  auto* corpo = p->add<plat::Rigidbody2D>();
  corpo->setGravityScale(0);
  corpo->setFreezeRotation(true);
  auto* anda = raiz->add<movimentacao>();
  anda->GO_Personagem = p;
  anda->Velocidade = 2;
  anda->audioClick = plat::AudioClip::load("Sons/clique");
  anda->Animado = numerados("Imagens/Grendo/personagem", 12);
  auto* dc = p->add<DetectaColisao>();
  dc->MapaParaMover = mapa;
  dc->posAtual = 1;
  for (int i = 0; i < 6; ++i) dc->Posicoes.push_back(posicaoMapa(i));
  dc->PosicoesParaPersonagem.assign(std::begin(kEntradas), std::end(kEntradas));
  dc->somNAO = plat::AudioClip::load("Sons/nao");
  dc->scriptMovimenta = anda;

  // Section 1: the start, a falling stone, a hole, and the first stage (a stream bridged in three
  // deliveries of planks; the barrier behind it then opens).
  solido(mapa, "pedraCai1", {0, 6}, {1, 1});
  limite(mapa, "Queda", {-4, -4}, {2, 1});
  // The stream's gap and the bridge lie where the road crosses the river; the log wall is drawn
  // with the gap (both go once the bridge is whole) over a barrier that is only a collider.
  Controle::Acoes e1;
  GameObject* rio = solido(mapa, "Riacho1", {kXTronco, kEstradaRio}, {2.4f, 1.6f});
  GameObject* barreira = limite(mapa, "Obstaculo1", {kXTronco, 3}, {1, 16}, "obstaculo");
  peca(mapa, "TroncoObstaculo1", {kXTronco, 3}, "Imagens/Grendo/Obstaculo1")->setParent(rio, true);
  e1.Objetos = {rio,
                oculto(peca(mapa, "Ponte1a", {kXTronco, kEstradaRio}, "Imagens/Grendo/ponte1a")),
                oculto(peca(mapa, "Ponte1b", {kXTronco, kEstradaRio}, "Imagens/Grendo/ponte1b")),
                oculto(peca(mapa, "Ponte1", {kXTronco, kEstradaRio}, "Imagens/Grendo/ponte1")),
                peca(mapa, "Placa1", {8, 4}, "Imagens/Grendo/placa"),
                barreira,
                peca(mapa, "Dica1", {3, -2.9f}, "Imagens/Grendo/mao")};
  e1.localInicio = noMundo(kEntradas[2]);
  e1.posAtual = 1;
  item(mapa, ctl, "Tabua1", {3, -4}, rio, 1, false);
  limite(mapa, "colisorCaminho", {12, 9}, {4, 1});
  limite(mapa, "Limite_2", {15, 2}, {0.6f, 6});

  // Section 2: the river with the alligator; a tap on it makes the character jump across.
  limite(mapa, "JacareCorpo", {23, 1.2f}, {3, 1.2f});
  limite(mapa, "Margem", {23, 10}, {1.2f, 10}, "obstaculo");
  GameObject* clicadoJ = peca(mapa, "ClicadoJ", {23, -0.6f});
  caixa(clicadoJ, {3.5f, 1.6f});
  auto* jac = clicadoJ->add<Jacare>();
  GameObject* cabeca = peca(mapa, "CabecaJacare", {23, -0.6f}, "Imagens/Grendo/jacare");
  jac->cabeca = cabeca->get<plat::SpriteRenderer>();
  jac->BocaAberta = oculto(peca(mapa, "BocaAberta", {23, -0.6f}, "Imagens/Grendo/jacareBoca"));
  jac->PersonasFantasma = {peca(mapa, "Fantasma1", {18, 3.6f}, "Imagens/Grendo/fantasma"),
                           peca(mapa, "Fantasma2", {28, 2.9f}, "Imagens/Grendo/fantasma")};
  for (int i = 0; i < 2; ++i) {
    GameObject* pulo = peca(mapa, "Pulo" + std::to_string(i + 1), i == 0 ? Vec2{19.23f, 3.64f} : Vec2{26.16f, 3.59f},
                            "Imagens/Grendo/pulo");
    pulo->get<plat::SpriteRenderer>()->setEnabled(false);
    plat::AnimationClip salto;
    salto.name = "pulo";
    salto.length = 1.3f;
    auto* anim = pulo->add<plat::Animation>();
    anim->playAutomatically = false;
    anim->addClip(salto);
    jac->PersonagensAnima.push_back(pulo);
  }
  jac->Personagem = p;
  jac->mao = peca(mapa, "MaoJacare", {23, -2.5f}, "Imagens/Grendo/mao");
  limite(mapa, "Limite_3", {33, 14}, {1.5f, 0.4f});

  // Section 3: the swing across the gap (stop 2).
  GameObject* balanco = solido(mapa, "FalsoBalanco", {13.6f, 24.7f}, {2.2f, 1.6f});
  balanco->get<plat::SpriteRenderer>()->setEnabled(false);
  peca(mapa, "Balanco", {13.6f, 26.5f}, "Imagens/Grendo/balanco");
  Controle::Acoes e2;
  e2.localInicio = {17.6f, 25.1f, 0};
  e2.posAtual = 3;
  limite(mapa, "Limite_4", {6.5f, 30}, {1.5f, 0.4f});

  // Section 4: a rock blown up (event 3, stop 3) and the ox fed three times (event 4, stop 4).
  Controle::Acoes e3;
  GameObject* rocha = solido(mapa, "Rocha3", {14, 35}, {2, 6}, "obstaculo");
  e3.Objetos = {rocha, solido(mapa, "Barreira3", {14, 42}, {1, 8}, "obstaculo"),
                oculto(peca(mapa, "Explosao3", {14, 35}, "Imagens/Grendo/explosao")),
                peca(mapa, "Dica3", {9, 40}, "Imagens/Grendo/mao")};
  e3.localInicio = noMundo(kEntradas[8]);
  e3.posAtual = 4;
  item(mapa, ctl, "Bomba3", {8, 43}, rocha, 3, true);
  Controle::Acoes e4;
  GameObject* boi = solido(mapa, "Boi4", {21, 38}, {2, 16}, "obstaculo");
  e4.Objetos = {boi, peca(mapa, "Cerca4", {20, 43}, "Imagens/Grendo/cerca"),
                peca(mapa, "Cerca4b", {20, 33}, "Imagens/Grendo/cerca"), peca(mapa, "Placa4", {18, 36}, "Imagens/Grendo/placa"),
                peca(mapa, "Dica4", {17, 42}, "Imagens/Grendo/mao")};
  e4.localInicio = e3.localInicio;
  e4.posAtual = 4;
  item(mapa, ctl, "Feno4", {17, 44}, boi, 4, false);
  GameObject* boiAnimado = oculto(peca(mapa, "BoiAnimado", {21, 40}, "Imagens/Grendo/boiAnimado"));
  limite(mapa, "Limite_5", {24, 38}, {0.4f, 4});

  // Section 5: the gate opened with a key (event 5, stop 5), the lock beyond it and the end.
  Controle::Acoes e5;
  GameObject* portao = solido(mapa, "Portao5", {36, 38}, {1, 16}, "obstaculo");
  e5.Objetos = {portao, peca(mapa, "Corrente5", {36, 40}, "Imagens/Grendo/corrente"),
                oculto(peca(mapa, "PortaoAberto5", {36, 38}, "Imagens/Grendo/portaoAberto")),
                peca(mapa, "Dica5", {30, 40.6f}, "Imagens/Grendo/mao")};
  e5.localInicio = noMundo(kEntradas[10]);
  e5.posAtual = 5;
  item(mapa, ctl, "Chave5", {29, 43}, portao, 5, true);
  solido(mapa, "Bandeira", {48, 38}, {1, 4}, "fim");
  GameObject* cadeado = peca(mapa, "Cadeado", {75, 36.7f}, "Imagens/Grendo/cadeado");
  GameObject* abrindo = oculto(peca(mapa, "CadeadoAbrindo", {75, 36.7f}, "Imagens/Grendo/cadeadoAbrindo"));

  // The markers: challenges and dictations 1 to 24 in turn along the road; one whose scene the app
  // has not is switched off (see Didatico).
  const std::vector<Vec2> lugares = posicoesDosMarcadores(kMarcadores);
  for (int i = 0; i < kMarcadores; ++i) {
    const bool ditado = i % 2 == 1;
    const int n = i / 2 + 1;
    const Vec2 em = lugares[static_cast<size_t>(i)];
    GameObject* m = peca(mapa, std::string(ditado ? "MarcadorDic" : "MarcadorCha") + std::to_string(n), em, "");
    // In front of the map's pieces (the path's edges, the barriers), so that a tap reaches it.
    m->setLocalPosition({em.x, em.y, -1});
    m->setTag("titulosAdventureGV");
    caixa(m, {1.6f, 1.6f})->isTrigger = true;  // no obstacle on the road (see Didatico)
    auto* d = m->add<Didatico>();
    d->Game = n;
    d->tipo = ditado ? Didatico::Tipo::DICTATION : Didatico::Tipo::CHALLENGE;
    d->Imagem = m->add<plat::SpriteRenderer>();
    d->ImagensCha = numerados("Imagens/Grendo/cha", 24);
    d->ImagensDic = numerados("Imagens/Grendo/dic", 24);
    d->Check = oculto(peca(m, "Check", {0.5f, 0.5f}, "Imagens/Menu/check"));
  }

  ctl->Personagem = p;
  ctl->AcoesGame = {e1, e2, e3, e4, e5};
  ctl->jacare = jac;
  ctl->animaBoi = boiAnimado;
  ctl->Cadeados = {cadeado, abrindo};
  ctl->MapaParaMover = mapa;
  ctl->somOK = {plat::AudioClip::load("Sons/acerto5"), plat::AudioClip::load("Sons/acerto1"),
                plat::AudioClip::load("Sons/acerto3"), plat::AudioClip::load("Sons/acerto4")};

  // The map's own screen pieces: back to the menu, and the panel shown at the end.
  GameObject* canvas = plat::ui::canvas(s, "CanvasAdventure", kCamadaMapa);
  canvas->setParent(raiz, false);
  GameObject* fim = &plat::ui::panel(canvas, "PainelFim", {0, 0, 0, 0.5f})->go();
  plat::Text* parabens = plat::ui::text(fim, "TxtFim", {0, 0, 1200, 160}, "Parabéns!", 72);
  parabens->raycastTarget = false;
  parabens->go().add<engine::Dialogo>()->Textos = {"Parabéns!", "Well done!", "¡Enhorabuena!"};
  fim->setActive(false);
  dc->Fim = fim;
  plat::Button* volta = figura::botao(canvas, "BtnVoltarMapa", {-860, 470, 160, 100}, "Voltar");
  volta->go().findChild("Text")->add<engine::Dialogo>()->Textos = {"Voltar", "Back", "Volver"};
  volta->onClick.add([h = ctl->handle<Controle>()] {
    if (h) h->Volta();
  });

  if (didaticosTela) painelLancador(didaticosTela, p);
  raiz->setActive(false);
  return raiz;
}

}  // namespace navigation

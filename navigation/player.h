#pragma once
// The module audio player, scene "player", loaded on top of the module chooser or the main menu.
//
// The first visit for a book downloads the book's module audio from the school service into the
// private folder ("modulo" + book id, one subfolder per server folder), one request at a time, with
// a progress bar; "baixado" + book id becomes 1 once every file has arrived, and from then on the
// player works from the local copy only. A download with failures still ends with "OK" (what
// arrived plays); the key stays unset, so the next visit fetches only what is missing.
//
// Names that the service lists become local paths only when they are plain: no '/', '\\', "..",
// NUL, not empty, not "0", at most 255 bytes. Any other name is skipped with one debug line.
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace navigation {

// The seek slider of the now-playing panel: a value between 0 and maxValue; pressing and releasing
// its handle raise onPress and onRelease (bound to player::mexeuBolinha 1 and 2). A press or a drag
// on the slider sets the value from the horizontal place of the pointer along its rect.
class SliderAudio : public plat::Component {
 public:
  float maxValue = 1;
  float value = 0;
  plat::UIEvent<> onPress, onRelease;
  void OnPointerDown(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnPointerUp(plat::PointerEvent& e) override;

 private:
  void segue(plat::Vec2 tela);
};

class player : public plat::Component {
 public:
  std::string urlServidor;  // the service root without its final "/" (set at start)
  plat::Obj barra;
  plat::Comp<plat::Button> Botao;
  plat::Comp<plat::Text> TxtErro;
  plat::Obj PainelDow, PainelPlayer, PainelPastas;
  plat::Obj ItemListaPlayer;
  plat::Obj PainelToca;
  plat::Obj ListaScroll;
  // Shown in place of the list while it has no entry: the book has no audio (in the app's language).
  plat::Obj TxtSemAudio;
  plat::Comp<SliderAudio> SliderTempo;
  int32_t onde = 0;
  std::string pastaAtualSo;
  bool VaiRepetir = false;
  plat::Obj Animador;
  std::array<std::string, 2> ImagensPlayEPause{"play", "pause"};
  std::array<std::string, 2> ImagensRepetir{"repetirOn", "repetirOff"};
  plat::Comp<plat::Text> TextoLivro, TextoAudio;
  std::array<plat::Comp<plat::Text>, 2> textoTempo{};
  std::vector<std::string> ListaDeAudios;
  std::string tocando;

  const std::string& PastaAtual() const { return pastaAtual_; }
  void setPastaAtual(std::string p) { pastaAtual_ = std::move(p); }

  void Start() override;
  void Update() override;

  void clicouOK();
  void carregaPastas();
  void CarregaAudios(std::string pastaa);
  void AbrePlayer(std::string aud);
  void Proxima(bool avanca);
  void Pausa();
  void Repete();
  void Volta();
  void mexeuBolinha(int qual);

  // Seconds as "mm:ss" (hours are not shown).
  static std::string Tempo(float vl);
  static std::string duas_casas(std::string numero);
  static std::string PegaNomeLivro(int codL);
  // A listed name that may become a local file or folder name.
  static bool nomeSimples(const std::string& nome);

 private:
  void Erro(std::string v);
  void Continua();
  plat::Seq Download();
  void Toca(std::string aud);
  void AcabouDeTocar();
  void limpaLista();
  void novoItem(const std::string& texto);
  void avisaSeVazia();
  void imagem(const char* objeto, const std::string& sprite);
  std::string pastaLivro() const;  // "modulo" + book id, relative to the private folder
  std::string pastaAtual_;
  int livro_ = 0;
};

// A list entry of the player: its button passes the entry's own text element.
class ItemLista : public plat::Component {
 public:
  void clicou(plat::Text* txt);
};

}  // namespace navigation

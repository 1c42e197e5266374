#include "lab/scenes.h"

#include <string>
#include <utility>
#include <vector>

#include "lab/audio_recorder.h"
#include "lab/lab.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace lab {

namespace {

const plat::Color kFundo{0.11f, 0.16f, 0.24f, 1};
const plat::Color kBarra{0.35f, 0.78f, 0.45f, 1};

template <class C>
void liga(plat::Button* b, C* alvo, void (C::*acao)()) {
  b->onClick.add([h = alvo->template handle<C>(), acao] {
    if (h) (h.get()->*acao)();
  });
}

void cenaLab(plat::Scene& s) {
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);
  plat::GameObject* raiz = plat::ui::node(canvas, "LAB", {0, 0, 1920, 1080});
  plat::ui::panel(raiz, "FundoLab", kFundo);
  plat::GameObject* tela = plat::ui::node(raiz, "TelaLab", {0, 0, 1920, 1080});

  plat::ui::text(tela, "nomeLivro_text", {0, 480, 1200, 60}, "", 40);
  plat::ui::text(tela, "nomeLicao_text", {0, 410, 1400, 50}, "", 32);
  plat::ui::node(tela, "PaginaLab", {0, -20, 1700, 760});

  plat::GameObject* barras = plat::ui::node(tela, "BarrasAudio", {0, -440, 1200, 40});
  plat::ui::image(barras, "FundoBarra", {0, 0, 1200, 24}, "", {1, 1, 1, 0.25f})->raycastTarget = false;
  plat::Image* barra = plat::ui::image(barras, "barraAudioTempo", {0, 0, 1200, 24}, "", kBarra);
  barra->type = plat::Image::Type::Filled;
  barra->fillMethod = plat::Image::FillMethod::Horizontal;
  barra->fillAmount = 0;
  barra->raycastTarget = false;

  plat::ui::button(tela, "Stop_btn", {-700, -500, 160, 70}, "Stop");
  plat::ui::button(tela, "Pause_btn", {-520, -500, 160, 70}, "Pause");
  plat::GameObject* loading = plat::ui::panel(raiz, "TelaLoading", {0, 0, 0, 0.7f})->gameObject();
  plat::ui::text(loading, "TextoLoading", {0, 0, 600, 80}, "Carregando...", 40);
  loading->setActive(false);

  Lab* lab = tela->add<Lab>();
  lab->telaLoading = loading;
  liga(plat::ui::button(tela, "Fechar_btn", {860, 480, 120, 70}, "X"), lab, &Lab::ClickFecharLesson);
}

void cenaGravador(plat::Scene& s) {
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);
  plat::ui::panel(canvas, "FundoGravador", kFundo);
  plat::GameObject* painel = plat::ui::node(canvas, "Gravador", {0, 0, 1200, 800});
  AudioRecorder* g = painel->add<AudioRecorder>();
  plat::AudioSource* fonte = painel->add<plat::AudioSource>();
  fonte->playOnAwake = false;
  g->goAudioSource = fonte->handle<plat::AudioSource>();
  g->RecTimeSelect = plat::ui::text(painel, "RecTimeSelect", {0, 300, 900, 60}, "Select a time", 36);

  struct Preset {
    const char* nome;
    const char* rotulo;
    plat::Obj AudioRecorder::*campo;
    void (AudioRecorder::*acao)();
  };
  const std::vector<Preset> presets = {
      {"BtnTempo5S", "5 S", &AudioRecorder::ButtonTimeRecordSelect1m, &AudioRecorder::RecordTime1m},
      {"BtnTempo5M", "5 M", &AudioRecorder::ButtonTimeRecordSelect5m, &AudioRecorder::RecordTime5m},
      {"BtnTempo15M", "15 M", &AudioRecorder::ButtonTimeRecordSelect15m, &AudioRecorder::RecordTime15m},
      {"BtnTempo30M", "30 M", &AudioRecorder::ButtonTimeRecordSelect30m, &AudioRecorder::RecordTime30m},
      {"BtnTempo60M", "60 M", &AudioRecorder::ButtonTimeRecordSelect60m, &AudioRecorder::RecordTime60m},
      {"BtnTempo2H", "2 H", &AudioRecorder::ButtonTimeRecordSelect2h, &AudioRecorder::RecordTime2h},
      {"BtnTempo4H", "4 H", &AudioRecorder::ButtonTimeRecordSelect4h, &AudioRecorder::RecordTime4h},
      {"BtnTempo8H", "8 H", &AudioRecorder::ButtonTimeRecordSelect8h, &AudioRecorder::RecordTime8h},
  };
  for (size_t i = 0; i < presets.size(); ++i) {
    float x = -525 + 150 * static_cast<float>(i);
    plat::Button* b = plat::ui::button(painel, presets[i].nome, {x, 170, 130, 70}, presets[i].rotulo);
    g->*presets[i].campo = b->gameObject();
    liga(b, g, presets[i].acao);
  }

  // A control button over the background that marks it as available.
  auto controle = [&](const char* nome, const char* fundo, float x, const char* rotulo, void (AudioRecorder::*acao)()) {
    plat::GameObject* bg = plat::ui::image(painel, fundo, {x, -50, 190, 110}, "", {1, 0.85f, 0.3f, 1})->gameObject();
    bg->get<plat::Image>()->raycastTarget = false;
    liga(plat::ui::button(painel, nome, {x, -50, 170, 90}, rotulo), g, acao);
    return bg;
  };
  g->RecButtonBG = controle("BtnGravar", "RecButtonBG", -400, "Rec", &AudioRecorder::Record);
  g->PlayButtonBG = controle("BtnTocar", "PlayButtonBG", -200, "Play", &AudioRecorder::Play);
  g->PauseButtonBG = controle("BtnPausar", "PauseButtonBG", 0, "Pause", &AudioRecorder::Pause);
  controle("BtnParar", "StopButtonBG", 200, "Stop", &AudioRecorder::Stop);
  controle("BtnSalvar", "SaveButtonBG", 400, "Save", &AudioRecorder::SaveToDisk);
}

}  // namespace

void registerScenes() {
  plat::Registry::addScene(kCenaLab, &cenaLab);
  plat::Registry::addScene(kCenaGravador, &cenaGravador);
}

}  // namespace lab

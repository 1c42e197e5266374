#pragma once
// The module audio player and the video lessons, both loaded on top of the module chooser.
//
//   "player"       ControlePlayer (player): the download panel "PainelDow" ("BotaoDownload", reads
//                  "TxtErro", progress "BarraDownload"); the list "ListaScroll" of entries named by the
//                  folder or file they show (tap one: a folder opens, a file plays); now playing "PainelToca" with "btPlay",
//                  "btAnterior", "btProxima", "btRep", the slider "SliderTempo", "TempoAtual",
//                  "TempoTotal", "TextoAudio", "TextoLivro"; "btVoltarPlayer".
//   "VideoPlayer"  Controle (ControleMenuVideo): rows "Lesson1".. under "Content" (tap: the panel
//                  "GOP" of thumbnails below the row; tap a thumbnail: it plays), the player
//                  "VideoP" with "btPausaPlay", "btAvanca", "btVolta" (held: 5 frames a frame),
//                  "Barra", "btFecharVideo"; "Load", "TelaErro", "btVoltarVideo".
#include "platform/core/engine.h"

namespace navigation {

void buildPlayer(plat::Scene& s);
void buildVideoPlayer(plat::Scene& s);

}  // namespace navigation

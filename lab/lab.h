#pragma once
// The Lab screen: one lesson page of a Lab book and all of the Lab's audio.
//
// The screen's state is static (one Lab screen at a time): the item widgets of a lesson page call
// the operations below without holding a reference, and every sequence the screen starts for itself
// runs on `instance`. What plays:
//  - model audio, downloaded from the service's sounds folder as MP3 and played once;
//  - the student's recording: a beep, then the microphone into a 5-s buffer for `tempoMaxGrava`
//    seconds; at its end the clip is saved as a WAV file in the private folder (silence at both ends
//    dropped), uploaded as a base64 data URI, and the file is deleted once the service stored it;
//    a recording whose upload failed stays pending (its name under "GravacoesPendentesLab") and is
//    sent again each time the screen is shown, until the service stores it (uploads of one name
//    go one at a time, so the newest recording of a name is the one the service keeps);
//  - the stored recording, downloaded from the service and played (a file that is still waiting for
//    its upload is played instead, with no request);
//  - play all and record all over a page's list of sounds and recording slots.
// Closing the lesson sends the Lab session report (a "Zelto Lab" work record) and hides the screen.
#include <optional>
#include <string>
#include <vector>

#include "lab/data_lab.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace lab {

class Lab : public plat::Component {
 public:
  // --- set in the scene ---
  plat::Obj telaLoading;                 // shown while a lesson closes
  plat::Comp<plat::Text> nomeLivroTxt;   // looked up by name each time the screen is shown
  plat::Comp<plat::Text> nomeLessonTxt;

  // --- settings: the service root and its command page (same host as the web-service client) ---
  static const std::string& URL_LAB();
  static const std::string& URL_Executa();

  // --- shared state (reset with the statics) ---
  static bool estaGravando;
  static bool tocandoAudioEmSequencia;
  static plat::Comp<plat::AudioSource> audioSource;
  static plat::AudioClip audioClip;
  static plat::AudioClip bipGravarAudio;
  static std::string idAluno;
  static plat::Comp<Lab> instance;
  static std::string nomeAudioAlunoGravado;
  static float tempoMaxGrava;
  static plat::Comp<plat::Image> barraAudioTempo;
  static plat::Obj BarrasAudio;
  static plat::Comp<plat::Button> btStop, btPause;
  static const std::vector<std::string> listaNomeLivros;
  static int numMaxLesson;
  static int numLessonSelecionada;
  static plat::Obj atualAtividadeCarregada;
  static plat::Obj LAB;

  void Awake() override;
  void Start() override;
  void OnEnable() override;   // the screen is shown
  void OnDisable() override;  // hidden: the loaded lesson page goes away

  // --- buttons ---
  void PararAudio();
  void PausarAudio();
  void ClickFecharLesson();

  // --- operations of the widgets and pages ---
  static plat::Seq TocarSom(std::string nomeSom);
  static plat::Seq preparaGravarSom();
  static void GravarAudio();
  static void verificaMicrofone();
  static void PararAudioGravado();
  // Uploads a recording under the current recording name; the upload deletes the file of the name
  // it was started with, and only once the service stored it.
  static plat::Seq EnviaAudioZelto(std::string data);
  static plat::Seq EnviaAudioZelto(std::string data, std::string nome);
  static void DeletarAudioLocal();
  static plat::Seq tocaSomGravado();
  static plat::Seq TocarTudo(std::vector<std::string> lista);
  static plat::Seq GravaTudo(std::vector<std::string> lista);
  static plat::Seq ativaBotoesDeAudio(float tempo);
  static void desativaBotoesDeAudio();
  static void TocaSomGenerico(std::string nome);
  static plat::Seq loadImagemLab(std::string url, plat::Obj imagem);
  // Width and height of a picture that loadImagemLab showed (PNG), none when unknown.
  static std::optional<plat::Vec2> tamanhoImagem(const std::string& url);
  static plat::Seq aguardarFecharLicao();

  // --- the session report ---
  static plat::Seq GravaRelatorio();
  // The title of a Lab book id ("Kestrio 1" for 10); empty for any other id.
  static std::string CodParaLivro(int livro);

  // The current recording name: the activity prefix followed by the student code.
  static std::string nomeGravacao();
  // The private-folder file of a recording name: every character but ASCII letters, digits, '-' and
  // '_' written as %XX, then ".wav", so no name reaches outside the folder.
  static std::string arquivoGravacao(const std::string& nome);

 private:
  plat::Seq fecharLicao();
  static plat::Seq timer();
  plat::Seq reenviaPendentes();  // the recordings still pending, one after the other
  static void trocaTimer();     // the running timer (if any) ends; a new one is ready
  static void iniciaTimer();
  static void paraBarra();
  static void ativaEm(float tempo);
  static void liberaBotoes();  // the page's audio buttons usable, pause not
  static void ligaPausa(bool on);
  // Plays a recording's WAV bytes as the clip "somLab"; false (one log line) when they are no WAV.
  static bool tocaWav(const std::string& bytes);
  static uint64_t timerId_;
  static plat::Tween barraTween_;
};

}  // namespace lab

#pragma once
// The main menu, the controller of "menuLogado" on the object "controleBase": who is logged in
// (avatar name, pictures, level and points), the sound switch, the settings PIN, the unread-message
// badge, logout, and the message, report and ranking screens, opened after a reachability probe.
//
// Start order: "<book><student>viuAnimacao" := "nao"; VerificaSom; the login record into `Aluno` and
// "idPais"; the once-per-second evaluation of `inMenu`; `idLivro`; the avatar sequence (pega_avatar,
// pega_rank, the level threshold, then VerificaMensagemNova); the two avatar pictures.
//
// The settings PIN: the digits typed are kept apart from the display, which shows one '*' per digit,
// and the PIN is stored only in the credential store under "senha". Logout and the recovery that
// logs out also remove the saved password "senhaMikos"; logout keeps the PIN, the recovery clears it.
//
// Other screens reach the menu by finding "controleBase": the lesson games call VerificaSom when they
// close, the message screen waits for VerificaMensagemNova before it closes.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace navigation {

// The no-connection text of the menu screens by language value: 0 Portuguese, 1 English, any
// other Spanish.
std::string textoSemInternet(int idioma);

// The reachability probe of a menu screen: `loadInternet` is shown while it runs; online, `seOnline`
// runs; offline, `TelaSemInternet` shows with `mensagemInternet` in the stored language.
plat::Seq AbreComSonda(plat::Obj loadInternet, plat::Obj TelaSemInternet, plat::Comp<plat::Text> mensagemInternet,
                       std::function<void()> seOnline);

class ControleMenu : public plat::Component {
 public:
  std::string urlZelto;
  std::string String_Aluno;
  std::vector<std::string> ListaDados;
  plat::Comp<plat::RawImage> Imagem, ImagemGrande;
  plat::Comp<plat::Text> Nome, ValorXP, txtAvatarClasse, Desafio, Dictation, TotalXP, TxtLevel;
  plat::Obj Barra;
  plat::Obj PainelRankig;
  plat::Comp<plat::Text> campoSenha;
  plat::Obj PainelSenha, btRecuperar, PainelRecuperar;
  plat::Obj Menu, DidaticosTela;
  plat::Obj loadInternet;
  plat::Obj infoXP;
  plat::Obj TelaSemInternet;
  plat::Comp<plat::Text> mensagemInternet;
  std::vector<plat::Comp<plat::AudioSource>> AudiosParaParar;
  bool jaColetouInfo = false;
  bool comSom = true;
  int idLivros = 0;
  int idLivro = 0;
  plat::Obj notificaMensagemNova;
  plat::Comp<plat::Text> textoQuantNovaMensagem;

  // The menu of the loaded "menuLogado", set when its object wakes.
  inline static plat::Comp<ControleMenu> instance;
  // A menu, panel or stacked scene covers the main screen (the Grendo map ignores taps meanwhile).
  inline static bool inMenu = false;
  // Set and consumed by the Grendo map's controls; the menu never touches it.
  inline static bool clicado = false;
  inline static plat::Obj TelaMensagens, TelaRelatorio, TelaRank;

  struct Aluno {
    inline static int id = 0;
    inline static std::string Nome;
    inline static std::string Email;
    inline static int Sexo = 1;
    inline static int Xp = 1;
    inline static std::string Prof;
    inline static int Unidade = 0;
  };
  struct Avatar {
    inline static int id = 0;
    inline static std::string Nome;
    inline static int Classe = 1;
    inline static int Evolucao = 1;
    inline static std::string Foto;
  };

  void Awake() override;
  void Start() override;

  void VerificaSom();
  void paraSom();
  void ClicouSenha(int Numero);
  void RecuperaSenha(int qual);
  void Logout();
  void AbreMensagens();
  void AbreRelatorio();
  void VaiDoRank();
  void VoltaDoRank();
  static void RemoveMensagens();
  void ChamaPlayer();
  // Fetches the received messages and sets the badge; a caller may await it.
  plat::Seq VerificaMensagemNova();
  std::string CodParaLivro(int livro);

  // The avatar sequence of the start.
  plat::Seq PegaAvatar();
  // The once-per-second evaluation of `inMenu`.
  plat::Seq AvaliaMenu();

  // The number of digits typed into the PIN pad since the display was last cleared.
  size_t digitosSenha() const { return digitos_.size(); }

 private:
  void leRegistro();
  plat::Seq MensagemSenha(std::string depois, bool fechaPainel);
  void saiDoMenu(bool limpaPin);
  std::string digitos_;
};

}  // namespace navigation

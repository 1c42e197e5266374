/*
 * Fills panels that already exist with the widgets of sign-up, password recovery and the
 * adults-only gate, and wires each one to its handler. One long builder does it with a few small
 * helpers: it stores in AcoesMenu the fields, alerts and images its methods work on, and binds
 * taps to those methods through handles tested at tap time. Control runs from panel 1 to the gate,
 * whose pass event opens panel 2; panels 3 and 4 follow through AcoesMenu, and panel 4 ends in the
 * save. The panels held by AnimacaoMenu must be set beforehand, since they are used here without a
 * check.
 */
#include "account/scenes_cadastro.h"

#include <string>
#include <vector>

#include "account/menu_login.h"
#include "account/url_codigo.h"
#include "engine/dlgs.h"
#include "engine/teclado.h"
#include "engine/figuras.h"
#include "platform/media/audio.h"
#include "platform/ui/ui_build.h"

namespace account {

namespace figura = engine::figura;

namespace ui = plat::ui;
using plat::Color;
using plat::GameObject;
using plat::Obj;

namespace {

const Color kAlerta{0.8f, 0.1f, 0.1f, 1};

// Attaches the wordings of a text, which callers list in the order Portuguese, English, Spanish. A
// null object is skipped, so the result of findChild can be passed straight in.
void dialogo(GameObject* o, std::vector<std::string> textos) {
  if (o) o->add<engine::Dialogo>()->Textos = std::move(textos);
}

// `textos` must hold at least one entry: the first is shown at once, and has to be read before the
// list is moved into the Dialogo. Raycasts are off so that a label never takes a tap meant for
// something under it.
plat::Text* rotulo(GameObject* pai, const std::string& nome, plat::Rect r, std::vector<std::string> textos,
                   int tamanho = 32) {
  plat::Text* t = ui::text(pai, nome, r, textos.front(), tamanho);
  t->raycastTarget = false;
  dialogo(&t->go(), std::move(textos));
  return t;
}

// Starts empty and gets no Dialogo, because its message is written at run time; callers keep the
// returned pointer in AcoesMenu for that.
plat::Text* alerta(GameObject* pai, const std::string& nome, plat::Rect r) {
  plat::Text* t = ui::text(pai, nome, r, "", 22);
  t->color = kAlerta;
  t->raycastTarget = false;
  return t;
}

// The wordings go on the child "Text", not on the button object. Buttons that read the same in
// every language ("OK", "X", the digits) call figura::botao directly instead.
plat::Button* botao(GameObject* pai, const std::string& nome, plat::Rect r, std::vector<std::string> textos) {
  plat::Button* b = figura::botao(pai, nome, r, textos.front());
  dialogo(b->go().findChild("Text"), std::move(textos));
  return b;
}

// The translated hint sits on the child "Placeholder", apart from what the user types. `dica` must
// not be empty, and its first entry is the hint shown at the start.
plat::InputField* campo(GameObject* pai, const std::string& nome, plat::Rect r, std::vector<std::string> dica,
                        plat::ContentType tipo = plat::ContentType::Standard) {
  plat::InputField* f = ui::inputField(pai, nome, r, dica.front(), tipo);
  figura::veste(f->go().get<plat::Image>(), figura::kCampo);
  dialogo(f->go().findChild("Placeholder"), std::move(dica));
  return f;
}

// The listener holds a handle and tests it on each tap, so `f` can take a plain reference and need
// no check of its own. `f` is copied into the listener and outlives this builder: anything it
// captures, such as a loop counter, must be captured by value. `b` must not be null.
template <class F>
void aoTocar(plat::Button* b, plat::Comp<AcoesMenu> h, F f) {
  b->onClick.add([h, f] {
    if (h) f(*h);
  });
}

// Longest e-mail address a field takes.
constexpr int kEmailMax = 254;

}  // namespace

// Call it once per scene: a second call would build every widget again and append four more
// avatars to each of avataresM and avataresF. Widgets are first made as locals and handed to `a`
// when their section is done, so nothing may rely on those fields of `a` before this returns.
void buildPaineisCadastro(GameObject* canvas, AnimacaoMenu* anim, AcoesMenu* a) {
  plat::Comp<AcoesMenu> h = a;
  GameObject* p1 = anim->pnlCriarConta1.get();
  GameObject* p2 = anim->pnlCriarConta2.get();
  GameObject* p3 = anim->pnlCriarConta3.get();
  GameObject* p4 = anim->pnlCriarConta4.get();

  // The login panel's two ways in.
  if (GameObject* b = anim->BtnCriarConta.get())
    aoTocar(b->get<plat::Button>(), h, [](AcoesMenu& m) { m.AbrirOuFecharPnlCriarConta(true); });
  if (GameObject* b = anim->BtnEsqueceuSenha.get())
    aoTocar(b->get<plat::Button>(), h, [](AcoesMenu& m) { m.AbrirOuFecharPnlRecuperarSenha(true); });

  // ---- panel 1: what the sign-up needs; an adult goes on through the gate.
  rotulo(p1, "tituloCriarConta1", {0, 300, 1200, 80}, {"CRIAR CONTA", "CREATE ACCOUNT", "CREAR CUENTA"}, 48);
  rotulo(p1, "textoCriarConta1", {0, 120, 1200, 200},
         {"Tenha em mãos o código de cadastro que sua escola entregou.",
          "Have at hand the registration code your school gave you.",
          "Ten a mano el código de registro que te entregó tu escuela."});
  // Kept in a variable because its listener needs the gate, which is only created further down;
  // the binding follows there.
  plat::Button* avancar1 = botao(p1, "BtnAvancar1", {200, -250, 300, 90}, {"Avançar", "Next", "Siguiente"});
  aoTocar(botao(p1, "BtnVoltar1", {-200, -250, 300, 90}, {"Voltar", "Back", "Volver"}), h,
          [](AcoesMenu& m) { m.AbrirOuFecharPnlCriarConta(false); });

  // ---- panel 2: code, user name, birth date, password twice, e-mail, in two columns of three over
  // the buttons, so the lower part of the screen stays free for the on-screen keyboard.
  rotulo(p2, "tituloCriarConta2", {0, 440, 1200, 70}, {"SEUS DADOS", "YOUR DETAILS", "TUS DATOS"}, 44);
  // These names, the places below and a->alertasCadastro share one index: 0 name, 1 date, 2
  // password, 3 e-mail, 4 code. Change the order in all of them together, along with the code that
  // writes the alerts.
  const char* alertas[] = {"alertaNome", "alertaData", "alertaSenha", "alertaEmail", "alertaCodigo"};
  // Each alert lies 50 under a field's centre: the name field at 210 spans 178 to 242, its alert
  // at 160 spans 145 to 175, and the next field begins at 132. The password alert is under the
  // confirmation field, so one line serves both password fields.
  const plat::Vec2 lugarAlerta[] = {{-350, 160}, {-350, 50}, {350, 160}, {350, 50}, {-350, 270}};
  auto* codigo = campo(p2, "codigoCadastro", {-350, 320, 640, 64}, {"Código", "Code", "Código"});
  auto* nome = campo(p2, "nomeCadastro", {-350, 210, 640, 64}, {"Usuário", "Username", "Usuario"});
  auto* data = campo(p2, "dataNasciCadastro", {-350, 100, 640, 64}, {"Data de nascimento", "Birth date", "Fecha de nacimiento"});
  // Every account is made with the fixed birth date that the check writes into this field.
  data->setTextWithoutNotify("01/01/2001");
  data->interactable = false;
  // Ten characters is the exact length of a date written like "01/01/2001".
  data->characterLimit = 10;
  auto* mascara = data->go().add<engine::MaskedInput>();
  auto* registro = data->go().add<engine::InputComMascara>();
  // The mask handles the new text first and Digitou runs after it; keep that order. The listener
  // keeps handles to both components rather than raw pointers, and tests each before use.
  data->onValueChanged.add([m = mascara->handle<engine::MaskedInput>(), r = registro->handle<engine::InputComMascara>()](
                               const std::string& v) {
    if (m) m->OnValueChanged(v);
    if (r) r->Digitou();
  });
  auto* senha = campo(p2, "senhaCadastro", {350, 320, 640, 64}, {"Senha", "Password", "Contraseña"}, plat::ContentType::Password);
  auto* confirma = campo(p2, "senhaConfirmCadastro", {350, 210, 640, 64},
                         {"Confirmar senha", "Confirm password", "Confirmar contraseña"}, plat::ContentType::Password);
  auto* email = campo(p2, "eMailCadastro", {350, 100, 640, 64}, {"E-mail", "E-mail", "Correo electrónico"},
                      plat::ContentType::EmailAddress);
  email->characterLimit = kEmailMax;
  // User name, passwords and e-mail: the keyboard offers ".", "@", "-" and "_" on them.
  for (plat::InputField* f : {nome, senha, confirma, email}) f->go().add<engine::TeclasDeConta>();
  for (size_t i = 0; i < 5; ++i) a->alertasCadastro[i] = alerta(p2, alertas[i], {lugarAlerta[i].x, lugarAlerta[i].y, 640, 30});
  // Runs when editing of the code ends, not on each keystroke; the text passed in is ignored.
  codigo->onEndEdit.add([h](const std::string&) {
    if (h) h->saiuInpuCodigo();
  });
  aoTocar(botao(p2, "BtnCadastrar", {200, -30, 300, 80}, {"Avançar", "Next", "Siguiente"}), h,
          [](AcoesMenu& m) { m.cadastrar(); });
  aoTocar(botao(p2, "BtnVoltar2", {-200, -30, 300, 80}, {"Voltar", "Back", "Volver"}), h,
          [](AcoesMenu& m) { m.AbrirOuFecharPnlCriarConta2(false); });
  plat::Button* pedirCodigo = botao(p2, "BtnPedirCodigo", {0, -110, 640, 50},
                                    {"Não recebi meu código", "I did not get my code", "No recibí mi código"});

  // The registration-code request, over panel 2.
  plat::Image* folha = ui::panel(p2, "telaRecuperaCodigo", plat::Color::white());
  folha->sprite = figura::kPapel;
  // A child of panel 2 created after its fields and buttons, so it lies over them and disappears
  // whenever panel 2 is switched off.
  GameObject* telaCodigo = &folha->go();
  rotulo(telaCodigo, "tituloRecuperaCodigo", {0, 200, 1000, 70},
         {"Receber o código por e-mail", "Get the code by e-mail", "Recibir el código por correo"}, 40);
  auto* emailCodigo = campo(telaCodigo, "emailRecuperaCodigo", {0, 80, 640, 64}, {"E-mail", "E-mail", "Correo electrónico"},
                            plat::ContentType::EmailAddress);
  emailCodigo->characterLimit = kEmailMax;
  emailCodigo->go().add<engine::TeclasDeConta>();
  plat::Text* alertaCodigo = alerta(telaCodigo, "AlertaEnviaCodigo", {0, 0, 900, 40});
  aoTocar(botao(telaCodigo, "btnEnviaCodigo", {200, -100, 300, 80}, {"Enviar", "Send", "Enviar"}), h,
          [](AcoesMenu& m) { m.clickEnviaCodigo(""); });
  plat::Button* fecharCodigo = botao(telaCodigo, "BtnFecharCodigo", {-200, -100, 300, 80}, {"Voltar", "Back", "Volver"});
  // Opening and closing this sheet only toggles the object and does not go through AcoesMenu. The
  // captured Obj is tested because the listener outlives this function.
  fecharCodigo->onClick.add([t = Obj(telaCodigo)] {
    if (t) t->setActive(false);
  });
  pedirCodigo->onClick.add([t = Obj(telaCodigo)] {
    if (t) t->setActive(true);
  });
  telaCodigo->setActive(false);

  // ---- panel 3: the avatar.
  // Written by the sign-up in the language of the moment.
  a->tituloEscolhaAvatar = ui::text(p3, "tituloEscolhaAvatar", {0, 440, 1200, 70}, "ESCOLHA SEU AVATAR", 44);
  a->tituloEscolhaAvatar->raycastTarget = false;
  // The choice travels as text: "1" for the boy, "2" for the girl.
  aoTocar(botao(p3, "BtnMenino", {-300, 300, 260, 80}, {"Menino", "Boy", "Niño"}), h,
          [](AcoesMenu& m) { m.clickMeninoOuMenina("1"); });
  aoTocar(botao(p3, "BtnMenina", {300, 300, 260, 80}, {"Menina", "Girl", "Niña"}), h,
          [](AcoesMenu& m) { m.clickMeninoOuMenina("2"); });
  // All eight images share one place and start off, so that a single one can be switched on for
  // the current choice. A list's order is the creation order: avataresM[2] is the object
  // "avatarM2".
  for (int g = 0; g < 2; ++g) {
    std::vector<Obj>& lista = g == 0 ? a->avataresM : a->avataresF;
    for (int i = 0; i < 4; ++i) {
      plat::Image* img = ui::image(p3, std::string(g == 0 ? "avatarM" : "avatarF") + std::to_string(i),
                                   {0, 150, 220, 220}, std::string(g == 0 ? "avatarMenino" : "avatarMenina"));
      img->raycastTarget = false;
      img->go().setActive(false);
      lista.push_back(&img->go());
    }
  }
  // Each class button shows the class's emblem beside its name.
  for (int c = 1; c <= 4; ++c) {
    // Centres step by 300 from -450: classes 1 to 4 stand at -450, -150, 150 and 450, and a width
    // of 240 leaves gaps of 60.
    plat::Button* classe = botao(p3, "BtnClasse" + std::to_string(c), {-450.0f + 300 * (c - 1), -20, 240, 80},
                                 {"Classe " + std::to_string(c), "Class " + std::to_string(c), "Clase " + std::to_string(c)});
    ui::image(&classe->go(), "Emblema", {-80, 0, 60, 60}, "Imagens/Cadastro/classe" + std::to_string(c))->raycastTarget = false;
    if (GameObject* t = classe->go().findChild("Text")) {
      // Both anchors must meet in one point before the size is set, since with stretched anchors
      // the size delta would be relative to the button. The label then spans -50 to 110 and the
      // emblem -110 to -50, so they touch without overlapping inside the button's -120 to 120.
      t->tf().anchorMin = t->tf().anchorMax = {0.5f, 0.5f};
      t->setSizeDelta({160, 80});
      t->setLocalPosition({30, 0, 0});
    }
    aoTocar(classe, h, [c](AcoesMenu& m) { m.defineAvatar(c); });
  }
  a->alertaEscolhaAvatar = alerta(p3, "alertaEscolhaAvatar", {0, -80, 900, 30});
  a->nomeAvatarCadastro = campo(p3, "nomeAvatarCadastro", {0, -160, 640, 64},
                                {"Nome do avatar", "Avatar name", "Nombre del avatar"});
  a->nomeAvatarCadastro->characterLimit = 40;
  a->alertaNomeAvatar = alerta(p3, "alertaNomeAvatar", {0, -220, 900, 30});
  aoTocar(botao(p3, "BtnCadastrar2", {200, -330, 300, 80}, {"Avançar", "Next", "Siguiente"}), h,
          [](AcoesMenu& m) { m.cadastrar2(); });
  aoTocar(botao(p3, "BtnVoltar3", {-200, -330, 300, 80}, {"Voltar", "Back", "Volver"}), h,
          [](AcoesMenu& m) { m.AbrirOuFecharPnlCriarConta3(false); });

  // ---- panel 4: sharing and level, then the save.
  a->titulocompartilhar = rotulo(p4, "titulocompartilhar", {0, 330, 1200, 70},
                                 {"Podemos compartilhar seu progresso?", "May we share your progress?",
                                  "¿Podemos compartir tu progreso?"});
  a->btCompartilhar = figura::botao(p4, "BtnCompartilhar", {0, 220, 700, 110}, "", figura::kBotaoItem);
  // The frame is a button only for its look: it gets no listener here, and the two answers are its
  // children.
  GameObject* compartilhar = &a->btCompartilhar->go();
  plat::Button* sim = botao(compartilhar, "BtnSim", {-170, 0, 300, 90}, {"Sim", "Yes", "Sí"});
  plat::Button* nao = botao(compartilhar, "BtnNao", {170, 0, 300, 90}, {"Não", "No", "No"});
  aoTocar(sim, h, [](AcoesMenu& m) { m.clickCompartilhar(true); });
  aoTocar(nao, h, [](AcoesMenu& m) { m.clickCompartilhar(false); });
  // Names and target fields run in parallel. Indexes 0 and 1 belong to yes, 2 and 3 to no; an odd
  // index is the "on" mark. So 3 is BtnNaoOn, drawn on the no button with "marcaOn".
  const char* marcas[] = {"BtnSimOff", "BtnSimOn", "BtnNaoOff", "BtnNaoOn"};
  Obj* campos[] = {&a->BtnSimOff, &a->BtnSimOn, &a->BtnNaoOff, &a->BtnNaoOn};
  for (int i = 0; i < 4; ++i) {
    GameObject* dono = i < 2 ? &sim->go() : &nao->go();
    plat::Image* m = ui::image(dono, marcas[i], {-120, 0, 40, 40}, i % 2 ? "marcaOn" : "marcaOff");
    m->raycastTarget = false;
    *campos[i] = &m->go();
  }
  // BtnSimOn stays active and lies over BtnSimOff at the same spot, so the question opens with yes
  // marked.
  a->BtnNaoOn->setActive(false);
  rotulo(p4, "tituloNivel", {0, 80, 1200, 60}, {"Seu nível", "Your level", "Tu nivel"});
  // A level not chosen is greyed, its label still legible.
  a->corAvatarDesativado = {0.75f, 0.75f, 0.75f, 1};
  // Levels count from 0, unlike the classes, and the same number serves as array index, label and
  // argument of clickNivel. Level 2 stands at -450 + 600 = 150.
  for (int n = 0; n < 4; ++n) {
    a->botoesNivel[static_cast<size_t>(n)] =
        botao(p4, "BtnNivel" + std::to_string(n), {-450.0f + 300 * n, -20, 240, 80},
              {"Nível " + std::to_string(n), "Level " + std::to_string(n), "Nivel " + std::to_string(n)});
    aoTocar(a->botoesNivel[static_cast<size_t>(n)].get(), h, [n](AcoesMenu& m) { m.clickNivel(n); });
  }
  a->btSalvarCadastro = botao(p4, "btSalvarCadastro", {200, -330, 300, 80}, {"Salvar", "Save", "Guardar"});
  aoTocar(a->btSalvarCadastro.get(), h, [](AcoesMenu& m) { m.finalizaCadastro(); });
  aoTocar(botao(p4, "BtnVoltar4", {-200, -330, 300, 80}, {"Voltar", "Back", "Volver"}), h,
          [](AcoesMenu& m) { m.AbrirOuFecharPnlCriarConta4(false); });
  // The result on a card of its own over the dimmed panel (which takes the taps meant for it).
  GameObject* caixa = &ui::panel(p4, "mensagemCadastro", {0, 0, 0, 0.7f})->go();
  plat::Image* cartao = ui::image(caixa, "CartaoMensagemCadastro", {0, 0, 1100, 520}, "");
  figura::veste(cartao, "Imagens/Menu/painelAviso");
  cartao->type = plat::Image::Type::Sliced;
  // Title and message stay empty until a result is written into them, so neither carries a
  // Dialogo.
  a->tituloMensCadastroTXT = ui::text(&cartao->go(), "tituloMensCadastro", {0, 150, 1000, 80}, "", 44);
  a->mensagCadastroTXT = ui::text(&cartao->go(), "mensagCadastro", {0, 30, 1000, 120}, "", 30);
  for (plat::Text* t : {a->tituloMensCadastroTXT.get(), a->mensagCadastroTXT.get()}) {
    t->raycastTarget = false;
    t->color = {0.17f, 0.18f, 0.26f, 1};
  }
  aoTocar(figura::botao(&cartao->go(), "BtnFechaMensagem", {0, -150, 300, 80}, "OK"), h,
          [](AcoesMenu& m) { m.fechaMensagemCadastro(); });
  caixa->setActive(false);
  a->mensagemCadastro = caixa;

  a->codigoCadastro = codigo;
  a->nomeCadastro = nome;
  a->dataNasciCadastro = data;
  a->senhaCadastro = senha;
  a->senhaConfirmCadastro = confirma;
  a->eMailCadastro = email;
  // This one keeps the field's text component, whereas the other entries above keep the input
  // field itself.
  a->emailRecuperaCodigo = emailCodigo->textComponent;
  a->telaRecuperaCodigo = telaCodigo;
  a->AlertaEnviaCodigo = alertaCodigo;

  // ---- the adults-only gate, over everything of the sign-up.
  GameObject* controlePais = canvas->scene()->create("ControlePais");
  auto* gate = controlePais->add<URLCodigo>();
  auto* erro = controlePais->add<plat::AudioSource>();
  erro->playOnAwake = false;
  erro->clip = plat::AudioClip::load("Sons/erroControlePais");
  GameObject* tela = &ui::panel(canvas, "telaControlePais", {0, 0, 0, 0.7f})->go();
  GameObject* painel = &ui::image(tela, "painelCodigo", {0, 0, 1100, 700}, "painelCodigo")->go();
  // At scale zero the panel cannot be seen even once its screen is active; it has to be scaled up
  // to appear.
  painel->setLocalScale({0, 0, 0});
  gate->txtAdultos = ui::text(painel, "txtAdultos", {0, 280, 900, 70}, "Adultos", 48);
  gate->txtSelecione = ui::text(painel, "txtSelecione", {0, 200, 900, 60}, "Selecione", 32);
  gate->textoNumeros = ui::text(painel, "textoNumeros", {0, 130, 900, 60}, "", 36);
  for (plat::Text* t : {gate->txtAdultos.get(), gate->txtSelecione.get(), gate->textoNumeros.get()})
    t->raycastTarget = false;
  plat::Comp<URLCodigo> hg = gate;
  // Two rows of five: digit 7 falls in column 2 of the lower row, at x = -400 + 400 = 0 and y =
  // -160. The handler receives the tapped button object, not the digit.
  for (int d = 0; d < 10; ++d) {
    plat::Button* b = figura::botao(painel, "Numero" + std::to_string(d),
                                 {-400.0f + 200 * (d % 5), d < 5 ? 0.0f : -160.0f, 160, 130}, std::to_string(d));
    b->onClick.add([hg, o = Obj(&b->go())] {
      if (hg && o) hg->clicaNumeros(o.get());
    });
  }
  // Each marker frames the tapped digit: a blue ring round the button, its digit left readable.
  for (size_t i = 0; i < 3; ++i) {
    // The outer size is the 160 by 130 button plus 12 on each side. With bars 8 thick, the ring's
    // inner edge stays 4 clear of the button: 92 - 8 = 84 against 80 across, 77 - 8 = 69 against
    // 65 upwards.
    constexpr float w = 184, hh = 154, aro = 8;
    // Parented to the screen rather than to the panel, so the panel's scale does not affect the
    // markers, and created after it so that they lie on top.
    GameObject* m = ui::node(tela, "btBranco" + std::to_string(i + 1), {0, 0, w, hh});
    for (const plat::Rect& lado : {plat::Rect{0, (hh - aro) / 2, w, aro}, plat::Rect{0, -(hh - aro) / 2, w, aro},
                                   plat::Rect{-(w - aro) / 2, 0, aro, hh}, plat::Rect{(w - aro) / 2, 0, aro, hh}})
      ui::image(m, "Aro", lado, "", {0.16f, 0.42f, 0.86f, 1})->raycastTarget = false;
    m->setPosition(URLCodigo::repouso());
    gate->btsBrancos[i] = m;
  }
  aoTocar(figura::botao(painel, "BtnFecharPais", {480, 300, 90, 90}, "X"), h, [](AcoesMenu& m) { m.fechaModalCodigoPais(); });
  gate->telaControlePais = tela;
  gate->painelCodigo = painel;
  tela->setActive(false);
  // The close button above goes through AcoesMenu, which reaches the gate by this field.
  a->scriptTelaPais = gate;
  // An adult who passed the gate goes on to panel 2 once it has closed.
  gate->aoPassar.add([h] {
    if (h) h->AbrirOuFecharPnlCriarConta2(true);
  });
  avancar1->onClick.add([hg] {
    if (hg) hg->abreTelaControlePais();
  });

  // ---- password recovery.
  GameObject* rec = anim->PnlRecuperarSenha.get();
  rotulo(rec, "txtTituloRecuperarSenha", {0, 250, 1000, 70}, {"Recuperar senha", "Recover password", "Recuperar contraseña"}, 44);
  a->inputEmailRecuperaSenha = campo(rec, "inputEmailRecuperaSenha", {0, 120, 640, 64},
                                     {"E-mail", "E-mail", "Correo electrónico"}, plat::ContentType::EmailAddress);
  a->inputEmailRecuperaSenha->characterLimit = kEmailMax;
  a->inputEmailRecuperaSenha->go().add<engine::TeclasDeConta>();
  plat::Text* alertaRec = alerta(rec, "AlertaRecuperaSenha", {0, 40, 1000, 40});
  // Stores the object that carries the alert, not its Text as the other alerts do.
  a->AlertaRecuperaSenha = &alertaRec->go();
  aoTocar(botao(rec, "btnEnviarSenha", {200, -80, 300, 80}, {"Enviar", "Send", "Enviar"}), h,
          [](AcoesMenu& m) { m.EnviarSenha(); });
  aoTocar(botao(rec, "BtnVoltarRecuperar", {-200, -80, 300, 80}, {"Voltar", "Back", "Volver"}), h,
          [](AcoesMenu& m) { m.AbrirOuFecharPnlRecuperarSenha(false); });

  // The notice after a password was sent: its box scales in over the dimmed screen.
  GameObject* aviso = anim->PnlAviso.get();
  GameObject* fundo = anim->pnlAvisoFundo.get();
  // The notice dims the screen; its box is a panel in the middle.
  if (auto* img = aviso->get<plat::Image>()) {
    img->color = {0, 0, 0, 0.5f};
    img->sprite.clear();
  }
  // Once the box is a child of the notice, the two show and hide together; its own switch is
  // turned on next so that it does not stay hidden inside a visible parent.
  fundo->setParent(aviso, false);
  fundo->setActive(true);
  if (auto* img = fundo->get<plat::Image>()) {
    img->color = {1, 1, 1, 0.97f};
    img->sprite = "Imagens/Menu/painelAviso";
  }
  // Anchors first, as with the class labels: only with both in one point is 900 by 500 the real
  // size of the box.
  fundo->tf().anchorMin = fundo->tf().anchorMax = {0.5f, 0.5f};
  fundo->setSizeDelta({900, 500});
  fundo->setLocalPosition({0, 0, 0});
  a->tituloConfiraEmail = ui::text(fundo, "tituloConfiraEmail", {0, 140, 800, 70}, "", 40);
  a->mensagemConfiraEmail = ui::text(fundo, "mensagemConfiraEmail", {0, 30, 800, 80}, "", 30);
  for (plat::Text* t : {a->tituloConfiraEmail.get(), a->mensagemConfiraEmail.get()}) t->raycastTarget = false;
  plat::Button* ok = figura::botao(fundo, "btOkConfiraEmail", {0, -150, 300, 80}, "OK");
  // Relies on figura::botao giving the button a child "Text"; unlike in `dialogo`, a missing child
  // is not tolerated here.
  a->btOkTextConfiraEmail = ok->go().findChild("Text")->get<plat::Text>();
  aoTocar(ok, h, [](AcoesMenu& m) { m.BtnEnviarSenhaOK(); });
}

}  // namespace account

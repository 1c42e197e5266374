#pragma once
// The login record and the account keys of the signed-in user.
//
// The payload of the login command is kept unchanged under "AlunoLogado":
//
//   code*kind*name*unit*user*country*birth*sex*level*sharing*e-mail*#51|New Orvik 1#47|Grendo 1
//
// a user section of fields separated by '*', then one section per book, each '#', the book id in
// decimal, '|' and the title. Fields are read from the user section only, so a record with fewer
// fields reads the missing ones as "" and never takes a book for a field. A '#' opens a book
// section only when digits and a '|' follow it; any other '#' is text of the field or title it
// stands in. A title keeps everything after its id's '|'; a '|' inside it is stored as '/', so that
// the two book lists stay parallel (entry i of one belongs to entry i of the other).
//
// Passwords ("senhaMikos", "senhaCadastro") live in the protected credential store (plat::secrets),
// never in the preference store.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace account {

// Preference keys of the signed-in user (text unless noted).
namespace chave {
inline constexpr const char* AlunoLogado = "AlunoLogado";        // the login record
inline constexpr const char* CodAluno = "CodAluno";              // field 0
inline constexpr const char* IdUnidade = "IdUnidade";            // field 3
inline constexpr const char* NomeAvatar = "NomeAvatar";          // from the pega_avatar reply
inline constexpr const char* usuarioMikos = "usuarioMikos";      // user name as typed at login
inline constexpr const char* loginSalvo = "loginSalvo";          // "sim" / "nao"
inline constexpr const char* Nome = "Nome";                      // field 2
inline constexpr const char* sexo = "sexo";                      // field 7
inline constexpr const char* email = "email";                    // field 10
inline constexpr const char* tipoUsuario = "tipoUsuario";        // field 1
inline constexpr const char* idPais = "idPais";                  // field 5 (written by the main menu)
inline constexpr const char* IdLivrosCadastrados = "IdLivrosCadastrados";
inline constexpr const char* NomeLivrosCadastrados = "NomeLivrosCadastrados";
inline constexpr const char* idiomaSel = "ZeltoMikosAdventure_idiomaSel";  // integer language index
// Sign-up staging keys, each written by the panel that validated it.
inline constexpr const char* codigoCadastro = "codigoCadastro";
inline constexpr const char* nomeCadastro = "nomeCadastro";
inline constexpr const char* dataAniCadastro = "dataAniCadastro";
inline constexpr const char* emailCadastro = "emailCadastro";
inline constexpr const char* nomeAvatar = "nomeAvatar";      // not "NomeAvatar": keys are case-sensitive
inline constexpr const char* classeAvatar = "classeAvatar";  // integer
inline constexpr const char* generoAvatar = "generoAvatar";
inline constexpr const char* podeCompartilhar = "podeCompartilhar";
inline constexpr const char* nivel = "nivel";
}  // namespace chave

// Names in the credential store.
namespace segredo {
inline constexpr const char* senhaMikos = "senhaMikos";
inline constexpr const char* senhaCadastro = "senhaCadastro";
}  // namespace segredo

// Fields of the user section that the app reads.
enum Campo : size_t {
  CampoCodigo = 0,
  CampoTipo = 1,  // "N" student; "S", "C", "O" staff
  CampoNome = 2,
  CampoUnidade = 3,
  CampoPais = 5,
  CampoSexo = 7,
  CampoEmail = 10,
};

struct LivroCadastrado {
  std::string id;
  std::string titulo;
  bool operator==(const LivroCadastrado&) const = default;
};

struct RegistroLogin {
  std::string texto;                   // as received
  std::vector<std::string> campos;     // the user section split at '*'
  std::vector<LivroCadastrado> livros; // in record order

  static RegistroLogin ler(std::string_view texto);

  // Field k, "" when the record has fewer fields.
  const std::string& campo(size_t k) const;
  const std::string& codAluno() const { return campo(CampoCodigo); }
  const std::string& tipoUsuario() const { return campo(CampoTipo); }
  const std::string& nome() const { return campo(CampoNome); }
  const std::string& idUnidade() const { return campo(CampoUnidade); }
  const std::string& idPais() const { return campo(CampoPais); }
  const std::string& sexo() const { return campo(CampoSexo); }
  const std::string& email() const { return campo(CampoEmail); }
  // A student ("N"); any other kind, the empty one included, is staff.
  bool aluno() const { return tipoUsuario() == "N"; }

  // The ids, and the titles, joined by '|' without one at the end; "" without books.
  std::string idsLivros() const;
  std::string nomesLivros() const;
  // Holds a book of the Orvik series (51, 52, 4 or 5).
  bool temLivroOrvik() const;
};

// Field k of a login record text.
std::string campoRegistro(std::string_view registro, size_t k);
// A login payload is a record when it has at least 4 characters ("0" and short replies are not).
bool ehRegistro(std::string_view payload);

// ---- writing (login screen) ----

// "AlunoLogado", "CodAluno" and "IdUnidade": the moment a login payload is accepted as a record.
void gravaRegistro(const RegistroLogin& r);
// "IdLivrosCadastrados" and "NomeLivrosCadastrados" (students only; staff keep the last ones).
void gravaLivros(const RegistroLogin& r);
// Builds and stores the book lists of `resposta`; true when it holds an Orvik book.
bool seLivroCadastrado(std::string_view resposta);
// Saves the credentials ("usuarioMikos", the password in the credential store, "loginSalvo" "sim")
// and the profile fields "Nome", "sexo" and "email".
void SalvarLogin(std::string_view resposta, const std::string& usuario, const std::string& senha);
// "tipoUsuario" := field 1 of the stored record (on entering the logged-in menu).
void gravaTipoUsuario();
// "NomeAvatar" := field 1 of the pega_avatar payload split at '|'. A payload without that field
// leaves the key as it was and returns false.
bool gravaNomeAvatar(std::string_view payload);
// Logout: "loginSalvo" := "nao"; everything else stays until the next login overwrites it.
void encerraLoginSalvo();

enum class ResultadoLogin {
  Recusado,       // not a record: nothing stored
  SemLivroOrvik,  // a student without an Orvik book: record, code, unit and book lists stored, login not saved
  Aceito,         // stored and saved
};
// What a login with the typed credentials stores from the login payload, in order: the record and
// its copies; for a student the book lists (and the Orvik check); then SalvarLogin.
ResultadoLogin aceitaLogin(std::string_view payload, const std::string& usuario, const std::string& senha);
// The reply to a saved student login, once the request completed without error: a record refreshes
// the two book lists and nothing else. True when it did.
bool atualizaLivrosLoginSalvo(std::string_view payload);

// ---- reading ----

RegistroLogin registroGravado();
// "loginSalvo" is "sim".
bool temLoginSalvo();
// Field 1 of the stored record is not "N".
bool SeForProfessor();
std::string usuarioSalvo();
std::string senhaSalva();  // "" when none is stored
// The language index of the account screens: 0 Portuguese, 1 English, any other value Spanish.
int idioma();
// The student-book prefix of the per-student-and-book keys: the integer under "livroEscolhido" in
// decimal followed by the text under "CodAluno" ("521001").
std::string prefixoAlunoLivro();

}  // namespace account

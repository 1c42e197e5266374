/*
 * Parses the login payload into a user section and its books, and keeps its pieces in the
 * preference store, with the password in the credential store. A typed login goes through
 * aceitaLogin, which tests the payload, parses it with ler, stores the record and, for a student,
 * the book lists, then saves the credentials. The readers further down parse the stored text again
 * at each call, so gravaRegistro must have run before they reflect a new login.
 */
#include "account/registro_login.h"

#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/text/text.h"

namespace account {
namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

// The '#' at `p` opens a book section: one or more digits, then '|'.
bool abreLivro(std::string_view s, size_t p) {
  // Both bounds checks matter: "#|x" has no digits and a trailing "#51" has no bar, so neither
  // opens a section.
  size_t d = p + 1;
  while (d < s.size() && digito(s[d])) ++d;
  return d > p + 1 && d < s.size() && s[d] == '|';
}

const std::string& vazio() {
  // Static, so that campo can return a reference to it that outlives the call.
  static const std::string v;
  return v;
}

}  // namespace

// Cuts the text at each '#' that opens a book; the piece before the first cut is the user section.
// For "7*N*Ana#2#51|A|B" the first '#' is followed by "2#", so it stays in the text: the fields
// are "7", "N" and "Ana#2", and the one book has id "51" and title "A/B".
RegistroLogin RegistroLogin::ler(std::string_view texto) {
  RegistroLogin r;
  r.texto = std::string(texto);
  std::vector<std::string_view> secoes;
  size_t inicio = 0;
  for (size_t p = texto.find('#'); p != std::string_view::npos; p = texto.find('#', p + 1)) {
    if (!abreLivro(texto, p)) continue;
    secoes.push_back(texto.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  // The tail after the last cut; it also guarantees that secoes[0] exists, even for an empty text.
  secoes.push_back(texto.substr(inicio));

  r.campos = plat::text::split(secoes[0], '*');
  for (size_t i = 1; i < secoes.size(); ++i) {
    std::string_view s = secoes[i];
    size_t barra = s.find('|');  // always present: abreLivro saw it
    r.livros.push_back({std::string(s.substr(0, barra)), plat::text::replaceAll(s.substr(barra + 1), "|", "/")});
  }
  return r;
}

const std::string& RegistroLogin::campo(size_t k) const { return k < campos.size() ? campos[k] : vazio(); }

std::string RegistroLogin::idsLivros() const {
  std::vector<std::string> ids;
  for (const auto& l : livros) ids.push_back(l.id);
  return plat::text::join(ids, "|");
}

std::string RegistroLogin::nomesLivros() const {
  std::vector<std::string> nomes;
  for (const auto& l : livros) nomes.push_back(l.titulo);
  return plat::text::join(nomes, "|");
}

bool RegistroLogin::temLivroOrvik() const {
  // Ids are compared as text, so "051" would not match "51".
  for (const auto& l : livros)
    if (l.id == "51" || l.id == "52" || l.id == "4" || l.id == "5") return true;
  return false;
}

// Returns a copy, because the parsed record holding the field dies with this statement.
std::string campoRegistro(std::string_view registro, size_t k) { return RegistroLogin::ler(registro).campo(k); }

bool ehRegistro(std::string_view payload) { return plat::text::length(payload) >= 4; }

void gravaRegistro(const RegistroLogin& r) {
  plat::Prefs& p = plat::prefs();
  p.setString(chave::AlunoLogado, r.texto);
  p.setString(chave::CodAluno, r.codAluno());
  p.setString(chave::IdUnidade, r.idUnidade());
}

// A record without books overwrites both lists with empty text.
void gravaLivros(const RegistroLogin& r) {
  plat::Prefs& p = plat::prefs();
  p.setString(chave::IdLivrosCadastrados, r.idsLivros());
  p.setString(chave::NomeLivrosCadastrados, r.nomesLivros());
}

bool seLivroCadastrado(std::string_view resposta) {
  RegistroLogin r = RegistroLogin::ler(resposta);
  gravaLivros(r);
  return r.temLivroOrvik();
}

void SalvarLogin(std::string_view resposta, const std::string& usuario, const std::string& senha) {
  RegistroLogin r = RegistroLogin::ler(resposta);
  plat::Prefs& p = plat::prefs();
  // The password first, then the preferences, "loginSalvo" last: a kill in between never leaves a
  // saved user name beside an older password, nor a saved login without its password.
  plat::secrets().put(segredo::senhaMikos, senha);
  p.setString(chave::usuarioMikos, usuario);
  p.setString(chave::Nome, r.nome());
  p.setString(chave::sexo, r.sexo());
  p.setString(chave::email, r.email());
  p.setString(chave::loginSalvo, "sim");
}

// Reads the stored record, so gravaRegistro has to come first.
void gravaTipoUsuario() { plat::prefs().setString(chave::tipoUsuario, registroGravado().tipoUsuario()); }

bool gravaNomeAvatar(std::string_view payload) {
  std::vector<std::string> partes = plat::text::split(payload, '|');
  // Without a '|' there is no second part; "9|Lia" stores "Lia".
  if (partes.size() < 2) return false;
  plat::prefs().setString(chave::NomeAvatar, partes[1]);
  return true;
}

void encerraLoginSalvo() { plat::prefs().setString(chave::loginSalvo, "nao"); }

ResultadoLogin aceitaLogin(std::string_view payload, const std::string& usuario, const std::string& senha) {
  if (!ehRegistro(payload)) return ResultadoLogin::Recusado;
  RegistroLogin r = RegistroLogin::ler(payload);
  gravaRegistro(r);
  if (r.aluno()) {
    gravaLivros(r);
    // The record and lists are already written here; only the credentials and profile fields are
    // skipped. Staff never reach this check.
    if (!r.temLivroOrvik()) return ResultadoLogin::SemLivroOrvik;
  }
  SalvarLogin(payload, usuario, senha);
  return ResultadoLogin::Aceito;
}

bool atualizaLivrosLoginSalvo(std::string_view payload) {
  if (!ehRegistro(payload)) return false;
  gravaLivros(RegistroLogin::ler(payload));
  return true;
}

RegistroLogin registroGravado() { return RegistroLogin::ler(plat::prefs().getString(chave::AlunoLogado)); }

bool temLoginSalvo() { return plat::prefs().getString(chave::loginSalvo) == "sim"; }

bool SeForProfessor() { return !registroGravado().aluno(); }

std::string usuarioSalvo() { return plat::prefs().getString(chave::usuarioMikos); }

std::string senhaSalva() { return plat::secrets().get(segredo::senhaMikos).value_or(""); }

int idioma() { return plat::prefs().getInt(chave::idiomaSel); }

std::string prefixoAlunoLivro() {
  return std::to_string(plat::prefs().getInt("livroEscolhido")) + plat::prefs().getString(chave::CodAluno);
}

}  // namespace account

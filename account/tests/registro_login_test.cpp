// The login record: its fields and books, and the account keys a login stores from it.
#include "account/registro_login.h"

#include <gtest/gtest.h>

#include "platform/store/prefs.h"
#include "platform/store/secrets.h"

using namespace account;

namespace {

// One row drives two tests: the readers of a parsed record must return these strings, and a login
// with the same payload must give resultado and store the matching keys. ids and titulos are the
// book lists joined with '|', in record order.
struct Caso {
  const char* nome;
  std::string texto;
  ResultadoLogin resultado;  // of a login with this payload
  // Rows are filled by position, so the order of these members must match the order of values in
  // each row. A field the record lacks is expected as an empty string.
  std::string codigo, tipo, nomeUsuario, unidade, pais, sexo, email;
  std::string ids, titulos;
};

// Fields are separated by '*' and counted from 0: code 0, kind 1, name 2, unit 3, country 5, sexo
// 7, email 10. Each book follows as '#', an id, '|' and a title. A '|' inside a title is expected
// back as '/', since '|' already separates titles in the joined list: "Orvik 3 | Edição Revista"
// becomes "Orvik 3 / Edição Revista". A book with an empty title still keeps its place, which
// leaves the trailing '|' in that row.
const Caso casos[] = {
    {"student, one book",
     "1002*N*Bruno Lima*3*bruno.lima*1*12/05/2012*1*0*1*bruno.lima@example.com*#51|New Orvik 1",
     ResultadoLogin::Aceito, "1002", "N", "Bruno Lima", "3", "1", "1", "bruno.lima@example.com", "51", "New Orvik 1"},
    {"student, several books",
     "1001*N*Ana Souza*3*ana.souza*1*02/04/2010*2*1*1*ana@example.com*#52|New Orvik 2#47|Grendo 1#5|Orvik 4",
     ResultadoLogin::Aceito, "1001", "N", "Ana Souza", "3", "1", "2", "ana@example.com", "52|47|5",
     "New Orvik 2|Grendo 1|Orvik 4"},
    // Each Orvik book lets a student in on its own.
    {"student with book 5 alone", "1006*N*Davi Rocha*3*davi*1*x*1*0*1*davi@example.com*#5|Orvik 4",
     ResultadoLogin::Aceito, "1006", "N", "Davi Rocha", "3", "1", "1", "davi@example.com", "5", "Orvik 4"},
    {"student with book 4 alone", "1007*N*Eva Reis*3*eva*1*x*2*0*1*eva@example.com*#4|Orvik 3#47|Grendo 1",
     ResultadoLogin::Aceito, "1007", "N", "Eva Reis", "3", "1", "2", "eva@example.com", "4|47", "Orvik 3|Grendo 1"},
    {"student with book 52 alone", "1008*N*Lia Dias*3*lia*1*x*2*0*1*lia@example.com*#52|New Orvik 2",
     ResultadoLogin::Aceito, "1008", "N", "Lia Dias", "3", "1", "2", "lia@example.com", "52", "New Orvik 2"},
    {"student without an Orvik book", "1003*N*Clara Melo*4*clara*2*x*2*0*1*clara@example.com*#47|Grendo 1#48|Grendo 2",
     ResultadoLogin::SemLivroOrvik, "1003", "N", "Clara Melo", "4", "2", "2", "clara@example.com", "47|48",
     "Grendo 1|Grendo 2"},
    {"teacher S", "2001*S*Marta Rocha*3*prof.marta*1*x*2*0*0*marta@example.com*", ResultadoLogin::Aceito, "2001",
     "S", "Marta Rocha", "3", "1", "2", "marta@example.com", "", ""},
    {"coordinator C with a book", "2002*C*Rui*5*rui*3*x*1*0*0*rui@example.com*#51|New Orvik 1",
     ResultadoLogin::Aceito, "2002", "C", "Rui", "5", "3", "1", "rui@example.com", "51", "New Orvik 1"},
    {"staff O", "3001*O*Paulo Dias*3*coord.paulo*1*x*1*0*0*paulo@example.com*", ResultadoLogin::Aceito, "3001",
     "O", "Paulo Dias", "3", "1", "1", "paulo@example.com", "", ""},
    {"fewer fields: the books are not read as fields", "1234*N*Ana#51|New Orvik 1", ResultadoLogin::Aceito,
     "1234", "N", "Ana", "", "", "", "", "51", "New Orvik 1"},
    {"'|' and non-ASCII in titles",
     "1004*N*João Ñúñez*3*joao*1*x*1*0*1*joão@exemplo.br*#4|Orvik 3 | Edição Revista#69|Lumora — 黄色の本#10|",
     ResultadoLogin::Aceito, "1004", "N", "João Ñúñez", "3", "1", "1", "joão@exemplo.br", "4|69|10",
     "Orvik 3 / Edição Revista|Lumora — 黄色の本|"},
    {"'#' in a name and a title", "1005*N*Ana #2*3*ana2*1*x*2*0*1*a@b.c*#52|Orvik #2#47|Grendo 1",
     ResultadoLogin::Aceito, "1005", "N", "Ana #2", "3", "1", "2", "a@b.c", "52|47", "Orvik #2|Grendo 1"},
    {"empty record", "", ResultadoLogin::Recusado, "", "", "", "", "", "", "", "", ""},
    {"refused", "0", ResultadoLogin::Recusado, "0", "", "", "", "", "", "", "", ""},
    {"three characters, five bytes", "ção", ResultadoLogin::Recusado, "ção", "", "", "", "", "", "", "", ""},
    {"four characters, no kind: staff", "ação", ResultadoLogin::Aceito, "ação", "", "", "", "", "", "", "", ""},
};

// Gives each test its own in-memory preference and secret stores, so no key survives from one test
// to the next.
class RegistroLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setPrefs(&prefs);
    plat::setSecrets(&secrets);
  }
  void TearDown() override {
    // The global pointers are reset before the stores they point to are destroyed with the
    // fixture.
    plat::setPrefs(nullptr);
    plat::setSecrets(nullptr);
  }
  plat::MemoryPrefs prefs;
  plat::MemorySecrets secrets;
};

TEST_F(RegistroLoginTest, FieldsAndBooksOfEachRecord) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    RegistroLogin r = RegistroLogin::ler(c.texto);
    EXPECT_EQ(r.texto, c.texto);
    EXPECT_EQ(r.codAluno(), c.codigo);
    EXPECT_EQ(r.tipoUsuario(), c.tipo);
    EXPECT_EQ(r.nome(), c.nomeUsuario);
    EXPECT_EQ(r.idUnidade(), c.unidade);
    EXPECT_EQ(r.idPais(), c.pais);
    EXPECT_EQ(r.sexo(), c.sexo);
    EXPECT_EQ(r.email(), c.email);
    // An index far past the last field must give an empty string, even for the empty record.
    EXPECT_EQ(r.campo(400), "");
    // The free function must find the same name from the raw text, without a parsed record.
    EXPECT_EQ(campoRegistro(c.texto, CampoNome), c.nomeUsuario);
    EXPECT_EQ(r.idsLivros(), c.ids);
    EXPECT_EQ(r.nomesLivros(), c.titulos);
    EXPECT_EQ(r.aluno(), c.tipo == "N");
    // A student without an Orvik book is turned away but still sent a valid record, so only
    // Recusado counts as no record here.
    EXPECT_EQ(ehRegistro(c.texto), c.resultado != ResultadoLogin::Recusado);
  }
}

// Each row starts from the same old values, so a key that was wrongly written, or wrongly left
// alone, shows up as a difference from "antigo", "52" or "nao".
TEST_F(RegistroLoginTest, LoginStoresTheKeysItsOutcomeAllows) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // What the device holds from an earlier student's login and logout.
    prefs.eraseAll();
    secrets.clear();
    for (const char* k : {chave::AlunoLogado, chave::CodAluno, chave::IdUnidade, chave::Nome, chave::sexo,
                          chave::email, chave::usuarioMikos, chave::tipoUsuario})
      prefs.setString(k, "antigo");
    prefs.setString(chave::IdLivrosCadastrados, "52");
    prefs.setString(chave::NomeLivrosCadastrados, "New Orvik 2");
    prefs.setString(chave::loginSalvo, "nao");

    // The password holds '#' and '@' to show that it is stored unchanged, although '#' is a
    // separator in the record.
    ASSERT_EQ(aceitaLogin(c.texto, "ana.souza", "s3nh@#"), c.resultado);

    // There are three levels of writing. Recusado changes nothing; SemLivroOrvik stores the
    // record, code, unit and book lists; Aceito also stores the saved login, with user name,
    // personal fields and password.
    const bool gravou = c.resultado != ResultadoLogin::Recusado;
    const bool salvou = c.resultado == ResultadoLogin::Aceito;
    // Book lists are written for students only: coordinator 2002 has book 51, yet the lists stay
    // at "52" and "New Orvik 2".
    const bool listas = gravou && c.tipo == "N";
    auto k = [&](const char* key) { return prefs.getString(key); };
    EXPECT_EQ(k(chave::AlunoLogado), gravou ? c.texto : "antigo");
    EXPECT_EQ(k(chave::CodAluno), gravou ? c.codigo : "antigo");
    EXPECT_EQ(k(chave::IdUnidade), gravou ? c.unidade : "antigo");
    EXPECT_EQ(k(chave::IdLivrosCadastrados), listas ? c.ids : "52");
    EXPECT_EQ(k(chave::NomeLivrosCadastrados), listas ? c.titulos : "New Orvik 2");
    EXPECT_EQ(k(chave::loginSalvo), salvou ? "sim" : "nao");
    EXPECT_EQ(k(chave::usuarioMikos), salvou ? "ana.souza" : "antigo");
    EXPECT_EQ(k(chave::Nome), salvou ? c.nomeUsuario : "antigo");
    EXPECT_EQ(k(chave::sexo), salvou ? c.sexo : "antigo");
    EXPECT_EQ(k(chave::email), salvou ? c.email : "antigo");
    EXPECT_EQ(senhaSalva(), salvou ? "s3nh@#" : "");
    EXPECT_FALSE(prefs.has(segredo::senhaMikos));  // never in the preference store

    // The user kind is copied on entering the menu, from the stored record.
    EXPECT_EQ(k(chave::tipoUsuario), "antigo");
    gravaTipoUsuario();
    // After a refusal the stored record is still "antigo", which has no second field, so the kind
    // is overwritten with an empty string.
    EXPECT_EQ(k(chave::tipoUsuario), gravou ? c.tipo : "");
    // Any kind other than "N" counts as a teacher, including the empty kind left after a refusal
    // or by the record "ação".
    EXPECT_EQ(SeForProfessor(), gravou ? c.tipo != "N" : true);
  }
}

// Follows one student through login, later refreshes of the books, the avatar name and logout;
// each step builds on the keys left by the one before.
TEST_F(RegistroLoginTest, SavedLoginAvatarAndLogout) {
  const std::string registro = "1001*N*Ana Souza*3*ana*1*x*2*1*1*ana@example.com*#52|New Orvik 2";
  ASSERT_EQ(aceitaLogin(registro, "ana", "pw"), ResultadoLogin::Aceito);
  EXPECT_TRUE(temLoginSalvo());
  EXPECT_EQ(usuarioSalvo(), "ana");
  EXPECT_EQ(senhaSalva(), "pw");

  // The saved student login's reply only refreshes the book lists, and only when it is a record.
  struct Resposta {
    std::string payload;
    bool atualiza;
    std::string ids, titulos;
  } respostas[] = {
      {"0", false, "52", "New Orvik 2"},
      {"1001*N*Outro Nome*9*ana*1*x*2*1*1*outro@example.com*#52|New Orvik 2#4|Orvik 3", true, "52|4",
       "New Orvik 2|Orvik 3"},
      {"1001*N*Ana Souza*3*ana*1*x*2*1*1*ana@example.com*", true, "", ""},
  };
  // The stores are not reset between replies. "0" must leave the lists from the login, the second
  // reply replaces them with "52|4", and the third, a record without books, empties both.
  for (const Resposta& r : respostas) {
    SCOPED_TRACE(r.payload);
    EXPECT_EQ(atualizaLivrosLoginSalvo(r.payload), r.atualiza);
    EXPECT_EQ(prefs.getString(chave::IdLivrosCadastrados), r.ids);
    EXPECT_EQ(prefs.getString(chave::NomeLivrosCadastrados), r.titulos);
    // The second reply carries another name, unit and email; the stored name and record must still
    // be those of the login.
    EXPECT_EQ(prefs.getString(chave::Nome), "Ana Souza");
    EXPECT_EQ(prefs.getString(chave::AlunoLogado), registro);
  }

  // The name is the second '|' field of the reply, here "Zuzu".
  EXPECT_TRUE(gravaNomeAvatar("1001|Zuzu|3"));
  EXPECT_EQ(prefs.getString(chave::NomeAvatar), "Zuzu");
  EXPECT_FALSE(gravaNomeAvatar("0"));  // no second field: the name stays
  EXPECT_EQ(prefs.getString(chave::NomeAvatar), "Zuzu");

  encerraLoginSalvo();
  EXPECT_FALSE(temLoginSalvo());
  EXPECT_EQ(prefs.getString(chave::loginSalvo), "nao");
  EXPECT_EQ(prefs.getString(chave::CodAluno), "1001");  // kept until the next login
}

}  // namespace

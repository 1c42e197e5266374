#include "schoolsvc/service.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/net/http.h"
#include "platform/text/encoding.h"
#include "platform/core/localtime.h"
#include "platform/text/regex.h"
#include "platform/text/text.h"
#include "schoolsvc/db.h"

namespace schoolsvc {
namespace fs = std::filesystem;

// ---------- wire helpers ----------

namespace {

bool isPasswordParam(std::string_view name) {
  std::string n = plat::text::lower(name);
  return n.find("senha") != std::string::npos || n.find("password") != std::string::npos;
}

constexpr std::string_view kRoot = "/zeltoqesknew/";
constexpr std::string_view kCommandPage = "ws/executa.aspx";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr size_t kLogLimit = 10000;
constexpr size_t kLoggedValue = 256;

// What the request log keeps of a value: passwords masked, at most kLoggedValue bytes (cut at a
// character's start) with the whole length noted.
std::string loggedValue(const std::string& name, const std::string& v) {
  if (isPasswordParam(name)) return "***";
  if (v.size() <= kLoggedValue) return v;
  size_t cut = kLoggedValue;
  while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
  return v.substr(0, cut) + "...[" + std::to_string(v.size()) + " bytes]";
}

Reply page(std::string_view payload, int status = 200) { return {status, replyPage(payload), kHtml}; }

Reply errorPage(int status) {
  std::string title = std::to_string(status) + " " + reasonPhrase(status);
  return {status, "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>", kHtml};
}

Reply failureReply(Failure f) {
  switch (f) {
    case Failure::NoAnswer:
      return {0, "", ""};
    case Failure::Status500:
      return errorPage(500);
    case Failure::NoMarker:
      return {200, "<html><body><form><span id=\"Label2\">1</span></form></body></html>", kHtml};
    case Failure::BareZero:
      return {200, "0", "text/plain"};
    case Failure::OutOfBounds:
      return {500,
              "<html><head><title>Index was outside the bounds of the array.</title></head><body><h2>Server Error"
              "</h2><b>Exception Details: </b>System.IndexOutOfRangeException: Index was outside the bounds of the "
              "array.</body></html>",
              kHtml};
    case Failure::None:
      break;
  }
  return errorPage(500);
}

std::string contentTypeFor(const fs::path& p) {
  std::string ext = plat::text::lower(p.extension().string());
  if (ext == ".txt") return "text/plain; charset=utf-8";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".wav") return "audio/wav";
  if (ext == ".mp3") return "audio/mpeg";
  if (ext == ".ogg") return "audio/ogg";
  if (ext == ".mp4") return "video/mp4";
  if (ext == ".json") return "application/json";
  if (ext == ".html" || ext == ".htm") return kHtml;
  return "application/octet-stream";
}

// Folder segments below a fixed root; empty when any segment could leave it.
std::optional<std::vector<std::string>> safeSegments(std::string_view rel) {
  std::vector<std::string> out;
  for (std::string& seg : plat::text::split(rel, '/')) {
    if (seg.empty()) continue;  // doubled slashes
    if (seg == "." || seg == ".." || seg.find('\\') != std::string::npos || seg.find('\0') != std::string::npos ||
        seg.find(':') != std::string::npos)
      return std::nullopt;
    out.push_back(std::move(seg));
  }
  return out;
}

// True when `p` (after resolving links) lies inside `root`.
bool inside(const fs::path& root, const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(root, ec);
  if (ec) return false;
  fs::path c = fs::weakly_canonical(p, ec);
  if (ec) return false;
  return std::mismatch(r.begin(), r.end(), c.begin(), c.end()).first == r.end();
}

// "dd/MM/yyyy" to "yyyy-mm-dd" ("" when it is not a real date).
std::string isoDate(std::string_view text) {
  auto d = plat::parseDate(text);
  if (!d) return "";
  return plat::format(*d, "yyyy-MM-dd");
}

std::string displayDate(const std::string& iso) {
  if (iso.size() != 10) return iso;
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

}  // namespace

Params parseQuery(std::string_view query) {
  Params out;
  for (const std::string& piece : plat::text::split(query, '&')) {
    if (piece.empty()) continue;
    size_t eq = piece.find('=');
    if (eq == std::string::npos)
      out.emplace_back(plat::percentDecode(piece), "");
    else
      out.emplace_back(plat::percentDecode(std::string_view(piece).substr(0, eq)),
                       plat::percentDecode(std::string_view(piece).substr(eq + 1)));
  }
  return out;
}

std::string reasonPhrase(int status) { return std::string(plat::reasonPhrase(status)); }

std::string replyPage(std::string_view payload) {
  static constexpr std::string_view head =
      "<html><head><meta charset=\"utf-8\"><title>executa</title></head><body><form method=\"post\" "
      "action=\"executa.aspx\"><span id=\"Label1\">";
  static constexpr std::string_view tail = "</span></form></body></html>";
  std::string out;
  out.reserve(head.size() + payload.size() + tail.size());
  out.append(head);
  // A '<' would end the payload early: it is left out.
  for (size_t at; (at = payload.find('<')) != std::string_view::npos; payload.remove_prefix(at + 1))
    out.append(payload.substr(0, at));
  out.append(payload);
  out.append(tail);
  return out;
}

std::string LoggedCall::param(std::string_view name) const {
  for (const auto& [k, v] : params)
    if (k == name) return v;
  return "";
}

// ---------- the service ----------

namespace detail {

struct Req {
  plat::DateTime now;  // the service's clock when the request came
  std::string method;
  std::string command;
  Params params;
  Params form;  // POST body fields
  std::string get(std::string_view name) const {
    for (const auto& [k, v] : params)
      if (k == name) return v;
    for (const auto& [k, v] : form)
      if (k == name) return v;
    return "";
  }
  bool has(std::string_view name) const {
    for (const auto& p : params)
      if (p.first == name) return true;
    return false;
  }
};

}  // namespace detail

using detail::Req;

namespace {

// Query shapes the app sends through the "select" command; nothing else is accepted.
const plat::Regex& avatarCountShape() {
  static const plat::Regex re(
      R"(^\s*SELECT\s+COUNT\s*\(\s*\*\s*\)\s+(?:AS\s+)?(\w+)\s+FROM\s+avatar\s+WHERE\s+nome\s*=\s*'([^']*)'\s*;?\s*$)",
      true);
  return re;
}
const plat::Regex& configShape() {
  static const plat::Regex re(R"(^\s*SELECT\s+\*\s+FROM\s+configuracoes\s*;?\s*$)", true);
  return re;
}
constexpr size_t kSelectLimit = 1000;

std::string todayIso(const Req& r) { return plat::format(r.now, "yyyy-MM-dd"); }

// The commands that store something: they run on the writer, one at a time. Every other command
// runs on a read-only connection, where a write fails.
bool writes(const std::string& command) {
  static const char* const kWrites[] = {"cadastra",       "cadastra_avatar", "gravaDados", "trabalho_aluno",
                                        "mensagem_lida", "grava_mensagem",  "gravaAudio"};
  return std::any_of(std::begin(kWrites), std::end(kWrites), [&](const char* w) { return command == w; });
}

// ---- commands that need nothing but the database ----

// A student's challenge and dictation rank points (0 and 0 without any).
std::pair<long long, long long> pontosRank(Db& db, const std::string& aluno) {
  // The two rows of rank_points' sum, each by its key (the view would sum every student's first).
  Stmt s = db.prepare(
      "SELECT COALESCE((SELECT cha FROM points WHERE id_aluno = ?1), 0) + "
      "COALESCE((SELECT cha FROM score_totals WHERE id_aluno = ?1), 0), "
      "COALESCE((SELECT dic FROM points WHERE id_aluno = ?1), 0) + "
      "COALESCE((SELECT dic FROM score_totals WHERE id_aluno = ?1), 0)");
  s.bind(aluno);
  if (!s.step()) return {0, 0};
  return {s.integer(0), s.integer(1)};
}

// The evolution an avatar has reached with `total` points: one step for each threshold
// "PTS_EVOLUIR_BASE_<level>" reached, from level 1 up (levels without a threshold end the climb).
long long evolucaoPorPontos(Db& db, long long total) {
  long long n = 0;
  for (;; ++n) {
    Stmt q = db.prepare("SELECT valor FROM config WHERE campo = ?");
    q.bind("PTS_EVOLUIR_BASE_" + std::to_string(n + 1));
    if (!q.step()) return n;
    const int limite = plat::text::toInt(q.text(0), 0);
    if (limite <= 0 || total < limite) return n;
  }
}

// The avatar as the app's menu shows it; its evolution follows the rank points (a higher stored
// evolution stays), so that the level, the points and the threshold asked for agree.
std::string pegaAvatar(Db& db, const Req& r) {
  const std::string aluno = r.get("id_aluno");
  Stmt q = db.prepare("SELECT id, nome, classe, evolucao FROM avatars WHERE id_aluno = ?");
  q.bind(aluno);
  if (!q.step()) return "0";
  const auto [cha, dic] = pontosRank(db, aluno);
  const long long evolucao = std::max(q.integer(3), evolucaoPorPontos(db, cha + dic));
  return std::to_string(q.integer(0)) + "|" + q.text(1) + "|" + std::to_string(q.integer(2)) + "|" +
         std::to_string(evolucao);
}

std::string pegaRank(Db& db, const Req& r) {
  Stmt a = db.prepare("SELECT id_aluno FROM avatars WHERE id = ?");
  a.bind(r.get("id_avatar"));
  if (!a.step()) return "0";
  const auto [cha, dic] = pontosRank(db, a.text(0));
  return std::to_string(cha) + "|" + std::to_string(dic) + "|" + std::to_string(cha + dic);
}

std::string existe(Db& db, const Req& r) {
  std::string usuario = r.get("usuario");
  if (usuario.empty()) return "1";
  Stmt q = db.prepare("SELECT 1 FROM accounts WHERE usuario = ?");
  q.bind(usuario);
  return q.step() ? "1" : "0";
}

std::string vejaCodigo(Db& db, const Req& r) {
  Stmt q = db.prepare("SELECT email, professor, usado FROM codes WHERE codigo = ?");
  q.bind(r.get("codigo"));
  if (!q.step()) return "0";
  std::string kind = q.integer(1) ? "S" : "N";
  if (q.integer(2)) return "0*" + kind;
  return q.text(0) + "*" + kind;
}

std::string cadastra(Db& db, const Req& r) {
  std::string codigo = r.get("codigo"), usuario = r.get("usuario"), senha = r.get("senha");
  Stmt code = db.prepare("SELECT email, professor, usado, unidade, pais FROM codes WHERE codigo = ?");
  code.bind(codigo);
  if (!code.step()) return "-2";  // no such code
  if (code.integer(2)) return "0";
  if (usuario.empty() || senha.empty()) return "-3";
  Stmt taken = db.prepare("SELECT 1 FROM accounts WHERE usuario = ?");
  taken.bind(usuario);
  if (taken.step()) return "-3";

  std::string email = r.get("email").empty() ? code.text(0) : r.get("email");
  Transaction tx(db);
  Stmt next = db.prepare("SELECT COALESCE(MAX(CAST(codigo AS INTEGER)), 1000) + 1 FROM accounts");
  next.step();
  std::string novo = std::to_string(next.integer(0));
  PasswordHash h = hashPassword(senha);
  db.prepare(
        "INSERT INTO accounts(codigo, usuario, salt, hash, iterations, tipo, nome, unidade, pais, sexo, email, "
        "nascimento, nivel, compartilhar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .bind(novo)
      .bind(usuario)
      .bindBlob(h.salt)
      .bindBlob(h.hash)
      .bind(h.iterations)
      .bind(code.integer(1) ? "S" : "N")
      .bind(usuario)
      .bind(code.text(3))
      .bind(code.integer(4))
      .bind(r.get("sexo").empty() ? "1" : r.get("sexo"))
      .bind(email)
      .bind(r.get("cpf"))
      .bind(r.get("nivel"))
      .bind(r.get("compartilhar"))
      .run();
  db.prepare("INSERT INTO books(codigo, pos, id, nome) SELECT ?, pos, id, nome FROM code_books WHERE codigo = ?")
      .bind(novo)
      .bind(codigo)
      .run();
  db.prepare("UPDATE codes SET usado = 1 WHERE codigo = ?").bind(codigo).run();
  tx.commit();
  return "1";
}

std::string cadastraAvatar(Db& db, const Req& r) {
  std::string aluno = r.get("id_aluno"), nome = r.get("nome");
  if (aluno.empty() || nome.empty()) return "0";
  Stmt acc = db.prepare("SELECT 1 FROM accounts WHERE codigo = ?");
  acc.bind(aluno);
  if (!acc.step()) return "0";
  Stmt other = db.prepare("SELECT 1 FROM avatars WHERE nome = ? AND id_aluno <> ?");
  other.bind(nome).bind(aluno);
  if (other.step()) return "0";
  long long classe = plat::text::toInt(r.get("classe"), 1);
  long long evolucao = plat::text::toInt(r.get("evolucao"), 0);
  db.prepare(
        "INSERT INTO avatars(id_aluno, nome, classe, evolucao) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(id_aluno) DO UPDATE SET nome = excluded.nome, classe = excluded.classe, "
        "evolucao = excluded.evolucao")
      .bind(aluno)
      .bind(nome)
      .bind(classe)
      .bind(evolucao)
      .run();
  return "1";
}

std::string enviaEmail(Db& db, const Req& r, int& status) {
  std::string email = r.get("email");
  Stmt upd = db.prepare("SELECT 1 FROM email_updates WHERE email = ?");
  upd.bind(email);
  if (upd.step()) return "-1";
  Stmt acc = db.prepare("SELECT 1 FROM accounts WHERE email = ? COLLATE NOCASE AND email <> ''");
  acc.bind(email);
  if (acc.step()) return "1";
  status = 400;
  return "0";
}

std::string validaEmail(Db& db, const Req& r) {
  std::string email = r.get("email");
  Stmt q = db.prepare(
      "SELECT 1 FROM codes WHERE email = ? COLLATE NOCASE AND email <> '' UNION ALL "
      "SELECT 1 FROM accounts WHERE email = ? COLLATE NOCASE AND email <> ''");
  q.bind(email).bind(email);
  return q.step() ? "1" : "0";
}

std::string pegaDados(Db& db, const Req& r) {
  Stmt q = db.prepare("SELECT texto FROM dados WHERE vlr = ?");
  q.bind(r.get("vlr"));
  return q.step() ? q.text(0) : "0";
}

void storeDados(Db& db, const std::string& vlr, const std::string& texto) {
  db.prepare("INSERT INTO dados(vlr, texto) VALUES (?, ?) ON CONFLICT(vlr) DO UPDATE SET texto = excluded.texto")
      .bind(vlr)
      .bind(texto)
      .run();
}

// Three forms: a report flag with its ranking points ("cha_"/"dic_" keys with pontosRankCha or
// pontosRankDic), a worksheet entry "key=value" kept in the name's '|'-separated entry list, and a
// whole value list that replaces what is stored.
std::string gravaDados(Db& db, const Req& r) {
  std::string vlr = r.get("vlr"), texto = r.get("texto_gravar");
  if (vlr.empty()) return "0";
  bool cha = r.has("pontosRankCha"), dic = r.has("pontosRankDic");
  // A report's points are its score, a whole percentage: anything else is refused, not counted.
  const std::string pontosTexto = cha ? r.get("pontosRankCha") : dic ? r.get("pontosRankDic") : "";
  if (cha || dic) {
    const bool inteiro = !pontosTexto.empty() && pontosTexto.size() <= 3 &&
                         std::all_of(pontosTexto.begin(), pontosTexto.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!inteiro || std::stoi(pontosTexto) > 100) return "0";
  }
  Transaction tx(db);
  if (cha || dic) {
    storeDados(db, vlr, texto);
    std::vector<std::string> parts = plat::text::split(vlr, '_');
    std::string aluno = parts.size() > 1 ? parts[1] : "";
    int pontos = plat::text::toInt(r.get(cha ? "pontosRankCha" : "pontosRankDic"), 0);
    db.prepare(
          "INSERT INTO scores(vlr, tipo, id_aluno, pontos) VALUES (?, ?, ?, ?) "
          "ON CONFLICT(vlr) DO UPDATE SET tipo = excluded.tipo, id_aluno = excluded.id_aluno, pontos = excluded.pontos")
        .bind(vlr)
        .bind(cha ? "cha" : "dic")
        .bind(aluno)
        .bind(pontos)
        .run();
  } else if (size_t eq = texto.find('='); eq != std::string::npos) {
    std::string key = texto.substr(0, eq);
    std::vector<std::string> entries;
    Stmt q = db.prepare("SELECT texto FROM dados WHERE vlr = ?");
    q.bind(vlr);
    bool replaced = false;
    if (q.step() && !q.text(0).empty()) {
      for (std::string& e : plat::text::split(q.text(0), '|')) {
        if (e.substr(0, e.find('=')) == key) {
          e = texto;
          replaced = true;
        }
        entries.push_back(std::move(e));
      }
    }
    if (!replaced) entries.push_back(texto);
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i) joined += (i ? "|" : "") + entries[i];
    storeDados(db, vlr, joined);
  } else {
    storeDados(db, vlr, texto);
  }
  tx.commit();
  return "1";
}

// One work record. A request that repeats a stored record of the same day exactly (a client that
// sent it again because the first answer never reached it, or a connection that replayed it) is
// answered as stored and adds no row.
// A score as a client sends it: a whole percentage from 0 to 100, with or without its '%' ("75%",
// "75"), or "-" for work without one (a Lab visit).
bool scoreValido(std::string_view score) {
  if (score == "-") return true;
  if (score.ends_with('%')) score.remove_suffix(1);
  if (score.empty() || score.size() > 3) return false;
  int n = 0;
  for (char c : score) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n <= 100;
}

std::string trabalhoAluno(Db& db, const Req& r, int& status) {
  std::string aluno = r.get("id_aluno");
  if (aluno.empty()) return "0";
  if (!scoreValido(r.get("score"))) {
    status = 400;
    return "0";
  }
  std::string hini = r.get("hini");
  if (hini.empty()) hini = plat::format(r.now, "HH:mm:ss");
  const std::string campos[] = {aluno,          todayIso(r),      hini,           r.get("trabalho"),
                                r.get("hfim"), r.get("livro"), r.get("score"), r.get("nivel")};
  Transaction tx(db);
  Stmt q = db.prepare(
      "SELECT 1 FROM works WHERE id_aluno = ? AND dia = ? AND hora = ? AND trabalho = ? AND saida = ? AND livro = ? "
      "AND score = ? AND nivel = ? LIMIT 1");
  for (const std::string& c : campos) q.bind(c);
  if (q.step()) return "1";
  Stmt ins = db.prepare(
      "INSERT INTO works(id_aluno, dia, hora, trabalho, saida, livro, score, nivel) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  for (const std::string& c : campos) ins.bind(c);
  ins.run();
  tx.commit();
  return "1";
}

// Records "date|time|work|exit|book|score|level", each followed by "*$".
std::string record(std::initializer_list<std::string_view> fields);
void appendRecord(std::string& out, std::initializer_list<std::string_view> fields);

// The history between two dates "dd/MM/yyyy", both days included. A missing or impossible date is
// refused: the history is never given whole by mistake.
std::string trabalhosAluno(Db& db, const Req& r, int& status) {
  const std::string from = isoDate(r.get("data1")), to = isoDate(r.get("data2"));
  if (from.empty() || to.empty()) {
    status = 400;
    return "0";
  }
  Stmt q = db.prepare(
      "SELECT dia, hora, trabalho, saida, livro, score, nivel FROM works WHERE id_aluno = ? AND dia >= ? AND dia <= ? "
      "ORDER BY dia, hora, id");
  q.bind(r.get("usuario")).bind(from).bind(to);
  std::string out;
  while (q.step())
    out += record({displayDate(q.text(0)), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6)}) + "*$";
  return out.empty() ? "0" : out;
}

// "1" when the account has a book, else "0".
std::string livroAlunoRelatorio(Db& db, const Req& r) {
  Stmt q = db.prepare("SELECT 1 FROM books WHERE codigo = ? LIMIT 1");
  q.bind(r.get("id_aluno"));
  return q.step() ? "1" : "0";
}

// The records of one Orvik book as "date|trabalho|livro|nivel|score" (score without '%'), joined by
// ';'; an unknown book has none. The Lab work of the Lab titles that the seed's map (lab_books.json)
// gives to that book comes with it.
std::string dadosTrabalhoAluno(Db& db, const Req& r) {
  static const std::pair<const char*, const char*> livros[] = {
      {"51", "New Orvik 1"}, {"52", "New Orvik 2"}, {"4", "Orvik 3"}, {"5", "Orvik 4"}};
  const std::string id = r.get("id_livro");
  const char* nome = nullptr;
  for (const auto& [i, n] : livros)
    if (id == i) nome = n;
  if (!nome) return "";
  Stmt q = db.prepare(
      "SELECT dia, trabalho, livro, nivel, score FROM works WHERE id_aluno = ? AND (livro = ? OR livro IN "
      "(SELECT titulo FROM lab_books WHERE id_livro = ?)) ORDER BY dia, hora, id");
  q.bind(r.get("id_aluno")).bind(std::string(nome)).bind(std::atoll(id.c_str()));
  std::string out;
  while (q.step()) {
    std::string score = q.text(4);
    if (!score.empty() && score.back() == '%') score.pop_back();
    out += (out.empty() ? "" : ";") + record({displayDate(q.text(0)), q.text(1), q.text(2), q.text(3), score});
  }
  return out;
}

// The class list: only the one query the app sends is recognised, its code moved into a prepared
// statement; no request text is ever run. "*name|teacherId" per class of the student (ID_ALUNO) or
// of the teacher (IDPROF).
std::string selectLista(Db& db, const Req& r) {
  static const std::string inicio = "SELECT GRUPO, ID_PROF FROM gride_alunos_modulo WHERE ";
  static const std::string fim = " GROUP BY GRUPO, ID_PROF";
  if (r.get("qtdColumn") != "2" || r.get("nome_column1") != "GRUPO" || r.get("nome_column2") != "ID_PROF") return "0";
  const std::string q = r.get("select");
  if (!q.starts_with(inicio) || !q.ends_with(fim)) return "0";
  const std::string filtro = q.substr(inicio.size(), q.size() - inicio.size() - fim.size());
  bool professor = false;
  std::string codigo;
  if (filtro.starts_with("ID_ALUNO = ")) codigo = filtro.substr(11);
  else if (filtro.starts_with("IDPROF = ")) codigo = filtro.substr(9), professor = true;
  if (codigo.empty() || codigo.size() > 18 ||
      !std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return "0";
  Stmt st = db.prepare(professor ? "SELECT DISTINCT nome, professor FROM groups_ WHERE professor = ? ORDER BY id"
                                 : "SELECT DISTINCT g.nome, g.professor FROM groups_ g JOIN group_members m "
                                   "ON m.grupo = g.id WHERE m.id_aluno = ? ORDER BY g.id");
  st.bind(codigo);
  std::string out;
  while (st.step()) out += "*" + record({st.text(0), st.text(1)});
  return out.empty() ? "0" : out;
}

// A book parameter of the rankings: "'<digits>'" gives the digits; anything else nullopt.
std::optional<std::string> livroRanking(const std::string& v) {
  if (v.size() < 3 || v.front() != '\'' || v.back() != '\'') return std::nullopt;
  std::string d = v.substr(1, v.size() - 2);
  if (d.size() > 9 || !std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return d;
}

// The rankings: students by their rank points (challenges and dictations), highest first, as
// "code|name|school|points|position*" ("code|name|x|school|points|position*" for a teacher's groups);
// the school is the unit's name (its number where the unit has none).
std::string ranking(Db& db, const Req& r, const std::string& c) {
  const bool porLivro = c.ends_with("_livro");
  std::optional<std::string> livro;
  if (porLivro && !(livro = livroRanking(r.get("idLivro")))) return "0";
  // The points as rank_points counts them (the seeded base plus the totals of the scores recorded
  // since), looked up per student by the two tables' keys: joined to the view, the whole view is
  // grouped and indexed afresh on every call, several times the cost of reading the rows.
  std::string sql =
      "SELECT a.codigo, a.nome, COALESCE(u.nome, a.unidade), "
      "COALESCE(p.cha, 0) + COALESCE(p.dic, 0) + COALESCE(t.cha, 0) + COALESCE(t.dic, 0) AS pts "
      "FROM accounts a LEFT JOIN points p ON p.id_aluno = a.codigo LEFT JOIN score_totals t ON t.id_aluno = a.codigo "
      "LEFT JOIN units u ON u.id = a.unidade WHERE a.tipo = 'N'";
  const bool grupo = c.starts_with("ranking_grupo");
  std::string filtro;
  if (c.starts_with("ranking_nacional")) {
    sql += " AND a.pais = ?";
    filtro = r.get("categoria");
  } else if (c.starts_with("ranking_escola")) {
    sql += " AND a.unidade = ?";
    filtro = r.get("idEscola");
  } else {
    sql += " AND a.codigo IN (SELECT m.id_aluno FROM group_members m JOIN groups_ g ON g.id = m.grupo "
           "WHERE g.professor = ?)";
    filtro = r.get("idGrupo");
  }
  if (porLivro) sql += " AND a.codigo IN (SELECT codigo FROM books WHERE id = ?)";
  sql += " ORDER BY pts DESC, a.nome, a.codigo";
  Stmt st = db.prepare(sql);
  if (c.starts_with("ranking_nacional")) st.bind(static_cast<long long>(std::atoll(filtro.c_str())));
  else st.bind(filtro);
  if (porLivro) st.bind(static_cast<long long>(std::atoll(livro->c_str())));
  // Each row goes straight from the statement's columns onto the end of the answer.
  std::string out;
  out.reserve(64 * 1024);
  int pos = 0;
  while (st.step()) {
    const std::string posicao = std::to_string(++pos);
    if (grupo) appendRecord(out, {st.view(0), st.view(1), "x", st.view(2), st.view(3), posicao});
    else appendRecord(out, {st.view(0), st.view(1), st.view(2), st.view(3), posicao});
    out += '*';
  }
  return out.empty() ? "0" : out;
}

// The fields joined by '|' at the end of `out`. A stored '*' or '|' would split the record, so it
// travels in its full-width form.
void appendRecord(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view v : fields) {
    if (!first) out += '|';
    first = false;
    for (size_t at; (at = v.find_first_of("*|")) != std::string_view::npos; v.remove_prefix(at + 1)) {
      out.append(v.substr(0, at));
      out.append(v[at] == '*' ? "＊" : "｜");
    }
    out.append(v);
  }
}

std::string record(std::initializer_list<std::string_view> fields) {
  std::string out;
  appendRecord(out, fields);
  return out;
}

// A '<' ends the payload of a reply page: a stored one goes out in its full-width form, as the app
// itself stores it.
std::string paginaSegura(std::string_view v) { return plat::text::replaceAll(v, "<", "＜"); }

// The messages to `codigo` (received) or from it (sent), each record followed by "*":
// "id|date time|sender id|sender name|recipient id|text|read flag", the sent box adding
// "|recipient name".
std::string mensagens(Db& db, const Req& r, bool enviadas) {
  Stmt q = db.prepare(
      std::string("SELECT m.id, m.quando, m.de, COALESCE(a.nome, ''), m.para, m.texto, m.lida, COALESCE(p.nome, '') "
                  "FROM messages m LEFT JOIN accounts a ON a.codigo = m.de LEFT JOIN accounts p ON p.codigo = m.para "
                  "WHERE ") +
      (enviadas ? "m.de" : "m.para") + " = ? ORDER BY m.id");
  q.bind(r.get("codigo"));
  std::string out;
  while (q.step()) {
    const std::string id = std::to_string(q.integer(0)), de = paginaSegura(q.text(3)), texto = paginaSegura(q.text(5));
    if (enviadas) appendRecord(out, {id, q.view(1), q.view(2), de, q.view(4), texto, q.view(6), paginaSegura(q.text(7))});
    else appendRecord(out, {id, q.view(1), q.view(2), de, q.view(4), texto, q.view(6)});
    out += '*';
  }
  return out.empty() ? "0" : out;
}

std::string mensagemLida(Db& db, const Req& r) {
  std::optional<int> id = plat::text::parseInt(r.get("codigo"));
  if (!id) return "0";
  db.prepare("UPDATE messages SET lida = 'S' WHERE id = ?").bind(static_cast<long long>(*id)).run();
  return db.changes() > 0 ? "1" : "0";
}

struct Conta {
  std::string codigo, tipo, nome, unidade;
};

std::optional<Conta> conta(Db& db, const std::string& codigo) {
  Stmt q = db.prepare("SELECT codigo, tipo, nome, unidade FROM accounts WHERE codigo = ?");
  q.bind(codigo);
  if (!q.step()) return std::nullopt;
  return Conta{q.text(0), q.text(1), q.text(2), q.text(3)};
}

// A teacher's groups: "id|name|teacher name|teacher id" joined by "*"; "0" for anyone else.
std::string gruposProf(Db& db, const Req& r) {
  std::optional<Conta> prof = conta(db, r.get("id_prof"));
  if (!prof || prof->tipo != "S") return "0";
  Stmt q = db.prepare("SELECT id, nome FROM groups_ WHERE professor = ? ORDER BY id");
  q.bind(prof->codigo);
  std::string out;
  while (q.step())
    out += (out.empty() ? "" : "*") + record({std::to_string(q.integer(0)), q.text(1), prof->nome, prof->codigo});
  return out.empty() ? "0" : out;
}

// The students of the group of that name in that unit, each "*id|name|e-mail|user|code|x|active".
std::string alunosGrupo(Db& db, const Req& r) {
  Stmt q = db.prepare(
      "SELECT a.codigo, a.nome, a.email, a.usuario FROM groups_ g JOIN group_members m ON m.grupo = g.id "
      "JOIN accounts a ON a.codigo = m.id_aluno WHERE g.nome = ? AND g.unidade = ? ORDER BY g.id, a.codigo");
  q.bind(r.get("grupo")).bind(r.get("id_unidade"));
  std::string out;
  while (q.step()) out += "*" + record({q.text(0), q.text(1), q.text(2), q.text(3), q.text(0), "", "S"});
  return out.empty() ? "0" : out;
}

// The teachers of a unit, each "id|name|e-mail|user|code|active*".
std::string professoresUnidade(Db& db, const Req& r) {
  if (r.get("prof") != "S") return "0";
  Stmt q = db.prepare(
      "SELECT codigo, nome, email, usuario FROM accounts WHERE tipo = 'S' AND unidade = ? ORDER BY codigo");
  q.bind(r.get("id_unidade"));
  std::string out;
  while (q.step()) out += record({q.text(0), q.text(1), q.text(2), q.text(3), q.text(0), "S"}) + "*";
  return out.empty() ? "0" : out;
}

// Whether `de` may write to `para`: anyone may answer whoever wrote to them; a teacher may write to
// the students of its groups, a coordinator to the teachers of its unit.
bool podeEscrever(Db& db, const Conta& de, const std::string& para) {
  Stmt escreveu = db.prepare("SELECT 1 FROM messages WHERE de = ? AND para = ? LIMIT 1");
  escreveu.bind(para).bind(de.codigo);
  if (escreveu.step()) return true;
  if (de.tipo == "S") {
    Stmt q = db.prepare(
        "SELECT 1 FROM groups_ g JOIN group_members m ON m.grupo = g.id WHERE g.professor = ? AND m.id_aluno = ? "
        "LIMIT 1");
    q.bind(de.codigo).bind(para);
    return q.step();
  }
  if (de.tipo == "O") {
    std::optional<Conta> p = conta(db, para);
    return p && p->tipo == "S" && p->unidade == de.unidade;
  }
  return false;
}

// Stores a message, dated by the service's clock, the sender's name from its account. A
// coordinator's app HTML-encodes its text: it is stored decoded, as typed; any other sender's as
// received. "T" sends it to every id of `todos` (split at '|'), from a coordinator only. Nothing is
// stored unless every recipient is allowed and the text is well-formed UTF-8.
std::string gravaMensagem(Db& db, const Req& r) {
  std::optional<Conta> de = conta(db, r.get("dequem"));
  if (!de) return "0";
  std::string texto = de->tipo == "O" ? plat::htmlDecode(r.get("mensagem")) : r.get("mensagem");
  if (plat::text::fromU32(plat::text::toU32(texto)) != texto) return "0";
  std::vector<std::string> para;
  if (std::string pq = r.get("paraquem"); pq == "T") {
    if (de->tipo != "O") return "0";
    for (std::string& id : plat::text::split(r.get("todos"), '|'))
      if (!id.empty()) para.push_back(std::move(id));
  } else if (!pq.empty()) {
    para.push_back(pq);
  }
  if (para.empty()) return "0";
  for (const std::string& p : para)
    if (!podeEscrever(db, *de, p)) return "0";
  const std::string quando = plat::format(r.now, "dd/MM/yyyy HH:mm:ss");
  Transaction tx(db);
  for (const std::string& p : para)
    db.prepare("INSERT INTO messages(quando, de, para, texto, lida) VALUES (?, ?, ?, ?, 'N')")
        .bind(quando)
        .bind(de->codigo)
        .bind(p)
        .bind(texto)
        .run();
  tx.commit();
  return "1";
}

std::string pegaAudio(Db& db, const Req& r) {
  Stmt q = db.prepare("SELECT dados FROM recordings WHERE nome = ?");
  q.bind(r.get("nome"));
  return q.step() ? q.text(0) : "0";
}

// The two query shapes of the "select" command. The quoted name moves into a bound parameter.
std::string selectCommand(Db& db, const Req& r) {
  std::string sql = r.get("select"), campo = r.get("campo");
  if (sql.size() > kSelectLimit) return "0";
  sql = plat::text::replaceAll(sql, "%20", " ");  // blanks may travel written as %20
  if (std::vector<std::string> g = avatarCountShape().groups(sql); !g.empty()) {
    if (plat::text::lower(g[1]) != plat::text::lower(campo)) return "0";
    Stmt q = db.prepare("SELECT COUNT(*) FROM avatars WHERE nome = ?");
    q.bind(g[2]);
    q.step();
    return std::to_string(q.integer(0));
  }
  if (configShape().fullMatch(sql)) {
    Stmt q = db.prepare("SELECT valor FROM config WHERE campo = ?");
    q.bind(campo);
    return q.step() ? q.text(0) : "0";
  }
  return "0";
}

}  // namespace

Service::Service(const std::string& dataDir, const std::string& seedDir) : dataDir_(dataDir) {
  std::error_code ec;
  // The database holds password hashes: a folder made here is for its owner only.
  if (fs::create_directories(dataDir_, ec)) fs::permissions(dataDir_, fs::perms::owner_all, ec);
  if (!fs::is_directory(dataDir_)) throw std::runtime_error("cannot create data folder " + dataDir_);
  db_ = std::make_unique<Connections>((fs::path(dataDir_) / "schoolsvc.db").string());
  {
    Connections::Lease db = db_->write();
    // The seed's files are copied as part of the seeding: the database is marked seeded only once
    // they are all in, so a copy that fails leaves a start that seeds again, never a partial copy.
    if (db->ensureSchema())
      seedDatabase(*db, seedDir, [&] {
        const fs::path seedFiles = fs::path(seedDir) / "files";
        if (!fs::is_directory(seedFiles)) return;
        const fs::path part = filesDir() + ".part";
        std::error_code e;
        fs::remove_all(part, e);
        fs::remove_all(filesDir(), e);  // what an earlier, failed seeding left
        fs::copy(seedFiles, part, fs::copy_options::recursive, e);
        if (!e) fs::rename(part, filesDir(), e);
        if (e) {
          std::error_code ignored;
          fs::remove_all(part, ignored);
          throw std::runtime_error("cannot copy " + seedFiles.string() + ": " + e.message());
        }
      });
  }
  fs::create_directories(filesDir(), ec);
}

Service::~Service() = default;

std::string Service::filesDir() const { return (fs::path(dataDir_) / "files").string(); }

std::vector<LoggedCall> Service::requestLog() const {
  std::lock_guard<std::mutex> lock(mu_);
  return {log_.begin(), log_.end()};
}

void Service::clearRequestLog() {
  std::lock_guard<std::mutex> lock(mu_);
  log_.clear();
}

void Service::keepRequestLog(bool keep) {
  std::lock_guard<std::mutex> lock(mu_);
  keepLog_ = keep;
  if (!keep) std::deque<LoggedCall>().swap(log_);
}

void Service::failCommand(const std::string& command, Failure f) {
  std::lock_guard<std::mutex> lock(mu_);
  if (f == Failure::None)
    failures_.erase(command);
  else
    failures_[command] = f;
}

void Service::record(LoggedCall entry) {
  // Called under mu_, which every call takes: dropping the oldest is one step, not a move of the
  // whole log.
  if (!keepLog_) return;
  if (log_.size() >= kLogLimit) log_.pop_front();
  log_.push_back(std::move(entry));
}

void Service::setClockOffset(long long seconds) { clockOffset_ = seconds; }

plat::DateTime Service::now() const { return plat::addSeconds(plat::now(), clockOffset_.load()); }

Reply Service::handle(const Call& call) {
  std::string_view target = call.target;
  size_t q = target.find('?');
  std::string path = plat::percentDecode(target.substr(0, q));
  std::string_view query = q == std::string_view::npos ? std::string_view() : target.substr(q + 1);

  LoggedCall entry;
  entry.method = call.method;
  const plat::DateTime agora = now();
  // The log and the failure table are held only for a moment: commands run side by side.
  auto done = [this, &entry, &agora](Reply rep) {
    entry.status = rep.status;
    rep.date = plat::httpDate(agora);
    std::lock_guard<std::mutex> lock(mu_);
    record(std::move(entry));
    return rep;
  };
  auto failure = [this](const std::string& name) {
    std::lock_guard<std::mutex> lock(mu_);
    auto f = failures_.find(name);
    return f == failures_.end() ? Failure::None : f->second;
  };

  if (path.compare(0, kRoot.size(), kRoot) != 0) {
    entry.path = path;
    return done(errorPage(404));
  }
  std::string rel = path.substr(kRoot.size());
  rel.erase(0, rel.find_first_not_of('/'));

  if (rel != kCommandPage) {
    entry.path = rel;
    const Failure f = failure(kFiles);
    return done(f != Failure::None ? failureReply(f) : call.method == "GET" ? files(rel) : errorPage(405));
  }

  Req r;
  r.now = agora;
  r.method = call.method;
  r.params = parseQuery(query);
  if (call.method == "POST") r.form = parseQuery(call.body);
  r.command = r.get("comando");
  entry.command = r.command;
  for (const auto& [k, v] : r.params) entry.params.emplace_back(k, loggedValue(k, v));
  for (const auto& [k, v] : r.form) entry.params.emplace_back(k, loggedValue(k, v));

  Reply rep;
  if (const Failure f = failure(r.command); f != Failure::None) {
    rep = failureReply(f);
  } else {
    try {
      int status = 200;
      std::string payload;
      const std::string& c = r.command;
      // The writer for the commands that store, one at a time; a reader of its own for the others.
      Connections::Lease lease = writes(c) ? db_->write() : db_->read();
      Db& db = *lease;
      if (c == "login") payload = login(db, r, status);
      else if (c == "pega_avatar") payload = pegaAvatar(db, r);
      else if (c == "pega_rank") payload = pegaRank(db, r);
      else if (c == "existe") payload = existe(db, r);
      else if (c == "veja_codigo") payload = vejaCodigo(db, r);
      else if (c == "select") payload = selectCommand(db, r);
      else if (c == "cadastra") payload = cadastra(db, r);
      else if (c == "cadastra_avatar") payload = cadastraAvatar(db, r);
      else if (c == "envia_email") payload = enviaEmail(db, r, status);
      else if (c == "cadastro_validaEmail") payload = validaEmail(db, r);
      else if (c == "pegaDados") payload = pegaDados(db, r);
      else if (c == "gravaDados") payload = gravaDados(db, r);
      else if (c == "trabalho_aluno") payload = trabalhoAluno(db, r, status);
      else if (c == "trabalhos_aluno") payload = trabalhosAluno(db, r, status);
      else if (c == "LivroAlunoRelatorio") payload = livroAlunoRelatorio(db, r);
      else if (c == "pega_dados_trabalho_aluno") payload = dadosTrabalhoAluno(db, r);
      else if (c == "select_lista") payload = selectLista(db, r);
      else if (c == "ranking_nacional" || c == "ranking_nacional_livro" || c == "ranking_escola" ||
               c == "ranking_escola_livro" || c == "ranking_grupo" || c == "ranking_grupo_livro")
        payload = ranking(db, r, c);
      else if (c == "pega_mensagens_recebidas") payload = mensagens(db, r, false);
      else if (c == "pega_mensagens_enviadas") payload = mensagens(db, r, true);
      else if (c == "mensagem_lida") payload = mensagemLida(db, r);
      else if (c == "pegagrupos_prof") payload = gruposProf(db, r);
      else if (c == "alunos_grupo") payload = alunosGrupo(db, r);
      else if (c == "pegaalunos") payload = professoresUnidade(db, r);
      else if (c == "grava_mensagem") payload = gravaMensagem(db, r);
      else if (c == "pega_pasta") payload = pegaPasta(r);
      else if (c == "gravaAudio") payload = gravaAudio(db, r);
      else if (c == "pegaAudio") payload = pegaAudio(db, r);
      else payload = "0";
      rep = page(payload, status);
    } catch (const std::exception&) {
      rep = errorPage(500);
    }
  }
  return done(std::move(rep));
}

// The login record: code*kind*name*unit*user name*country*birth date*sex*level*sharing*e-mail*, then
// one "#id|title" section per book.
std::string Service::login(Db& db, const Req& r, int& status) {
  status = 400;
  Stmt q = db.prepare(
      "SELECT salt, hash, iterations, codigo, tipo, nome, unidade, usuario, pais, nascimento, sexo, nivel, "
      "compartilhar, email FROM accounts WHERE usuario = ?");
  q.bind(r.get("usuario"));
  if (!q.step()) return "0";
  PasswordHash stored{q.blob(0), q.blob(1), static_cast<int>(q.integer(2))};
  std::string record;
  for (int col = 3; col <= 13; ++col) record += (col == 8 ? std::to_string(q.integer(col)) : q.text(col)) + "*";
  std::string codigo = q.text(3);

  if (!verifyPassword(r.get("senha"), stored)) return "0";

  Stmt b = db.prepare("SELECT id, nome FROM books WHERE codigo = ? ORDER BY pos");
  b.bind(codigo);
  while (b.step()) record += "#" + std::to_string(b.integer(0)) + "|" + b.text(1);
  status = 200;
  return record;
}

Reply Service::files(const std::string& rel) {
  auto segs = safeSegments(rel);
  if (!segs || segs->empty()) return errorPage(404);
  fs::path root(filesDir());
  fs::path p = root;
  for (const std::string& s : *segs) p /= s;
  std::error_code ec;
  if (!inside(root, p) || !fs::is_regular_file(p, ec)) return errorPage(404);
  std::ifstream in(p, std::ios::binary);
  if (!in) return errorPage(404);
  std::ostringstream data;
  data << in.rdbuf();
  return {200, data.str(), contentTypeFor(p)};
}

// Lists a folder below the module-sound root the app names by its disk path: subfolders with dir=S,
// files otherwise; names joined by '*', "0" when there is nothing.
std::string Service::pegaPasta(const Req& r) {
  static constexpr std::string_view kSoundRoot = "D:/inetpub/wwwroot/zezuvirer/sounds/";
  std::string pasta = r.get("pasta");
  if (pasta.compare(0, kSoundRoot.size(), kSoundRoot) != 0) return "0";
  auto segs = safeSegments(std::string_view(pasta).substr(kSoundRoot.size()));
  if (!segs || segs->empty()) return "0";
  fs::path root = fs::path(filesDir()) / "sounds";
  fs::path dir = root;
  for (const std::string& s : *segs) dir /= s;
  std::error_code ec;
  if (!inside(root, dir) || !fs::is_directory(dir, ec)) return "0";
  bool folders = r.get("dir") == "S";
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    bool isDir = e.is_directory(ec), isFile = e.is_regular_file(ec);
    if (folders ? !isDir : !isFile) continue;
    std::string name = e.path().filename().string();
    if (name.empty() || name[0] == '.' || name.find_first_of("*<") != std::string::npos) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? "*" : "") + names[i];
  return out.empty() ? "0" : out;
}

// The recording upload: the name in the query, the data in the one form field of the body.
std::string Service::gravaAudio(Db& db, const Req& r) {
  std::string nome = r.get("nome");
  if (nome.empty() || r.method != "POST" || r.form.empty()) return "0";
  db.prepare("INSERT INTO recordings(nome, dados) VALUES (?, ?) ON CONFLICT(nome) DO UPDATE SET dados = excluded.dados")
      .bind(nome)
      .bind(r.form.front().second)
      .run();
  return "1";
}

}  // namespace schoolsvc

// Fuzz target: the service's request dispatcher. The first byte picks the method and a command of
// the protocol (or none: the rest is the whole address, as for file downloads); the rest is the
// query, then after a newline the POST body. Every request gets an answer of a known status, a
// command page carries its marker, and no password reaches the request log.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "schoolsvc/service.h"

namespace {

const char* const kCommands[] = {
    "login", "pega_avatar", "pega_rank", "existe", "veja_codigo", "select", "cadastra", "cadastra_avatar",
    "envia_email", "cadastro_validaEmail", "pegaDados", "gravaDados", "trabalho_aluno", "trabalhos_aluno",
    "LivroAlunoRelatorio", "pega_dados_trabalho_aluno", "select_lista", "ranking_nacional",
    "ranking_nacional_livro", "ranking_escola", "ranking_escola_livro", "ranking_grupo", "ranking_grupo_livro",
    "pega_mensagens_recebidas", "pega_mensagens_enviadas", "mensagem_lida", "pegagrupos_prof", "alunos_grupo",
    "pegaalunos", "grava_mensagem", "pega_pasta", "gravaAudio", "pegaAudio"};
constexpr size_t kCount = sizeof kCommands / sizeof kCommands[0];

// The demo service in a folder of its own, removed when the run ends.
struct Served {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zelto-fuzz-dispatch-" + std::to_string(::getpid()));
  std::unique_ptr<schoolsvc::Service> service;
  Served() {
    std::filesystem::remove_all(dir);
    service = std::make_unique<schoolsvc::Service>(dir.string(), ZELTO_SEED_DIR);
  }
  ~Served() {
    service.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

schoolsvc::Service& service() {
  static Served s;
  return *s.service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  schoolsvc::Service& svc = service();
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t nl = rest.find('\n');
  const std::string query(rest.substr(0, nl));
  schoolsvc::Call call;
  call.method = (data[0] & 0x80) ? "POST" : "GET";
  const size_t pick = data[0] & 0x7F;
  if (pick < kCount)
    call.target = std::string("/zeltoqesknew/ws/executa.aspx?comando=") + kCommands[pick] + "&" + query;
  else
    call.target = query;
  if (nl != std::string_view::npos && call.method == "POST") {
    call.body = std::string(rest.substr(nl + 1));
    call.contentType = "application/x-www-form-urlencoded";
  }
  schoolsvc::Reply reply = svc.handle(call);
  switch (reply.status) {
    case 200: case 400: case 404: case 405: case 500: break;
    default: __builtin_trap();
  }
  if (pick < kCount && reply.status != 500 && reply.body.find("\"Label1\">") == std::string::npos) __builtin_trap();
  for (const schoolsvc::LoggedCall& c : svc.requestLog())
    for (const auto& [name, value] : c.params)
      if (name.find("senha") != std::string::npos && value != "***") __builtin_trap();
  svc.clearRequestLog();
  return 0;
}

#pragma once
// The school-service screen templates: "Mensagens" (the messages screen), and until the report and
// ranking screens are built, stand-ins of "Relatorio" and "Rank" that open and close as the main
// menu relies on.
namespace services {

inline constexpr const char* kTemplateMensagens = "Mensagens";
inline constexpr const char* kTemplateRelatorio = "Relatorio";
inline constexpr const char* kTemplateRank = "Rank";

void registerScenes();

}  // namespace services

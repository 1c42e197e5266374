#pragma once
// The school-service screen templates: "Mensagens" (the messages screen), "Relatorio" (the activity
// report with its calendar and charts) and "Rank" (the rankings).
namespace services {

inline constexpr const char* kTemplateMensagens = "Mensagens";
inline constexpr const char* kTemplateRelatorio = "Relatorio";
inline constexpr const char* kTemplateRank = "Rank";

void registerScenes();

}  // namespace services

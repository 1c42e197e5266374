#pragma once
// The school-service screen templates: "Mensagens" (the messages screen), "Relatorio" (the activity
// report with its calendar) and, until the rankings screen is built, a stand-in of "Rank" that opens
// and closes as the main menu relies on.
namespace services {

inline constexpr const char* kTemplateMensagens = "Mensagens";
inline constexpr const char* kTemplateRelatorio = "Relatorio";
inline constexpr const char* kTemplateRank = "Rank";

void registerScenes();

}  // namespace services

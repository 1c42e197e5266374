// The content table as the scene builders read it: activities by book, unit and name with their
// words and sentences in order, and every picture and clip it names in the shipped manifest.
#include "engine/conteudo.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/assets.h"

namespace {

// The second word omits its picture on purpose: anything the JSON leaves out must read back as an
// empty string.
TEST(Conteudo, AnActivityByBookUnitAndNameGivesItsWordsAndSentencesInOrder) {
  engine::Conteudo c;
  // The load is a fatal assertion because the checks after it read what it stored; on failure the
  // collected log lines are printed as the reason.
  ASSERT_TRUE(c.loadJson(R"({"book": {"id": 5}, "units": [{"unit": 2, "activities": [
      {"activity": "nouns", "instruction": "listen_touch",
       "words": [{"text": "hat", "picture": "Imagens/x/hat", "clip": "Sons/x/hat"}, {"text": "fries"}],
       "sentences": [{"text": "I wear a hat.", "clip": "Sons/x/s0"}]}]}],
      "clips": {"Sons/x/hat": {"text": "A hat."}},
      "instructions": {"listen_touch": {"en": "Listen and touch the picture", "pt": "Ouça e toque na figura"}}})"))
      << ::testing::PrintToString(plat::logLines());
  const engine::AtividadeConteudo& a = c.atividade(5, 2, "nouns");
  // The size is asserted fatally before the list is indexed.
  ASSERT_EQ(a.palavras.size(), 2u);
  EXPECT_EQ(a.palavras[0].texto, "hat");
  EXPECT_EQ(a.palavras[0].figura, "Imagens/x/hat");
  EXPECT_EQ(a.palavras[0].clip, "Sons/x/hat");
  EXPECT_EQ(a.palavras[1].figura, "") << "a word without a picture";
  ASSERT_EQ(a.frases.size(), 1u);
  // "Sons/x/s0" has no entry under "clips", and the sentence still keeps its clip name.
  EXPECT_EQ(a.frases[0].clip, "Sons/x/s0");
  // A clip's text comes from the separate "clips" map, so this is "A hat." and not the word's own
  // "hat".
  EXPECT_EQ(c.textoDoClip("Sons/x/hat"), "A hat.");
  // The activity holds only the key "listen_touch"; the wording is looked up by that key and a
  // language.
  EXPECT_EQ(c.instrucao(a.instrucao, "pt"), "Ouça e toque na figura");
  // A language without wording gives an empty string and does not fall back to "en" or "pt".
  EXPECT_EQ(c.instrucao(a.instrucao, "es"), "");
}

// Both units are number 1 with an activity "a", so only the book tells them apart: the first takes
// the file's id 5, the second its own 4.
TEST(Conteudo, AUnitThatNamesItsBookBelongsToThatBookAndTheOthersToTheFilesBook) {
  engine::Conteudo c;
  ASSERT_TRUE(c.loadJson(R"({"book": {"id": 5}, "units": [
      {"unit": 1, "activities": [{"activity": "a", "words": [{"text": "five"}]}]},
      {"unit": 1, "book": 4, "activities": [{"activity": "a", "words": [{"text": "four"}]}]}]})"));
  ASSERT_EQ(c.atividade(5, 1, "a").palavras.size(), 1u);
  EXPECT_EQ(c.atividade(5, 1, "a").palavras[0].texto, "five");
  ASSERT_EQ(c.atividade(4, 1, "a").palavras.size(), 1u);
  EXPECT_EQ(c.atividade(4, 1, "a").palavras[0].texto, "four");
}

TEST(Conteudo, AFileWithSeveralBooksGivesEachItsUnits) {
  engine::Conteudo c;
  ASSERT_TRUE(c.loadJson(R"({"books": [
      {"book": {"id": 10}, "units": [{"unit": 1, "activities": [{"activity": "a", "words": [{"text": "pencil"}]}]}]},
      {"book": {"id": 11}, "units": [{"unit": 1, "activities": [{"activity": "a", "words": [{"text": "red"}]}]}]},
      {"id": 12, "name": "a book row of the menu, without units"}]})"));
  ASSERT_EQ(c.atividade(10, 1, "a").palavras.size(), 1u);
  EXPECT_EQ(c.atividade(10, 1, "a").palavras[0].texto, "pencil");
  ASSERT_EQ(c.atividade(11, 1, "a").palavras.size(), 1u);
  EXPECT_EQ(c.atividade(11, 1, "a").palavras[0].texto, "red");
  // Two, not three: the row for book 12 has no units, so it adds no activity and does not make the
  // load fail.
  EXPECT_EQ(c.atividades().size(), 2u);
}

TEST(Conteudo, AMissingActivityIsEmptyAndSaysSoOnceAndABadFileChangesNothing) {
  // The test counts log lines, so it starts from reset statics and an empty log.
  plat::Statics::resetAll();
  plat::clearLog();
  engine::Conteudo c;
  ASSERT_TRUE(c.loadJson(R"({"book": {"id": 1}, "units": [{"unit": 1, "activities": [{"activity": "a", "words": [{"text": "x"}]}]}]})"));
  EXPECT_TRUE(c.atividade(1, 2, "a").palavras.empty()) << "another unit";
  EXPECT_TRUE(c.atividade(1, 2, "a").palavras.empty());
  // Two lookups of the same missing activity leave one line: the first reports it, the second
  // stays silent.
  EXPECT_EQ(plat::logLines().size(), 1u);
  EXPECT_FALSE(c.loadJson("[1, 2]"));
  // This file has the same book, unit and activity as the one already loaded, so a loader that
  // stored entries before checking the whole file would lose the word "x".
  EXPECT_FALSE(c.loadJson(R"({"book": {"id": 1}, "units": [{"unit": 1, "activities": [{"activity": "a", "words": 3}]}],
                              "clips": {"c": 5}})"));
  EXPECT_EQ(c.atividade(1, 1, "a").palavras.size(), 1u) << "what was read stays";
}

// What a builder takes from the table must exist: every picture and clip it names is shipped.
TEST(Conteudo, EveryPictureAndClipOfTheShippedTableIsInTheManifest) {
  plat::Statics::resetAll();
  engine::Conteudo c;
  ASSERT_TRUE(c.loadFolder(ZELTO_SOURCE_DIR "/assets/content"));
  // This lookup goes through the shared table of engine::conteudo(), while the loop below walks
  // the local one read from the source folder.
  const engine::AtividadeConteudo& objetos = engine::conteudo().atividade(5, 1, "school_objects");
  ASSERT_EQ(objetos.palavras.size(), 6u);
  EXPECT_EQ(objetos.palavras[0].figura, "Imagens/orvik4/pencil");
  // Missing names are gathered and reported together, so one run shows the whole list.
  std::vector<std::string> faltam;
  // The lower bound keeps the loop from passing on a nearly empty table.
  EXPECT_GE(c.atividades().size(), 20u);
  for (const auto& [chave, a] : c.atividades()) {
    if (a.palavras.empty() && a.frases.empty()) faltam.push_back("activity " + a.nome + " has no words");
    for (const auto* lista : {&a.palavras, &a.frases})
      for (const engine::ItemConteudo& i : *lista) {
        // Pictures and clips are optional, so an empty name is skipped; a name that is present
        // must have a size or a length in the assets.
        if (!i.figura.empty() && !plat::assets().pictureSize(i.figura)) faltam.push_back(i.figura);
        if (!i.clip.empty() && !plat::assets().clipLength(i.clip)) faltam.push_back(i.clip);
      }
  }
  EXPECT_TRUE(faltam.empty()) << ::testing::PrintToString(faltam);
}

}  // namespace

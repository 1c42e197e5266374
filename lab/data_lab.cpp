/*
 * Keeps one table, shared by the whole program, from book title to lesson titles. Awake fills it,
 * titulos looks books up in it, and a registered reset empties it together with the program's
 * other statics. Before Awake has run, or after a reset, a lookup finds no book.
 */
#include "lab/data_lab.h"

#include "platform/core/statics.h"

namespace lab {

std::map<std::string, std::vector<std::string>> DataLab::TituloLessonLab;

namespace {
// The constant exists so that its initialiser registers the reset; its value is not read. The
// reset does not refill the table, which takes another Awake.
[[maybe_unused]] const bool kReset = plat::Statics::add([] { DataLab::TituloLessonLab.clear(); });
}  // namespace

void DataLab::Awake() {
  TituloLessonLab.try_emplace("Kestrio 1", std::vector<std::string>{
                                               "LESSON 1 - SCHOOL SUPPLIES & PEOPLE AT SCHOOL",
                                               "LESSON 2 - HEALTHY FOOD X JUNK FOOD",
                                               "LESSON 3 - PLACES AT SCHOOL",
                                               "LESSON 4 - BIRTHDAYS, HOLIDAYS & CELEBRATIONS",
                                               "LESSON 5 - ROUTINE ACTIONS",
                                               "LESSON 6 - THINGS WE FIND IN A BEDROOM",
                                               "LESSON 7 - PARTS OF THE HOUSE & FAST FOOD",
                                               "LESSON 8 - COUNTRIES, NATIONALITIES & TIME",
                                               "LESSON 9 - THE SEASONS, THE WEATHER & THE TEMPERATURE",
                                               "LESSON 10 - CAMP ACTIVIES & FARM ANIMALS",
                                               "LESSON 11 - PARTS OF THE BODY & FEELINGS",
                                               "LESSON 12 - WORLD CONTINENTS & ENDANGERED SPECIES",
                                           });
  // The second book's real titles are not known yet: every lesson carries the first one's.
  TituloLessonLab.try_emplace("Kestrio 2",
                              std::vector<std::string>(12, "LESSON 1 - SCHOOL SUPPLIES & PEOPLE AT SCHOOL"));
}

const std::vector<std::string>* DataLab::titulos(const std::string& livro) {
  // find is used because operator[] would add an empty list for an unknown book. The returned
  // pointer holds until the table is cleared, as a std::map does not move its entries when others
  // are added.
  auto it = TituloLessonLab.find(livro);
  return it == TituloLessonLab.end() ? nullptr : &it->second;
}

}  // namespace lab

#pragma once
// The Lab's lesson titles: book title to the titles of its lessons, in lesson order. A book's
// lesson count is the length of its list; a book without a list has no lessons.
#include <map>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace lab {

class DataLab : public plat::Component {
 public:
  static std::map<std::string, std::vector<std::string>> TituloLessonLab;
  // Adds the books this app knows the titles of; entries already there stay as they are.
  void Awake() override;
  // The title list of a book, null when the book has none.
  static const std::vector<std::string>* titulos(const std::string& livro);
};

}  // namespace lab

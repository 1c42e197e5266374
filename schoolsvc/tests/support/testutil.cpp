#include "schoolsvc/tests/support/testutil.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace schoolsvc::testutil {

std::string seedDir() { return std::string(ZELTO_SOURCE_DIR) + "/schoolsvc/seed"; }

std::string payloadOf(const std::string& page) {
  size_t at = page.find("\"Label1\">");
  if (at == std::string::npos) return "<no marker>";
  at += 9;
  return page.substr(at, page.find('<', at) - at);
}

std::string tempDir(const std::string& tag) {
  std::string t = (std::filesystem::temp_directory_path() / ("schoolsvc-" + tag + "-XXXXXX")).string();
  if (!::mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
  return t;
}

}  // namespace schoolsvc::testutil

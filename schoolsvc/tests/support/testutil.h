#pragma once
// Helpers shared by the service's tests.
#include <string>

namespace schoolsvc::testutil {

// The demo seed folder.
std::string seedDir();
// The payload of a reply page, "<no marker>" when the page lacks the marker.
std::string payloadOf(const std::string& page);
// A fresh folder under the system's temporary folder; `tag` goes into its name.
std::string tempDir(const std::string& tag);

}  // namespace schoolsvc::testutil

#pragma once
// Pictures received at run time (a PNG's bytes downloaded from the service), kept beside the pack's.
// Each one gets a name of its own and an entry in the manifest (plat::assets()) with the size its
// header gives, so an Image or a RawImage names it like any picture of the pack, layouts read its
// size, and the front end draws it from the bytes kept here.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

// The name under which `bytes` (received from `source`, an address) are drawn; "" when they are not
// a whole PNG (its header gives a size, its end chunk closes it): the caller keeps the picture it
// showed. The same bytes from the
// same source give the same name again; new bytes from a source give a new name.
std::string receivePicture(const std::string& source, std::string bytes);
// The bytes of a received picture; null for any other name.
const std::string* receivedPictureBytes(const std::string& name);
// Width and height from a PNG's header; empty when the bytes do not begin as a PNG.
std::optional<std::pair<int, int>> pngHeaderSize(std::string_view bytes);

}  // namespace plat

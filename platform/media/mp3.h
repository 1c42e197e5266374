#pragma once
// MPEG audio (MP3) files as the app needs them: their length in seconds, read from the frame
// headers (the Xing/Info frame count when the first frame carries one). Nothing is decoded.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The length of an MPEG audio stream (layers I-III, MPEG 1, 2 and 2.5), after an optional ID3v2
// tag. Nothing when no valid frame is found.
std::optional<double> mp3Length(std::string_view bytes);

// A silent MPEG-1 layer III stream (mono, 44.1 kHz, 128 kbit/s) of whole frames lasting at least
// `seconds`: test and seed content.
std::string silentMp3(double seconds);

}  // namespace plat

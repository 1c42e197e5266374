#pragma once
// The colour a word names ("a blue bike": blue) and whether a picture shows it, read from pixels: of
// the picture's PNG file, or of a drawn frame where the picture lies (the pixels it changes there).
//
//   const auto cor = cor_nomeada::corDoTexto("a green train");             // Verde
//   const auto partes = cor_nomeada::partesDoPng(plat::front::assetPath(figura, ".png"));
//   EXPECT_EQ(cor_nomeada::falta(partes, *cor), "");                        // "" when it shows it
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "platform/core/math.h"
#include "platform/front/frame_check.h"

namespace cor_nomeada {

enum class Cor { Branco, Preto, Cinza, Vermelho, Rosa, Laranja, Marrom, Amarelo, Verde, Azul, Roxo };

inline const char* nome(Cor c) {
  static const char* const nomes[] = {"white", "black", "grey", "red", "pink", "orange", "brown", "yellow", "green", "blue", "purple"};
  return nomes[static_cast<int>(c)];
}

// A colour of paint, not white, black or grey.
inline bool cromatica(Cor c) { return c != Cor::Branco && c != Cor::Preto && c != Cor::Cinza; }

// The colour the first colour word of an English text names, if it names one.
inline std::optional<Cor> corDoTexto(const std::string& texto) {
  static const std::regex palavra(R"(\b(white|black|gr[ae]y|red|pink|orange|brown|yellow|green|blue|purple)\b)", std::regex::icase);
  std::smatch m;
  if (!std::regex_search(texto, m, palavra)) return std::nullopt;
  std::string w = m[1];
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (w == "gray") w = "grey";
  for (int c = 0; c <= static_cast<int>(Cor::Roxo); ++c)
    if (w == nome(static_cast<Cor>(c))) return static_cast<Cor>(c);
  return std::nullopt;
}

// The colour a person would call a pixel (by its hue, saturation and value).
inline Cor corDoPixel(uint8_t r8, uint8_t g8, uint8_t b8) {
  const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  const double v = mx, s = mx > 0 ? d / mx : 0;
  if (v < 0.3) return Cor::Preto;
  if (s < 0.18) return v > 0.85 ? Cor::Branco : Cor::Cinza;
  double h = mx == r ? std::fmod((g - b) / d, 6.0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  if (h < 0) h += 360;
  if (h < 12 || h >= 345) return s > 0.55 || v < 0.8 ? Cor::Vermelho : Cor::Rosa;
  if (h < 45) return v < 0.6 ? Cor::Marrom : Cor::Laranja;
  if (h < 70) return Cor::Amarelo;
  if (h < 170) return Cor::Verde;
  if (h < 255) return Cor::Azul;
  if (h < 290) return Cor::Roxo;
  return Cor::Rosa;
}

// How much of a picture each colour covers (shares of its seen pixels, 0..1).
struct Partes {
  std::map<Cor, double> parte;
  long pixels = 0;
  double de(Cor c) const {
    auto it = parte.find(c);
    return it == parte.end() ? 0 : it->second;
  }
  std::string descreve() const {
    std::string s;
    for (const auto& [c, p] : parte) {
      char linha[40];
      std::snprintf(linha, sizeof linha, " %s %.0f%%", nome(c), p * 100);
      s += linha;
    }
    return s;
  }
};

inline Partes partes(const std::map<Cor, long>& contagem) {
  Partes p;
  for (const auto& [c, n] : contagem) p.pixels += n;
  for (const auto& [c, n] : contagem) p.parte[c] = p.pixels ? static_cast<double>(n) / static_cast<double>(p.pixels) : 0;
  return p;
}

// The colours of a PNG's pixels that are seen (alpha of a half or more).
inline Partes partesDoPng(const std::string& arquivo) {
  std::map<Cor, long> n;
  SDL_Surface* s = IMG_Load(arquivo.c_str());
  if (SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const uint8_t* p = px + y * rgba->pitch + x * 4;
        if (p[3] >= 128) ++n[corDoPixel(p[0], p[1], p[2])];
      }
    SDL_FreeSurface(rgba);
  }
  if (s) SDL_FreeSurface(s);
  return partes(n);
}

// The colours of a drawn picture: the pixels inside `r` of frame `com` that differ from frame `sem`,
// drawn without it.
inline Partes partesDoQuadro(const plat::testkit::Drawn& com, const plat::testkit::Drawn& sem, plat::Rect r) {
  std::map<Cor, long> n;
  const plat::Vec2 a = com.view.toOutput({r.x, r.y + r.h}), b = com.view.toOutput({r.x + r.w, r.y});
  const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x))), x1 = std::min(com.pixels.w, static_cast<int>(std::max(a.x, b.x)));
  const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y))), y1 = std::min(com.pixels.h, static_cast<int>(std::max(a.y, b.y)));
  auto canal = [](uint32_t p, int i) { return static_cast<int>((p >> (24 - 8 * i)) & 255); };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = com.pixels.at(x, y), q = sem.pixels.at(x, y);
      bool mudou = false;
      for (int i = 0; i < 3; ++i) mudou = mudou || std::abs(canal(p, i) - canal(q, i)) > 24;
      if (mudou) ++n[corDoPixel(static_cast<uint8_t>(canal(p, 0)), static_cast<uint8_t>(canal(p, 1)), static_cast<uint8_t>(canal(p, 2)))];
    }
  return partes(n);
}

// What keeps a picture from showing colour `c`: "" when it shows it. A colour of paint must cover at
// least `menor` of the picture and more of it than any other colour of paint; white, black or grey
// must cover at least `menor`.
inline std::string falta(const Partes& p, Cor c, double menor = 0.15) {
  if (p.pixels == 0) return "nothing is seen";
  if (p.de(c) < menor) return std::string(nome(c)) + " covers too little:" + p.descreve();
  if (cromatica(c))
    for (const auto& [outra, parte] : p.parte)
      if (cromatica(outra) && outra != c && parte > p.de(c))
        return std::string(nome(outra)) + " covers more than " + nome(c) + ":" + p.descreve();
  return "";
}

}  // namespace cor_nomeada

#pragma once
// Draws one frame of the loaded scenes on an SDL renderer: the main camera's sprites and video
// players, then the UI in the event system's draw order. Pictures come from the asset folder when
// the manifest lists them; anything without a picture is a rectangle in its colour. Texts are set
// with SDL2_ttf. A picture is decoded the first time a scene draws it and kept in the content
// cache (plat::ContentCache) until its scenes go or the cache needs the room; texts unused for a
// while are let go.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/front/front.h"
#include "platform/ui/ui.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace plat {
class VideoPlayer;
}

namespace plat::front {

class Renderer {
 public:
  struct Options {
    std::string font;      // regular face; empty: DejaVu Sans
    std::string boldFont;  // empty: DejaVu Sans Bold
  };
  explicit Renderer(SDL_Renderer* r) : Renderer(r, Options{}) {}
  Renderer(SDL_Renderer* r, Options opts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the output (outW × outH pixels) and draws the frame; the caller presents it.
  void draw(int outW, int outH);
  const View& view() const { return view_; }
  // What the last frame drew (for benchmarks and tests).
  int drawnGraphics() const { return drawn_; }

 private:
  // A picture: its rect (w × h pixels, upper-left corner sx, sy) in a texture of texW × texH.
  struct Picture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int sx = 0, sy = 0, texW = 1, texH = 1;
  };
  struct TextKey {
    std::string text;
    int px, style, wrap, align;
    auto tie() const { return std::tie(text, px, style, wrap, align); }
    bool operator<(const TextKey& o) const { return tie() < o.tie(); }
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int lastLineW = 0;  // where a caret after the text goes
    int64_t used = 0;
  };
  std::shared_ptr<Picture> decode(const std::string& name);
  // The picture named `name` as drawn by `by` (whose scene it stays with); null: none.
  const Picture* picture(const std::string& name, const GameObject& by);
  TTF_Font* font(int px, bool bold);
  const TextTex* textTexture(const std::string& s, int px, int style, int wrap, int align);

  void drawSprites();
  void drawVideo(VideoPlayer& v);
  void drawGraphic(Graphic& g);
  void drawImage(Graphic& g, const std::string& sprite, const Image* img, const Rect* uv);
  void drawText(Text& t);
  void drawMesh(Graphic& g);
  void drawCaret(Text& t, float x, float y, float h);
  void dropOldTexts();

  // Output-pixel rect of a model rect (no rotation).
  struct PxRect {
    float x, y, w, h;
  };
  PxRect toPx(const Rect& r) const;
  bool clipFor(const GameObject& o, PxRect& clip, bool& hideSelf) const;

  SDL_Renderer* r_;
  Options opts_;
  View view_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool fontMissing_ = false;
  std::map<TextKey, TextTex> texts_;
  int64_t frame_ = 0;
  int drawn_ = 0;
  GameObject* focusedText_ = nullptr;  // the text of the focused input field
};

}  // namespace plat::front

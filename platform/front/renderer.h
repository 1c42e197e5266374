#pragma once
// Draws one frame of the loaded scenes on an SDL renderer: the main camera's sprites, quads (their
// picture moved by its texture offset), lines and video players, then the UI in the event system's
// draw order, each graphic over its shadows and outlines. Pictures come from the asset folder when
// the manifest lists them; anything without a picture is a rectangle in its colour. Texts are set
// with SDL2_ttf, line by line where plat::layoutText puts them (what the checks read too). A picture is decoded the first time a scene draws it and kept in the content
// cache (plat::ContentCache) until its scenes go or the cache needs the room; texts unused for a
// while are let go.
//
// A frame costs what changed: each frame is first written down as a list of items (one per sprite,
// graphic or video, each its draw commands, mask clip and output bounds) and compared with the last
// frame's list. Nothing different: nothing is drawn, the output still holds the last frame. Some
// items different: only the rectangles they covered, before and after, are redrawn, each by every
// item that touches it, clipped to it. The output must keep its pixels between frames (a window's
// surface, a target texture); when it does not, say so with invalidate().
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/front/font_metrics.h"
#include "platform/front/front.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_FRect;
struct SDL_PixelFormat;

namespace plat {
class Engine;
class VideoPlayer;
class SpriteRenderer;
class Renderer;
class LineRenderer;
}

namespace plat::front {

struct PixelsIn;

class Renderer {
 public:
  struct Options {
    std::string font;      // regular face; empty: the app's typeface (Andika)
    std::string boldFont;  // empty: its bold face
  };
  explicit Renderer(SDL_Renderer* r) : Renderer(r, Options{}) {}
  Renderer(SDL_Renderer* r, Options opts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Brings the output (outW × outH pixels) up to the current frame; the caller presents it.
  void draw(int outW, int outH);
  const View& view() const { return view_; }
  // Sprites, graphics and videos in the last frame (drawn now or kept from before).
  int drawnGraphics() const { return drawn_; }
  // What the last draw() did to the output.
  struct FrameWork {
    bool whole = false;  // repainted whole
    int rects = 0;       // rectangles redrawn; 0: nothing changed, the output holds the last frame
    int commands = 0;    // draw commands run (fills, copies, meshes)
    int64_t pixels = 0;  // output pixels redrawn
    std::vector<std::array<int, 4>> areas;  // the rectangles redrawn (x, y, w, h), when not whole
  };
  const FrameWork& lastWork() const { return work_; }
  // The output lost its pixels (a new surface, a reset device): the next frame is drawn whole.
  void invalidate();
  // Every frame drawn whole (a full repaint to compare a partial redraw with).
  void setAlwaysWhole(bool on) { alwaysWhole_ = on; }
  // Bytes of the text textures kept (each text at each size it was drawn at, until let go).
  size_t textBytes() const { return textBytes_; }
  // Bytes of the scaled copies of pictures kept (see scaledCopy).
  size_t scaledBytes() const { return scaledBytes_; }
  // Bytes of the rows of large pictures kept scaled (see tile).
  size_t tileBytes() const { return tileBytes_; }
  // Whether SDL draws on the processor (its software renderer).
  bool software() const { return software_; }
  // The surface a software renderer was made on (SDL_CreateSoftwareRenderer): the renderer then
  // writes copies and fills into its pixels itself, as it does into a window's.
  void setOutputSurface(SDL_Surface* s) { output_ = s; }

 private:
  // A picture: its rect (w × h pixels, upper-left corner sx, sy) in a texture of texW × texH.
  // In software, an opaque picture drawn whole and smaller than it is, at one size, is kept scaled
  // to that size (`shown`: the texture is texW × texH, its pixels those the scaled copy draws):
  // a background of 1920 × 1080 in a window of 1280 × 720 takes 3.7 MB, not 8.3. Drawn any other
  // way, it is decoded whole again and kept so.
  struct Picture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int sx = 0, sy = 0, texW = 1, texH = 1;
    bool opaque = false;
    bool shown = false;
    bool keepWhole = false;
  };
  // One line of text set at px pixels in a style (1 bold, 2 italic).
  struct TextKey {
    std::string text;
    int px, style;
    auto tie() const { return std::tie(text, px, style); }
    bool operator<(const TextKey& o) const { return tie() < o.tie(); }
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int64_t used = 0;
  };
  struct Laid {
    TextLayout layout;
    int64_t used = 0;
  };
  // A text's lines are kept by what sets them: the text, its settings and its box (to a hundredth
  // of a pixel) and scale.
  struct LayoutKey {
    std::string shown;
    std::array<long, 12> set;
    bool operator<(const LayoutKey& o) const { return std::tie(set, shown) < std::tie(o.set, o.shown); }
  };
  // Decoded; at shownW × shownH (and marked shown) when it is an opaque picture shown smaller.
  std::shared_ptr<Picture> decode(const std::string& name, int shownW = 0, int shownH = 0);
  SDL_Texture* texture(SDL_Surface* s, bool opaque);
  // The size an opaque PNG is shown at (0: unknown) and whether a picture of w × h may be kept so.
  struct ShownAt {
    int w = 0, h = 0;
    std::function<bool(int w, int h)> whole;
  };
  SDL_Texture* opaquePngTexture(const std::string& path, int& w, int& h, const ShownAt& at, bool& shown);
  SDL_Texture* alphaPngTexture(const std::string& path, int& w, int& h, bool& opaque);
  // The format an opaque picture's texture takes: the output's when it has 4 bytes a pixel.
  uint32_t opaqueFormat() const;
  // The picture named `name` as drawn by `by` (whose scene it stays with); null: none.
  // `asShown`: the caller draws it whole, unturned, and takes it as kept at its shown size.
  // shownW × shownH: the size it is drawn at whole, when known.
  Picture* picture(const std::string& name, const GameObject& by, bool asShown = false, int shownW = 0, int shownH = 0);
  // The texture of `p` swapped for `fresh`'s (which takes the old one with it).
  void replaceTexture(Picture& p, std::shared_ptr<Picture> fresh);
  // `p` kept scaled to w × h; false when it cannot be.
  bool keepAsShown(Picture& p, int w, int h);
  const TextTex* textTexture(const std::string& s, int px, int style);
  // The entry of texts_ for a line (made when there is none); its texture may be null.
  TextTex& textEntry(const std::string& s, int px, int style);
  // The text's lines in a box of w × h output pixels (kept while the text stays the same).
  const TextLayout& layout(const Text& t, const std::string& shown, float w, float h, float scale);
  // The settings a layout is kept by (LayoutKey::set).
  static std::array<long, 12> layoutSettings(const Text& t, float w, float h, float scale);
  Laid& laid(const Text& t, const std::string& shown, const std::array<long, 12>& set, float w, float h, float scale);
  // What each text drew with in the last frame it drew: while its text stays the same, the next
  // frame takes the shown string from here, and while its settings, box and scale stay the same,
  // its layout and the textures of its lines too, without looking them up by string. Made stale
  // when a layout or a line's texture goes (textsGone_ goes up).
  struct TextMemo {
    const Life* life = nullptr;  // of the text it was made for (not one made later at its address)
    uint64_t gone = 0;
    std::string text;
    bool rich = false, password = false;
    std::string shown;
    std::array<long, 12> set{};
    Laid* laid = nullptr;
    // What the frame reads of the layout and of its lines' textures, kept here beside each other:
    // a frame that draws the text again reads nothing else. The layout's and the textures' `used`
    // are brought up to the frames this memo drew them in when old texts are let go.
    int px = 0;
    float x = 0, y = 0, width = 0, firstBaseline = 0, lineStep = 0, ascent = 0;
    bool shrunkForWord = false;
    int style = -1;  // of the lines below; -1: not taken yet
    struct Line {
      TextTex* entry;
      SDL_Texture* tex;
      int w, h;
      float width;
    };
    std::vector<Line> lines;
    int64_t used = 0, laidUsed = 0, linesUsed = 0;
  };
  std::unordered_map<const Text*, TextMemo> textMemos_;
  uint64_t textsGone_ = 0;

  // The frame written down (frame_list.cpp), and drawn.
  struct Cmd;
  struct Item;
  struct List;
  // An item begins: false when its masks hide it (nothing is to be emitted).
  bool beginItem(const GameObject* clipOwner);
  size_t commandCount() const;  // in this frame's list so far
  bool namedInFrame(const SDL_Texture* t) const;  // by this frame's list so far
  void endItem();
  void emitFill(float x, float y, float w, float h, SDL_Color c);
  void emitCopy(SDL_Texture* tex, SDL_Color mod, const SDL_Rect& src, float x, float y, float w, float h, double angle,
                int flip);
  void emitGeometry(SDL_Texture* tex, const SDL_Vertex* vs, int nv, const int* idx, int ni);
  bool record(SDL_Color& background);
  std::optional<SDL_Color> flatColor(const List& l, size_t i) const;
  void setClip(const SDL_Rect* c);
  void run(const List& l, const Item& it, const SDL_Rect* area);
  // A scaled or mirrored copy drawn by the software renderer only where it shows (frame_list.cpp).
  bool copyInPart(const Cmd& m, const SDL_Rect* clip, int outW, int outH);
  SDL_Texture* bandTexture(uint32_t format, int w);
  // Rows of one opaque colour in the output's format that opaque fills are copied from.
  struct FillRows {
    SDL_Texture* tex = nullptr;
    SDL_PixelFormat* format = nullptr;
    int w = 0;
    bool filled = false;
    int filledW = 0, filledRows = 0;  // the part of it in that colour
    uint32_t color = 0;  // r, g, b, a from the high byte down
  } fillRows_;
  bool fillByCopy(const SDL_FRect& d, SDL_Color c);
  // Scaled copies kept at the size they are drawn at: by the texture, its part (x, y, w, h), the
  // size drawn (w, h), the mirroring, the part of the scaled copy kept (x, y, w, h) and the alpha
  // in its pixels. A copy seen once is only marked (null texture).
  using ScaledKey = std::tuple<const SDL_Texture*, int, int, int, int, int, int, int, int, int, int, int, int>;
  struct Scaled {
    SDL_Texture* tex = nullptr;
    size_t bytes = 0;
    int64_t used = 0;
    double drawnShare = 0;  // of its pixels drawn in a frame, averaged over the last frames
    int64_t busySince = 0;  // the first of the frames in a row in which much of it was drawn
  };
  static constexpr size_t kScaledLargeBytes = size_t{3} << 19;  // 1.5 MB
  static constexpr double kScaledLargeShare = 0.3;
  static constexpr int64_t kScaledBusyFrames = 150;  // two and a half seconds at 60 frames a second
  // A copy is made once a quarter of it is drawn in a frame on average; each frame's share counts
  // a quarter of the average, which keeps three quarters of the last.
  static constexpr double kScaledMinShare = 0.25, kScaledShareKept = 0.75;
  static constexpr size_t kScaledOneBytes = size_t{4} << 20;  // larger ones are scaled where they show
  static constexpr size_t kScaledBytes = size_t{12} << 20;
  static constexpr int64_t kScaledKeepFrames = 30;  // half a second at 60 frames a second
  std::map<ScaledKey, Scaled> scaled_;
  // Rows of a large picture drawn in part frame after frame, kept scaled kTileRows at a time where
  // the output's pixels are written straight: by picture, size drawn, mirroring, the columns kept
  // (those on the output) and the tile (from the picture's top).
  using TileKey = std::tuple<const SDL_Texture*, int, int, int, int, int, int, int, int, int, int>;
  struct Tile {
    std::vector<uint8_t> px;  // kTileRows rows of the part's width; empty: only marked
    int64_t used = 0, since = 0;  // last drawn; first of the frames close together up to then
    // For each kOpaqueChunk columns of it, bit y: row y is opaque across them.
    std::vector<uint32_t> opaqueIn;
  };
  static constexpr int kOpaqueChunk = 16;
  static constexpr int kTileRows = 32;
  static constexpr int64_t kTileGapFrames = 5, kTileBusyFrames = 25;
  std::map<TileKey, Tile> tiles_;
  size_t tileBytes_ = 0;
  // The pixels of tile `t` of the copy `m` drawn to `dst`, cut to `part`; null when it is not kept
  // (seen for the first time, or no room): the caller scales those rows itself.
  const uint8_t* tile(const Cmd& m, const PixelsIn& in, const SDL_Rect& dst, const SDL_Rect& part, int t);
  void eraseTiles(const SDL_Texture* tex, bool unusedOnly);
  // Whether the copy `m` is opaque all over `a` by its kept rows.
  // Where the rows of `a` lie in the kept rows of the copy `m`, `rows[y - a.y]` is set for each
  // row of it that those rows hold opaque from one side of `a` to the other; false when none is.
  bool opaqueRowsInTiles(const Cmd& m, const SDL_Rect& a, std::vector<uint8_t>& rows) const;
  // The same for an item: the rows of `a` it paints opaquely all across.
  bool opaqueRows(const List& l, const Item& it, const SDL_Rect& a, std::vector<uint8_t>& rows) const;
  size_t scaledBytes_ = 0;
  // `m` scaled to dst's size, the part of it at `part` (output pixels), kept; null when it is not.
  SDL_Texture* scaledCopy(const Cmd& m, uint32_t format, const PixelsIn& in, const SDL_Rect& dst, const SDL_Rect& part,
                          int alpha, int64_t shownPixels);
  void dropOldScaled(size_t room);
  void dropMovedScaled(const ScaledKey& key);
  std::map<ScaledKey, Scaled>::iterator firstScaledOf(const SDL_Texture* tex);  // its kept copies follow
  static bool nearSize(const ScaledKey& a, const ScaledKey& b);
  void releaseScaled(Scaled& c);  // its copy goes, its marks stay
  void eraseScaled(std::map<ScaledKey, Scaled>::iterator it);
  void dropScaled(const SDL_Texture* tex);  // the kept copies of a texture that goes
  void dropUnusedScaled();
  // A picture as it is drawn at one size: a hash of each of its rows and columns of pixels, so that
  // when it moves straight up, down or across by whole pixels, only the rows (columns) of the
  // output where it shows other pixels than before are redrawn (a hill of one green moving up
  // changes its edge, not its body). `check` hashes a few of the picture's own rows: a texture
  // made again where an old one was is not taken for it.
  struct Profile {
    std::vector<uint64_t> rows, cols;
    uint64_t check = 0;
    int64_t used = 0;
  };
  using ProfileKey = std::tuple<const SDL_Texture*, int, int, int, int, int, int, int>;
  std::map<ProfileKey, Profile> profiles_;
  static constexpr int64_t kProfileKeepFrames = 300;
  const Profile* profile(const Cmd& m);
  // The parts of the output that change where item `a` of this frame is item `b` of the last moved
  // straight by whole pixels, added to `areas`; false when the item is not such a move.
  bool movedAreas(const Item& a, const Item& b, std::vector<SDL_Rect>& areas);
  // Textured meshes drawn once into a see-through picture, by the texture, the vertices (from the
  // whole pixel left of and above them) and the indices.
  struct Baked {
    SDL_Texture* tex = nullptr;
    const SDL_Texture* of = nullptr;
    int w = 0, h = 0;
    std::array<int, 4> opaque{0, 0, 0, 0};  // a rectangle of it that is opaque throughout: x, y, w, h
    // For each row, the columns from its first pixel that is not clear to past its last (a turned
    // card is clear in the corners of its box).
    std::vector<std::array<int, 2>> shows;
    // Rectangles it is opaque throughout, kCoverRows rows each: a turned card hides much more than
    // the one upright rectangle inside it.
    std::vector<std::array<int, 4>> opaqueBands;
    int64_t used = 0;
  };
  std::map<std::string, Baked> baked_;
  // The key of a mesh's baked picture and where it lies (its whole-pixel box); false when the
  // mesh is too large to bake.
  bool bakedKey(const List& l, const Cmd& m, std::string& key, SDL_Rect& box) const;
  bool bakedGeometry(const List& l, const Cmd& m);
  bool drawBaked(const Baked& b, int x, int y);
  static void shapeOf(const uint8_t* px, int w, int h, Baked& b);
  // The baked picture each mesh of this frame's list found when it was first drawn in the frame
  // (by its command), and where it lies.
  struct BakedSeen {
    Baked* b = nullptr;
    int x = 0, y = 0;
  };
  std::vector<BakedSeen> bakedSeen_;
  int64_t bakedSeenFrame_ = -1;
  // What lies under an opaque picture is not redrawn where something behind it changed. A
  // rectangle each see-through texture's part holds opaque throughout (in the part's own pixels),
  // found once per texture and part.
  using InteriorKey = std::tuple<const SDL_Texture*, int, int, int, int>;
  std::map<InteriorKey, std::array<int, 4>> interiors_;
  SDL_Rect interior(const Cmd& m);
  // The output pixels item `it` of list `l` surely paints opaquely, as one rectangle (empty when
  // it has none); a turned picture's bands opaque throughout (Baked::opaqueBands) are added to
  // `bands`.
  SDL_Rect opaqueCover(const List& l, const Item& it, std::vector<SDL_Rect>& bands);
  static constexpr int kCoverRows = 32;
  void dropBaked(const SDL_Texture* tex, bool unusedOnly);
  void drawWhole();
  void drawAreas(const std::vector<SDL_Rect>& areas);

  void drawSprites(const std::vector<SpriteRenderer*>& all);
  void drawQuads(const std::vector<plat::Renderer*>& all);
  void drawLines(const std::vector<LineRenderer*>& all);
  void drawVideo(VideoPlayer& v);
  void drawGraphic(Graphic& g);
  void drawImage(Graphic& g, const std::string& sprite, const Image* img, const Rect* uv);
  void drawText(Text& t);
  void drawMesh(Graphic& g);
  void drawCaret(Text& t, float x, float y, float h);
  // Copies of the commands from `c0` on, under them, in the colour of each shadow and outline on g.
  void drawEffects(Graphic& g, size_t c0);
  void dropOldTexts();  // now and then, and when there are many

  // Output-pixel rect of a model rect (no rotation).
  struct PxRect {
    float x, y, w, h;
  };
  PxRect toPx(const Rect& r) const;
  bool clipFor(const GameObject& o, PxRect& clip, bool& hideSelf) const;
  struct MaskClip {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  const MaskClip& masksAbove(const GameObject* p) const;
  mutable std::unordered_map<const GameObject*, MaskClip> masks_;  // this frame's, by parent
  // The draw order, and the sprites, quads, lines and video players of the loaded scenes as a walk
  // over them found them (kept while the scenes stay as they are: see plat::treeVersion).
  struct SceneParts {
    std::vector<Graphic*> order;
    const Engine* engine = nullptr;
    uint64_t version = 0;
    std::vector<SpriteRenderer*> sprites;
    std::vector<plat::Renderer*> quads;
    std::vector<LineRenderer*> lines;
    std::vector<VideoPlayer*> players;
    // For the draw order as it was when they were found (`of`): the enabled canvas groups on each
    // graphic's object and above it, each with its height above the graphic (0: on its own
    // object), nearest first; graphic i's are groups[spans[i].first .. spans[i].second).
    std::vector<Graphic*> of;
    uint64_t ofVersion = 0;
    std::vector<std::pair<int, const CanvasGroup*>> groups;
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    // Likewise the first Mask on each graphic's object (null: none), and the objects above it
    // with an enabled mask, highest first: graphic i's are masks[maskSpans[i]..), indices into
    // maskObjects, whose rects are worked out once a frame (maskFrame says in which).
    std::vector<const Mask*> ownMask;
    std::vector<uint32_t> masks;
    std::vector<std::pair<uint32_t, uint32_t>> maskSpans;
    std::vector<const GameObject*> maskObjects;
    mutable std::vector<MaskClip> maskRects;
    mutable std::vector<int64_t> maskFrame;
  } scene_;
  size_t drawingIndex_ = SIZE_MAX;  // the graphic of the draw order being drawn (SIZE_MAX: none)
  // Graphic i of the draw order's visible alpha, as Graphic::visibleAlpha gives it.
  float shownAlphaAt(size_t i);

  SDL_Renderer* r_;
  Options opts_;
  View view_;
  std::unique_ptr<FontMetrics> fonts_;
  std::map<TextKey, TextTex> texts_;
  std::map<LayoutKey, Laid> layouts_;
  size_t textBytes_ = 0;
  int64_t frame_ = 0;
  int drawn_ = 0;
  struct ListGone {
    void operator()(List* l) const;
  };
  void initLists();
  // This frame's list and the last one drawn. A texture the last list names must live until the
  // next frame is compared with it (texts do: only those unused this frame are let go); code that
  // destroys one sooner calls invalidate().
  std::unique_ptr<List, ListGone> list_, last_;
  // Textures a few rows high that scaled copies are drawn through, one for each pixel format.
  struct Band {
    uint32_t format = 0;
    SDL_Texture* tex = nullptr;
    int w = 0;
  };
  std::vector<Band> bands_;
  // The output's pixels, where copies and fills are written straight (a window's surface or the
  // one set with setOutputSurface, 4 bytes a pixel as plat::front::blit takes them); null when SDL
  // draws everything. Found again for each frame.
  SDL_Surface* output_ = nullptr;
  SDL_Surface* direct_ = nullptr;
  std::vector<uint8_t> scratch_;  // rows of a scaled copy on their way to the output
  // Draws `w` × `h` pixels of rows `srcPitch` apart to `to` (within the clip SDL has and the
  // output) straight into the output, copied or blended; false when it cannot (SDL draws it).
  // With `shows`, only columns shows[y][0] to shows[y][1] of each row y of it (from to.x, to.y).
  bool directCopy(const uint8_t* src, int srcPitch, const SDL_Rect& to, bool blend, int alpha, bool srcAlpha,
                  const std::array<int, 2>* shows = nullptr);
  bool directFill(const SDL_Rect& r, SDL_Color c);
  // A copy at its own size, unturned and unmirrored, written straight; false when SDL draws it.
  bool directUnscaled(const Cmd& m);
  // The output rect `r` cut to the clip and the output, and its first pixel; false when none shows.
  bool directArea(SDL_Rect& r, uint8_t*& first);
  // Textures swapped out of pictures this frame: this frame's list may still name them.
  std::vector<SDL_Texture*> retired_;
  // Pictures with see-through parts, by their texture: their file. Their shadows and outlines are
  // tinted copies of a white silhouette of the picture (made from the file the first time one is
  // drawn), so an outline shows in its colour also along a dark edge.
  std::unordered_map<const SDL_Texture*, std::string> seeThrough_;
  std::unordered_map<const SDL_Texture*, SDL_Texture*> silhouettes_;
  // The silhouette of `tex`; null when it has none (an opaque picture, a text, a mesh's texture).
  SDL_Texture* silhouette(const SDL_Texture* tex);
  void dropSilhouette(const SDL_Texture* tex);
  bool lastValid_ = false;
  bool drawing_ = false, goneInFrame_ = false;
  bool alwaysWhole_ = false;
  bool software_ = true;
  FrameWork work_;
  GameObject* focusedText_ = nullptr;  // the text of the focused input field
  struct Caret {
    bool on = false;
    float x = 0, y = 0, h = 0;
  } caret_;                            // where the text just drawn wants its caret
  float shownAlpha_ = 1;               // the visible alpha of the graphic being drawn
};

}  // namespace plat::front

/*
 * Draws a frame in three stages: the world through the current camera, the lights added over it,
 * then the screen-space draw lists. Sprite names become cached outlines, which are baked once per
 * pixel size and mirroring into surfaces and copied with a tint; what cannot be baked goes out as
 * triangles or texture copies. World and screen drawing share camera_ and ppu_, so screen sprites
 * put them back after changing them. Render keeps the screen items and the alpha it used, so that
 * Redraw can draw the frame again.
 */
#include "platform/render/WorldRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameCanvas.h"
#include "platform/render/Light2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Triangulate.h"

namespace {
constexpr float kPi = 3.14159265f;

SDL_Color ToSdl(Color c) {
    auto to8 = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The outline of a shape in local world units about its pivot, counter-clockwise.
std::vector<Vector2> Outline(const SpriteShape& s) {
    std::vector<Vector2> pts;
    float w = s.size.x, h = s.size.y;
    Vector2 c{(0.5f - s.pivot.x) * w, (0.5f - s.pivot.y) * h};
    switch (s.kind) {
        case SpriteShape::Kind::Ellipse:
            for (int i = 0; i < 32; ++i) {
                float a = 2 * kPi * float(i) / 32;
                pts.push_back({c.x + std::cos(a) * w * 0.5f, c.y + std::sin(a) * h * 0.5f});
            }
            break;
        case SpriteShape::Kind::Capsule: {
            // Two half circles of 13 points; the straight sides arise where one cap's last point
            // meets the other's first. The first cap is the top one when tall and the right one
            // when wide. A box 1 by 3 has r 0.5 and half 1, so the cap centres lie 1 above and
            // below c; a square box has half 0 and becomes a circle.
            bool tall = h >= w;
            float r = (tall ? w : h) * 0.5f;
            float half = (tall ? h : w) * 0.5f - r;
            for (int end = 0; end < 2; ++end) {
                for (int i = 0; i <= 12; ++i) {
                    float a = kPi * float(i) / 12 + (tall ? 0 : -kPi / 2) + kPi * float(end);
                    Vector2 centre = tall ? Vector2{c.x, c.y + (end ? -half : half)}
                                          : Vector2{c.x + (end ? -half : half), c.y};
                    pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
                }
            }
            break;
        }
        case SpriteShape::Kind::Polygon:
            // Points are taken as they stand: size and pivot do not move them, so ScreenShape has
            // to fit them to its box itself.
            pts = s.points;
            break;
        default:
            pts = {{c.x - w / 2, c.y - h / 2},
                   {c.x + w / 2, c.y - h / 2},
                   {c.x + w / 2, c.y + h / 2},
                   {c.x - w / 2, c.y + h / 2}};
    }
    return pts;
}

}  // namespace

struct WorldRenderer::Drawable {
    int layer, order;
    float z;
    std::uint64_t creation;
    Renderer2D* renderer;
};

// What drawing needs to know of a sprite: its description and what Describe derives from it once.
// id stands for the shape in bake keys, so two different shapes must not share one.
struct WorldRenderer::ShapeInfo {
    SpriteShape shape;
    std::vector<Vector2> outline;  // counter-clockwise
    Vector2 lo, hi;                // bounds of the outline
    int id = 0;
};

namespace {
// Starts at 1 and counts up with each WorldRenderer. The number is half of the key under which the
// canvas is handed an image, so equal bake ids from two renderers still make different keys.
std::uint64_t NextOwner() {
    static std::uint64_t owners = 0;
    return ++owners;
}

void Describe(WorldRenderer::ShapeInfo& info, const SpriteShape& shape, int id);
}  // namespace

// text_ is built from *canvas_, so canvas_ must be declared before it in the class. The static
// starts SDL_image once for this constructor.
WorldRenderer::WorldRenderer(SDL_Renderer* renderer)
    : canvas_(std::make_unique<FrameCanvas>(renderer)), text_(*canvas_), owner_(NextOwner()) {
    static bool imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!imageStarted) Log::Warning(std::string("render: SDL_image cannot read PNG: ") + IMG_GetError());
}

WorldRenderer::WorldRenderer(SDL_Surface* target)
    : canvas_(std::make_unique<FrameCanvas>(target)), text_(*canvas_), owner_(NextOwner()) {
    static bool imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!imageStarted) Log::Warning(std::string("render: SDL_image cannot read PNG: ") + IMG_GetError());
}

// Runs before the members are destroyed, so the textures go while canvas_ still exists. Failed
// loads and bakes are cached as null and skipped here.
WorldRenderer::~WorldRenderer() {
    for (auto& [path, t] : images_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, b] : baked_)
        if (b.surface) SDL_FreeSurface(b.surface);
    if (glow_) SDL_DestroyTexture(glow_);
}

namespace {
void Describe(WorldRenderer::ShapeInfo& info, const SpriteShape& shape, int id) {
    info.shape = shape;
    info.id = id;
    info.outline = Outline(shape);
    // Counter-clockwise, so the inner side of every edge is its left.
    float area = 0;
    // Twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2,
    // positive and so counter-clockwise with y up.
    for (size_t i = 0; i < info.outline.size(); ++i) {
        Vector2 a = info.outline[i], b = info.outline[(i + 1) % info.outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(info.outline.begin(), info.outline.end());
    info.lo = {1e30f, 1e30f}, info.hi = {-1e30f, -1e30f};
    for (Vector2 p : info.outline) {
        info.lo = {std::min(info.lo.x, p.x), std::min(info.lo.y, p.y)};
        info.hi = {std::max(info.hi.x, p.x), std::max(info.hi.y, p.y)};
    }
}

// The fill, then the outline inside the edge: the drawn shape covers exactly its extent, and the outline is
// as wide in pixels whatever the object's scale. `place` maps a point of the scaled shape to pixels.
template <class Place>
void ShapeTriangles(const WorldRenderer::ShapeInfo& info, Vector2 scale, float outlineWorld, Color tint,
                    Place place, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    const SpriteShape& shape = info.shape;
    auto vertex = [&](Vector2 l, SDL_Color c) {
        Vector2 p = place(l);
        verts.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
        return int(verts.size()) - 1;
    };
    auto scaled = [&](Vector2 p) { return Vector2{p.x * scale.x, p.y * scale.y}; };
    if (shape.fill.a > 0) {
        SDL_Color c = ToSdl(Mul(shape.fill, tint));
        int first = int(verts.size());
        // Triangulate numbers the corners from 0, so its indices are shifted by where this fill
        // begins in verts. It may work on the unscaled outline, because stretching does not change
        // which triangles fill a shape.
        for (auto p : info.outline) vertex(scaled(p), c);
        for (int i : Triangulate(info.outline)) idx.push_back(first + i);
    }
    if (shape.outline.a > 0 && outlineWorld > 0) {
        SDL_Color c = ToSdl(Mul(shape.outline, tint));
        const auto& pts = info.outline;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = scaled(pts[i]), b = scaled(pts[(i + 1) % pts.size()]);
            float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            if (len <= 0) continue;
            // The edge's left normal, which points inwards on a counter-clockwise outline: from
            // (0,0) to (4,0) with a width of 0.5 it is (0, 0.5). Taking it from the scaled points
            // keeps the width even on a stretched shape.
            Vector2 n{-dy / len * outlineWorld, dx / len * outlineWorld};
            int p0 = vertex(a, c), p1 = vertex(b, c);
            int p2 = vertex({b.x + n.x, b.y + n.y}, c), p3 = vertex({a.x + n.x, a.y + n.y}, c);
            idx.insert(idx.end(), {p0, p1, p2, p0, p2, p3});
        }
    }
}

// How far a sprite's picture reaches from its position, in world units, whatever its rotation: the
// outline's farthest point, the outline's pixels, and a glyph that may be wider than its shape.
float Reach(const WorldRenderer::ShapeInfo& info, Vector3 scale, float ppu) {
    // Absolute scales, because a mirrored sprite reaches as far as an unmirrored one. The four
    // corners of the bounds serve for the outline, which lies within them, and a circle of that
    // radius holds at any angle. The glyph's length is counted in bytes, at least as many as its
    // characters.
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    float far = 0;
    for (Vector2 c : {info.lo, info.hi, Vector2{info.lo.x, info.hi.y}, Vector2{info.hi.x, info.lo.y}})
        far = std::max(far, std::sqrt(c.x * sx * c.x * sx + c.y * sy * c.y * sy));
    const SpriteShape& shape = info.shape;
    if (!shape.glyph.empty()) far += float(shape.glyph.size()) * shape.glyphSize * shape.size.y * sy;
    return far + 4 / ppu;
}

// Flips a 32-bit surface in place.
void Mirror(SDL_Surface* s, bool x, bool y) {
    auto row = [s](int r) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(r) * s->pitch);
    };
    if (x)
        for (int r = 0; r < s->h; ++r) std::reverse(row(r), row(r) + s->w);
    if (y)
        for (int r = 0; r < s->h / 2; ++r) std::swap_ranges(row(r), row(r) + s->w, row(s->h - 1 - r));
}

// Outlines are whole pixels, so every side of a shape shows the same width; one under half a pixel is none.
float OutlinePixels(const SpriteShape& shape, float ppu) {
    // With 72 pixels a unit, a width of 0.03 gives 2.16 and so 2 pixels; one of 0.005 gives 0.36
    // and so none.
    if (shape.outline.a <= 0 || shape.outlineWidth <= 0) return 0;
    return std::round(shape.outlineWidth * ppu);
}
}  // namespace

// Looks a sprite up by name once and keeps the result, so a later change to its description is not
// seen here. The reference stays good while other shapes are added, because the map holds
// pointers; DrawWorld relies on that when it fetches a sprite's layers.
const WorldRenderer::ShapeInfo& WorldRenderer::Shape(const std::string& name) {
    auto it = shapes_.find(name);
    if (it != shapes_.end()) return *it->second;
    auto info = std::make_unique<ShapeInfo>();
    // Ids count the entries of both maps together, so a world shape and a screen shape never share
    // a bake key. This holds only as long as no entry is removed from either map.
    Describe(*info, Sprites::Find(name), int(shapes_.size() + screenShapes_.size()) + 1);
    return *shapes_.emplace(name, std::move(info)).first->second;
}

const WorldRenderer::ShapeInfo& WorldRenderer::ScreenShape(const std::string& name, float w, float h) {
    std::string key = name + '|' + std::to_string(w) + 'x' + std::to_string(h);
    auto it = screenShapes_.find(key);
    if (it != screenShapes_.end()) return *it->second;
    // A screen sprite fills its box; the camera maps one unit to one pixel here.
    SpriteShape shape = Sprites::Find(name);
    Vector2 size = shape.size;
    shape.size = {w, h};
    shape.pivot = {0.5f, 0.5f};
    if (shape.kind == SpriteShape::Kind::Polygon)
        for (auto& p : shape.points) p = {p.x * w / size.x, p.y * h / size.y};
    auto info = std::make_unique<ShapeInfo>();
    Describe(*info, shape, int(shapes_.size() + screenShapes_.size()) + 1);
    return *screenShapes_.emplace(key, std::move(info)).first->second;
}

// Returns null for a picture that cannot be read and remembers that too, so a missing file is
// tried and logged once instead of on every draw. The textures belong to images_ until the
// destructor.
SDL_Texture* WorldRenderer::Image(const std::string& path) {
    auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(R(), path.c_str());
    if (!t)
        Log::Warning("render: cannot load " + path + ": " + IMG_GetError());
    else
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return images_[path] = t;
}

// Makes the light texture on first use: white in the middle, falling off to black at the rim. It
// is added to the picture, so black adds nothing and the square's corners stay invisible. After a
// failure glow_ is still null and the next call tries again.
SDL_Texture* WorldRenderer::Glow() {
    if (glow_) return glow_;
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1 to 1, so d is near 0 in the middle and 1 at the rim.
            // Squaring 1 - d makes the fade soft: halfway out, d 0.5 gives k 0.25 and a byte of
            // 63. Corners, where d passes 1, are cut to 0.
            float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float k = d >= 1 ? 0 : (1 - d) * (1 - d);
            Uint8* p = px + std::ptrdiff_t(y) * s->pitch + std::ptrdiff_t(x) * 4;
            Uint8 v = Uint8(k * 255);
            p[0] = v, p[1] = v, p[2] = v, p[3] = 255;
        }
    glow_ = SDL_CreateTextureFromSurface(R(), s);
    SDL_FreeSurface(s);
    if (glow_) {
        SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
        SDL_SetTextureScaleMode(glow_, SDL_ScaleModeLinear);
    }
    return glow_;
}

// World to pixels: the camera's position lands on the middle of the frame, and y turns over since
// screen rows run down. With 72 pixels a unit in a frame of 1280 by 720, a point 1 right of and 1
// above the camera lands at (712, 288).
Vector2 WorldRenderer::ToScreen(Vector2 w) const {
    return {(w.x - camera_.x) * ppu_ + float(width_) * 0.5f,
            float(height_) * 0.5f - (w.y - camera_.y) * ppu_};
}

void WorldRenderer::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& v,
                             const std::vector<int>& idx) {
    if (!v.empty()) SDL_RenderGeometry(R(), texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// Draws a shape at its exact pixel size, untinted, into a new surface that the caller owns. tw and
// th are the size of the whole image, part the piece of it wanted, which is all of it unless the
// shape is tiled. Null means no surface could be made; without a renderer the surface comes back
// transparent.
SDL_Surface* WorldRenderer::Bake(const ShapeInfo& info, Vector2 scale, bool mirrorX, bool mirrorY, int tw,
                                 int th, float outlinePx, const SDL_Rect& part) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    FrameCanvas bake(surface);
    SDL_Renderer* r = bake.renderer();
    if (!r) return surface;
    const SpriteShape& shape = info.shape;
    float mx = mirrorX ? -1.f : 1.f, my = mirrorY ? -1.f : 1.f;
    // The middle of the mirrored bounds lies at the texture's centre.
    float cx = (mirrorX ? -(info.lo.x + info.hi.x) : info.lo.x + info.hi.x) * 0.5f * scale.x;
    // The bounds need not be centred on the pivot: from -1 to 3 the middle is 1, and mirrored it
    // is -1. Taking it off in place keeps the picture inside the image wherever the pivot lies.
    float cy = (mirrorY ? -(info.lo.y + info.hi.y) : info.lo.y + info.hi.y) * 0.5f * scale.y;
    float ppu = ppu_;
    // A tile is the whole image moved by whole pixels, so its pixels are the whole image's.
    float ox = float(part.x), oy = float(part.y);
    auto place = [&](Vector2 l) {
        return Vector2{(l.x * mx - cx) * ppu + float(tw) * 0.5f - ox,
                       float(th) * 0.5f - (l.y * my - cy) * ppu - oy};
    };
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    ShapeTriangles(info, scale, outlinePx / ppu, Color::white(), place, verts, idx);
    // Replaced, not blended: the image keeps the fill's own alpha, applied once when it is drawn.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    if (!verts.empty())
        SDL_RenderGeometry(r, nullptr, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
    // The glyph reads the right way round on a mirrored shape.
    if (!shape.glyph.empty()) {
        float px = shape.glyphSize * shape.size.y * scale.y * ppu;
        if (px >= 4) {
            Vector2 centre = place({(0.5f - shape.pivot.x) * shape.size.x * scale.x,
                                    (0.5f - shape.pivot.y) * shape.size.y * scale.y});
            float boxW = shape.size.x * scale.x * ppu * 4;
            FrameCanvas& screen = text_.canvas();
            // text_ is lent to the bake and must go back to the frame's canvas before this
            // function ends, because bake is a local.
            text_.SetCanvas(bake);
            text_.Draw(shape.glyph, centre.x - boxW / 2, centre.y - px * 0.6f, boxW, px, shape.glyphColor, 1);
            text_.SetCanvas(screen);
        }
    }
    bake.Finish();
    return surface;
}

std::size_t WorldRenderer::BakeHash::operator()(const BakeKey& k) const {
    // All the values DrawBaked puts into a key are folded in, one after another. The two mirror
    // flags become one number from 0 to 3, and tile is raised by one so that the -1 of an untiled
    // image counts as 0.
    std::uint64_t h = std::uint64_t(k.shape) * 0x9E3779B97F4A7C15ull;
    for (std::uint64_t v :
         {std::uint64_t(k.w), std::uint64_t(k.h), std::uint64_t(k.outline),
          std::uint64_t(k.mirrorX) * 2 + std::uint64_t(k.mirrorY), std::uint64_t(k.tile + 1)})
        h = (h ^ v ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
    return std::size_t(h ^ (h >> 32));
}

const WorldRenderer::Baked* WorldRenderer::FindBaked(const BakeKey& key, const ShapeInfo& info, Vector2 scale,
                                                     float outlinePx, const SDL_Rect& part) {
    auto it = baked_.find(key);
    if (it == baked_.end()) {
        // A failed bake is stored too, with a null surface, so it is not tried again on each draw
        // but only after TrimBaked has dropped it. Ids only count up, so an image baked anew gets
        // a new key in the canvas.
        Baked b;
        b.surface = Bake(info, scale, key.mirrorX, key.mirrorY, key.w, key.h, outlinePx, part);
        b.id = ++nextBake_;
        if (b.surface) bakedBytes_ += std::size_t(b.surface->pitch) * std::size_t(b.surface->h);
        it = baked_.emplace(key, b).first;
    }
    // Marks the image as used in this frame, which keeps TrimBaked from freeing it.
    it->second.lastUse = frame_;
    return it->second.surface ? &it->second : nullptr;
}

// Returns true when nothing is left to draw, whether the shape was copied or is too small to see,
// and false when the caller must draw triangles instead. The image holds the absolute scale and
// the mirroring; turn and tint are applied as it is copied.
bool WorldRenderer::DrawBaked(const ShapeInfo& info, Vector2 pos, float angle, Vector2 scale, Color tint,
                              bool mirrorX, bool mirrorY) {
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    float pw = (info.hi.x - info.lo.x) * sx * ppu_, ph = (info.hi.y - info.lo.y) * sy * ppu_;
    // Written as a negated test so that a size that is not a number also ends here, before it is
    // turned into an int.
    if (!(pw >= 0.5f && ph >= 0.5f)) return true;  // smaller than a pixel
    bool tiled = pw > 1024 || ph > 1024;
    if (tiled && (angle != 0 || pw > 1e6f || ph > 1e6f)) return false;
    // Rounding up and adding 2 leaves at least a pixel of room on each side: a width of 30.4 gives
    // 33, with padX 1.3.
    int tw = int(std::ceil(pw)) + 2, th = int(std::ceil(ph)) + 2;
    float outlinePx = OutlinePixels(info.shape, ppu_);
    // The last value tells three kinds of entry apart: -1 is a whole image, 0 and up a tile, and
    // -2, in DrawScaledImage, a picture.
    BakeKey key{info.id, tw, th, int(std::min(outlinePx, 1023.f)), mirrorX, mirrorY, -1};
    float x0 = mirrorX ? -info.hi.x * sx : info.lo.x * sx, y1 = mirrorY ? -info.lo.y * sy : info.hi.y * sy;
    Vector2 at = ToScreen(pos);
    float padX = (float(tw) - pw) * 0.5f, padY = (float(th) - ph) * 0.5f;
    // Whole pixels keep the copy unscaled.
    float left = std::round(at.x + x0 * ppu_ - padX), top = std::round(at.y - y1 * ppu_ - padY);
    if (tiled) {
        // Only the tiles the frame shows are baked and drawn: a level's long ground runs far off screen.
        int cols = (tw + kTile - 1) / kTile, rows = (th + kTile - 1) / kTile;
        // With tiles of, say, 100 pixels and left at -250, the first column is 2, which starts at
        // -50. Clamping keeps the loops inside the image, and a shape wholly off the frame gets a
        // last tile below its first, so nothing is baked for it.
        int firstX = std::max(0, int(std::floor(-left / kTile))),
            firstY = std::max(0, int(std::floor(-top / kTile)));
        int lastX = std::min(cols - 1, int(std::floor((float(width_) - left) / kTile)));
        int lastY = std::min(rows - 1, int(std::floor((float(height_) - top) / kTile)));
        for (int ty = firstY; ty <= lastY; ++ty)
            for (int tx = firstX; tx <= lastX; ++tx) {
                SDL_Rect part{tx * kTile, ty * kTile, std::min(kTile, tw - tx * kTile),
                              std::min(kTile, th - ty * kTile)};
                key.tile = ty * cols + tx;
                if (const Baked* b = FindBaked(key, info, {sx, sy}, outlinePx, part))
                    canvas_->Draw({owner_, b->id}, b->surface, tint, int(left) + part.x, int(top) + part.y);
            }
        return true;
    }
    const Baked* b = FindBaked(key, info, {sx, sy}, outlinePx, SDL_Rect{0, 0, tw, th});
    if (!b) return false;
    SDL_Surface* surface = b->surface;
    FrameCanvas::Key image{owner_, b->id};
    if (angle == 0) {
        canvas_->Draw(image, surface, tint, int(left), int(top));
    } else {
        SDL_FRect dst{left, top, float(tw), float(th)};
        // The turning point is the sprite's position measured from the image's corner, so the
        // shape turns about its pivot. No flips are passed because the image was baked mirrored.
        canvas_->DrawEx(image, surface, tint, dst, -angle, {at.x - left, at.y - top}, false, false);
    }
    return true;
}

bool WorldRenderer::DrawScaledImage(const ShapeInfo& info, const SDL_FRect& dst, Color tint, bool mirrorX,
                                    bool mirrorY, float ox, float oy) {
    // A scrolled picture is copied twice a side within its own rect; a clip already set (a screen sprite's
    // fill) would be lost, so those take the general path.
    bool scrolled = ox > 0 || oy > 0;
    if (scrolled && screenClip_) return false;
    // The picture at its pixel size, scaled once like a shape is baked once: a scaled copy every frame was
    // most of a frame with full-screen backdrops.
    SDL_Rect to{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (to.w <= 0 || to.h <= 0 || to.w > 4096 || to.h > 4096) return to.w <= 0 || to.h <= 0;
    BakeKey key{info.id, to.w, to.h, 0, mirrorX, mirrorY, -2};
    auto it = baked_.find(key);
    if (it == baked_.end()) {
        Baked b;
        // As with a bake, the entry is kept even when loading or scaling fails; its null surface
        // sends this and later calls to the texture copies in DrawShape.
        b.id = ++nextBake_;
        if (SDL_Surface* source = IMG_Load(info.shape.image.c_str())) {
            b.sourceW = source->w;
            b.sourceH = source->h;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(source);
            SDL_Surface* scaled =
                argb ? SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
            if (scaled) {
                // Without this the blit would blend the picture onto the empty surface; with it,
                // colour and alpha are copied as they are.
                SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
                SDL_BlitScaled(argb, nullptr, scaled, nullptr);
                Mirror(scaled, mirrorX, mirrorY);
                b.surface = scaled;
                bakedBytes_ += std::size_t(scaled->pitch) * std::size_t(scaled->h);
            }
            if (argb) SDL_FreeSurface(argb);
        }
        it = baked_.emplace(key, b).first;
    }
    it->second.lastUse = frame_;
    if (!it->second.surface) return false;
    FrameCanvas::Key image{owner_, it->second.id};
    if (!scrolled) {
        canvas_->Draw(image, it->second.surface, tint, to.x, to.y);
        return true;
    }
    // Where the picture's own left and top edges fall: the texture moves by the offset in whole texels of
    // the picture, the other way when mirrored, and wraps.
    const Baked& b = it->second;
    auto shift = [](float o, int size, int source, bool mirrored) {
        // An offset of 0.25 on a picture 100 wide shown at 200 is 25 texels and so 50 pixels: -50
        // unmirrored, 50 mirrored. Rounding to whole texels comes first, so the picture moves in
        // steps of its own pixels.
        float texels = float(std::lround(o * float(source)));
        int px = int(std::lround(texels * float(size) / float(std::max(source, 1))));
        return mirrored ? px : -px;
    };
    int sx = shift(ox, to.w, b.sourceW, mirrorX), sy = shift(oy, to.h, b.sourceH, mirrorY);
    // Brought to zero or below, so that the first copy starts at or before the rect's edge and the
    // loops leave no gap: a shift of 50 in 200 gives copies at -150 and 50.
    if (sx > 0) sx -= to.w;
    if (sy > 0) sy -= to.h;
    canvas_->SetClip(&to);
    for (int dy = sy; dy < to.h; dy += to.h)
        for (int dx = sx; dx < to.w; dx += to.w)
            canvas_->Draw(image, it->second.surface, tint, to.x + dx, to.y + dy);
    canvas_->SetClip(nullptr);
    return true;
}

void WorldRenderer::TrimBaked() {
    if (bakedBytes_ <= kBakedBudget) return;
    // The least recently drawn go first; what this frame drew stays, or the next frame would bake it again.
    std::vector<std::pair<std::uint64_t, const BakeKey*>> old;
    for (auto& [key, b] : baked_)
        if (b.lastUse != frame_) old.push_back({b.lastUse, &key});
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BakeKey> gone;
    for (auto& [use, key] : old) {
        if (bakedBytes_ <= kBakedBudget) break;
        // Keys are copied because the pointers in old lead into baked_ and would dangle once their
        // entries are erased.
        gone.push_back(*key);
        const Baked& b = baked_.at(*key);
        if (b.surface) bakedBytes_ -= std::size_t(b.surface->pitch) * std::size_t(b.surface->h);
    }
    for (const BakeKey& key : gone) {
        auto it = baked_.find(key);
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        baked_.erase(it);
    }
}

// Draws one shape the cheapest way that fits. Pictures go through DrawScaledImage when unturned
// and otherwise as texture copies; other shapes go through DrawBaked and, where that declines, as
// triangles. A flip flag and a negative scale on the same axis cancel out.
void WorldRenderer::DrawShape(const ShapeInfo& info, Vector2 pos, float angle, Vector2 scale, Color tint,
                              bool flipX, bool flipY, Vector2 offset) {
    const SpriteShape& shape = info.shape;
    ++drawn_;
    if (shape.kind == SpriteShape::Kind::Image) {
        SDL_Texture* tex = Image(shape.image);
        if (!tex) return;
        // Copies, not textured triangles: the software rasteriser samples axis-aligned textured quads
        // wrongly.
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
        float W = shape.size.x * std::abs(scale.x) * ppu_, H = shape.size.y * std::abs(scale.y) * ppu_;
        Vector2 at = ToScreen(pos);
        float left = -(mirrorX ? 1 - shape.pivot.x : shape.pivot.x) * W;
        float top = -(mirrorY ? shape.pivot.y : 1 - shape.pivot.y) * H;
        // A scrolling offset wraps: the sprite splits where the texture's edge passes through it.
        float ox = offset.x - std::floor(offset.x), oy = -offset.y - std::floor(-offset.y);
        if (angle == 0 &&
            DrawScaledImage(info, SDL_FRect{at.x + left, at.y + top, W, H}, tint, mirrorX, mirrorY, ox, oy))
            return;
        std::vector<float> xs{0, 1}, ys{0, 1};
        // With ox 0.25 the cuts are 0, 0.75 and 1: the first part shows the texture from 0.25 to
        // 1, the second wraps round and shows 0 to 0.25.
        if (ox > 0) xs.insert(xs.begin() + 1, 1 - ox);
        if (oy > 0) ys.insert(ys.begin() + 1, 1 - oy);
        SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        for (size_t i = 0; i + 1 < xs.size(); ++i)
            for (size_t j = 0; j + 1 < ys.size(); ++j) {
                float u0 = xs[i] + ox, v0 = ys[j] + oy;
                if (u0 >= 1) u0 -= 1;
                if (v0 >= 1) v0 -= 1;
                float du = xs[i + 1] - xs[i], dv = ys[j + 1] - ys[j];
                SDL_Rect src{int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))),
                             std::max(1, int(std::lround(du * float(tw)))),
                             std::max(1, int(std::lround(dv * float(th))))};
                // Mirrored, the parts change places as well, since the flip only turns each part
                // over within itself.
                float ax = mirrorX ? 1 - xs[i + 1] : xs[i], ay = mirrorY ? 1 - ys[j + 1] : ys[j];
                SDL_FRect dst{at.x + left + ax * W, at.y + top + ay * H, du * W, dv * H};
                // The position as seen from this part, so that all parts turn about the same point
                // and stay joined. SDL turns clockwise on screen while angle counts the other way,
                // hence the minus below.
                SDL_FPoint centre{at.x - dst.x, at.y - dst.y};
                SDL_RenderCopyExF(R(), tex, &src, &dst, -angle, &centre, SDL_RendererFlip(flip));
            }
        return;
    }
    // Shapes are drawn once per shape, pixel size and mirroring into an image, then copied pre-tinted.
    bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
    if (DrawBaked(info, pos, angle, scale, tint, mirrorX, mirrorY)) return;
    // Larger than any cached image: triangles straight onto the frame.
    float ca = std::cos(angle * kPi / 180), sa = std::sin(angle * kPi / 180);
    float mx = mirrorX ? -1.f : 1.f, my = mirrorY ? -1.f : 1.f;
    auto place = [&](Vector2 l) {
        Vector2 s{l.x * mx, l.y * my};
        return ToScreen({pos.x + s.x * ca - s.y * sa, pos.y + s.x * sa + s.y * ca});
    };
    Vector2 abs{std::abs(scale.x), std::abs(scale.y)};
    // Scratch lists shared with the line drawing in DrawWorld; each user clears them first and
    // sends them off before they are filled again.
    verts_.clear();
    indices_.clear();
    ShapeTriangles(info, abs, OutlinePixels(shape, ppu_) / ppu_, tint, place, verts_, indices_);
    Geometry(nullptr, verts_, indices_);
    if (!shape.glyph.empty()) {
        float px = shape.glyphSize * shape.size.y * abs.y * ppu_;
        if (px >= 4) {
            Vector2 centre = place({(0.5f - shape.pivot.x) * shape.size.x * abs.x,
                                    (0.5f - shape.pivot.y) * shape.size.y * abs.y});
            float boxW = shape.size.x * abs.x * ppu_ * 4;
            // Here the tint is mixed into the glyph's colour, while a baked glyph gets it together
            // with the whole image.
            text_.Draw(shape.glyph, centre.x - boxW / 2, centre.y - px * 0.6f, boxW, px,
                       Mul(shape.glyphColor, tint), 1);
        }
    }
}

// Clears the frame, collects the active renderers, leaving out sprites beyond the view, sorts
// them, draws them in that order and then adds the lights. camera_ and ppu_ must be set before any
// drawing, since ToScreen and DrawShape read them from the members.
void WorldRenderer::DrawWorld(int height, float alpha) {
    Engine* engine = Engine::Current();
    Camera* cam = engine ? Camera::main() : nullptr;
    Color bg = cam ? cam->backgroundColor : Color{0.12f, 0.14f, 0.2f, 1};
    SDL_Color back = ToSdl(bg);
    SDL_Renderer* r = R();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, back.r, back.g, back.b, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (!cam) return;
    Vector3 cp = cam->transform()->position();
    camera_ = {cp.x, cp.y};
    // orthographicSize is half the view's height in world units: 5 in a frame 720 high gives 72
    // pixels a unit. The lower limit keeps a size of zero from dividing by zero.
    ppu_ = float(height) / (2 * std::max(cam->orthographicSize, 0.0001f));

    // The body's drawn position less its actual one is added to p. A child of a body shown 0.1
    // behind its transform is therefore drawn 0.1 behind too and does not slide against it.
    auto worldPos = [alpha](Component* c) {
        Vector3 p = c->transform()->position();
        // Bodies, and everything they carry, draw between their last two steps.
        if (auto* body = c->GetComponentInParent<Rigidbody2D>()) {
            Vector2 q = body->InterpolatedPosition(alpha);
            Vector3 at = body->transform()->position();
            return Vector3{p.x + q.x - at.x, p.y + q.y - at.y, p.z};
        }
        return p;
    };

    // The view in world units, widened by what a body may move between its steps: drawn positions are
    // interpolated, the test below reads the transform.
    const float margin = 2.f;
    const float halfW = float(width_) * 0.5f / ppu_ + margin, halfH = float(height_) * 0.5f / ppu_ + margin;
    auto outside = [&](Vector3 p, float radius) {
        return std::abs(p.x - camera_.x) > halfW + radius || std::abs(p.y - camera_.y) > halfH + radius;
    };
    std::vector<Drawable>& list = drawables_;  // kept from frame to frame
    list.clear();
    culled_ = 0;
    Registry<Renderer2D>::ForEachActive(*engine, [&](Renderer2D* rd) {
        if (!rd->enabled()) return;
        Transform* t = rd->transform();
        Vector3 p = t->position();
        if (rd->kind() == Renderer2D::Kind::Sprite) {
            auto* sprite = static_cast<SpriteRenderer*>(rd);
            if (sprite->sprite.empty() || sprite->color.a <= 0) return;
            if (outside(p, Reach(Shape(sprite->sprite), t->lossyScale(), ppu_))) {
                ++culled_;
                return;
            }
        }
        list.push_back({Renderer2D::SortingLayerIndex(rd->sortingLayerName), rd->sortingOrder, p.z,
                        rd->creationOrder(), rd});
    });
    // Farther (larger z) first among equals, as the camera looks along +z; creation orders are unique.
    std::sort(list.begin(), list.end(), [](const Drawable& a, const Drawable& b) {
        // z is compared with the sides exchanged, which turns that one key round: z 5 is drawn
        // before z 2. The unique creation order as the last key leaves no ties, so equal renderers
        // do not swap places between frames.
        return std::tie(a.layer, a.order, b.z, a.creation) < std::tie(b.layer, b.order, a.z, b.creation);
    });
    for (const Drawable& d : list) {
        Transform* t = d.renderer->transform();
        Vector3 pos = worldPos(d.renderer);
        Vector3 scale = t->lossyScale();
        switch (d.renderer->kind()) {
            case Renderer2D::Kind::Sprite: {
                auto* s = static_cast<SpriteRenderer*>(d.renderer);
                if (s->sprite.empty() || s->color.a <= 0) continue;
                const ShapeInfo& info = Shape(s->sprite);
                float angle = t->rotationZ();
                Vector2 size{scale.x, scale.y};
                // Below a parent turned half round about x or y the sprite is mirrored, its turn read off the
                // world placement's up axis: the sum of z angles would turn it the wrong way.
                Vector2 right = t->right(), up = t->up();
                // Compares the handedness of the two axes with what the scale's signs account for.
                // With right (-1, 0), up (0, 1) and positive scales the first is mirrored and the
                // second is not: angle becomes 90 - 90 = 0 and size.x turns negative, so the
                // sprite is mirrored without a turn.
                if ((right.x * up.y - right.y * up.x < 0) != (scale.x * scale.y < 0)) {
                    float k = scale.y < 0 ? -1.f : 1.f;
                    angle = std::atan2(up.y * k, up.x * k) * Mathf::Rad2Deg - 90;
                    size.x = -size.x;
                }
                // The sprite itself comes first and its layers go over it, all at the same place.
                // Layers of layers are not followed.
                for (size_t i = 0; i <= info.shape.layers.size(); ++i)
                    DrawShape(i == 0 ? info : Shape(info.shape.layers[i - 1]), {pos.x, pos.y}, angle, size,
                              s->color, s->flipX, s->flipY, s->material.mainTextureOffset);
                break;
            }
            case Renderer2D::Kind::Line: {
                auto* l = static_cast<LineRenderer*>(d.renderer);
                if (l->points.size() < 2) continue;
                std::vector<SDL_Vertex>& verts = verts_;
                std::vector<int>& idx = indices_;
                verts.clear();
                idx.clear();
                SDL_Color c = ToSdl(l->color);
                float half = l->width * 0.5f * ppu_;
                for (size_t i = 0; i + 1 < l->points.size(); ++i) {
                    Vector3 a3 = l->useWorldSpace ? l->points[i] : t->TransformPoint(l->points[i]);
                    Vector3 b3 = l->useWorldSpace ? l->points[i + 1] : t->TransformPoint(l->points[i + 1]);
                    Vector2 a = ToScreen({a3.x, a3.y}), bb = ToScreen({b3.x, b3.y});
                    float dx = bb.x - a.x, dy = bb.y - a.y, len = std::sqrt(dx * dx + dy * dy);
                    if (len <= 0) continue;
                    // Half the width across the segment, so the quad lies evenly on both sides of
                    // it. Each segment is a quad of its own, and base shifts its indices past the
                    // earlier ones.
                    float nx = -dy / len * half, ny = dx / len * half;
                    int base = int(verts.size());
                    verts.push_back({{a.x + nx, a.y + ny}, c, {0, 0}});
                    verts.push_back({{bb.x + nx, bb.y + ny}, c, {0, 0}});
                    verts.push_back({{bb.x - nx, bb.y - ny}, c, {0, 0}});
                    verts.push_back({{a.x - nx, a.y - ny}, c, {0, 0}});
                    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                }
                Geometry(nullptr, verts, idx);
                ++drawn_;
                break;
            }
            case Renderer2D::Kind::Text: {
                auto* tr = static_cast<TextRenderer*>(d.renderer);
                if (tr->text.empty()) continue;
                float px = tr->fontSize * std::abs(scale.y) * ppu_;
                if (px < 2) continue;
                Vector2 at = ToScreen({pos.x, pos.y});
                // The box only gives the alignment something to work against: centred text gets
                // one starting 2048 left of the position, right-aligned text 4096 left, and
                // left-aligned text one starting at it.
                float boxW = 4096;
                float x = tr->alignment == 1 ? at.x - boxW / 2 : tr->alignment == 2 ? at.x - boxW : at.x;
                // A text of several lines stands centred on the transform as one line does, so a sign's
                // text of one or two lines (by language) stays inside its board.
                float top = at.y - text_.Size(tr->text, px, tr->color).y / 2;
                text_.Draw(tr->text, x, top, boxW, px, tr->color, tr->alignment, -t->rotationZ());
                ++drawn_;
                break;
            }
            case Renderer2D::Kind::Other:
                break;
        }
    }
    if (Registry<Light2D>::All().empty()) return;
    if (SDL_Texture* glow = Glow()) {
        Registry<Light2D>::ForEachActive(*engine, [&](Light2D* light) {
            if (!light->enabled() || light->intensity <= 0 || light->range <= 0) return;
            if (outside(light->transform()->position(), light->range)) return;
            Vector3 p = worldPos(light);
            Vector2 at = ToScreen({p.x, p.y});
            float rr = light->range * ppu_;
            float k = std::min(light->intensity, 1.f);
            // The texture is added, so strength is carried by the colour alone: intensity 0.5
            // halves what is added, and anything above 1 counts as 1.
            SDL_Color c = ToSdl({light->color.r * k, light->color.g * k, light->color.b * k, 1});
            SDL_SetTextureColorMod(glow, c.r, c.g, c.b);
            SDL_FRect dst{at.x - rr, at.y - rr, 2 * rr, 2 * rr};
            SDL_RenderCopyF(R(), glow, nullptr, &dst);
        });
    }
}

// Draws the items in list order, later ones over earlier ones, at pixel positions counted from the
// top left. Each item expects blending to be on, so a case that turns it off has to turn it on
// again.
void WorldRenderer::DrawScreen(const std::vector<DrawItem>& items) {
    for (const DrawItem& it : items) {
        SDL_Color c = ToSdl(it.color);
        if (it.kind != DrawItem::Kind::Text && it.kind != DrawItem::Kind::Sprite)
            SDL_SetRenderDrawColor(R(), c.r, c.g, c.b, c.a);
        switch (it.kind) {
            case DrawItem::Kind::FillRect: {
                SDL_FRect r{it.x, it.y, it.w, it.h};
                // An opaque block replaces what is under it: the same pixels, without the blend of each one
                // that full-screen panels cost.
                if (c.a == 255) SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(R(), &r);
                if (c.a == 255) SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_BLEND);
                break;
            }
            case DrawItem::Kind::OutlineRect: {
                float t = std::max(1.f, it.thickness);
                SDL_FRect sides[4] = {{it.x, it.y, it.w, t},
                                      {it.x, it.y + it.h - t, it.w, t},
                                      {it.x, it.y, t, it.h},
                                      {it.x + it.w - t, it.y, t, it.h}};
                SDL_RenderFillRectsF(R(), sides, 4);
                break;
            }
            case DrawItem::Kind::FillEllipse: {
                std::vector<SDL_Vertex> v;
                std::vector<int> idx;
                float cx = it.x + it.w / 2, cy = it.y + it.h / 2;
                // Corner 0 is the centre and the rim starts at 1; the remainder closes the ring,
                // with 0, 32, 1 as the last triangle.
                v.push_back({{cx, cy}, c, {0, 0}});
                for (int i = 0; i < 32; ++i) {
                    float a = 2 * kPi * float(i) / 32;
                    v.push_back({{cx + std::cos(a) * it.w / 2, cy + std::sin(a) * it.h / 2}, c, {0, 0}});
                    idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % 32});
                }
                Geometry(nullptr, v, idx);
                break;
            }
            case DrawItem::Kind::Line: {
                // w and h are the way from start to end here, not a size: 3 and 4 make len 5, and
                // with a thickness of 2 the offset across is (-0.8, 0.6).
                float len = std::sqrt(it.w * it.w + it.h * it.h);
                if (len <= 0) break;
                float half = std::max(0.5f, it.thickness * 0.5f);
                float nx = -it.h / len * half, ny = it.w / len * half;
                std::vector<SDL_Vertex> v{{{it.x + nx, it.y + ny}, c, {0, 0}},
                                          {{it.x + it.w + nx, it.y + it.h + ny}, c, {0, 0}},
                                          {{it.x + it.w - nx, it.y + it.h - ny}, c, {0, 0}},
                                          {{it.x - nx, it.y - ny}, c, {0, 0}}};
                Geometry(nullptr, v, {0, 1, 2, 0, 2, 3});
                break;
            }
            case DrawItem::Kind::Text:
                text_.Draw(it.text, it.x, it.y, it.w, it.fontSize, it.color, it.align, it.rotation,
                           !it.plainText);
                break;
            case DrawItem::Kind::Sprite: {
                if (it.text.empty() || it.w <= 0 || it.h <= 0) break;
                const ShapeInfo& info = ScreenShape(it.text, it.w, it.h);
                Vector2 savedCam = camera_;
                float savedPpu = ppu_;
                // With the camera at the middle of the frame and one pixel a unit, ToScreen leaves
                // x alone and turns y into height - y, so DrawShape serves screen items unchanged.
                // The old values are put back once the layers are drawn.
                camera_ = {float(width_) / 2, float(height_) / 2};
                ppu_ = 1;
                float fill = std::clamp(it.fill, 0.f, 1.f);
                bool clip = fill < 1;
                if (clip) {
                    SDL_Rect r{int(it.x), int(it.y), int(it.w), int(it.h)};
                    // Method 1 fills from the bottom up: 100 high at 0.25, the clip starts 75 down
                    // and is 25 high.
                    if (it.fillMethod == 1)
                        r = {int(it.x), int(it.y + it.h * (1 - fill)), int(it.w), int(it.h * fill)};
                    else
                        r.w = int(it.w * fill);  // radial fills clip horizontally: close enough for meters
                    canvas_->SetClip(&r);
                }
                screenClip_ = clip;
                // Screen y runs down: a centre at (x, y) in pixels is the world point (x, height - y).
                Vector2 centre{it.x + it.w / 2, float(height_) - (it.y + it.h / 2)};
                // DrawShape turns counter-clockwise, so the minus makes an item's rotation run
                // clockwise on screen.
                DrawShape(info, centre, -it.rotation, {1, 1}, it.color, it.flipX, it.flipY, {});
                for (const auto& layer : info.shape.layers)
                    DrawShape(ScreenShape(layer, it.w, it.h), centre, -it.rotation, {1, 1}, it.color,
                              it.flipX, it.flipY, {});
                if (clip) canvas_->SetClip(nullptr);
                screenClip_ = false;
                camera_ = savedCam;
                ppu_ = savedPpu;
                break;
            }
        }
    }
}

// Runs one whole frame. The size is stored first because the drawing reads it from the members,
// the alpha because Redraw needs it later. UI items go into lastScreen_ before the overlay's, so
// the overlay lies on top.
void WorldRenderer::Render(int width, int height, float alpha) {
    width_ = width;
    height_ = height;
    drawn_ = 0;
    lastAlpha_ = alpha;
    DrawWorld(height, alpha);
    // Assigned in place: the copies keep their texts' room from frame to frame.
    auto ui = DrawList::UI().items();
    lastScreen_.assign(ui.begin(), ui.end());
    auto overlay = DrawList::Overlay().items();
    lastScreen_.insert(lastScreen_.end(), overlay.begin(), overlay.end());
    DrawScreen(lastScreen_);
    DrawList::UI().Clear();
    canvas_->Finish();
    text_.Trim();
    // Sizes change as cameras zoom: images not drawn lately go once the budget is spent.
    TrimBaked();
    // Must come after TrimBaked, which knows this frame's images by their lastUse being equal to
    // frame_.
    ++frame_;
}

// Draws the last frame once more, as Window does for a screenshot. The screen items are the stored
// ones, but the world is read afresh from its objects, so the picture matches only while nothing
// has moved since. It neither trims the cache nor counts a frame.
void WorldRenderer::Redraw(int width, int height) {
    width_ = width;
    height_ = height;
    DrawWorld(height, lastAlpha_);
    DrawScreen(lastScreen_);
    canvas_->Finish();
}

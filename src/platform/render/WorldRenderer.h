#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameCanvas.h"
#include "platform/render/RichText.h"
#include "platform/render/TextPainter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;
struct SpriteShape;
class Camera;
class Light2D;
class Renderer2D;

// Draws one frame: the world through the drawing camera, sorted by layer, order, z and creation; then the
// lights; then the screen-space list over it all. On an SDL renderer (a GPU), or on a surface: the software
// back end, which draws cached images with run-length-encoded blits in screen bands.
class WorldRenderer {
public:
    explicit WorldRenderer(SDL_Renderer* renderer);
    explicit WorldRenderer(SDL_Surface* target);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws and clears DrawList::UI(), keeping a copy so Redraw can repeat the frame for a screenshot.
    void Render(int width, int height, float alpha);
    void Redraw(int width, int height);
    FrameCanvas& canvas() { return *canvas_; }
    TextPainter& text() { return text_; }
    int drawnLastFrame() const { return drawn_; }    // what the view could see
    int culledLastFrame() const { return culled_; }  // renderers wholly outside it
    size_t bakedShapes() const { return baked_.size(); }
    std::size_t bakedBytes() const { return bakedBytes_; }
    // Shape images are kept within this many bytes; those the frame drew are kept even when over.
    static constexpr std::size_t kBakedBudget = 16u << 20;
    // Wider or taller shapes are baked in square tiles of this side, drawn only where the view sees them.
    static constexpr int kTile = 512;

    // A shape's outline and bounds in its own units about the pivot, found once a shape.
    struct ShapeInfo;

private:
    struct Drawable;
    struct Baked {
        SDL_Surface* surface = nullptr;
        std::uint64_t id = 0;
        std::uint64_t lastUse = 0;
        int sourceW = 0, sourceH = 0;  // a scaled picture's own pixels
    };
    // A shape at one pixel size, outline and mirroring; a tile of it, or -1 for the whole image.
    struct BakeKey {
        int shape = 0, w = 0, h = 0, outline = 0;
        bool mirrorX = false, mirrorY = false;
        int tile = -1;
        bool operator==(const BakeKey&) const = default;
    };
    struct BakeHash {
        std::size_t operator()(const BakeKey& k) const;
    };
    void DrawWorld(int height, float alpha);
    void DrawScreen(const std::vector<DrawItem>& items);
    void DrawShape(const ShapeInfo& info, Vector2 pos, float angle, Vector2 scale, Color tint, bool flipX,
                   bool flipY, Vector2 offset);
    bool DrawBaked(const ShapeInfo& info, Vector2 pos, float angle, Vector2 scale, Color tint, bool mirrorX,
                   bool mirrorY);
    // The part of the shape's image (tw by th pixels) that `part` covers.
    SDL_Surface* Bake(const ShapeInfo& info, Vector2 scale, bool mirrorX, bool mirrorY, int tw, int th,
                      float outlinePx, const SDL_Rect& part);
    const Baked* FindBaked(const BakeKey& key, const ShapeInfo& info, Vector2 scale, float outlinePx,
                           const SDL_Rect& part);
    bool DrawScaledImage(const ShapeInfo& info, const SDL_FRect& dst, Color tint, bool mirrorX, bool mirrorY,
                         float ox, float oy);
    void TrimBaked();
    const ShapeInfo& Shape(const std::string& name);
    const ShapeInfo& ScreenShape(const std::string& name, float w, float h);
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices);
    SDL_Texture* Image(const std::string& path);
    SDL_Texture* Glow();
    Vector2 ToScreen(Vector2 world) const;
    SDL_Renderer* R() { return canvas_->renderer(); }

    std::unique_ptr<FrameCanvas> canvas_;
    TextPainter text_;
    std::uint64_t owner_;
    std::unordered_map<std::string, SDL_Texture*> images_;
    std::unordered_map<std::string, std::unique_ptr<ShapeInfo>> shapes_;        // by sprite name
    std::unordered_map<std::string, std::unique_ptr<ShapeInfo>> screenShapes_;  // by name and box
    std::unordered_map<BakeKey, Baked, BakeHash> baked_;
    std::size_t bakedBytes_ = 0;
    std::uint64_t nextBake_ = 0;
    std::uint64_t frame_ = 0;
    SDL_Texture* glow_ = nullptr;
    std::vector<DrawItem> lastScreen_;
    std::vector<Drawable> drawables_;  // scratch lists of the frame being drawn
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    float lastAlpha_ = 1;
    // The view of the frame being drawn.
    Vector2 camera_;
    float ppu_ = 72;
    int width_ = 0, height_ = 0;
    int drawn_ = 0, culled_ = 0;
    bool screenClip_ = false;  // a screen sprite's fill clips what is drawn
};

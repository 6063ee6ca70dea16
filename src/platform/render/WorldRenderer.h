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
    int drawnLastFrame() const { return drawn_; }
    size_t bakedShapes() const { return baked_.size(); }

    // A shape's outline and bounds in its own units about the pivot, found once a shape.
    struct ShapeInfo;

private:
    struct Drawable;
    struct Baked {
        SDL_Surface* surface = nullptr;
        std::uint64_t id = 0;
        std::uint64_t lastUse = 0;
    };
    void DrawWorld(int height, float alpha);
    void DrawScreen(const std::vector<DrawItem>& items);
    void DrawShape(const ShapeInfo& info, Vector2 pos, float angle, Vector2 scale, Color tint, bool flipX,
                   bool flipY, Vector2 offset);
    bool DrawBaked(const ShapeInfo& info, Vector2 pos, float angle, Vector2 scale, Color tint, bool mirrorX,
                   bool mirrorY);
    SDL_Surface* Bake(const ShapeInfo& info, Vector2 scale, bool mirrorX, bool mirrorY, int tw, int th,
                      float outlinePx);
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
    std::unordered_map<std::uint64_t, Baked> baked_;  // by shape, pixel size, outline and mirroring
    std::uint64_t nextBake_ = 0;
    std::uint64_t frame_ = 0;
    SDL_Texture* glow_ = nullptr;
    std::vector<DrawItem> lastScreen_;
    std::vector<Drawable> drawables_;  // scratch lists of the frame being drawn
    std::vector<Renderer2D*> found_;
    std::vector<Light2D*> lights_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    float lastAlpha_ = 1;
    // The view of the frame being drawn.
    Vector2 camera_;
    float ppu_ = 72;
    int width_ = 0, height_ = 0;
    int drawn_ = 0;
};

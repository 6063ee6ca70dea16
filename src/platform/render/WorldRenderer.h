#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/DrawList.h"
#include "platform/render/RichText.h"
#include "platform/render/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SpriteShape;
class Camera;

// Draws one frame on an SDL renderer: the world through the drawing camera, sorted by layer, order, z and
// creation; then the lights; then the screen-space list over it all. Works on a window or a surface.
class WorldRenderer {
public:
    explicit WorldRenderer(SDL_Renderer* renderer);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws and clears DrawList::UI(), keeping a copy so Redraw can repeat the frame for a screenshot.
    void Render(int width, int height, float alpha);
    void Redraw(int width, int height);
    SDL_Renderer* renderer() const { return renderer_; }
    TextPainter& text() { return text_; }
    int drawnLastFrame() const { return drawn_; }

private:
    struct Drawable;
    void DrawWorld(int height, float alpha);
    void DrawScreen(const std::vector<DrawItem>& items);
    void DrawShape(const std::string& name, const SpriteShape& shape, Vector2 pos, float angle, Vector2 scale,
                   Color tint, bool flipX, bool flipY, Vector2 offset);
    bool DrawBaked(const std::string& name, const SpriteShape& shape, Vector2 pos, float angle, Vector2 scale,
                   Color tint, bool flipX, bool flipY);
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices);
    SDL_Texture* Image(const std::string& path);
    SDL_Texture* Glow();
    Vector2 ToScreen(Vector2 world) const;

    SDL_Renderer* renderer_;
    TextPainter text_;
    std::unordered_map<std::string, SDL_Texture*> images_;
    std::unordered_map<std::string, SDL_Texture*> baked_;  // shapes by name and pixel size
    bool baking_ = false;
    SDL_Texture* glow_ = nullptr;
    std::vector<DrawItem> lastScreen_;
    std::vector<Drawable> drawables_;  // scratch lists of the frame being drawn
    std::vector<SDL_Vertex> lineVerts_;
    std::vector<int> lineIndices_;
    float lastAlpha_ = 1;
    // The view of the frame being drawn.
    Vector2 camera_;
    float ppu_ = 72;
    int width_ = 0, height_ = 0;
    int drawn_ = 0;
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Vector.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;

// Where a frame is drawn. General drawing goes through an SDL renderer; cached images (baked shapes, text
// pieces) are drawn pre-tinted: one copy per image and quantised colour, in a cache bounded by count and by
// bytes that drops the least recently used. A tinted copy takes the blitter's fast path, where a
// colour-modulated one would run its per-pixel loop.
//
// On a surface (the software back end), unrotated copies are run-length-encoded blits queued for the frame
// and drawn in horizontal screen bands by a few threads; each pixel sees the same operations in the same
// order whatever the number of bands, so the picture is the same to the byte.
class FrameCanvas {
public:
    // Who owns an image and which one: images of one owner are numbered, never reused.
    struct Key {
        std::uint64_t owner = 0, id = 0;
        bool operator==(const Key&) const = default;
    };

    explicit FrameCanvas(
        SDL_Renderer* renderer);  // textures on any SDL renderer; the renderer stays the caller's
    explicit FrameCanvas(SDL_Surface* target);  // software: 32-bit surface, stays the caller's
    ~FrameCanvas();
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    SDL_Renderer* renderer();  // for general drawing: the queued blits land first
    bool software() const;
    SDL_Surface* target() const;

    // Draws `base` (ARGB8888, straight alpha, the caller's; read on a cache miss only) tinted by `tint`, top
    // left at whole pixel (x, y), as SDL draws a texture modulated by `tint`, within one step a channel.
    void Draw(Key key, const SDL_Surface* base, Color tint, int x, int y);
    // Rotated and scaled copies: `angle` degrees clockwise about `centre` (relative to dst), mirrored.
    void DrawEx(Key key, const SDL_Surface* base, Color tint, const SDL_FRect& dst, double angle,
                const SDL_FPoint& centre, bool mirrorX, bool mirrorY);
    void SetClip(const SDL_Rect* clip);  // also clips general drawing; null: none
    void Finish();                       // every queued blit lands; ends the frame of the cache

    // The bench weighs SDL's own blit of the same load: every unrotated tinted copy drawn while recording,
    // with its place. The surfaces become the caller's; null stops recording.
    struct Recorded {
        SDL_Surface* image;
        int x, y;
    };
    void Record(std::vector<Recorded>* into);

    // 1: on the calling thread only; 0: automatic (bands on large frames). Tests compare the two.
    void SetBands(int bands);
    std::size_t cachedImages() const;
    std::size_t cachedBytes() const;  // what the tinted copies hold
    static constexpr std::size_t kCapacity = 4096;
    static constexpr std::size_t kBudgetBytes = 16u << 20;
    // Colours nearer than this share a copy, so a fading tint reuses a few instead of filling the cache.
    static std::uint32_t Quantise(Color tint);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

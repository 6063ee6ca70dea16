/*
 * Draws tinted images either into a surface in memory or through an SDL renderer, keeping tinted
 * copies in a least recently used cache. With a target surface, Draw queues run-length encoded
 * blits that Flush paints, split into horizontal bands over worker threads when there is enough
 * work. Without one, Draw copies a cached texture at once. Rotated or scaled images go through SDL
 * in both cases, after a flush that keeps the drawing order. Finish must end the frame: it
 * flushes, then trims the cache, since queued blits point into cache entries.
 */
#include "platform/render/FrameCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Clamps, then rounds to the nearest step: 0.5 becomes 128.
Uint8 To8(float v) { return Uint8(std::floor(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f)); }
// Exact x / 255 for x up to 255 * 255.
inline Uint32 Div255(Uint32 x) { return (x * 0x8081u) >> 23; }

// One source image has a separate cache entry for each quantised colour it is drawn with.
struct TintKey {
    FrameCanvas::Key image;
    Uint32 colour = 0;
    bool operator==(const TintKey&) const = default;
};
// Mixes owner, id and colour, folding the high bits down so that they count in the table's low
// bits.
struct TintHash {
    std::size_t operator()(const TintKey& k) const {
        std::uint64_t h = k.image.owner * 0x9E3779B97F4A7C15ull ^ k.image.id;
        h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull ^ k.colour;
        return std::size_t(h ^ (h >> 32));
    }
};

// Rows of runs: transparent pixels are skipped, opaque runs copied whole, the rest blended.
struct Rle {
    // Positions and lengths are 16 bits, which limits an image to 65535 pixels across.
    struct Run {
        Uint16 x = 0, length = 0;
        Uint32 first = 0;  // into pixels
        bool opaque = false;
    };
    int w = 0, h = 0;
    std::vector<Uint32> pixels;  // premultiplied, in the target's layout
    std::vector<Run> runs;
    // Row y owns the runs from rows[y] up to rows[y + 1]: with {0, 2, 2, 3}, row 1 is empty and
    // row 2 holds run 2.
    std::vector<Uint32> rows;  // first run of each row, and the end
};

// dst = src + dst * (255 - src alpha) / 255 a channel, rounded down; src is premultiplied, so no channel
// passes 255 and the bytes add without carries.
void Blend(const Uint32* src, Uint32* dst, int n, int alphaShift) {
    // Shared by both loops, so the plain one finishes what the vector one leaves: of 10 pixels it
    // takes the last 2.
    int k = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes: x / 255 rounded down is (x + 1 + (x >> 8)) >> 8 for every
    // x up to 255 * 255, the same bytes as the loop below.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    const __m128i low = _mm_set1_epi32(255), shift = _mm_cvtsi32_si128(alphaShift);
    auto div255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; k + 4 <= n; k += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
        // Isolates each pixel's alpha and copies it into all four bytes, so that every channel
        // gets the same factor.
        __m128i a = _mm_and_si128(_mm_srl_epi32(s, shift), low);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        // Widened to 16 bits, a product of at most 255 * 255 still fits its lane.
        __m128i keepLo = _mm_sub_epi16(full, _mm_unpacklo_epi8(a, zero));
        __m128i keepHi = _mm_sub_epi16(full, _mm_unpackhi_epi8(a, zero));
        __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepLo));
        __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_add_epi8(s, _mm_packus_epi16(lo, hi)));
    }
#endif
    // A premultiplied 64 with alpha 128 over 200 keeps 127 parts: 200 * 127 / 255 is 99, and the
    // result is 163.
    for (; k < n; ++k) {
        Uint32 s = src[k], d = dst[k], keep = 255 - ((s >> alphaShift) & 255);
        Uint32 out = 0;
        for (int c = 0; c < 32; c += 8) out |= (((s >> c) & 255) + Div255(((d >> c) & 255) * keep)) << c;
        dst[k] = out;
    }
}

// The image points into a cache entry, so the entry must outlive the queue. List nodes do not
// move, and only Trim removes them, after a flush.
struct Blit {
    const Rle* image;
    int x, y;
    SDL_Rect clip;
};
}  // namespace

// Holds the cache, the blit queue and the band workers. A null target means drawing through SDL
// textures; otherwise the blits write into the target's pixels.
struct FrameCanvas::Impl {
    SDL_Renderer* renderer = nullptr;
    bool ownsRenderer = false;
    SDL_Surface* target = nullptr;
    int shift[4] = {16, 8, 0, 24};  // r, g, b and the alpha (or spare) byte of the target
    struct Entry {
        TintKey key;
        Rle rle;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t frame = 0;  // last drawn
    };
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
    std::list<Entry> lru;  // most recently used first
    // Moving a node within the list keeps these iterators valid.
    std::unordered_map<TintKey, std::list<Entry>::iterator, TintHash> index;
    std::vector<Blit> queue;
    std::uint64_t queuedArea = 0;
    SDL_Rect clip{0, 0, 0, 0};
    bool clipped = false;
    // 0 lets Flush choose the number of bands.
    int bands = 0;
    std::vector<FrameCanvas::Recorded>* recording = nullptr;

    // The band pool: workers wait for a new generation, draw their band of the queue, and report.
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake, finished;
    // Raised once for each banded flush; a worker compares it with the last value it saw, so a
    // spurious wake does no work.
    std::uint64_t generation = 0;
    // running counts the workers that have yet to finish their band, without the calling thread.
    int running = 0, bandCount = 1;
    bool quitting = false;

    ~Impl() {
        {
            // Set under the lock, so a worker about to sleep cannot miss the change.
            std::lock_guard lock(mutex);
            quitting = true;
        }
        wake.notify_all();
        for (auto& t : workers) t.join();
        // Textures go before the renderer, because destroying an SDL renderer frees its textures
        // too.
        for (auto& e : lru)
            if (e.texture) SDL_DestroyTexture(e.texture);
        if (ownsRenderer && renderer) SDL_DestroyRenderer(renderer);
    }

    // Finds the bit position of each colour from its mask, then takes the byte no colour uses for
    // alpha. For masks FF0000, FF00 and FF that gives 16, 8, 0 and 24.
    void Layout(const SDL_PixelFormat* f) {
        auto shiftOf = [](Uint32 mask) {
            int s = 0;
            while (mask && !(mask & 1)) mask >>= 1, ++s;
            return s;
        };
        shift[0] = shiftOf(f->Rmask), shift[1] = shiftOf(f->Gmask), shift[2] = shiftOf(f->Bmask);
        Uint32 used = f->Rmask | f->Gmask | f->Bmask;
        shift[3] = 24;
        for (int s = 0; s < 32; s += 8)
            if (!(used & (0xFFu << s))) shift[3] = s;
    }

    // The pixel SDL's modulated copy computes from a straight-alpha base pixel, before it blends.
    static void Tint(Uint32 p, Uint32 mod, Uint32 out[4]) {
        // The base pixel has alpha in its top byte, while mod has red on top and alpha at the
        // bottom, as Quantise packs it. A channel of 200 under 129 gives 101.
        out[0] = Div255(((p >> 16) & 255) * (mod >> 24));
        out[1] = Div255(((p >> 8) & 255) * ((mod >> 16) & 255));
        out[2] = Div255((p & 255) * ((mod >> 8) & 255));
        out[3] = Div255((p >> 24) * (mod & 255));
    }

    // Tints the image once and stores only what shows. A row with alphas 0, 255, 255, 128, 0
    // becomes an opaque run at x 1 of length 2 and a blended run at x 3 of length 1.
    void Encode(const SDL_Surface* base, Uint32 mod, Rle& rle) const {
        rle.w = base->w, rle.h = base->h;
        rle.rows.reserve(size_t(base->h) + 1);
        for (int y = 0; y < base->h; ++y) {
            // Recorded before the row's runs are added, so an empty row starts and ends at the
            // same index.
            rle.rows.push_back(Uint32(rle.runs.size()));
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(base->pixels) +
                                                              std::ptrdiff_t(y) * base->pitch);
            int x = 0;
            while (x < base->w) {
                Uint32 c[4];
                Tint(row[x], mod, c);
                if (c[3] == 0) {
                    ++x;
                    continue;
                }
                Rle::Run run;
                run.x = Uint16(x);
                run.first = Uint32(rle.pixels.size());
                run.opaque = c[3] == 255;
                while (x < base->w) {
                    Tint(row[x], mod, c);
                    // A run holds one kind of pixel, so it also ends where opaque meets
                    // translucent; the outer loop then starts the next run at this same pixel.
                    if (c[3] == 0 || (c[3] == 255) != run.opaque) break;
                    // Blend expects premultiplied colour: 200 at alpha 128 is stored as 100.
                    // Opaque pixels need no change.
                    if (c[3] < 255)
                        for (int k = 0; k < 3; ++k) c[k] = Div255(c[k] * c[3]);
                    rle.pixels.push_back(c[0] << shift[0] | c[1] << shift[1] | c[2] << shift[2] |
                                         c[3] << shift[3]);
                    ++x;
                }
                run.length = Uint16(x - run.x);
                rle.runs.push_back(run);
            }
        }
        // The closing index lets the last row be read like the others.
        rle.rows.push_back(Uint32(rle.runs.size()));
    }

    // Keeps straight alpha, unlike Encode, because SDL's blend mode multiplies by alpha itself.
    // Returns null when the surface cannot be created; otherwise the caller takes it over.
    SDL_Surface* TintedSurface(const SDL_Surface* base, Uint32 mod) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, base->w, base->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        for (int y = 0; y < base->h; ++y) {
            const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(base->pixels) +
                                                             std::ptrdiff_t(y) * base->pitch);
            auto* out =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
            for (int x = 0; x < base->w; ++x) {
                Uint32 c[4];
                Tint(in[x], mod, c);
                out[x] = c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2];
            }
        }
        return s;
    }

    // Returns the cached copy for this image and tint, or makes one. A hit moves to the front and
    // is stamped with the current frame, which Trim relies on. A null base can still hit the cache
    // but creates nothing.
    Entry* Find(Key key, const SDL_Surface* base, Color tint) {
        TintKey k{key, Quantise(tint)};
        auto it = index.find(k);
        if (it != index.end()) {
            lru.splice(lru.begin(), lru, it->second);
            it->second->frame = frame;
            return &*it->second;
        }
        if (!base || base->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
        lru.emplace_front();
        Entry& e = lru.front();
        e.key = k;
        e.frame = frame;
        // The runs serve the blits into a target; without one, the entry only waits for its
        // texture.
        if (target) Encode(base, k.colour, e.rle);
        // Counts capacity rather than size, since that is the memory the vectors hold.
        e.bytes = sizeof(Entry) + e.rle.pixels.capacity() * sizeof(Uint32) +
                  e.rle.runs.capacity() * sizeof(Rle::Run) + e.rle.rows.capacity() * sizeof(Uint32);
        bytes += e.bytes;
        index.emplace(k, lru.begin());
        return &e;
    }

    // Made on first need, so an image drawn into the target only by plain blits never gets a
    // texture. A failure leaves it null and the next call tries again.
    SDL_Texture* Texture(Entry& e, const SDL_Surface* base) {
        if (e.texture || !base) return e.texture;
        if (SDL_Surface* s = TintedSurface(base, e.key.colour)) {
            e.texture = SDL_CreateTextureFromSurface(renderer, s);
            if (e.texture) {
                std::size_t size = std::size_t(s->pitch) * std::size_t(s->h);
                // Added to the entry and the total alike, so that Drop subtracts exactly what was
                // added.
                e.bytes += size;
                bytes += size;
            }
            SDL_FreeSurface(s);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        return e.texture;
    }

    // Paints the part of the queue that falls in rows y0 up to but not including y1. Blits are
    // taken in queue order in every band, so overlaps look the same however many bands there are.
    void DrawBand(int y0, int y1) const {
        auto* pixels = static_cast<Uint8*>(target->pixels);
        int as = shift[3];
        for (const Blit& b : queue) {
            const Rle& r = *b.image;
            int top = std::max({y0, b.y, b.clip.y}), bottom = std::min({y1, b.y + r.h, b.clip.y + b.clip.h});
            int left = std::max(b.x, b.clip.x), right = std::min(b.x + r.w, b.clip.x + b.clip.w);
            if (top >= bottom || left >= right) continue;
            for (int y = top; y < bottom; ++y) {
                auto* row = reinterpret_cast<Uint32*>(pixels + std::ptrdiff_t(y) * target->pitch);
                int sy = y - b.y;
                for (Uint32 i = r.rows[size_t(sy)]; i < r.rows[size_t(sy) + 1]; ++i) {
                    const Rle::Run& run = r.runs[i];
                    int x0 = b.x + run.x, x1 = x0 + run.length;
                    int from = std::max(x0, left), to = std::min(x1, right);
                    if (from >= to) continue;
                    // Skips the pixels cut off on the left: a run starting at 10 with the edge at
                    // 12 begins at its third pixel.
                    const Uint32* src = r.pixels.data() + run.first + (from - x0);
                    Uint32* dst = row + from;
                    int n = to - from;
                    if (run.opaque) {
                        // Runs are short (a sprite's width): a plain loop beats the library call.
                        for (int k = 0; k < n; ++k) dst[k] = src[k];
                        continue;
                    }
                    Blend(src, dst, n, as);
                }
            }
        }
    }

    // Neighbouring bands share the same computed edge, so no row is missed or drawn twice: 100
    // rows in 3 bands split into 0 to 33, 33 to 66 and 66 to 100.
    void Band(int k) const {
        int h = target->h;
        DrawBand(h * k / bandCount, h * (k + 1) / bandCount);
    }

    // Paints the queued blits and empties the queue, returning only when all bands are done.
    void Flush() {
        if (queue.empty()) return;
        SDL_RenderFlush(renderer);  // what SDL still holds lies below the blits
        int n = bands;
        // Waking threads pays only for much work: the target must have at least 230400 pixels and
        // the queued images must cover 150000.
        if (n == 0) {
            bool large =
                std::int64_t(target->w) * target->h >= std::int64_t(640) * 360 && queuedArea >= 150000;
            // hardware_concurrency may return 0, hence the lower bound of 1; the upper bound is 4.
            n = large ? int(std::min(4u, std::max(1u, std::thread::hardware_concurrency()))) : 1;
        }
        bool lock = SDL_MUSTLOCK(target);
        if (lock) SDL_LockSurface(target);
        if (n <= 1) {
            bandCount = 1;
            DrawBand(0, target->h);
        } else {
            // Threads are started when first needed and kept for later frames. Numbering starts at
            // 1 because the caller draws band 0. Each begins with the generation before the
            // increment below, so it sees this job as new even if it starts late.
            while (int(workers.size()) < n - 1)
                workers.emplace_back(
                    [this, k = int(workers.size()) + 1, seen = generation] { Work(k, seen); });
            {
                // The job is published under the lock, so a worker that sees the new generation
                // also sees its band count.
                std::lock_guard guard(mutex);
                bandCount = n;
                running = n - 1;
                ++generation;
            }
            wake.notify_all();
            Band(0);
            // The workers read the queue without a lock, so it must stay untouched until the last
            // one has reported.
            std::unique_lock wait(mutex);
            finished.wait(wait, [this] { return running == 0; });
        }
        if (lock) SDL_UnlockSurface(target);
        queue.clear();
        queuedArea = 0;
    }

    // Sleeps until there is a new generation, draws band k and reports. The lock is released while
    // drawing, so bands run side by side.
    void Work(int k, std::uint64_t seen) {
        for (;;) {
            bool mine = false;
            {
                std::unique_lock wait(mutex);
                wake.wait(wait, [&] { return quitting || generation != seen; });
                if (quitting) return;
                seen = generation;
                // A flush may use fewer bands than there are threads; the spare ones go back to
                // sleep and are not counted in running.
                mine = k < bandCount;
            }
            if (mine) {
                Band(k);
                std::lock_guard guard(mutex);
                if (--running == 0) finished.notify_one();
            }
        }
    }

    // Removes the least recently used entry. The index goes first, because the key it is erased by
    // lives in the node.
    void Drop() {
        Entry& e = lru.back();
        if (e.texture) SDL_DestroyTexture(e.texture);
        bytes -= e.bytes;
        index.erase(e.key);
        lru.pop_back();
    }

    // Enforces the entry limit strictly, even on copies drawn this frame, but the byte budget only
    // on older ones. The list is in order of use, so once its last entry belongs to this frame, so
    // do the others.
    void Trim() {
        while (lru.size() > kCapacity) Drop();
        // Copies the frame drew stay even over the budget: dropping them would make the next frame tint them
        // again, every frame.
        while (bytes > kBudgetBytes && !lru.empty() && lru.back().frame != frame) Drop();
        // Moves on after trimming, so the stamps compared above are those of the frame just drawn.
        ++frame;
    }
};

FrameCanvas::FrameCanvas(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
}

// The SDL renderer made here draws into the same surface as the blits, which is why their order
// has to be kept by flushing. The surface is not owned and must outlive the canvas.
FrameCanvas::FrameCanvas(SDL_Surface* target) : impl_(std::make_unique<Impl>()) {
    impl_->target = target;
    impl_->renderer = SDL_CreateSoftwareRenderer(target);
    impl_->ownsRenderer = true;
    impl_->Layout(target->format);
    if (impl_->renderer) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

// Defaulted here, where Impl is complete, as the unique_ptr needs to delete it.
FrameCanvas::~FrameCanvas() = default;

// Flushes first, so whatever the caller draws with SDL lands over the blits queued so far.
SDL_Renderer* FrameCanvas::renderer() {
    impl_->Flush();
    return impl_->renderer;
}

bool FrameCanvas::software() const { return impl_->target != nullptr; }
SDL_Surface* FrameCanvas::target() const { return impl_->target; }

// Packs red, green, blue and alpha from the top byte down, merging near-equal tints into one cache
// entry: 101 becomes 100 and 200 becomes 201. Full white stays exact, so an untinted image keeps
// its colours and its opaque pixels.
std::uint32_t FrameCanvas::Quantise(Color tint) {
    // Half the steps, with 0 and 255 kept exact: the error stays within one step a channel.
    auto q = [](Uint8 v) { return Uint32(v < 128 ? v & ~1u : v | 1u); };
    return q(To8(tint.r)) << 24 | q(To8(tint.g)) << 16 | q(To8(tint.b)) << 8 | q(To8(tint.a));
}

// Draws at the image's own size, at once through a texture or later through the queue. An image
// that is not ARGB8888 and has no cached copy is skipped.
void FrameCanvas::Draw(Key key, const SDL_Surface* base, Color tint, int x, int y) {
    Impl& m = *impl_;
    if (!base) return;
    Impl::Entry* e = m.Find(key, base, tint);
    if (!e) return;
    // The recording gets a tinted copy and its position, but not the clip; DrawEx records nothing.
    if (m.recording)
        if (SDL_Surface* copy = m.TintedSurface(base, e->key.colour)) m.recording->push_back({copy, x, y});
    if (!m.target) {
        if (SDL_Texture* t = m.Texture(*e, base)) {
            SDL_Rect dst{x, y, base->w, base->h};
            SDL_RenderCopy(m.renderer, t, nullptr, &dst);
        }
        return;
    }
    // Stored with the blit, because SetClip may have changed the clip by the time the queue is
    // painted.
    SDL_Rect clip = m.clipped ? m.clip : SDL_Rect{0, 0, m.target->w, m.target->h};
    m.queue.push_back({&e->rle, x, y, clip});
    // Counts the whole image, clipped or not, as a rough measure for choosing bands.
    m.queuedArea += std::uint64_t(e->rle.w) * std::uint64_t(e->rle.h);
}

// Handles scaling, rotation about centre and mirroring, which the run blits cannot do. A null base
// works only if the texture is already cached.
void FrameCanvas::DrawEx(Key key, const SDL_Surface* base, Color tint, const SDL_FRect& dst, double angle,
                         const SDL_FPoint& centre, bool mirrorX, bool mirrorY) {
    Impl& m = *impl_;
    Impl::Entry* e = m.Find(key, base, tint);
    if (!e) return;
    SDL_Texture* t = m.Texture(*e, base);
    if (!t) return;
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    // Going through renderer() paints the pending blits first, so this image lies over them.
    SDL_RenderCopyExF(renderer(), t, nullptr, &dst, angle, &centre, SDL_RendererFlip(flip));
}

// Needs no flush, since queued blits carry their own clip. Null removes the clip, and SDL is told
// as well for what it draws itself.
void FrameCanvas::SetClip(const SDL_Rect* clip) {
    Impl& m = *impl_;
    m.clipped = clip != nullptr;
    if (clip) m.clip = *clip;
    SDL_RenderSetClipRect(m.renderer, clip);
}

// Ends the frame. Both flushes come before Trim, which frees entries and textures that pending
// drawing may still use.
void FrameCanvas::Finish() {
    impl_->Flush();
    SDL_RenderFlush(impl_->renderer);
    impl_->Trim();
}

// Null stops the recording. The vector is not owned and must stay alive while it is set.
void FrameCanvas::Record(std::vector<Recorded>* into) { impl_->recording = into; }

// Negative values become 0, the automatic choice, and 1 keeps all drawing on the calling thread. A
// larger number is used as given, whatever the core count.
void FrameCanvas::SetBands(int bands) { impl_->bands = std::max(0, bands); }
std::size_t FrameCanvas::cachedImages() const { return impl_->lru.size(); }
std::size_t FrameCanvas::cachedBytes() const { return impl_->bytes; }

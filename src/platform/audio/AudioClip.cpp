// Sound descriptions: data/sounds/<name>.json, used when there is no <name>.wav.
//
// {
//   "sampleRate": 22050,                 // or 44100
//   "volume": 0.8,                       // of the whole clip, 0..1
//   "layers": [{                         // mixed together; without "layers" the object itself is one layer
//     "wave": "sine|square|triangle|saw|noise",
//     "frequency": 440, "frequencyEnd": 880,   // a sweep from one to the other over the layer
//     "start": 0, "duration": 0.2,             // seconds
//     "volume": 1,
//     "attack": 0.01, "decay": 0.05, "sustain": 0.7, "release": 0.1   // envelope: seconds, level, seconds
//   }]
// }
// The clip lasts until the end of its last layer.
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

using nlohmann::json;

namespace {
// The longest clip a description may make: beyond it a typo ("start": 1e6) would allocate without bound.
constexpr float kMaxSeconds = 30;
constexpr size_t kMaxLayers = 64;
constexpr size_t kMaxNameLength = 200;

std::string Bound(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// An absent key returns the fallback without a range check, so a caller may pass one outside min
// and max. The comparison is made on the double, before the value is narrowed to float.
float Num(const json& o, const char* key, float fallback, const std::string& where, float min, float max) {
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    std::string field = where + ": field '" + key + "': ";
    if (!v.is_number()) throw DataError(field + "expected a number, got " + reflect_detail::Describe(v));
    double d = v.get<double>();
    // Written as a negated "inside the range" so that a NaN, which fails both comparisons, is
    // refused too.
    if (!(d >= min && d <= max))
        throw DataError(field + "out of range for the field (" + Bound(min) + " to " + Bound(max) +
                        "), got " + reflect_detail::Describe(v));
    return float(d);
}

// A misspelled optional field would otherwise just fall back to its default; this turns it into an
// error that lists the accepted names.
void KnownKeys(const json& o, std::initializer_list<const char*> keys, const std::string& where) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) ==
            keys.end()) {
            std::string known;
            for (const char* k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
            throw DataError(where + ": field '" + it.key() + "': unknown field (known: " + known + ")");
        }
}

#define LAYER_KEYS                                                                                    \
    "wave", "frequency", "frequencyEnd", "start", "duration", "volume", "attack", "decay", "sustain", \
        "release"

struct Layer {
    std::string wave = "sine";
    float f0 = 440, f1 = 440, start = 0, duration = 0.1f, volume = 1;
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
};

// Level at t seconds into the layer; the release lies inside the duration, not after it. With
// attack 0.01, decay 0.05, sustain 0.7, release 0.1 and duration 0.2: t = 0.005 gives 0.5 (halfway
// up), t = 0.035 gives 0.85 (halfway from 1 to 0.7), and t = 0.15 gives 0.35, as 0.05 s remain of
// the 0.1 s release. A zero decay skips its branch, but attack and release must be above zero,
// which Describe sees to.
float Envelope(const Layer& l, float t) {
    if (t < l.attack) return t / l.attack;
    t -= l.attack;
    float level = l.sustain;
    if (t < l.decay) level = 1 + (l.sustain - 1) * (t / l.decay);
    float untilEnd = l.duration - l.attack - t;
    if (untilEnd < l.release) level *= std::max(0.f, untilEnd / l.release);
    return level;
}

// Brings the file to signed 16-bit samples of one or two channels at its own sample rate. A
// failure is logged and returned as nullptr, which Load then caches.
std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path, const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &bytes)) {
        Log::Error("[AUDIO] " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    int channels = std::clamp(int(spec.channels), 1, 2);
    SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, Uint8(channels), spec.freq);
    // SDL converts in place and may need more room on the way than the source takes, so the buffer
    // is len_mult times the file's bytes.
    std::vector<Uint8> work(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + bytes, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("[AUDIO] " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = spec.freq;
    clip->channels = channels;
    // len_cvt is filled in by the conversion, so without one the size is that of the loaded bytes.
    // Two bytes make one sample, and a stereo pair counts as two samples.
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(bytes);
    clip->samples.resize(outBytes / 2);
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * 2);
    return clip;
}
}  // namespace

namespace {
struct Description {
    float rate = 22050, master = 0.8f;
    std::vector<Layer> layers;
};

// Does all the validation and makes no sound, so Check can run it alone and Generate can rely on
// its ranges. Throws at the first wrong field.
Description Describe(const json& d, const std::string& file) {
    if (!d.is_object()) throw DataError(file + ": expected an object, got " + reflect_detail::Describe(d));
    Description out;
    if (d.contains("layers"))
        KnownKeys(d, {"sampleRate", "volume", "layers"}, file);
    else
        KnownKeys(d, {"sampleRate", LAYER_KEYS}, file);
    out.rate = Num(d, "sampleRate", 22050, file, 0, 1e6f);
    if (out.rate != 22050 && out.rate != 44100)
        throw DataError(file + ": field 'sampleRate': must be 22050 or 44100");
    out.master = Num(d, "volume", 0.8f, file, 0, 1);
    const json* list = &d;
    // A description without "layers" is wrapped as a list of one, so the loop reads both forms
    // alike; errors in its fields then speak of layer 0.
    json single = json::array({d});
    if (d.contains("layers")) {
        if (!d["layers"].is_array() || d["layers"].empty() || d["layers"].size() > kMaxLayers)
            throw DataError(file + ": field 'layers': expected a list of 1 to " + std::to_string(kMaxLayers) +
                            " layers, got " + reflect_detail::Describe(d["layers"]));
        list = &d["layers"];
    } else {
        list = &single;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& lj = (*list)[i];
        std::string where = file + ": layer " + std::to_string(i);
        if (!lj.is_object())
            throw DataError(where + ": expected an object, got " + reflect_detail::Describe(lj));
        // The single-layer form had its keys checked above, where "sampleRate" is allowed;
        // checking it here as well would refuse that field.
        if (d.contains("layers")) KnownKeys(lj, {LAYER_KEYS}, where);
        Layer l;
        if (lj.contains("wave")) {
            if (!lj["wave"].is_string()) throw DataError(where + ": field 'wave': expected a text");
            l.wave = lj["wave"].get<std::string>();
        }
        static const char* waves[] = {"sine", "square", "triangle", "saw", "noise"};
        if (std::find(std::begin(waves), std::end(waves), l.wave) == std::end(waves))
            throw DataError(where + ": field 'wave': unknown wave \"" + l.wave +
                            "\" (one of: sine, square, triangle, saw, noise)");
        l.f0 = Num(lj, "frequency", 440, where, 0, 100000);
        // Without an end frequency the layer holds its start frequency, so there is no sweep.
        l.f1 = Num(lj, "frequencyEnd", l.f0, where, 0, 100000);
        l.start = Num(lj, "start", 0, where, 0, kMaxSeconds);
        if (!lj.contains("duration")) throw DataError(where + ": field 'duration': missing");
        // The fallback is never used, as a missing duration has just thrown. Num lets 0 through,
        // and the next test refuses it, because Generate divides by the duration.
        l.duration = Num(lj, "duration", -1, where, 0, kMaxSeconds);
        if (l.duration <= 0)
            throw DataError(where + ": field 'duration': must be in (0, " + std::to_string(int(kMaxSeconds)) +
                            "] seconds");
        // Start and duration may each be up to 30, so their sum needs its own limit: 20 + 15 is
        // refused. This caps the mix at 30 * 44100 = 1,323,000 samples.
        if (l.start + l.duration > kMaxSeconds)
            throw DataError(where + ": the layer ends after " + std::to_string(int(kMaxSeconds)) +
                            " seconds (start + duration)");
        l.volume = Num(lj, "volume", 1, where, 0, 1);
        // The floor keeps Envelope from dividing by zero; an attack of 0 becomes 0.0001 s, about
        // two samples at 22050. The release gets the same floor below.
        l.attack = std::max(1e-4f, Num(lj, "attack", l.attack, where, 0, kMaxSeconds));
        l.decay = Num(lj, "decay", l.decay, where, 0, kMaxSeconds);
        l.sustain = Num(lj, "sustain", l.sustain, where, 0, 1);
        l.release = std::max(1e-4f, Num(lj, "release", l.release, where, 0, kMaxSeconds));
        out.layers.push_back(l);
    }
    return out;
}
}  // namespace

// Adds all layers into one float buffer and converts it to 16-bit mono at the end, so overlapping
// layers are not clipped one by one. The clip's name is left empty for the caller to set.
AudioClip AudioClip::Generate(const json& d, const std::string& file) {
    Description desc = Describe(d, file);
    AudioClip clip;
    float rate = desc.rate;
    clip.frequency = int(rate);
    float master = desc.master;
    const std::vector<Layer>& layers = desc.layers;
    float end = 0;
    for (const auto& l : layers) end = std::max(end, l.start + l.duration);
    // The last layer to end sets the size: an end at 0.2 s and a rate of 22050 make 4410 samples.
    size_t count = size_t(std::lround(double(end) * rate));
    std::vector<float> mix(count, 0.f);
    std::uint32_t noise = 0x9e3779b9u;  // a fixed seed: the same data always sounds the same
    for (const auto& l : layers) {
        size_t first = size_t(std::lround(double(l.start) * rate));
        size_t n = size_t(std::lround(double(l.duration) * rate));
        double phase = 0;
        // Start, duration and end are rounded separately, so a layer can reach past the buffer: a
        // start and a duration of 0.6 samples each round to 1, while their sum of 1.2 also rounds
        // to 1. The second test stops the write there.
        for (size_t i = 0; i < n && first + i < count; ++i) {
            float t = float(i) / rate;
            float f = l.f0 + (l.f1 - l.f0) * (t / l.duration);
            // The phase is summed sample by sample, so a sweep bends the pitch without jumps in
            // the wave. At 440 Hz and 22050 samples a second each step is about 0.02 of a cycle;
            // dropping the whole part keeps it in 0..1.
            phase += double(f) / rate;
            phase -= std::floor(phase);
            // p is the place within the cycle, and each wave maps it to -1..1. The triangle gives
            // -1 at 0, 0 at 0.25, 1 at 0.5 and 0 again at 0.75.
            float p = float(phase), v = 0;
            if (l.wave == "sine")
                v = std::sin(2 * std::numbers::pi_v<float> * p);
            else if (l.wave == "square")
                v = p < 0.5f ? 1.f : -1.f;
            else if (l.wave == "triangle")
                v = p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
            else if (l.wave == "saw")
                v = 2 * p - 1;
            else {
                // A xorshift step, which never reaches zero from a nonzero state. The state runs
                // on from layer to layer, so reordering noise layers changes their samples.
                // Dividing by 2^31 and subtracting 1 brings the 32-bit value to -1..1; the
                // frequency plays no part.
                noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                v = float(noise) / 2147483648.f - 1.f;
            }
            mix[first + i] += v * l.volume * Envelope(l, t);
        }
    }
    clip.samples.resize(count);
    // Layers can add up to more than full scale: a sum of 1.6 with a master of 0.8 is 1.28, which
    // is cut to 1 and stored as 32767.
    for (size_t i = 0; i < count; ++i)
        clip.samples[i] = std::int16_t(std::lround(std::clamp(mix[i] * master, -1.f, 1.f) * 32767.f));
    return clip;
}

namespace {
// Guards both the cache and `checked`. Load holds it while it reads or generates, so two threads
// asking for one name do the work once, and the second waits.
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const AudioClip>> cache;
}  // namespace

namespace {
std::set<std::string> checked;  // descriptions already found sound, under cacheMutex

// The name becomes part of a path under the sounds folder, so a leading slash and any ".." are
// refused, even in "a..b". Subfolders such as "ui/click" pass.
bool IsSoundName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameLength && name.find("..") == std::string::npos &&
           name.front() != '/';
}

// Shortens a name for the log to at most 60 characters: 57 of its own and three dots.
std::string Shown(const std::string& name) { return name.size() > 60 ? name.substr(0, 57) + "..." : name; }

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;  // a name the file system refuses is simply no file
    return std::filesystem::is_regular_file(path, ec);
}

// The value itself is not needed; initializing it runs the registration during static
// initialization.
const bool checkRegistered = [] {
    DataFileChecks::Register("sound", [](const std::string& name) { AudioClip::Check(name); });
    return true;
}();
}  // namespace

// A .wav wins over a .json of the same name. A failure is cached as nullptr, so a file added later
// is not noticed until ClearCache.
std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    std::lock_guard lock(cacheMutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (!IsSoundName(name)) {
        Log::Error("[AUDIO] not a sound name: \"" + Shown(name) + "\"");
    } else if (auto wav = Paths::Content("sounds/" + name + ".wav"); IsFile(wav)) {
        clip = LoadWav(wav, name);
    } else if (auto desc = Paths::Content("sounds/" + name + ".json"); IsFile(desc)) {
        try {
            clip = std::make_shared<AudioClip>(Generate(SceneLoader::ParseFile(desc), desc.string()));
            clip->name = name;
        } catch (const DataError& e) {
            Log::Error(std::string("[AUDIO] ") + e.what());
        }
    } else {
        Log::Error("[AUDIO] no sound \"" + name + "\" (" + Paths::Content("sounds/" + name).string() +
                   ".wav or .json)");
    }
    cache[name] = clip;  // failures too: logged once
    return clip;
}

// An empty name passes as "no sound", and the description is not read when a .wav exists. A name
// is remembered only after it passes, so a wrong one throws on every call, while one with neither
// file counts as checked.
void AudioClip::Check(const std::string& name) {
    std::lock_guard lock(cacheMutex);
    if (name.empty() || checked.count(name)) return;
    if (!IsSoundName(name))
        throw DataError("not a sound name: \"" + Shown(name) + "\" (at most " +
                        std::to_string(kMaxNameLength) + " characters, inside the sounds folder)");
    auto desc = Paths::Content("sounds/" + name + ".json");
    if (!IsFile(Paths::Content("sounds/" + name + ".wav")) && IsFile(desc))
        Describe(SceneLoader::ParseFile(desc), desc.string());
    checked.insert(name);
}

// Clips still held by a voice live on through their shared pointers; only later loads read the
// files again.
void AudioClip::ClearCache() {
    std::lock_guard lock(cacheMutex);
    cache.clear();
    checked.clear();
}

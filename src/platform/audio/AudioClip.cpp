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

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"

using nlohmann::json;

namespace {
float Num(const json& o, const char* key, float fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_number()) throw DataError(where + ": \"" + key + "\" must be a number");
    return o[key].get<float>();
}

struct Layer {
    std::string wave = "sine";
    float f0 = 440, f1 = 440, start = 0, duration = 0.1f, volume = 1;
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
};

float Envelope(const Layer& l, float t) {
    if (t < l.attack) return t / l.attack;
    t -= l.attack;
    float level = l.sustain;
    if (t < l.decay) level = 1 + (l.sustain - 1) * (t / l.decay);
    float untilEnd = l.duration - l.attack - t;
    if (untilEnd < l.release) level *= std::max(0.f, untilEnd / l.release);
    return level;
}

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
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(bytes);
    clip->samples.resize(outBytes / 2);
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * 2);
    return clip;
}
}  // namespace

AudioClip AudioClip::Generate(const json& d, const std::string& file) {
    if (!d.is_object()) throw DataError(file + ": expected an object");
    AudioClip clip;
    float rate = Num(d, "sampleRate", 22050, file);
    if (rate != 22050 && rate != 44100) throw DataError(file + ": \"sampleRate\" must be 22050 or 44100");
    clip.frequency = int(rate);
    float master = std::clamp(Num(d, "volume", 0.8f, file), 0.f, 1.f);
    std::vector<Layer> layers;
    const json* list = &d;
    json single = json::array({d});
    if (d.contains("layers")) {
        if (!d["layers"].is_array() || d["layers"].empty())
            throw DataError(file + ": \"layers\" must be a list");
        list = &d["layers"];
    } else {
        list = &single;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& lj = (*list)[i];
        std::string where = file + ", layer " + std::to_string(i);
        Layer l;
        if (lj.contains("wave")) {
            if (!lj["wave"].is_string()) throw DataError(where + ": \"wave\" must be a text");
            l.wave = lj["wave"].get<std::string>();
        }
        static const char* waves[] = {"sine", "square", "triangle", "saw", "noise"};
        if (std::find(std::begin(waves), std::end(waves), l.wave) == std::end(waves))
            throw DataError(where + ": unknown wave \"" + l.wave + "\"");
        l.f0 = Num(lj, "frequency", 440, where);
        l.f1 = Num(lj, "frequencyEnd", l.f0, where);
        l.start = std::max(0.f, Num(lj, "start", 0, where));
        l.duration = Num(lj, "duration", -1, where);
        if (l.duration <= 0 || l.duration > 30)
            throw DataError(where + ": \"duration\" must be in (0, 30] seconds");
        l.volume = std::clamp(Num(lj, "volume", 1, where), 0.f, 1.f);
        l.attack = std::max(1e-4f, Num(lj, "attack", l.attack, where));
        l.decay = std::max(0.f, Num(lj, "decay", l.decay, where));
        l.sustain = std::clamp(Num(lj, "sustain", l.sustain, where), 0.f, 1.f);
        l.release = std::max(1e-4f, Num(lj, "release", l.release, where));
        layers.push_back(l);
    }
    float end = 0;
    for (const auto& l : layers) end = std::max(end, l.start + l.duration);
    size_t count = size_t(std::lround(double(end) * rate));
    std::vector<float> mix(count, 0.f);
    std::uint32_t noise = 0x9e3779b9u;  // a fixed seed: the same data always sounds the same
    for (const auto& l : layers) {
        size_t first = size_t(std::lround(double(l.start) * rate));
        size_t n = size_t(std::lround(double(l.duration) * rate));
        double phase = 0;
        for (size_t i = 0; i < n && first + i < count; ++i) {
            float t = float(i) / rate;
            float f = l.f0 + (l.f1 - l.f0) * (t / l.duration);
            phase += double(f) / rate;
            phase -= std::floor(phase);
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
                noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                v = float(noise) / 2147483648.f - 1.f;
            }
            mix[first + i] += v * l.volume * Envelope(l, t);
        }
    }
    clip.samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        clip.samples[i] = std::int16_t(std::lround(std::clamp(mix[i] * master, -1.f, 1.f) * 32767.f));
    return clip;
}

namespace {
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const AudioClip>> cache;
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    std::lock_guard lock(cacheMutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        Log::Error("[AUDIO] not a sound name: \"" + name + "\"");
    } else if (auto wav = Paths::Content("sounds/" + name + ".wav"); std::filesystem::exists(wav)) {
        clip = LoadWav(wav, name);
    } else if (auto desc = Paths::Content("sounds/" + name + ".json"); std::filesystem::exists(desc)) {
        std::string file = "sounds/" + name + ".json";
        try {
            std::ifstream in(desc);
            clip = std::make_shared<AudioClip>(Generate(json::parse(in), file));
            clip->name = name;
        } catch (const json::exception& e) {
            Log::Error("[AUDIO] " + file + ": " + e.what());
        } catch (const DataError& e) {
            Log::Error(std::string("[AUDIO] ") + e.what());
        }
    } else {
        Log::Error("[AUDIO] no sound \"" + name + "\" (sounds/" + name + ".wav or .json)");
    }
    cache[name] = clip;  // failures too: logged once
    return clip;
}

void AudioClip::ClearCache() {
    std::lock_guard lock(cacheMutex);
    cache.clear();
}

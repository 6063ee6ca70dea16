#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A sound by name: data/sounds/<name>.wav when one exists, else generated from data/sounds/<name>.json.
class AudioClip {
public:
    std::string name;
    int frequency = 22050;  // samples a second
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved

    int sampleCount() const { return channels > 0 ? int(samples.size()) / channels : 0; }
    float length() const { return frequency > 0 ? float(sampleCount()) / float(frequency) : 0.f; }

    // Loaded or generated once and kept; nullptr (logged once) when the name has neither file.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    // Builds a clip from a description; throws DataError naming `file` and the field.
    static AudioClip Generate(const nlohmann::json& description, const std::string& file);
    // Checks the name and its description without generating it (scene loading, headless runs too);
    // throws DataError naming the file and the field. A missing sound is Load's to report.
    static void Check(const std::string& name);
    static void ClearCache();
};

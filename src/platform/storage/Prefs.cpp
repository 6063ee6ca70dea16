#include "platform/storage/Prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/runtime/DumpSections.h"
#include "platform/storage/SaveFiles.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "prefs.json";

using Value = Prefs::Value;

struct Store {
    bool open = false;
    bool dirty = false;
    bool failing = false;  // the last Save failed and said so
    fs::path file;
    std::map<std::string, Value> values;
};

Store& S() {
    static Store store;
    return store;
}

// JSON has no NaN or infinity; they travel as text so a stored value always comes back as it went in.
nlohmann::json FloatToJson(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

std::optional<float> FloatFromJson(const nlohmann::json& j) {
    if (j.is_number()) {
        // A number a float cannot hold would come back as infinity: the store was not written by us.
        double d = j.get<double>();
        if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
        return float(d);
    }
    if (j == "nan") return NAN;
    if (j == "inf") return INFINITY;
    if (j == "-inf") return -INFINITY;
    return std::nullopt;
}

// The store is three levels deep; anything far deeper is not ours, and a value nested thousands deep
// would exhaust the stack in every later copy of it.
constexpr int kMaxDepth = 16;

// The whole numbers a store may hold: an int, as the game writes them. A wider number was not written by
// this game; cutting it to an int would silently change the player's value, so the file counts as damaged.
std::optional<int> IntFromJson(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(u);
    }
    if (!j.is_number_integer()) return std::nullopt;
    auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return int(i);
}

}  // namespace

// A key Save would not have written is dropped and the rest kept: one bad key must not cost the player
// every setting and the coin bank.
std::optional<Prefs::Parsed> Prefs::ParseStore(const std::string& text) {
    bool tooDeep = false;
    nlohmann::json doc = nlohmann::json::parse(
        text,
        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Parsed out;
    auto read = [&](const char* name, auto convert) {
        auto it = doc.find(name);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            out.dropped.push_back(std::string("the section \"") + name + "\"");
            return;
        }
        for (auto& [key, v] : it->items()) {
            if (auto value = convert(v))
                out.values[key] = *value;
            else
                out.dropped.push_back(std::string(name) + " \"" + key + "\"");
        }
    };
    read("ints", IntFromJson);
    read("floats", FloatFromJson);
    read("strings", [](const nlohmann::json& v) -> std::optional<std::string> {
        if (!v.is_string()) return std::nullopt;
        return v.get<std::string>();
    });
    return out;
}

namespace {
std::string Serialise(const std::map<std::string, Value>& values) {
    nlohmann::json doc = {{"ints", nlohmann::json::object()},
                          {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            doc["ints"][key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            doc["floats"][key] = FloatToJson(*f);
        else
            doc["strings"][key] = std::get<std::string>(v);
    }
    // Keys and texts come from data; a broken UTF-8 sequence must not cost the player the whole store.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Keeps a damaged store for a look later instead of overwriting it with defaults.
void SetAside(const fs::path& file, bool keptReadable) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        if (ec)
            Log::Error("The preference store " + file.string() +
                       " is damaged and could not be set aside: " + ec.message());
        else
            Log::Warning("The preference store " + file.string() + " is damaged; kept as " + aside.string() +
                         (keptReadable ? ", going on with its readable keys" : ", starting from defaults"));
        return;
    }
}

Store& Opened() {
    Store& s = S();
    if (!s.open) Prefs::Open(Paths::SaveDir());
    return s;
}

template <class T>
void Set(const std::string& key, T value) {
    Store& s = Opened();
    auto it = s.values.find(key);
    // Settings are written back unchanged many times a frame; only a real change makes Save write.
    if (it != s.values.end()) {
        if (auto* old = std::get_if<T>(&it->second); old && *old == value) return;
        if constexpr (std::is_same_v<T, float>) {
            auto* old = std::get_if<float>(&it->second);
            if (old && std::isnan(*old) && std::isnan(value)) return;
        }
        it->second = std::move(value);
    } else {
        s.values.emplace(key, std::move(value));
    }
    s.dirty = true;
}

template <class T>
T Get(const std::string& key, const T& def) {
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    // A key stored under another kind answers the default, as the stores the game was made for do.
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : def;
}

const bool registered = (DumpSections::Add("prefs", [] { return Prefs::Dump(); }), true);
}  // namespace

int Prefs::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void Prefs::SetInt(const std::string& key, int value) { Set<int>(key, value); }
float Prefs::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void Prefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def);
}
void Prefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }

bool Prefs::HasKey(const std::string& key) { return Opened().values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
    Store& s = Opened();
    if (s.values.erase(key) > 0) s.dirty = true;
}

void Prefs::DeleteAll() {
    Store& s = Opened();
    std::error_code ec;
    if (!s.values.empty() || fs::exists(s.file, ec)) s.dirty = true;
    s.values.clear();
}

bool Prefs::Save() {
    Store& s = S();
    if (!s.open || !s.dirty) return true;
    if (!SaveFiles::WriteAtomic(s.file, Serialise(s.values))) {
        if (!s.failing)
            Log::Error("Preferences not saved; they stay in memory and are written at the next save");
        s.failing = true;
        return false;
    }
    s.dirty = false;
    s.failing = false;
    return true;
}

void Prefs::Open(const fs::path& dir) {
    Store& s = S();
    if (s.open) Close();
    s = Store{};
    s.open = true;
    s.file = dir / kFileName;
    std::error_code ec;
    if (!fs::exists(s.file, ec)) return;
    auto text = SaveFiles::ReadWhole(s.file);
    auto parsed = text ? ParseStore(*text) : std::nullopt;
    if (parsed && parsed->dropped.empty()) {
        s.values = std::move(parsed->values);
        return;
    }
    SetAside(s.file, parsed.has_value());
    if (!parsed) return;
    for (const std::string& key : parsed->dropped)
        Log::Warning("The preference store " + s.file.string() + ": " + key + " is unreadable; dropped");
    s.values = std::move(parsed->values);
    s.dirty = true;  // the readable keys are written back at the next save, without the dropped ones
}

void Prefs::Close() {
    Store& s = S();
    if (!s.open) return;
    Save();
    s = Store{};
}

fs::path Prefs::FilePath() { return Opened().file; }

nlohmann::json Prefs::Dump() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : Opened().values)
        std::visit([&](const auto& x) { out[entry.first] = x; }, entry.second);
    return out;
}

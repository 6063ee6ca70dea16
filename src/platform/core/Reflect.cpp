/*
 * Holds the registry of component types and turns JSON values into C++ fields with checks. A field
 * goes through ReadField, which applies the state and range checks, calls the field's own reader
 * and then checks any data files it names. Records come back to ReadField for each of their keys,
 * so nested values get the same treatment. Errors in the data are reported through
 * LoadContext::Fail, which throws, so the code after such a call relies on the condition having
 * held.
 */
#include "platform/core/Reflect.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <sstream>

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    auto& slot = byName_[name];
    // A name registered again keeps its TypeInfo object, so pointers handed out earlier stay
    // valid. The object is held by unique_ptr, which also lets byType_ store a plain pointer to
    // it.
    if (!slot) slot = std::make_unique<TypeInfo>();
    slot->name = name;
    slot->type = type;
    byType_[type] = slot.get();
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The list comes out sorted by name, because byName_ is an ordered map.
std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

namespace {
std::unordered_map<std::string, DataFileChecks::Check>& Checks() {
    // A function-local static, so Register works from static initialisers in other source files
    // whatever order they run in.
    static std::unordered_map<std::string, DataFileChecks::Check> checks;
    return checks;
}
}  // namespace

void DataFileChecks::Register(const std::string& kind, Check check) { Checks()[kind] = std::move(check); }

void DataFileChecks::Run(const std::string& kind, const std::string& name) {
    auto it = Checks().find(kind);
    if (it != Checks().end()) it->second(name);
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    auto it = methods.find(method);
    return it == methods.end() ? nullptr : &it->second;
}

namespace reflect_detail {
std::vector<std::string> SplitNames(const char* list) {
    std::vector<std::string> names;
    std::string current;
    for (const char* p = list;; ++p) {
        // The terminator counts as a separator, so the last name is stored before the loop ends.
        // "A, B" gives "A" and "B"; an empty list gives one empty name.
        if (*p == ',' || *p == '\0') {
            size_t b = current.find_first_not_of(" \t\n"), e = current.find_last_not_of(" \t\n");
            names.push_back(b == std::string::npos ? "" : current.substr(b, e - b + 1));
            current.clear();
            if (*p == '\0') break;
        } else {
            current += *p;
        }
    }
    return names;
}

namespace {
// A short preview: two levels at most and about 40 characters, so a hostile value nested thousands deep
// costs nothing to describe.
void Preview(const json& v, int depth, std::string& out) {
    // Tested before appending, so the text can still end up longer than 40; Describe does the
    // final cut.
    if (out.size() > 40) return;
    if (v.is_array() || v.is_object()) {
        bool array = v.is_array();
        if (depth >= 2) {
            out += array ? "[...]" : "{...}";
            return;
        }
        out += array ? '[' : '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() <= 40; ++it) {
            if (!first) out += ',';
            first = false;
            // Dumping the key as JSON adds the quotes and escapes.
            if (!array) out += json(it.key()).dump() + ':';
            Preview(*it, depth + 1, out);
        }
        out += array ? ']' : '}';
        return;
    }
    std::string text = v.dump();
    out += text.size() > 40 ? text.substr(0, 40) : text;
}

std::string Bound(double d) {
    // Stream output keeps bounds short: 0.5 prints as "0.5", where std::to_string would give
    // "0.500000".
    std::ostringstream s;
    s << d;
    return s.str();
}

void CheckRange(const FieldInfo& f, const json& v, LoadContext& ctx, int depth) {
    if (v.is_number()) {
        double d = v.get<double>();
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(d >= f.min && d <= f.max))
            ctx.Fail("out of range for the field (" + Bound(f.min) + " to " + Bound(f.max) + "), got " +
                     Describe(v));
        return;
    }
    // The value itself is depth 0, so numbers inside up to three nested containers are checked.
    if (depth < 3 && (v.is_array() || v.is_object()))
        for (const auto& item : v) CheckRange(f, item, ctx, depth + 1);
}

void CheckNamedFiles(const FieldInfo& f, const json& v, LoadContext& ctx, int depth) {
    if (v.is_string()) {
        try {
            DataFileChecks::Run(f.names, v.get<std::string>());
        } catch (const DataError& e) {
            // Reported again through the context, so the message also carries the place that names
            // the broken file.
            ctx.Fail(e.what());
        }
        return;
    }
    // Accepts a name, a list of names or a list of such lists; values of other kinds are passed
    // over.
    if (depth < 2 && v.is_array())
        for (const auto& item : v) CheckNamedFiles(f, item, ctx, depth + 1);
}
}  // namespace

std::string Describe(const json& v) {
    std::string text;
    Preview(v, 0, text);
    // 37 characters plus the three dots make 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + text;
}

float ReadFloat(const json& v, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number, got " + Describe(v));
    double d = v.get<double>();
    // A double such as 1e39 is valid JSON but does not fit a float, and converting it would be
    // undefined.
    if (!std::isfinite(d) || std::fabs(d) > double(FLT_MAX))
        ctx.Fail("number out of range for the field (beyond a float), got " + Describe(v));
    return float(d);
}

// Handles the three ways the JSON library stores a number. A float with no fraction is accepted,
// so 3.0 reads as 3 while 3.5 falls through to the last Fail. An unsigned value above the long
// long maximum comes back negative, with its bits kept for a caller that converts it to an
// unsigned type.
long long ReadWhole(const json& v, long long min, unsigned long long max, LoadContext& ctx) {
    auto outOfRange = [&] {
        ctx.Fail("out of range for the field (" + std::to_string(min) + " to " + std::to_string(max) +
                 "), got " + Describe(v));
    };
    // Must come before the is_number_integer test, which is also true for unsigned values.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > max) outOfRange();
        return (long long)u;
    }
    if (v.is_number_integer()) {
        auto i = v.get<long long>();
        // The sign is tested before the cast, because a negative i would turn into a huge unsigned
        // number and look larger than max.
        if (i < min || (i > 0 && (unsigned long long)i > max)) outOfRange();
        return i;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d)) {
            // Compared as doubles before converting: a cast of a double out of range is undefined.
            if (d < double(min) || d > double(max) || d >= 9.2e18 || d <= -9.2e18) outOfRange();
            return (long long)d;
        }
    }
    ctx.Fail("expected a whole number, got " + Describe(v));
    return 0;
}

void ReadField(const FieldInfo& f, void* self, const json& v, LoadContext& ctx) {
    // This and the range check run before f.read, so a refused value never reaches the member or
    // its setter.
    if (f.state && ctx.RefusesState()) ctx.Fail("run-time state, not a setting: a data file cannot set it");
    if (f.min > -std::numeric_limits<double>::infinity() || f.max < std::numeric_limits<double>::infinity())
        CheckRange(f, v, ctx, 0);
    f.read(self, v, ctx);
    // Runs after f.read, so the field already holds the new value if this check throws.
    if (!f.names.empty()) CheckNamedFiles(f, v, ctx, 0);
}

namespace {
// The caller fills out with starting values and only the components present are overwritten. A
// list must hold min to max numbers; an object may give any subset of the keys, so {"y": 5}
// changes only out[1]. The keys array needs max entries.
void ReadComponents(const json& v, float* out, size_t min, size_t max, const char* what, LoadContext& ctx,
                    const char* const* keys) {
    if (v.is_array()) {
        if (v.size() < min || v.size() > max)
            ctx.Fail(std::string("expected ") + what + " as a list of " + std::to_string(min) +
                     (min == max ? "" : "-" + std::to_string(max)) + " numbers, got " + Describe(v));
        for (size_t i = 0; i < v.size(); ++i) out[i] = ReadFloat(v[i], ctx);
        return;
    }
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            size_t i = 0;
            while (i < max && it.key() != keys[i]) ++i;
            if (i == max) ctx.Fail(std::string("unknown key \"") + it.key() + "\" in " + what);
            out[i] = ReadFloat(*it, ctx);
        }
        return;
    }
    ctx.Fail(std::string("expected ") + what + ", got " + Describe(v));
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned cast.
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

const TypeInfo& RecordInfo(std::type_index type, const char* name, void (*build)(TypeInfo&)) {
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> records;
    // References into an unordered_map survive rehashing, so slot stays usable even if build asks
    // for other records and adds entries.
    auto& slot = records[type];
    if (!slot) {
        // Stored before build runs, so a request for the same type from within build finds this
        // entry instead of building again.
        slot = std::make_unique<TypeInfo>();
        slot->name = name;
        slot->type = type;
        build(*slot);
    }
    return *slot;
}

void ReadRecord(const TypeInfo& info, void* self, const json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected a record {...}, got " + Describe(v));
    // Walks the data, not the field list: fields missing from the data keep their current value,
    // and a misspelt key is an error.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* f = info.FindField(it.key());
        if (!f) ctx.Fail("unknown field \"" + it.key() + "\" in a record");
        ReadField(*f, self, *it, ctx);
    }
}

json WriteRecord(const TypeInfo& info, const void* self) {
    json out = json::object();
    // State fields are written too, so the output may hold keys that ReadField refuses in a
    // context where RefusesState is true.
    for (const auto& f : info.fields) out[f.name] = f.write(self);
    return out;
}
}  // namespace reflect_detail

void Codec<Vector2>::Read(const json& v, Vector2& out, LoadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    // Starts from the current value, so {"x": 3} keeps y.
    float c[2] = {out.x, out.y};
    reflect_detail::ReadComponents(v, c, 2, 2, "a 2D vector", ctx, keys);
    out = {c[0], c[1]};
}

void Codec<Vector3>::Read(const json& v, Vector3& out, LoadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    // z starts at 0, not at out.z: both [1, 2] and an object without "z" set it to 0, while an
    // omitted x or y in an object is kept.
    float c[3] = {out.x, out.y, 0};
    reflect_detail::ReadComponents(v, c, 2, 3, "a vector", ctx, keys);
    out = {c[0], c[1], c[2]};
}

void Codec<Color>::Read(const json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The leading # is optional.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8)
            ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + v.dump());
        float c[4] = {1, 1, 1, 1};
        // Each pair of digits is one channel. "#FF8000" gives 1, 128 / 255 (about 0.502) and 0;
        // with six digits the loop stops after blue and alpha stays 1.
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = reflect_detail::Hex(s[2 * i]), lo = reflect_detail::Hex(s[2 * i + 1]);
            if (hi < 0 || lo < 0) ctx.Fail("bad hex digit in colour " + v.dump());
            c[i] = float(hi * 16 + lo) / 255.f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1, so a list of three numbers or an object without "a" gives an opaque
    // colour whatever out held before.
    float c[4] = {out.r, out.g, out.b, 1};
    reflect_detail::ReadComponents(v, c, 3, 4, "a colour", ctx, keys);
    out = {c[0], c[1], c[2], c[3]};
}

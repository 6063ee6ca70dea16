/*
 * Converts between JSON and C++ values through Codec specialisations picked by type at compile
 * time, where Read fills an output and reports trouble through the LoadContext, and Write returns
 * JSON. Lists, arrays and records recurse into the codecs of what they hold, and whole numbers of
 * different widths share one range-checked reader. References hand the context a callback that
 * fills them in. After a failed check the readers go on as if the value had the right type, so
 * they depend on ctx.Fail not returning.
 */
#pragma once
// Readers and writers of the value types data files hold. Included by Reflect.h.
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"  // Codecs.h is its tail; a source may name either first
#include "platform/input/KeyCode.h"

namespace reflect_detail {
std::string Describe(const json& v);
float ReadFloat(const json& v, LoadContext& ctx);
}  // namespace reflect_detail

template <>
struct Codec<bool> {
    static void Read(const json& v, bool& out, LoadContext& ctx) {
        // Only JSON true and false pass; 0, 1 and "true" are refused.
        if (!v.is_boolean()) ctx.Fail("expected true or false, got " + reflect_detail::Describe(v));
        out = v.get<bool>();
    }
    static json Write(bool v) { return v; }
};

namespace reflect_detail {
// A whole number that fits [min, max]; a float only when it is whole and in range (1e308 is not an int).
long long ReadWhole(const json& v, long long min, unsigned long long max, LoadContext& ctx);
}  // namespace reflect_detail

// bool counts as integral in C++, so it is excluded here and keeps its own codec.
template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct Codec<M> {
    static void Read(const json& v, M& out, LoadContext& ctx) {
        // ReadWhole returns a long long, which cannot hold the upper half of a 64-bit unsigned
        // range, such as 18446744073709551615. Such values are taken directly, while negative
        // numbers and floats still go through the range check below.
        if constexpr (std::is_unsigned_v<M> && sizeof(M) >= sizeof(long long)) {
            if (v.is_number_unsigned()) {
                out = M(v.get<unsigned long long>());
                return;
            }
        }
        // The limits of M travel with the value, so 300 for an unsigned 8-bit field is refused
        // before the cast could turn it into 44.
        out = M(reflect_detail::ReadWhole(v, (long long)std::numeric_limits<M>::min(),
                                          (unsigned long long)std::numeric_limits<M>::max(), ctx));
    }
    static json Write(M v) { return v; }
};

template <class M>
requires std::is_floating_point_v<M>
struct Codec<M> {
    static void Read(const json& v, M& out, LoadContext& ctx) { out = M(reflect_detail::ReadFloat(v, ctx)); }
    // JSON has no infinity or NaN; both are written as null.
    static json Write(M v) { return std::isfinite(v) ? json(v) : json(nullptr); }
};

template <>
struct Codec<std::string> {
    static void Read(const json& v, std::string& out, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a text, got " + reflect_detail::Describe(v));
        out = v.get<std::string>();
    }
    static json Write(const std::string& v) { return v; }
};

template <>
struct Codec<Vector2> {
    static void Read(const json& v, Vector2& out, LoadContext& ctx);
    static json Write(Vector2 v) { return json::array({v.x, v.y}); }
};

template <>
struct Codec<Vector3> {
    static void Read(const json& v, Vector3& out, LoadContext& ctx);
    static json Write(Vector3 v) { return json::array({v.x, v.y, v.z}); }
};

template <>
struct Codec<Color> {
    static void Read(const json& v, Color& out, LoadContext& ctx);
    static json Write(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const json& v, E& out, LoadContext& ctx) {
        using U = std::underlying_type_t<E>;
        // A number needs no matching enumerator; it only has to fit the underlying type.
        if (v.is_number_integer()) {
            out = E(reflect_detail::ReadWhole(v, (long long)std::numeric_limits<U>::min(),
                                              (unsigned long long)std::numeric_limits<U>::max(), ctx));
            return;
        }
        // Enums with a name table also accept a name, compared exactly, case included. Without the
        // table this block is not compiled, and a text reaches the last Fail.
        if constexpr (EnumNames<E>::defined) {
            if (v.is_string()) {
                for (const auto& [name, value] : EnumNames<E>::entries())
                    if (name == v.get<std::string>()) {
                        out = value;
                        return;
                    }
                std::string known;
                for (const auto& [name, value] : EnumNames<E>::entries())
                    known += (known.empty() ? "" : ", ") + name;
                ctx.Fail("unknown value \"" + v.get<std::string>() + "\" (one of: " + known + ")");
            }
        }
        ctx.Fail("expected an enum name or number, got " + reflect_detail::Describe(v));
    }
    // If two names share a value, the earlier entry is written. A value without a name goes out as
    // its number, which Read accepts as well.
    static json Write(E v) {
        if constexpr (EnumNames<E>::defined)
            for (const auto& [name, value] : EnumNames<E>::entries())
                if (value == v) return name;
        return json(static_cast<std::underlying_type_t<E>>(v));
    }
};

// Key codes by name ("Space", "JoystickButton0") or by number, as the preference store keeps them.
template <>
struct Codec<KeyCode> {
    static void Read(const json& v, KeyCode& out, LoadContext& ctx) {
        if (v.is_number_integer()) {
            // The range is 0 to 65535, so -1 and 70000 both fail.
            out = KeyCode(reflect_detail::ReadWhole(v, 0, 0xFFFF, ctx));
            return;
        }
        if (v.is_string())
            if (auto k = KeyCodeFromName(v.get<std::string>())) {
                out = *k;
                return;
            }
        ctx.Fail("expected a key name or number, got " + reflect_detail::Describe(v));
    }
    static json Write(KeyCode v) {
        std::string name = KeyCodeName(v);
        return name.empty() ? json(int(v)) : json(name);
    }
};

// References to objects of the same file, by id: 7, {"ref": 7} or null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const json& v, Ref<T>& out, LoadContext& ctx) {
        int id = 0;
        if (v.is_null()) {
            out.Reset();
            return;
        }
        if (v.is_number_integer())
            id = int(reflect_detail::ReadWhole(v, INT_MIN, INT_MAX, ctx));
        else if (v.is_object() && v.contains("ref") && v["ref"].is_number_integer())
            id = int(reflect_detail::ReadWhole(v["ref"], INT_MIN, INT_MAX, ctx));
        else
            ctx.Fail("expected an object id or {\"ref\": id}, got " + reflect_detail::Describe(v));
        // The callback keeps the address of the reference and of the context, so both must stay
        // alive and in place until it has run. Moving the object that holds the reference before
        // then would make the callback write to the wrong memory.
        Ref<T>* target = &out;
        ctx.Resolve(id, [target, &ctx, id](GameObject* go) {
            if (!go) return target->Reset();
            if constexpr (std::is_same_v<T, GameObject>) {
                (void)ctx, (void)id;  // used by the component branch only
                *target = Ref<T>(go);
            } else {
                // The id names an object and not a component; the component is found on it by
                // type.
                T* c = go->GetComponent<T>();
                if (!c)
                    ctx.Fail("object " + std::to_string(id) + " (\"" + go->name +
                             "\") has no such component");
                *target = Ref<T>(c);
            }
        });
    }
    // A component is written as the id of the object it sits on, matching how Read looks it up. An
    // empty reference becomes null, which Read turns back into an empty one.
    static json Write(const Ref<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return json{{"ref", v->GetInstanceID()}};
        else
            return json{{"ref", v->gameObject()->GetInstanceID()}};
    }
};

template <class M>
struct Codec<std::vector<M>> {
    static void Read(const json& v, std::vector<M>& out, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected a list, got " + reflect_detail::Describe(v));
        // Clearing first makes each element start from its default instead of keeping an old
        // value. The full size is set before any element is read, because references inside
        // elements leave their address with the context and a growing vector would move them.
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) Codec<M>::Read(v[i], out[i], ctx);
    }
    static json Write(const std::vector<M>& v) {
        json a = json::array();
        for (const auto& item : v) a.push_back(Codec<M>::Write(item));
        return a;
    }
};

template <class M, size_t N>
struct Codec<std::array<M, N>> {
    static void Read(const json& v, std::array<M, N>& out, LoadContext& ctx) {
        if (!v.is_array() || v.size() > N)
            ctx.Fail("expected a list of at most " + std::to_string(N) + ", got " +
                     reflect_detail::Describe(v));
        // A shorter list fills the front and leaves the rest untouched: two values read into an
        // array of four set elements 0 and 1 only.
        for (size_t i = 0; i < v.size(); ++i) Codec<M>::Read(v[i], out[i], ctx);
    }
    static json Write(const std::array<M, N>& v) {
        json a = json::array();
        for (const auto& item : v) a.push_back(Codec<M>::Write(item));
        return a;
    }
};

// Nested records: a struct with `static void Reflect(Fields<R>&)` that is not a component.
namespace reflect_detail {
const TypeInfo& RecordInfo(std::type_index type, const char* name, void (*build)(TypeInfo&));
void ReadRecord(const TypeInfo& info, void* self, const json& v, LoadContext& ctx);
json WriteRecord(const TypeInfo& info, const void* self);
}  // namespace reflect_detail

// Types derived from Object are left out even when they have a Reflect, so a component is not read
// as a nested value.
template <class R>
requires(std::is_class_v<R> && !std::is_base_of_v<Object, R> &&
         requires(Fields<R> & f) { R::Reflect(f); }) struct Codec<R> {
    // The description is requested once for each record type, on first use. The lambda captures
    // nothing, which lets it convert to the plain function pointer RecordInfo takes.
    static const TypeInfo& Info() {
        static const TypeInfo& info =
            reflect_detail::RecordInfo(typeid(R), typeid(R).name(), [](TypeInfo& t) {
                Fields<R> f(t);
                R::Reflect(f);
            });
        return info;
    }
    static void Read(const json& v, R& out, LoadContext& ctx) {
        // The record goes on as an untyped pointer, so the description passed with it must be that
        // of R itself.
        reflect_detail::ReadRecord(Info(), &out, v, ctx);
    }
    static json Write(const R& v) { return reflect_detail::WriteRecord(Info(), &v); }
};

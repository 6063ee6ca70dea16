#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

using json = nlohmann::json;

class GameObject;
class Component;

// A data file that cannot be used; the message names the file, the object and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader needs while a scene or template is built.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Resolves a reference id once every object exists; `apply` receives nullptr for a null id.
    virtual void Resolve(int id, std::function<void(GameObject*)> apply) = 0;
    // Throws with the file and object path of the place being read.
    [[noreturn]] virtual void Fail(const std::string& problem) = 0;
    // True while a scene or template file is read: run-time state is not the file's to set.
    virtual bool RefusesState() const { return false; }
};

// One settable field of a component or record.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const json& value, LoadContext& ctx)> read;
    std::function<json(const void* self)> write;
    // Run-time state: the dump shows it and copies of live objects carry it, but no data file may set it.
    bool state = false;
    // Every number in the value (a vector's components too) must lie in [min, max].
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    // The kind of data file the field names ("sprite", "controller", "sound"); checked when a file sets it.
    std::string names;
};

// Checks of the data files that fields name, registered by the subsystem that reads each kind.
// A check throws DataError naming the broken file and its field; a missing file is the reader's to report.
class DataFileChecks {
public:
    using Check = std::function<void(const std::string& name)>;
    static void Register(const std::string& kind, Check check);
    static void Run(const std::string& kind, const std::string& name);  // nothing for an unknown kind
};

// An operation callable by name (animation events, buttons, delayed calls).
struct MethodInfo {
    std::string name;
    std::function<void(Component* self, const MessageArg& arg)> call;
    std::function<Routine(Component* self)> routine;  // set for operations that return a routine
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    std::string source;               // the source file that registered it (__FILE__), for the list by folder
    std::vector<std::string> builds;  // templates its code makes by a fixed path, checked where it is placed
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
};

namespace reflect_detail {
// Reads one field with the checks every data file gets: state refused, numbers in range, named files sound.
void ReadField(const FieldInfo& field, void* self, const json& value, LoadContext& ctx);
}  // namespace reflect_detail

// Every component type the data may name.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    TypeInfo& Add(const std::string& name, std::type_index type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Find(const Component& component) const { return Find(typeid(component)); }
    std::vector<const TypeInfo*> All() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// How a value of type M is read from and written to data. Specialise for new value types.
template <class M, class Enable = void>
struct Codec;

template <class M>
concept HasCodec = requires {
    sizeof(Codec<M>);
};

// The one place a class binds its fields and callable operations to data:
//   f("speed", &Character::speed); f.Method("Jump", &Character::Jump);
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    requires std::is_base_of_v<C, T> || std::is_same_v<C, T> Fields& operator()(const char* name,
                                                                                M C::*member) {
        FieldInfo field;
        field.name = name;
        field.read = [member](void* self, const json& v, LoadContext& ctx) {
            Codec<M>::Read(v, Self(self)->*member, ctx);
        };
        field.write = [member](const void* self) {
            return Codec<M>::Write(Self(const_cast<void*>(self))->*member);
        };
        for (size_t i = 0; i < info_.fields.size(); ++i)
            if (info_.fields[i].name == field.name) {
                info_.fields[i] = std::move(field);  // a derived class rebinding a base field
                last_ = i;
                return *this;
            }
        last_ = info_.fields.size();
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // Run-time state: dumped and copied with a live object, refused in scene and template files.
    template <class C, class M>
    requires std::is_base_of_v<C, T> || std::is_same_v<C, T> Fields& State(const char* name, M C::*member) {
        (*this)(name, member);
        info_.fields[last_].state = true;
        return *this;
    }

    // Bounds of the numbers the field just bound may hold in data (physics values, sizes, times).
    Fields& Range(double min, double max) {
        if (last_ < info_.fields.size()) info_.fields[last_].min = min, info_.fields[last_].max = max;
        return *this;
    }

    // The field just bound names a data file of this kind, checked whenever a file sets it.
    Fields& Names(const char* kind) {
        if (last_ < info_.fields.size()) info_.fields[last_].names = kind;
        return *this;
    }

    // A template the class's code makes by a fixed path rather than through a field: checked, as a field's
    // would be, when data places the class, not only once a shot or an effect is made in play.
    Fields& Builds(const char* templatePath) {
        info_.builds.emplace_back(templatePath);
        return *this;
    }

    // A field read and written through the class's own accessors (a property with side effects).
    template <class M>
    Fields& Property(const char* name, M (T::*getter)() const, void (T::*setter)(M)) {
        using V = std::decay_t<M>;
        FieldInfo field;
        field.name = name;
        field.read = [setter](void* self, const json& v, LoadContext& ctx) {
            V value{};
            Codec<V>::Read(v, value, ctx);
            (Self(self)->*setter)(value);
        };
        field.write = [getter](const void* self) {
            return Codec<V>::Write((Self(const_cast<void*>(self))->*getter)());
        };
        last_ = info_.fields.size();
        info_.fields.push_back(std::move(field));
        return *this;
    }

    template <class C, class R, class... A>
    requires std::is_base_of_v<C, T> || std::is_same_v<C, T> Fields& Method(const char* name,
                                                                            R (C::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "operations called by name take at most one argument");
        MethodInfo m;
        m.name = name;
        if constexpr (std::is_same_v<R, Routine> && sizeof...(A) == 0) {
            m.routine = [fn](Component* self) { return (static_cast<C*>(self)->*fn)(); };
            m.call = [fn](Component* self, const MessageArg&) {
                auto* b = static_cast<C*>(self);
                b->StartCoroutine((b->*fn)());
            };
        } else {
            m.call = [fn](Component* self, const MessageArg& arg) {
                if constexpr (sizeof...(A) == 0) {
                    (void)arg;
                    (static_cast<C*>(self)->*fn)();
                } else {
                    (static_cast<C*>(self)->*fn)(ArgAs<std::decay_t<A>...>(arg));
                }
            };
        }
        info_.methods[name] = std::move(m);
        return *this;
    }

    // Binds the fields and operations a base class declares.
    template <class B>
    requires std::is_base_of_v<B, T> Fields& Base() {
        Fields<B> base(info_);
        B::Reflect(base);
        return *this;
    }

private:
    static T* Self(void* self) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(self));
        else
            return static_cast<T*>(self);
    }

    template <class A>
    static A ArgAs(const MessageArg& arg) {
        if constexpr (std::is_same_v<A, std::string>) {
            if (auto* s = std::get_if<std::string>(&arg)) return *s;
            if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
            return {};
        } else if constexpr (std::is_same_v<A, bool>) {
            if (auto* i = std::get_if<int>(&arg)) return *i != 0;
            if (auto* f = std::get_if<float>(&arg)) return *f != 0;
            return false;
        } else if constexpr (std::is_arithmetic_v<A> || std::is_enum_v<A>) {
            if (auto* i = std::get_if<int>(&arg)) return static_cast<A>(*i);
            if (auto* f = std::get_if<float>(&arg)) {
                if constexpr (std::is_floating_point_v<A>) {
                    return static_cast<A>(*f);
                } else {
                    // A float an int cannot hold (a slider's 3e38, NaN) would be undefined: it saturates.
                    using W = typename std::conditional_t<std::is_enum_v<A>, std::underlying_type<A>,
                                                          std::type_identity<A>>::type;
                    if (std::isnan(*f)) return A{};
                    if (double(*f) <= double(std::numeric_limits<W>::min()))
                        return static_cast<A>(std::numeric_limits<W>::min());
                    if (double(*f) >= double(std::numeric_limits<W>::max()))
                        return static_cast<A>(std::numeric_limits<W>::max());
                    return static_cast<A>(static_cast<W>(*f));
                }
            }
            return A{};
        } else {
            static_assert(sizeof(A) == 0, "unsupported argument type for a call by name");
        }
    }

    TypeInfo& info_;
    size_t last_ = size_t(-1);
};

namespace reflect_detail {
template <class T>
struct ReflectArg;
template <class B>
struct ReflectArg<void (*)(Fields<B>&)> {
    using type = B;
};

template <class T>
void RunReflect(TypeInfo& info) {
    if constexpr (requires { &T::Reflect; }) {
        // A class without its own Reflect inherits its base's bindings.
        using B = typename ReflectArg<decltype(&T::Reflect)>::type;
        Fields<B> f(info);
        T::Reflect(f);
    }
}
}  // namespace reflect_detail

template <class T>
bool RegisterComponent(const char* name, const char* source = "") {
    TypeInfo& info = TypeRegistry::Get().Add(name, typeid(T));
    info.source = source;
    if constexpr (std::is_base_of_v<Transform, T>)
        info.add = [](GameObject& go) -> Component* { return go.template UseTransform<T>(); };
    else
        info.add = [](GameObject& go) -> Component* { return go.template AddComponent<T>(); };
    reflect_detail::RunReflect<T>(info);
    return true;
}

#define REGISTER_CONCAT_(a, b) a##b
#define REGISTER_CONCAT(a, b) REGISTER_CONCAT_(a, b)
// Makes a component type known to the data by its class name.
#define REGISTER_COMPONENT(T)                                                             \
    [[maybe_unused]] static const bool REGISTER_CONCAT(registered_component_, __LINE__) = \
        RegisterComponent<T>(#T, __FILE__)
// The same under another name (a nested class: REGISTER_COMPONENT_AS(Character::Foo, "Foo")).
#define REGISTER_COMPONENT_AS(T, NAME)                                                    \
    [[maybe_unused]] static const bool REGISTER_CONCAT(registered_component_, __LINE__) = \
        RegisterComponent<T>(NAME, __FILE__)

#include "platform/core/Codecs.h"

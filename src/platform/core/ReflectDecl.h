#pragma once
#include <string>
#include <utility>
#include <vector>

// What a header needs to declare its data bindings without the JSON library: `Fields<T>` for its
// `static void Reflect(Fields<T>& f);` and REFLECT_ENUM for its enums. Sources that define the bindings
// include platform/core/Reflect.h.
template <class T>
class Fields;

// Enums read by name or value: REFLECT_ENUM(CharChoice::Char, TALVEK, SILDRA, KORVEL).
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

namespace reflect_detail {
std::vector<std::string> SplitNames(const char* list);

template <class E>
struct EnumTable {
    std::vector<std::pair<std::string, E>> entries;
};
}  // namespace reflect_detail

#define REFLECT_ENUM(E, ...)                                                       \
    template <>                                                                    \
    struct EnumNames<E> {                                                          \
        static constexpr bool defined = true;                                      \
        static const std::vector<std::pair<std::string, E>>& entries() {           \
            static const std::vector<std::pair<std::string, E>> table = [] {       \
                using enum E;                                                      \
                const E values[] = {__VA_ARGS__};                                  \
                auto names = reflect_detail::SplitNames(#__VA_ARGS__);             \
                std::vector<std::pair<std::string, E>> t;                          \
                for (size_t i = 0; i < names.size() && i < std::size(values); ++i) \
                    t.emplace_back(names[i], values[i]);                           \
                return t;                                                          \
            }();                                                                   \
            return table;                                                          \
        }                                                                          \
    }

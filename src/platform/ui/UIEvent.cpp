/*
 * Carries button and toggle wiring from scene data to method calls. The codec turns a JSON value
 * into a call's fixed argument and back, and Invoke sends the wired calls first, then the
 * listeners added by code.
 */
#include "platform/ui/UIEvent.h"

#include <climits>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void Codec<UIArgument>::Read(const json& v, UIArgument& out, LoadContext& ctx) {
    if (v.is_null())
        out.value = std::monostate{};
    else if (v.is_number_integer())
        out.value = int(reflect_detail::ReadWhole(v, INT_MIN, INT_MAX, ctx));
    else if (v.is_number())
        out.value = reflect_detail::ReadFloat(v, ctx);
    else if (v.is_boolean())
        out.value = v.get<bool>() ? 1 : 0;
    else if (v.is_string())
        out.value = v.get<std::string>();
    else
        ctx.Fail("expected a number, a text or null, got " + reflect_detail::Describe(v));
}

json Codec<UIArgument>::Write(const UIArgument& v) {
    if (auto* i = std::get_if<int>(&v.value)) return *i;
    if (auto* f = std::get_if<float>(&v.value)) return *f;
    if (auto* s = std::get_if<std::string>(&v.value)) return *s;
    return nullptr;
}

void UIEvent::Invoke(const MessageArg& value) const {
    // Copies: a handler may rewire this event or destroy its owner.
    auto wired = calls;
    // A listener added while the event runs is first called at the next Invoke.
    auto code = listeners_;
    for (const auto& call : wired) {
        GameObject* target = call.target.get();
        if (!target || call.method.empty()) continue;
        // A fixed argument wins over the event's own value: a call wired with 5 gets 5 whatever
        // the toggle's state.
        target->SendMessage(call.method, std::holds_alternative<std::monostate>(call.argument.value)
                                             ? value
                                             : call.argument.value);
    }
    for (const auto& listener : code) listener(value);
}

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"

// The fixed argument of a call wired in data: a number or a text, or none.
struct UIArgument {
    MessageArg value;
};

template <>
struct Codec<UIArgument> {
    static void Read(const json& v, UIArgument& out, LoadContext& ctx);
    static json Write(const UIArgument& v);
};

// One call wired in data: an operation registered by name on the target object's behaviours.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    UIArgument argument;  // none: the event's own value (a toggle's state, a slider's value) is passed

    static void Reflect(Fields<PersistentCall>& f) {
        f("target", &PersistentCall::target);
        f("method", &PersistentCall::method);
        f("argument", &PersistentCall::argument);
    }
};

// Calls wired in data and listeners added by code. Scene data gives it as a list of calls.
class UIEvent {
public:
    std::vector<PersistentCall> calls;

    void AddListener(std::function<void(const MessageArg&)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(const MessageArg& value = {}) const;

private:
    std::vector<std::function<void(const MessageArg&)>> listeners_;
};

template <>
struct Codec<UIEvent> {
    static void Read(const json& v, UIEvent& out, LoadContext& ctx) {
        Codec<std::vector<PersistentCall>>::Read(v, out.calls, ctx);
    }
    static json Write(const UIEvent& v) { return Codec<std::vector<PersistentCall>>::Write(v.calls); }
};

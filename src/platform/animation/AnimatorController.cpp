// Controllers: data/animations/<name>.json.
//
// {
//   "parameters": [{"name": "speed", "type": "float|int|bool|trigger", "default": 0}],
//   "spriteTarget": {"child": "graphics"},            // where a frame's "sprite" goes; optional, by default
//                                                     // the object's own SpriteRenderer.sprite
//   "defaultState": "Idle",                           // optional; else the first state
//   "states": [{
//     "name": "Run",
//     "length": 0.4,                                  // seconds; or "fps": frames without "time" are 1/fps
//     apart "loop": true, "speed": 1, "frames": [{"time": 0, "sprite": "hero_run_1"},
//                {"time": 0.2, "set": [{"child": "graphics", "component": "SpriteRenderer",
//                                       "field": "color", "value": [1, 0.5, 0.5, 1]}]}],
//     "tween": [{"component": "CanvasGroup", "field": "alpha", "from": 0, "to": 1,
//                "ease": "linear|in|out|inOut"}],      // over the state's length; numbers or number arrays
//     "events": [{"time": 0.1, "function": "Step", "int": 1}],   // or "float" / "string"; seconds
//     "transitions": [{"to": "Idle", "conditions": [{"parameter": "speed", "mode": "Less", "value": 0.1}],
//                      "exitTime": 0.9, "offset": 0}]
//   }],
//   "anyState": [ ...transitions taken from whatever state is current... ],
//   "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [...], "anyState": [...]}]
// }
// Either top-level "states" (one layer) or "layers". Condition modes: If, IfNot (bools, triggers), Greater,
// Less, Equals, NotEqual (numbers). A transition without conditions waits for its exit time (default 1).
// A trigger is consumed by the transition it fires. Every component and field named must be registered.
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

using nlohmann::json;

// Gives the index of the first state with this name, or -1. Transitions and the default state
// store this index, so the order of states must not change once a layer is parsed.
int AnimLayer::Find(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return int(i);
    return -1;
}

// Same scheme as AnimLayer::Find: conditions keep the index, not the name, so parameters may not
// be reordered after parsing. -1 means there is no such parameter.
int AnimatorController::FindParameter(const std::string& parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return int(i);
    return -1;
}

namespace {
// Holds what one Parse call carries between its steps. The methods hand every problem in the data
// to Fail, so a value that comes back from them has passed its checks.
struct Parser {
    std::string file;
    // State and Layer set this before reading a part and clear it after, so it must be set again
    // for each new part or a message would name the wrong one.
    std::string where;  // "state \"Run\""
    AnimBinding spriteTarget{"", "SpriteRenderer", "sprite"};

    [[noreturn]] void Fail(const std::string& problem) const {
        throw DataError(file + (where.empty() ? "" : ", " + where) + ": " + problem);
    }

    // Every key of an object is one the format knows, so a misspelt field is an error, not a default.
    void Keys(const json& o, std::initializer_list<const char*> keys, const char* what) const {
        // The check for an object comes first because the readers called afterwards, such as Text
        // and Number, take it for granted and don't report a wrong type themselves.
        if (!o.is_object())
            Fail(std::string("expected ") + what + " {...}, got " + reflect_detail::Describe(o));
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) ==
                keys.end()) {
                std::string known;
                for (const char* k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
                Fail("field '" + it.key() + "': unknown field of " + what + " (known: " + known + ")");
            }
    }

    // Returns a reference into the document, so the document must outlive its use. The key is
    // tested first because operator[] on a const json is undefined for a missing key.
    const json& Need(const json& o, const char* key) const {
        if (!o.is_object() || !o.contains(key)) Fail(std::string("missing \"") + key + "\"");
        return o[key];
    }
    // Only a missing key gives the fallback. A key that is present with another type, null
    // included, is an error; Number and Flag follow the same rule.
    std::string Text(const json& o, const char* key, const std::string& fallback = {}) const {
        if (!o.contains(key)) return fallback;
        if (!o[key].is_string()) Fail(std::string("\"") + key + "\" must be a text");
        return o[key].get<std::string>();
    }
    float Number(const json& o, const char* key, float fallback) const {
        if (!o.contains(key)) return fallback;
        if (!o[key].is_number()) Fail(std::string("\"") + key + "\" must be a number");
        // Read as a double so that the range is tested before narrowing to float. The test is
        // written as a negated <= so that NaN, which fails every comparison, is refused too.
        double d = o[key].get<double>();
        // Times, speeds and thresholds far beyond this mean nothing and only overflow later arithmetic.
        if (!(std::fabs(d) <= 1e6))
            Fail(std::string("field '") + key + "': out of range for the field (-1e6 to 1e6), got " +
                 reflect_detail::Describe(o[key]));
        return float(d);
    }
    // Runs the check registered for sprites and throws its error again through Fail, which adds
    // the controller file and the state to the message.
    void CheckSprite(const std::string& sprite) const {
        try {
            DataFileChecks::Run("sprite", sprite);
        } catch (const DataError& e) {
            Fail(std::string("sprite \"") + sprite + "\": " + e.what());
        }
    }

    // Accepts only true or false: a 0 or 1 in the data is an error, not a flag.
    bool Flag(const json& o, const char* key, bool fallback) const {
        if (!o.contains(key)) return fallback;
        if (!o[key].is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
        return o[key].get<bool>();
    }

    // Keys missing from the object are taken from the defaults, then the merged target is checked
    // as a whole. Unknown keys are not looked for here, so callers run Keys first. The slot is
    // given out later, at the end of Parse.
    AnimBinding Binding(const json& o, const AnimBinding& defaults) const {
        if (!o.is_object()) Fail("expected a target {\"component\": ..., \"field\": ...}");
        AnimBinding b;
        b.child = Text(o, "child", defaults.child);
        b.component = Text(o, "component", defaults.component);
        b.field = Text(o, "field", defaults.field);
        Check(b);
        return b;
    }

    // Looks the target up in the type registry while parsing, so a misspelt component or field
    // fails at load and not when the state plays. Component types must therefore be registered
    // before a controller that names them is parsed.
    void Check(const AnimBinding& b) const {
        if (b.component.empty()) Fail("a key names no component");
        const TypeInfo* type = TypeRegistry::Get().Find(b.component);
        if (!type) Fail("unknown component \"" + b.component + "\" (field \"" + b.field + "\")");
        if (!type->FindField(b.field))
            Fail("component \"" + b.component + "\" has no field \"" + b.field + "\"");
    }

    // Needs the finished state list of the layer and the controller's parameters, since both kinds
    // of name are turned into indices here. Targets are looked up in this layer alone, so a
    // transition can't lead into another one.
    std::vector<AnimTransition> Transitions(const json& list, const AnimLayer& layer,
                                            const AnimatorController& c) const {
        std::vector<AnimTransition> out;
        if (!list.is_array()) Fail("transitions must be a list");
        for (const json& t : list) {
            Keys(t, {"to", "conditions", "hasExitTime", "exitTime", "offset"}, "a transition");
            AnimTransition tr;
            std::string to = Text(t, "to");
            tr.to = layer.Find(to);
            if (tr.to < 0) Fail("transition to unknown state \"" + to + "\"");
            if (t.contains("conditions")) {
                if (!t["conditions"].is_array()) Fail("conditions must be a list");
                for (const json& cj : t["conditions"]) {
                    Keys(cj, {"parameter", "mode", "value"}, "a condition");
                    AnimCondition cond;
                    std::string param = Text(cj, "parameter");
                    cond.parameter = c.FindParameter(param);
                    if (cond.parameter < 0) Fail("condition on unknown parameter \"" + param + "\"");
                    AnimParamType type = c.parameters[size_t(cond.parameter)].type;
                    bool numeric = type == AnimParamType::Float || type == AnimParamType::Int;
                    // The default mode follows the parameter's type: Equals for a float or int, If
                    // for a bool or trigger. A condition that gives just a trigger's name thus
                    // waits for that trigger.
                    std::string mode = Text(cj, "mode", numeric ? "Equals" : "If");
                    static const std::map<std::string, AnimCondition::Mode> modes = {
                        {"If", AnimCondition::Mode::If},
                        {"IfNot", AnimCondition::Mode::IfNot},
                        {"Greater", AnimCondition::Mode::Greater},
                        {"Less", AnimCondition::Mode::Less},
                        {"Equals", AnimCondition::Mode::Equals},
                        {"NotEqual", AnimCondition::Mode::NotEqual}};
                    auto m = modes.find(mode);
                    if (m == modes.end()) Fail("unknown condition mode \"" + mode + "\"");
                    cond.mode = m->second;
                    // Mode and type must agree: Greater on a bool fails, and so does If on an int.
                    // Both sides are booleans, so one comparison covers the two mistakes.
                    bool needsNumber =
                        cond.mode != AnimCondition::Mode::If && cond.mode != AnimCondition::Mode::IfNot;
                    if (needsNumber != numeric)
                        Fail("condition mode \"" + mode + "\" does not suit parameter \"" + param + "\"");
                    // The test above lets IfNot through for a trigger because it isn't numeric, so
                    // it is refused separately here.
                    if (type == AnimParamType::Trigger && cond.mode != AnimCondition::Mode::If)
                        Fail("a trigger condition must be If (\"" + param + "\")");
                    // Without a "value" the threshold is 0, so a bare condition on an int
                    // parameter means "Equals 0".
                    cond.threshold = Number(cj, "value", 0);
                    tr.conditions.push_back(cond);
                }
            }
            // An explicit "hasExitTime" wins. Otherwise {"to": "Idle"} waits for exit time 1, the
            // same with "exitTime": 0.9 waits for 0.9, and one with conditions but no "exitTime"
            // has no exit time to wait for.
            tr.hasExitTime = Flag(t, "hasExitTime", t.contains("exitTime") || tr.conditions.empty());
            tr.exitTime = Number(t, "exitTime", 1);
            tr.offset = Number(t, "offset", 0);
            out.push_back(std::move(tr));
        }
        return out;
    }

    // Numbers or lists of numbers of one size, each within what a float field can hold.
    static bool SameShape(const json& a, const json& b) {
        // is_number is tested first because get<double> throws its own exception on a text or a
        // list, which would bypass Fail. It also rules out nested lists and booleans as elements.
        auto fits = [](const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= 1e6; };
        if (a.is_number() && b.is_number()) return fits(a) && fits(b);
        // A number paired with a list ends here, as do lists of different sizes such as [0, 0] and
        // [1, 1, 1].
        if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!fits(a[i]) || !fits(b[i])) return false;
        return true;
    }

    // Reads everything of a state except its transitions, which Layer adds once all states are
    // known. Frames and events come out sorted by time.
    AnimState State(const json& s) {
        // Tested before the name is read, or a state that is a number or a list would be reported
        // as one without a name.
        if (!s.is_object()) Fail("expected a state {...}, got " + reflect_detail::Describe(s));
        AnimState st;
        st.name = Text(s, "name");
        if (st.name.empty()) Fail("a state without a name");
        where = "state \"" + st.name + "\"";
        // Comes after the name is known, so that a message about a misspelt key says which state
        // it is in.
        Keys(s, {"name", "length", "fps", "loop", "speed", "frames", "tween", "events", "transitions"},
             "a state");
        st.loop = Flag(s, "loop", true);
        st.speed = Number(s, "speed", 1);
        float fps = Number(s, "fps", 0);
        if (s.contains("frames")) {
            if (!s["frames"].is_array()) Fail("frames must be a list");
            const json& frames = s["frames"];
            for (size_t i = 0; i < frames.size(); ++i) {
                const json& f = frames[i];
                Keys(f, {"time", "sprite", "set"}, "a frame");
                AnimFrame frame;
                // A frame's own time wins over fps. With fps 10, the frame at index 3 gets 0.3
                // seconds. An fps of zero or less counts as none, so such a frame then needs its
                // own time.
                if (f.contains("time"))
                    frame.time = Number(f, "time", 0);
                else if (fps > 0)
                    frame.time = float(i) / fps;
                else
                    Fail("frame " + std::to_string(i) + " has no time (and the state no fps)");
                if (f.contains("sprite")) {
                    if (!f["sprite"].is_string())
                        Fail("frame " + std::to_string(i) + ": \"sprite\" must be a text");
                    CheckSprite(f["sprite"].get<std::string>());
                    frame.keys.push_back({spriteTarget, f["sprite"]});
                }
                // These keys follow the frame's sprite key in the list, and among themselves keep
                // the order of the file.
                if (f.contains("set")) {
                    if (!f["set"].is_array()) Fail("\"set\" must be a list");
                    for (const json& k : f["set"]) {
                        Keys(k, {"child", "component", "field", "value"}, "a key");
                        // Empty defaults mean the key must name its component and field itself, or
                        // Check fails. The value is stored as it stands; its type is not compared
                        // with the field's here.
                        frame.keys.push_back({Binding(k, {}), Need(k, "value")});
                    }
                }
                st.frames.push_back(std::move(frame));
            }
            // Frames may be written in any order. The sort is stable, so frames with equal times
            // keep the order of the file. It must come before the length is worked out, which
            // takes the last frame as the latest.
            std::stable_sort(st.frames.begin(), st.frames.end(),
                             [](const AnimFrame& a, const AnimFrame& b) { return a.time < b.time; });
        }
        if (s.contains("tween")) {
            if (!s["tween"].is_array()) Fail("\"tween\" must be a list");
            for (const json& t : s["tween"]) {
                Keys(t, {"child", "component", "field", "from", "to", "ease"}, "a tween");
                AnimTween tw;
                tw.target = Binding(t, {});
                tw.from = Need(t, "from");
                tw.to = Need(t, "to");
                // Checked at load so that from and to can be paired number by number for the whole
                // tween.
                if (!SameShape(tw.from, tw.to))
                    Fail("tween of \"" + tw.target.field +
                         "\": from and to must be numbers (within 1e6) or lists of one size");
                std::string ease = Text(t, "ease", "linear");
                if (ease == "linear")
                    tw.ease = AnimTween::Ease::Linear;
                else if (ease == "in")
                    tw.ease = AnimTween::Ease::In;
                else if (ease == "out")
                    tw.ease = AnimTween::Ease::Out;
                else if (ease == "inOut")
                    tw.ease = AnimTween::Ease::InOut;
                else
                    Fail("unknown ease \"" + ease + "\"");
                st.tweens.push_back(std::move(tw));
            }
        }
        // An explicit length comes first, then the frame count over fps: 4 frames at fps 10 last
        // 0.4 seconds. Without either, a state with tweens is an error, and one with frames at 0
        // and 0.2 lasts 0.2, so its last frame sits right at the end.
        if (s.contains("length"))
            st.length = Number(s, "length", 0);
        else if (fps > 0)
            st.length = float(st.frames.size()) / fps;
        else if (!st.tweens.empty())
            Fail("a tween state needs a length");
        else if (!st.frames.empty())
            st.length = st.frames.back().time;
        // Tested after all the ways of finding a length, since a negative time on the last frame
        // can give one as well. Zero is allowed.
        if (st.length < 0) Fail("negative length");
        if (s.contains("events")) {
            if (!s["events"].is_array()) Fail("events must be a list");
            for (const json& e : s["events"]) {
                Keys(e, {"time", "function", "int", "float", "string"}, "an event");
                AnimEvent ev;
                ev.time = Number(e, "time", 0);
                ev.function = Text(e, "function");
                if (ev.function.empty()) Fail("an event without a function");
                // An event carries one argument: "int" is taken before "float", and "float" before
                // "string", when several are given.
                if (e.contains("int")) {
                    // The range is compared as double, which holds both int limits exactly, before
                    // get<int> could cut the value short. 3000000000 is refused here, and so is
                    // 1.0, which is not stored as an integer.
                    if (!e["int"].is_number_integer() || e["int"].get<double>() > INT_MAX ||
                        e["int"].get<double>() < INT_MIN)
                        Fail("event \"int\" must be a whole number in the int range");
                    ev.arg = e["int"].get<int>();
                } else if (e.contains("float")) {
                    ev.arg = Number(e, "float", 0);
                } else if (e.contains("string")) {
                    ev.arg = Text(e, "string");
                }
                st.events.push_back(std::move(ev));
            }
            // Stable, so events with the same time stay in the order of the file.
            std::stable_sort(st.events.begin(), st.events.end(),
                             [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        }
        where.clear();
        return st;
    }

    // Reads one layer in two passes, states first and transitions second. With `top` the
    // controller object itself is the layer, so the keys of the controller are allowed too, and
    // its "name" becomes the layer's name.
    AnimLayer Layer(const json& l, const AnimatorController& c, bool top) {
        if (top)
            Keys(l, {"name", "parameters", "spriteTarget", "defaultState", "states", "anyState"},
                 "a controller");
        else
            Keys(l, {"name", "defaultState", "states", "anyState"}, "a layer");
        AnimLayer layer;
        layer.name = Text(l, "name", layer.name);
        const json& states = Need(l, "states");
        // A layer has at least one state, so there is something to start in even when no default
        // is named.
        if (!states.is_array() || states.empty()) Fail("\"states\" must be a list of at least one state");
        for (const json& s : states) {
            layer.states.push_back(State(s));
            // The new state is already in the list and counts itself once, so more than one match
            // means a duplicate. Names must be unique because Find would never reach the second.
            if (std::count_if(layer.states.begin(), layer.states.end(),
                              [&](const AnimState& x) { return x.name == layer.states.back().name; }) > 1)
                Fail("two states named \"" + layer.states.back().name + "\"");
        }
        // Transitions name states, so they are read once every state of the layer exists.
        for (size_t i = 0; i < states.size(); ++i) {
            // Index i means the same state in both lists, as the first pass added one for each
            // entry in order.
            if (!states[i].contains("transitions")) continue;
            where = "state \"" + layer.states[i].name + "\"";
            layer.states[i].transitions = Transitions(states[i]["transitions"], layer, c);
        }
        where = "anyState";
        if (l.contains("anyState")) layer.anyState = Transitions(l["anyState"], layer, c);
        where.clear();
        // When none is named, or the name is empty, the layer keeps the default its type starts
        // with.
        std::string def = Text(l, "defaultState");
        if (!def.empty()) {
            layer.defaultState = layer.Find(def);
            if (layer.defaultState < 0) Fail("unknown default state \"" + def + "\"");
        }
        return layer;
    }
};
}  // namespace

// Turns the document into a controller or throws DataError; `file` serves the messages. The order
// matters: the sprite target and the parameters are read before the layers that use them, and
// slots are numbered last.
AnimatorController AnimatorController::Parse(const json& data, const std::string& file) {
    Parser p{file, {}, {}};
    if (!data.is_object()) p.Fail("expected an object");
    // "states" is not among these keys, so a file that mixes "layers" with top-level states is
    // refused. The form without "layers" has its keys checked in Layer.
    if (data.contains("layers"))
        p.Keys(data, {"name", "parameters", "spriteTarget", "layers"}, "a controller");
    AnimatorController c;
    // Read before the states because each frame with a "sprite" copies the target as it is at that
    // moment.
    if (data.contains("spriteTarget")) {
        p.Keys(data["spriteTarget"], {"child", "component", "field"}, "a sprite target");
        p.spriteTarget = p.Binding(data["spriteTarget"], p.spriteTarget);
    }
    // Must be complete before the layers are read, since conditions look parameters up by name.
    // All layers share this one list.
    if (data.contains("parameters")) {
        if (!data["parameters"].is_array()) p.Fail("parameters must be a list");
        for (const json& pj : data["parameters"]) {
            p.Keys(pj, {"name", "type", "default"}, "a parameter");
            AnimParameter param;
            param.name = p.Text(pj, "name");
            std::string type = p.Text(pj, "type", "float");
            if (type == "float")
                param.type = AnimParamType::Float;
            else if (type == "int")
                param.type = AnimParamType::Int;
            else if (type == "bool")
                param.type = AnimParamType::Bool;
            else if (type == "trigger")
                param.type = AnimParamType::Trigger;
            else
                p.Fail("parameter \"" + param.name + "\": unknown type \"" + type + "\"");
            if (pj.contains("default")) {
                const json& d = pj["default"];
                // Whatever the type, the default is kept as a float, with true as 1 and false as
                // 0. Number's limit of 1e6 keeps whole numbers exact in it.
                if (d.is_boolean())
                    param.defaultValue = d.get<bool>() ? 1.f : 0.f;
                else if (d.is_number())
                    param.defaultValue = p.Number(pj, "default", 0);
                else
                    p.Fail("parameter \"" + param.name + "\": default must be a number or true/false");
            }
            // Looked up before the parameter is added, so it can't find itself. Unnamed parameters
            // share the empty name, so a second one fails here.
            if (c.FindParameter(param.name) >= 0) p.Fail("two parameters named \"" + param.name + "\"");
            c.parameters.push_back(param);
        }
    }
    if (data.contains("layers")) {
        if (!data["layers"].is_array() || data["layers"].empty())
            p.Fail("\"layers\" must be a non-empty list");
        for (const json& l : data["layers"]) c.layers.push_back(p.Layer(l, c, false));
    } else {
        c.layers.push_back(p.Layer(data, c, true));
    }
    // Gives each key and tween its own slot number, running on through all layers, even where two
    // name the same field. A state with two one-key frames and a tween takes three slots in a row.
    // Animator indexes its resolved targets by slot, so anything that adds a key or tween must do
    // so before this loop.
    for (AnimLayer& layer : c.layers)
        for (AnimState& state : layer.states) {
            for (AnimFrame& frame : state.frames)
                for (AnimKey& key : frame.keys) key.target.slot = c.bindingCount++;
            for (AnimTween& tween : state.tweens) tween.target.slot = c.bindingCount++;
        }
    return c;
}

namespace {
// Guards both `cache` and `errors`. It is not recursive, so code holding it must call LoadLocked
// and not Load.
std::mutex cacheMutex;
// A null pointer is an entry too: it stands for a name whose load failed.
std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
}  // namespace

namespace {
// Filled only from a DataError. A file that doesn't exist is logged and cached as null, but leaves
// no text here.
std::map<std::string, std::string> errors;  // why a cached failure failed, under cacheMutex

// The caller must hold cacheMutex. It stays held while the file is read and parsed, so other
// threads wait, and nothing run during parsing, such as the sprite check, may come back to Load.
std::shared_ptr<const AnimatorController> LoadLocked(const std::string& name) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> result;
    auto path = Paths::Content("animations/" + name + ".json");
    try {
        // Tested before the file system is asked about the path. Names in subfolders such as
        // "enemies/bat" pass, while "../bat" and "/bat" don't. The empty test comes first because
        // front() on an empty string is undefined.
        if (name.empty() || name.size() > 200 || name.find("..") != std::string::npos || name.front() == '/')
            throw DataError("not a controller name: \"" + name.substr(0, 60) + "\"");
        // With an error_code, is_regular_file answers false on a file system error instead of
        // throwing, so that case is handled like a missing file.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            Log::Error("[ANIMATOR] " + path.string() + ": no such file");
        } else {
            auto c = std::make_shared<AnimatorController>(
                AnimatorController::Parse(SceneLoader::ParseFile(path), path.string()));
            // Set while the object can still be changed; from the next line on it is shared as
            // const.
            c->name = name;
            result = std::move(c);
        }
    } catch (const DataError& e) {
        // Kept because later calls return from the cache without parsing again and would otherwise
        // have no reason to give.
        errors[name] = e.what();
        Log::Error(std::string("[ANIMATOR] ") + e.what());
    }
    cache[name] = result;  // a failure is remembered too, so it is logged once
    return result;
}

// Registers the "controller" check while the program's static objects are set up, so no start-up
// code has to call it. It stands below the mutex and the maps its check uses, as objects in one
// source file are initialized in order.
const bool checkRegistered = [] {
    DataFileChecks::Register("controller", [](const std::string& name) {
        // An empty name passes, as it names no controller to check.
        if (name.empty()) return;
        std::lock_guard lock(cacheMutex);
        LoadLocked(name);
        // Throws on every check of a broken controller, even though the log shows the error just
        // once.
        if (auto it = errors.find(name); it != errors.end()) throw DataError(it->second);
    });
    return true;
}();
}  // namespace

// Returns null when the controller can't be loaded, so callers must test the result. All callers
// asking for one name share the same read-only object.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    std::lock_guard lock(cacheMutex);
    return LoadLocked(name);
}

// Puts a controller into the cache from data in memory; the path only labels messages and no file
// is read. Parsing happens before the lock is taken, so a DataError reaches the caller and leaves
// the cache as it was. Later loads of the name get this one, while those holding an earlier
// controller keep it.
void AnimatorController::Define(const std::string& name, const json& data) {
    auto c = std::make_shared<AnimatorController>(
        Parse(data, Paths::Content("animations/" + name + ".json").string()));
    c->name = name;
    std::lock_guard lock(cacheMutex);
    cache[name] = std::move(c);
}

// Makes the next Load of each name read its file again. Controllers in use live on through their
// shared pointers. Both maps are emptied together, or the check would go on throwing an old error
// for a file that now loads.
void AnimatorController::ClearCache() {
    std::lock_guard lock(cacheMutex);
    cache.clear();
    errors.clear();
}

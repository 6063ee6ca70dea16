/*
 * Provides a behaviour that writes its lifecycle calls into one list shared by all its instances,
 * so a test can check their order across objects. Each entry starts with the instance's label,
 * which a test should set before the calls it wants to tell apart. Matching then picks entries by
 * their ending.
 */
#pragma once
// Small behaviours the core tests drive.
#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"

// Records its lifecycle into one shared journal as "<label>.<event>".
class Journal : public Behaviour {
public:
    // Nothing here empties the list, so a test clears it before the part it checks.
    static inline std::vector<std::string> events;
    std::string label;
    int updates = 0, fixedUpdates = 0;
    Ref<GameObject> other;
    std::vector<Ref<GameObject>> others;
    Template spawn;
    float speed = 1.5f;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Notes the first update alone, to keep the list short; the counter goes on.
        if (updates++ == 0) Note("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void PingWith(int n) { Note("Ping" + std::to_string(n)); }
    void Note(const std::string& what) { events.push_back(label + "." + what); }

    static void Reflect(Fields<Journal>& f) {
        f("label", &Journal::label);
        f("other", &Journal::other);
        f("others", &Journal::others);
        f("spawn", &Journal::spawn);
        f("speed", &Journal::speed);
        f.Method("Ping", &Journal::Ping);
        f.Method("PingWith", &Journal::PingWith);
    }
};

inline std::vector<std::string> Matching(const std::string& suffix) {
    std::vector<std::string> out;
    // The size test comes first because the subtraction would wrap around for an entry shorter
    // than the suffix.
    for (const auto& e : Journal::events)
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

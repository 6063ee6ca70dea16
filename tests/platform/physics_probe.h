/*
 * Turns the contact messages a component receives into text lines that a test can count
 * afterwards. The callbacks go through Note into one static log shared by all probes, so entries
 * of different probes mix in order of arrival, and a test clears the log before it relies on
 * counts.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

// Writes every contact message it receives as "label:Kind:other".
class PhysicsProbe : public Behaviour {
public:
    std::string label;
    static inline std::vector<std::string> log;
    static inline int lastContactCount = 0;
    // Keeps its earlier value when a collision reports no contacts, so it is read together with
    // lastContactCount.
    static inline Vector2 lastNormal;

    static int Count(const std::string& entry) {
        int n = 0;
        for (const auto& e : log) n += e == entry;
        return n;
    }
    static int CountPrefix(const std::string& prefix) {
        int n = 0;
        // rfind with start 0 can match only at the beginning, so "crate:CollisionExit" counts
        // exits from whatever collider follows.
        for (const auto& e : log) n += e.rfind(prefix, 0) == 0;
        return n;
    }

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastContactCount = c.contactCount();
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
        Note("CollisionEnter", c.collider());
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider()); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider()); }

    static void Reflect(Fields<PhysicsProbe>& f) { f("label", &PhysicsProbe::label); }

private:
    void Note(const char* kind, Collider2D* other) {
        log.push_back(label + ":" + kind + ":" + (other ? other->gameObject()->name : "?"));
    }
};

/*
 * Keeps key ids in the bag that woke last, reached through a static reference; with no bag,
 * lookups answer false and added keys are dropped.
 */
#include "world/CharKeyBag.h"

#include <algorithm>

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

bool CharKeyBag::HasKey(const std::string& key) {
    if (!keyBag) return false;
    return std::find(keyBag->keys.begin(), keyBag->keys.end(), key) != keyBag->keys.end();
}

void CharKeyBag::AddKey(const std::string& key) {
    if (!keyBag) return;
    keyBag->keys.push_back(key);
}

void CharKeyBag::Awake() { keyBag = this; }

void CharKeyBag::Reflect(Fields<CharKeyBag>& f) { f.State("keys", &CharKeyBag::keys); }
REGISTER_COMPONENT(CharKeyBag);

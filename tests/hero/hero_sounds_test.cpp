#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

// What the pick-ups and the bag play on the hero: every hero has an entry for each, and its clip exists.
TEST(HeroSounds, EveryHeroCarriesTheSoundsThePickUpsAndTheBagPlayOnHim) {
    const char* names[] = {"Coins", "Item", "Collectable", "PotionUse", "Health", "Energy", "Immortality"};
    for (const char* hero : {"Korvel", "Sildra", "Talvek"}) {
        TestGame game;
        game.LoadSceneText(R"({"objects": []})");
        GameObject* go = Instantiate(Template{std::string("templates/heroes/") + hero}, {0, 0, 0});
        ASSERT_TRUE(go) << hero;
        Character* c = go->GetComponent<Character>();
        for (const char* name : names) {
            Character::SoundData* entry = c->GetClipByName(name);
            ASSERT_TRUE(entry) << hero << " has no " << name;
            EXPECT_TRUE(AudioClip::Load(entry->GetClip())) << hero << " " << name << ": " << entry->clip;
        }
    }
}

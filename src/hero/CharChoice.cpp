/*
 * Holds the chosen hero and difficulty in one surviving object. The static methods forward to that
 * carrier and fall back to doing nothing, EASY or null when there is none. Awake claims the place,
 * and Start removes a latecomer or makes the holder persist across scenes.
 */
#include "hero/CharChoice.h"

#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/achievements/triggers/AchievementTrigger.h"

void CharChoice::SetChar(int id) {
    if (!charChoice) return;
    charChoice->SaveChar(id);
}

void CharChoice::SaveChar(int id) {
    // Any id other than 1 or 2 selects TALVEK.
    character = id == 1 ? Char::SILDRA : id == 2 ? Char::KORVEL : Char::TALVEK;
}

void CharChoice::SetDifficult(int id) {
    if (!charChoice) return;
    charChoice->SaveDiffucilt(id);
}

void CharChoice::SaveDiffucilt(int id) { difficult = id == 1 ? Difficult::HARD : Difficult::EASY; }

CharChoice::Difficult CharChoice::GetDifficult() {
    return charChoice ? charChoice->difficult : Difficult::EASY;
}

Character* CharChoice::GetChar(Char kind) {
    if (!charChoice) return nullptr;
    return charChoice->GetSavedChar(kind);
}

// Each call creates another hero in the scene, so a caller should ask once per hero needed.
Character* CharChoice::GetSavedChar(Char kind) {
    const Template& t = kind == Char::KORVEL ? korvel : kind == Char::SILDRA ? sildra : talvek;
    if (!t) return nullptr;
    GameObject* made = Instantiate(t);
    return made ? Hero::Of(made) : nullptr;
}

// The carrier that came first keeps the choice; a copy arriving with a later scene removes itself.
void CharChoice::Awake() {
    if (!charChoice) charChoice = this;
}

void CharChoice::Start() {
    if (charChoice && charChoice.get() != this) {
        Destroy(gameObject());
        return;
    }
    // Takes the place over if it has become empty since Awake.
    charChoice = this;
    DontDestroyOnLoad(gameObject());
}

void CharChoice::FixedUpdate() {
    if (charChoice.get() == this) DontDestroyOnLoad(gameObject());
}

void CharChoice::Reflect(Fields<CharChoice>& f) {
    f("character", &CharChoice::character);
    f("difficult", &CharChoice::difficult);
    f("talvek", &CharChoice::talvek);
    f("sildra", &CharChoice::sildra);
    f("korvel", &CharChoice::korvel);
    f.Method("SaveChar", &CharChoice::SaveChar);
    f.Method("SaveDiffucilt", &CharChoice::SaveDiffucilt);
}
REGISTER_COMPONENT(CharChoice);

namespace {
// The variable exists for its initialiser, which installs the callback during static
// initialisation.
[[maybe_unused]] const bool difficultyInstalled = [] {
    // The level's running difficulty: also a level started on its own or played at its default.
    AchievementTrigger::chosenDifficulty = [] {
        // Read at each call, so it follows the current level; -1 means no level is set up.
        CharHandler* setUp = CharHandler::charHandler.get();
        return setUp ? int(setUp->currentDif) : -1;
    };
    return true;
}();
}  // namespace

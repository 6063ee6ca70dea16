#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"

class SmartPackerHandler;

// The packed level state: enemies and coins by their start points, the hero's checkpoint, the level's
// statistics and its boss and level-end flags, in one preference string, so a level the phone ended in the
// background could resume. Switched off: nothing sets USE_PACKAGE_SYSTEM in the game.
class SmartPackerManager : public Behaviour {
public:
    struct SmartPackerData {
        std::string uniqLink;
        bool isEnemy = false;
        Ref<SmartPackerHandler> handler;
    };

    std::vector<SmartPackerData> handlers;

    static inline Ref<SmartPackerManager> manager;
    static inline bool USE_PACKAGE_SYSTEM = false;
    static inline bool waitForLoading = false;

    static constexpr const char* kSaveKey = "SaveString";
    static constexpr const char* kEmpty = "empty";

    void Begin();
    static void AddToManager(SmartPackerHandler* handler);
    static void SaveAllData();
    static void LoadAllData();
    static void LoadSavedGame(int levelLoaded);

    std::string BuildString() const;  // the packed text of the running level
    void Save();
    void ApplyString();

    static void Reflect(Fields<SmartPackerManager>& f);

protected:
    void Start() override;

private:
    Routine Restore();
    SmartPackerHandler* Find(const std::string& link) const;
};

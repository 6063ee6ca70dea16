#pragma once
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

class GameObject;
class SaveableObject;

// The level's snapshot of its saveable objects, kept in "level<ID>.xml" in the save folder: written at level
// start, at checkpoints and on boss-room entry, restored when the hero restarts or revives.
class GameHelper : public Behaviour {
public:
    Ref<GameObject> helper;
    std::string path;
    std::vector<Ref<SaveableObject>> objects;
    int levelID = 0;
    // Development scenes without the hero's level set-up save once at start, as the set-up would.
    bool saveOnStart = false;

    static inline Ref<GameHelper> activeGameHelper;

    // The level coin count of the scene's hero, or nothing without a hero. The hero sets it.
    static inline std::function<std::optional<int>()> heroCoins;

    void Awake() override;
    void Start() override;
    void Save();
    void Load();
    void close();
    void destroued();

    void Register(SaveableObject* object);
    void Unregister(SaveableObject* object);
    std::string FileName() const;  // relative to the save folder

    // One recorded object.
    struct Entry {
        Vector3 position;
        std::string templatePath;
    };
    struct Snapshot {
        std::optional<std::string> coins;  // "player" attributes as written
        std::optional<std::string> energy;
        std::vector<Entry> instances;
    };
    // The file to restore: `own` when it exists, else the shared "level.xml"; logs as players' logs expect.
    static std::optional<std::string> ChooseFile(const std::string& own);
    // Far more than any level keeps; a file naming more was not written by a level, and restoring it
    // would stall the game for as long as it takes to build them all.
    static constexpr int kMaxInstances = 1000;
    // Reads and checks the whole file. Nothing (and one warning) when any part of it cannot be used.
    static std::optional<Snapshot> Read(const std::string& fileName);
    // Two decimals, ties to even, "." whatever the locale, at most seven significant digits. A position
    // that is not finite is written as 0, so the file stays readable.
    static std::string FormatCoordinate(float value);
    // Writes one "instance" element per live saveable object under `root`.
    static void AppendInstances(pugi::xml_node root, const std::vector<Ref<SaveableObject>>& saveables);
    // A template path from a file is used only when it names one of the game's own templates that the
    // snapshot keeps (its object carries a SaveableObject): a hero or a boss cannot be conjured from a file.
    static bool IsSaveableTemplate(const std::string& templatePath);

    static void Reflect(Fields<GameHelper>& f);

private:
    std::vector<Ref<GameObject>> restored_;  // made by the last Load; not yet registered until they start
};

#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "services/language/StringToString.h"

// A pick-up used at once (health, energy, immortality) or stored in the bag as "Item_<link>"; a saved
// one ("Collectable_<link>_id_<saveID>") stays taken across visits.
class CollectableItem : public Behaviour {
public:
    enum class GameItemType { Health = 0, Energy = 1, Immortality = 2, Collectable = 3 };

    std::string link;
    StringToString lang;  // the item's name, shown by the bag
    float value = 0;
    int saveID = -1;
    GameItemType type = GameItemType::Health;
    bool instantUse = false;
    Template effect;
    bool isTriggered = false;

    std::string SaveKey() const { return "Collectable_" + link + "_id_" + std::to_string(saveID); }

    static void Reflect(Fields<CollectableItem>& f);

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Use();
    void Collect();
    void Save();
};

REFLECT_ENUM(CollectableItem::GameItemType, Health, Energy, Immortality, Collectable);

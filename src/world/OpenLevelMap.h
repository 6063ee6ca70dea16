#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Names the level-map entry that the level's exit opens ("LevelVisible_<openLevelID>").
class OpenLevelMap : public Behaviour {
public:
    int openLevelID = 0;

    static inline Ref<OpenLevelMap> handler;

    static void OpenLevel();

    static void Reflect(Fields<OpenLevelMap>& f);

protected:
    void Awake() override;
};

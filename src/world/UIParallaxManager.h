#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

// The level's scrolling background: a stack of layers kept on the hero's camera, each scrolling its texture
// by the camera's travel from the hero's start at its own speed.
class UIParallaxManager : public Behaviour {
public:
    // One layer's settings.
    struct ParallaxData {
        float speed = 0;  // 50: the texture moves one unit per unit of camera travel
        bool dontUseOffset = false;
        bool stickY = false;
        Template pref;  // the layer's artwork, a UIParallaxChip
        static void Reflect(Fields<ParallaxData>& f);
    };
    // Layer settings, back to front.
    struct ParallaxGroup {
        std::string name;
        std::vector<ParallaxData> layers;
        static void Reflect(Fields<ParallaxGroup>& f);
    };
    // One built layer.
    struct ParallaxLayer {
        ParallaxData data;
        Ref<GameObject> layer;
        Ref<SpriteRenderer> scroller;  // whose material's texture offset scrolls
        static void Reflect(Fields<ParallaxLayer>& f);
    };

    static inline Ref<UIParallaxManager> manager;

    int parallaxID = 0;  // negative: no background
    std::vector<ParallaxGroup> parallax;
    ParallaxGroup currentGroup;
    bool hasGroup = false;
    std::vector<ParallaxLayer> layerGroup;
    Vector2 totalStartPosition;
    bool overrideStartPosition = false;
    Vector2 overStartPosition;
    float stickYOffset = 15;
    float mainOffsetY = 0;

    // The hero's start; (0, 0) without a hero or a built group.
    Vector2 startPosition() const;

    static void InstantiateID(int ID);
    // Refreshes every layer at once; the argument is not used by the layers.
    static void SetPosition(Vector2 startPosition);
    static void Clear();

    void LatePosition();

    static void Reflect(Fields<UIParallaxManager>& f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Build(int ID);
    void Refresh();
    void RemoveLayers();
};

/*
 * Declares a component that maps each hero to a sprite name; Start chooses the hero and SetData
 * looks up the sprite.
 */
#pragma once
#include <string>
#include <vector>

#include "hero/CharChoice.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"

// Shows the picture that belongs to the hero in play.
class UICharImageHandler : public Behaviour {
public:
    struct ImageData {
        CharChoice::Char character = CharChoice::Char::TALVEK;
        std::string icon;
        static void Reflect(Fields<ImageData>& f);
    };

    Ref<Image> image;
    // Entries are tried in order, so a second one for the same hero is not reached.
    std::vector<ImageData> imageData;

    void SetData(CharChoice::Char character);

    static void Reflect(Fields<UICharImageHandler>& f);

protected:
    void Start() override;
};

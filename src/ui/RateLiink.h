#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The older menu's rating panel: store buttons that open their pages.
class RateLiink : public Behaviour {
public:
    std::string url;
    std::string url2;
    std::string url3;
    Ref<GameObject> Google;
    Ref<GameObject> AppStore;
    Ref<GameObject> Steam;
    Ref<GameObject> img;
    Ref<GameObject> img2;

    void open();
    void Close();
    void ButtonDown();
    void ButtonDown2();
    void ButtonDown3();

    static void Reflect(Fields<RateLiink>& f);
};

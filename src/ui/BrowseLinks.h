#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Buttons that open web addresses from a list.
class BrowseLinks : public Behaviour {
public:
    std::vector<std::string> URLList;
    void OpenURL(int ID);
    static void Reflect(Fields<BrowseLinks>& f);
};

#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"

// An element and the transforms above it, each with its components' version: what was found along it (the
// canvas above, the groups, the element's own graphic) holds until one of them moves or changes its
// components. Checking costs a walk up the parents, where finding again casts every component on the way.
class AncestorChain {
public:
    // True when the chain from `from` up is not the one last seen (then it is the one seen now).
    bool Changed(const Transform& from);

private:
    struct Link {
        const Transform* at;
        std::uint64_t version;
    };
    std::vector<Link> links_;
};

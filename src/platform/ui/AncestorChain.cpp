/*
 * Walks the parents against the remembered links and records the whole chain again at the first
 * difference.
 */
#include "platform/ui/AncestorChain.h"

#include "platform/core/GameObject.h"

bool AncestorChain::Changed(const Transform& from) {
    std::size_t i = 0;
    bool same = true;
    for (const Transform* t = &from; t && same; t = t->parent(), ++i)
        same = i < links_.size() && links_[i].at == t &&
               links_[i].version == t->gameObject()->componentsVersion();
    // The length check catches a chain cut short, whose remaining links all still match.
    if (same && i == links_.size()) return false;
    links_.clear();
    for (const Transform* t = &from; t; t = t->parent())
        links_.push_back({t, t->gameObject()->componentsVersion()});
    return true;
}

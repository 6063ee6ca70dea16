/*
 * Resolves the speaker name and the line of one dialog part. Both go through
 * DrommSystem::GetTranslate, which gets the translation slots of the linked handler together with
 * the Russian and English texts.
 */
#include "ui/PortretDialogPart.h"

#include "platform/core/Reflect.h"
#include "services/language/DrommSystem.h"

namespace {
// Returns a reference, so the empty list is static: a local one would be destroyed on return. A
// part with no handler thus passes an empty slot list.
const std::vector<std::string>& Slots(const Ref<UILanguageHandler>& handler) {
    static const std::vector<std::string> none;
    return handler ? handler->translates : none;
}
}  // namespace

std::string PortretDialogPart::Name(bool russian) const {
    std::string text = russian ? name_rus : name_eng;
    text = DrommSystem::GetTranslate(Slots(translatesName), name_rus, name_eng);
    return text;
}

std::string PortretDialogPart::Replica(bool russian) const {
    std::string text = russian ? replica_rus : replica_eng;
    text = DrommSystem::GetTranslate(Slots(translatesReplica), replica_rus, replica_eng);
    return text;
}

// Parts are plain data held in a creator's dialog list, so they are reflected but not registered
// as a component.
void PortretDialogPart::Reflect(Fields<PortretDialogPart>& f) {
    f("portret", &PortretDialogPart::portret);
    f("rightSide", &PortretDialogPart::rightSide);
    f("forceRotate", &PortretDialogPart::forceRotate);
    f("rotateTarget", &PortretDialogPart::rotateTarget);
    f("translatesName", &PortretDialogPart::translatesName);
    f("translatesReplica", &PortretDialogPart::translatesReplica);
    f("name_eng", &PortretDialogPart::name_eng);
    f("name_rus", &PortretDialogPart::name_rus);
    f("replica_eng", &PortretDialogPart::replica_eng);
    f("replica_rus", &PortretDialogPart::replica_rus);
    f("isQuestion", &PortretDialogPart::isQuestion);
    f("answers", &PortretDialogPart::answers);
}

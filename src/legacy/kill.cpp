#include "legacy/kill.h"

#include "platform/core/Reflect.h"

namespace legacy {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// An unset object is simply skipped, so a half-wired switch shows what it has.
void kill::OnTriggerEnter2D(Collider2D* /*other*/) {
    Show(op1, true);
    Show(op4, true);
}

void kill::kills() {
    for (auto* o : {&op, &op1, &op2, &op3, &op4}) Show(*o, false);
}

void kill::Reflect(Fields<kill>& f) {
    f.Base<Unit>();
    f("op", &kill::op);
    f("op1", &kill::op1);
    f("op2", &kill::op2);
    f("op3", &kill::op3);
    f("op4", &kill::op4);
    f.Method("kills", &kill::kills);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::kill, "kill");

#include "legacy/onnhernobelibezdna.h"

#include "legacy/OnstaticKnopka2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

namespace legacy {

// A scene without the grey void button (or one whose button is gone) has nothing to show.
void onnhernobelibezdna::OnTriggerEnter2D(Collider2D* /*other*/) {
    if (auto* grey = OnstaticKnopka2::activeOnstaticKnopka2.get()) grey->gameObject()->SetActive(true);
}

void onnhernobelibezdna::Reflect(Fields<onnhernobelibezdna>& /*f*/) {}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::onnhernobelibezdna, "onnhernobelibezdna");

#include "ui/UIDamageNumbers.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void UIDamageNumbers::CreateDamageFrame(int num, float x, float y) {
    if (!damageNumbers || num == 0) return;
    damageNumbers->lastNumber = num;
    damageNumbers->lastPosition = {x, y};
}

void UIDamageNumbers::CreateDamageFrameCharacter(int num, float x, float y) { CreateDamageFrame(num, x, y); }

void UIDamageNumbers::Awake() { damageNumbers = this; }

void UIDamageNumbers::Reflect(Fields<UIDamageNumbers>& f) {
    f.State("lastNumber", &UIDamageNumbers::lastNumber);
    f.State("lastPosition", &UIDamageNumbers::lastPosition);
}
REGISTER_COMPONENT(UIDamageNumbers);

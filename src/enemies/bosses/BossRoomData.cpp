/*
 * Registers the boss panel's data for reflection, pairing each field with a string key; the faces
 * nest inside the room data's bossFace list.
 */
#include "enemies/bosses/BossRoomData.h"

#include "platform/core/Reflect.h"

void BossRoomFace::Reflect(Fields<BossRoomFace>& f) {
    f("health", &BossRoomFace::health);
    f("face", &BossRoomFace::face);
    f("bossName_rus", &BossRoomFace::bossName_rus);
    f("bossName_eng", &BossRoomFace::bossName_eng);
    f("translates", &BossRoomFace::translates);
}

void BossRoomData::Reflect(Fields<BossRoomData>& f) {
    f("name", &BossRoomData::name);
    f("bossFace", &BossRoomData::bossFace);
}

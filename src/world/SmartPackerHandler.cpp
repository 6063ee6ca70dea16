/*
 * Gives an object a link computed from its start point and registers it with the packer manager.
 * Begin chooses the point, LinkOf turns it into rounded text and a hash, and AddToManager receives
 * the finished handler.
 */
#include "world/SmartPackerHandler.h"

#include <charconv>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "world/SmartPackerManager.h"

REGISTER_COMPONENT(SmartPackerHandler);

void SmartPackerHandler::Reflect(Fields<SmartPackerHandler>& f) {
    f("uniqLink", &SmartPackerHandler::uniqLink);
    f("isEnemy", &SmartPackerHandler::isEnemy);
}

namespace {
std::string TwoDecimals(float v) {
    double rounded = std::nearbyint(double(v) * 100.0) / 100.0;  // ties to even
    if (rounded == 0) rounded = 0;                               // no "-0"
    char buf[32];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // number, independent of locale: 1.50 becomes "1.5".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded);
    return ec == std::errc() ? std::string(buf, end) : "0";
}
}  // namespace

// FNV-1a: the same text gives the same link in every run and on every machine.
uint32_t SmartPackerHandler::StableHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string SmartPackerHandler::LinkOf(Vector2 point) {
    // The hash is printed as signed, so a link may begin with '-', but it cannot contain the ':'
    // and '|' that separate the packed text.
    return std::to_string(int32_t(StableHash(TwoDecimals(point.x) + ";" + TwoDecimals(point.y))));
}

void SmartPackerHandler::Begin(bool enemy, Vector2 overridePoint) {
    if (!SmartPackerManager::USE_PACKAGE_SYSTEM) return;
    isEnemy = enemy;
    Vector2 point = overridePoint;
    // A point of exactly zero means no override, and the object's own position is used.
    if (point.x == 0 && point.y == 0) {
        Vector3 p = transform()->position();
        point = {p.x, p.y};
    }
    uniqLink = LinkOf(point);
    // Must come last, because the manager copies uniqLink and isEnemy as they are at this moment.
    SmartPackerManager::AddToManager(this);
}

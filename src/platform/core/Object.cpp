/*
 * Issues increasing instance ids and ties each object's token to its lifetime.
 */
#include "platform/core/Object.h"

namespace {
int nextInstanceId = 1;
}

Object::Object() : token_(std::make_shared<ObjectToken>()), instanceId_(nextInstanceId++) {
    token_->object = this;
}

Object::~Object() { token_->object = nullptr; }

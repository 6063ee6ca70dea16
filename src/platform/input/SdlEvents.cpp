/*
 * Keeps a process-wide table of event handlers under rising ids and passes each dispatched event
 * to them in the order they were added.
 */
#include "platform/input/SdlEvents.h"

#include <map>

namespace {
std::map<int, SdlEvents::Handler>& Handlers() {
    static std::map<int, SdlEvents::Handler> handlers;
    return handlers;
}
}  // namespace

int SdlEvents::AddHandler(Handler handler) {
    static int next = 1;
    Handlers()[next] = std::move(handler);
    return next++;
}

void SdlEvents::RemoveHandler(int id) { Handlers().erase(id); }

void SdlEvents::Dispatch(const SDL_Event& event) {
    for (auto& [id, handler] : Handlers()) handler(event);
}

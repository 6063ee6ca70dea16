#pragma once
#include <string>

#include "platform/ui/UIEvent.h"

// One answer of a dialog's answer menu: its two texts and the level event it fires.
struct DialogAnswer {
    std::string text_eng;
    std::string text_rus;
    UIEvent trigger;

    void InvokeAnswer() const { trigger.Invoke(); }

    static void Reflect(Fields<DialogAnswer>& f) {
        f("text_eng", &DialogAnswer::text_eng);
        f("text_rus", &DialogAnswer::text_rus);
        f("trigger", &DialogAnswer::trigger);
    }
};

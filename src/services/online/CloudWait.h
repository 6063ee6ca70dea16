#pragma once

// What the cloud code tells the cloud wait panel. The panel is a screen, above the services: it listens
// here when it exists, and without it the calls go nowhere.
class CloudWait {
public:
    enum class Signal { ShowLoading, EndWithError, EndOK, ForcedEnd };

    // A plain pointer, so it is set before any start-up code may bind it.
    static inline void (*listener)(Signal) = nullptr;

    static void ShowLoading() { Tell(Signal::ShowLoading); }
    static void EndWithError() { Tell(Signal::EndWithError); }
    static void EndOK() { Tell(Signal::EndOK); }
    static void ForcedEnd() { Tell(Signal::ForcedEnd); }

private:
    static void Tell(Signal s) {
        if (listener) listener(s);
    }
};

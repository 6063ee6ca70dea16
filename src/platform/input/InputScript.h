#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/KeyCode.h"

// Timed key presses and axis values for headless runs and tests, fed into the same input layer as devices.
// One event a line: "<frame> <key> down|up", "<frame> axis <name> <value>" or "<frame> mouse <x> <y>"
// (the pointer, in window pixels from the top left, as a screenshot shows them); "#" starts a comment.
class InputScript : public EngineSystem {
public:
    struct Event {
        int frame = 0;
        KeyCode key = KeyCode::None;
        bool down = false;
        std::string axis;  // non-empty for an axis event
        float value = 0;
        bool mouse = false;  // a pointer move to `pointer` (from the top left)
        Vector2 pointer{};
    };

    // Throws std::runtime_error naming the line for an unknown key or a malformed line.
    static std::vector<Event> Parse(const std::string& text, const std::string& source);
    static std::vector<Event> ParseFile(const std::filesystem::path& file);

    void Add(std::vector<Event> events);
    void Add(Event event);
    void OnInput() override;

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    bool sorted_ = true;
};

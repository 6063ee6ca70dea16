/*
 * Plays a text of timed input into Input by frame number. Parse turns lines into events in frame
 * order, Add appends them to the list, and OnInput applies those whose frame has come, moving
 * next_ past each so that it runs once. Events of one frame keep the order they were given in,
 * which decides the outcome when they touch the same key.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/base/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"

namespace {
// The game reads the pointer from the bottom left, as a real pointer's position is turned.
float ScreenHeight() {
    int h = Device::ScreenSize().height;
    return float(h > 0 ? h : 720);
}
}  // namespace

std::vector<InputScript::Event> InputScript::Parse(const std::string& text, const std::string& source) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Everything from # on is a remark; a line left with no words is skipped but still
        // counted, so error messages point at the right line.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(source + ":" + std::to_string(lineNo) + ": " + what);
        };
        auto frame = Mathf::ParseNumber(w[0]);
        // The comparison with the whole number turns down fractions: 1.5 becomes 1 and no longer
        // matches.
        if (!frame || *frame < 0 || *frame != double(int(*frame)))
            fail("expected a frame number, got \"" + w[0] + "\"");
        Event e;
        e.frame = int(*frame);
        if (w.size() >= 4 && w[1] == "axis") {
            auto value = Mathf::ParseNumber(w.back());
            if (!value) fail("expected an axis value, got \"" + w.back() + "\"");
            // The name is every word between "axis" and the value, so "30 axis GP X 0.5" sets "GP
            // X" to 0.5.
            for (size_t i = 2; i + 1 < w.size(); ++i) e.axis += (i > 2 ? " " : "") + w[i];
            e.value = float(*value);
        } else if (w[1] == "mouse") {
            if (w.size() != 4) fail("expected \"<frame> mouse <x> <y>\"");
            auto x = Mathf::ParseNumber(w[2]), y = Mathf::ParseNumber(w[3]);
            if (!x || !y) fail("expected pointer pixels, got \"" + w[2] + " " + w[3] + "\"");
            // Kept as written, with y from the top; OnInput flips it when the event is played,
            // using the screen height of that moment.
            e.mouse = true;
            e.pointer = {float(*x), float(*y)};
        } else if (w.size() == 3 && (w[2] == "down" || w[2] == "up")) {
            auto key = KeyCodeFromName(w[1]);
            if (!key || *key == KeyCode::None) fail("unknown key \"" + w[1] + "\"");
            e.key = *key;
            e.down = w[2] == "down";
        } else {
            fail(
                "expected \"<frame> <key> down|up\", \"<frame> axis <name> <value>\" or \"<frame> mouse <x> "
                "<y>\"");
        }
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return events;
}

std::vector<InputScript::Event> InputScript::ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

void InputScript::Add(std::vector<Event> events) {
    for (auto& e : events) Add(std::move(e));
}

void InputScript::Add(Event event) {
    // Only notes that the order is broken; OnInput sorts once, however many events were added.
    if (!events_.empty() && event.frame < events_.back().frame) sorted_ = false;
    events_.push_back(std::move(event));
}

void InputScript::OnInput() {
    if (!sorted_) {
        // Sorts only what is still to be played: moving events across next_ would replay some and
        // skip others.
        std::stable_sort(events_.begin() + long(next_), events_.end(),
                         [](const Event& a, const Event& b) { return a.frame < b.frame; });
        sorted_ = true;
    }
    int frame = Time::frameCount();
    // Takes earlier frames too, so an event added late, or whose frame was passed over, is applied
    // at the next chance.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        // The pointer flag and the axis name tell the kinds apart; an event with neither is a key.
        if (e.mouse)
            Input::SetMousePosition({e.pointer.x, ScreenHeight() - e.pointer.y});
        else if (!e.axis.empty())
            Input::SetScriptedAxis(e.axis, e.value);
        else
            Input::SetKey(e.key, e.down);
    }
}

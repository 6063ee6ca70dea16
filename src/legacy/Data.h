#pragma once

namespace legacy {

// The prototype's global score, raised by every Thing picked up, for the whole run.
class Data {
public:
    static inline int score = 0;
};

}  // namespace legacy

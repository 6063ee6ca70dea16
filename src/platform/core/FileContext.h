#pragma once
#include <functional>
#include <string>

#include "platform/core/Reflect.h"

// Reads the values of a data file that is no scene or template through the same checked readers: a
// problem is a DataError led by `where` (the file, and the field being read).
class FileContext final : public LoadContext {
public:
    explicit FileContext(std::string where) : where_(std::move(where)) {}
    void Resolve(int, std::function<void(GameObject*)> apply) override { apply(nullptr); }
    [[noreturn]] void Fail(const std::string& problem) override { throw DataError(where_ + problem); }

private:
    std::string where_;
};

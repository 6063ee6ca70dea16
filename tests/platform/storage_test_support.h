/*
 * Gives each storage test an empty save folder, an open Prefs store on it and a record of the log
 * lines written meanwhile. SetUp builds these in order and TearDown undoes them, so a derived
 * fixture that overrides either has to call the base version too. The log sink may be called from
 * other threads, which is why it appends under the mutex that Logged also takes.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveFiles.h"

// A fresh save folder for each test, with the log lines it produced.
class SaveFolderTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::vector<std::pair<Log::Level, std::string>> lines;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep tests running in parallel out of each
        // other's folders.
        dir =
            std::filesystem::temp_directory_path() / ("platformer_" + std::string(info->test_suite_name()) +
                                                      "_" + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Paths::SetSaveDir(dir);
        SaveFiles::ResetFailures();
        Prefs::Open(dir);
        Log::SetQuiet(true);
        // Added after Prefs::Open, so what the first open logs is not among the lines.
        sink = Log::AddSink([this](Log::Level level, std::string_view text) {
            std::lock_guard lock(linesMutex);
            lines.emplace_back(level, text);
        });
    }

    void TearDown() override {
        // The sink captures this fixture, so it goes first. The write fault is cleared before
        // Close, which may still have changes to write.
        Log::RemoveSink(sink);
        SaveFiles::SetWriteFault(nullptr);
        Prefs::Close();
        std::filesystem::remove_all(dir);
    }

    bool Logged(Log::Level level, const std::string& part) {
        std::lock_guard lock(linesMutex);
        for (const auto& [l, text] : lines)
            if (l == level && text.find(part) != std::string::npos) return true;
        return false;
    }

    std::string FileText(const std::filesystem::path& path) const {
        // The placeholder tells a missing file from an empty one, which reads as "".
        return SaveFiles::ReadWhole(path).value_or("<missing>");
    }

    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            if (entry.is_regular_file())
                names.push_back(std::filesystem::relative(entry.path(), dir).string());
        // Directory iteration has no fixed order; sorting lets tests compare with a plain list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    int sink = 0;
    std::mutex linesMutex;
};

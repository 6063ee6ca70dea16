#pragma once
#include <string>
#include <vector>

#include "TestGame.h"
#include "hero/DeathTrecker.h"
#include "hero/Hero.h"
#include "level/LevelLinks.h"
#include "platform/base/Log.h"
#include "platform/storage/Prefs.h"
#include "ui/UIDeathMessege.h"

// The "death_test" level with its hero settled at the spawn point, and every info line logged since.
struct DeathLevel {
    TestGame game;
    Character* hero = nullptr;
    std::vector<std::string> infos;
    int sink = 0;

    DeathLevel() {
        LevelLinks::Clear();
        sink = Log::AddSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Info) infos.emplace_back(line);
        });
        game.LoadScene("death_test");
        game.Run(0.3);
        hero = Hero::Active();
    }
    ~DeathLevel() {
        Log::RemoveSink(sink);
        LevelLinks::Clear();
    }
    bool Said(const std::string& line) const {
        for (const auto& l : infos)
            if (l == line) return true;
        return false;
    }
    UIDeathMessege& screen() const { return *UIDeathMessege::deathMessege; }
    float x() const { return Hero::Position(hero).x; }
    float y() const { return Hero::Position(hero).y; }
    // Walks until the hero dies (false when he is still alive after the frames).
    bool WalkToDeath(const std::string& key, int maxFrames = 600) {
        game.Press(key);
        bool died = game.RunUntil([this] { return Hero::IsDead(hero); }, maxFrames);
        game.Release(key);
        game.Step(1);
        return died;
    }
    int Pref(const std::string& key) const { return Prefs::GetInt(key, 0); }
};

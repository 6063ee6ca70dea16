#pragma once
// What the benches share: the shipped levels, a process's resident memory, medians, work in a process of
// its own.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestGame.h"

// The authored levels: the scenes listed after the level map, up to the last one its entries lead to.
inline std::vector<std::string> AuthoredLevels() {
    auto read = [](const std::string& relative) {
        std::ifstream in(TestGame::RepoPath(relative));
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str());
    };
    json index = read("data/scenes/index.json")["scenes"];
    int map = 0;
    while (map < int(index.size()) && index[map].value("name", "") != "level_map") ++map;
    int last = map;
    const json mapScene = read("data/scenes/level_map.json");
    for (const json& o : mapScene["objects"]) {
        std::vector<const json*> todo{&o};
        while (!todo.empty()) {
            const json& n = *todo.back();
            todo.pop_back();
            for (const json& c : n.value("components", json::array()))
                if (c.value("type", "") == "UIMapDraw")
                    for (const json& entry : c.value("levels", json::array()))
                        last = std::max(last, entry.value("levelID", 0));
            if (n.contains("children"))
                for (const json& child : n["children"]) todo.push_back(&child);
        }
    }
    std::vector<std::string> levels;
    for (int n = map + 1; n <= last && n < int(index.size()); ++n) levels.push_back(index[n]["name"]);
    return levels;
}

inline double ResidentMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs `work` in a child process and hands back what it wrote; false when the child failed.
template <class Result>
inline bool Apart(const std::function<bool(Result&)>& work, Result& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(stdout);  // or the child would print what is buffered again
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(fds[0]);
        Result r{};
        bool ok = work(r);
        ssize_t written = ok ? write(fds[1], &r, sizeof r) : 0;
        _exit(ok && written == ssize_t(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    ssize_t got = read(fds[0], &out, sizeof out);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == ssize_t(sizeof out) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

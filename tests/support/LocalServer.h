#pragma once
// A one-page HTTP server on a free local port for tests of the web requests; it needs nothing of the game.
#include <atomic>
#include <string>
#include <thread>

class LocalServer {
public:
    // Silent mode accepts and never answers, like a dead link.
    explicit LocalServer(std::string reply, bool silent = false);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string Url(const std::string& path = "/") const;

private:
    void Serve();

    std::string reply_;
    bool silent_;
    int fd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

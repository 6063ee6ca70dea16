/*
 * Answers connections on a loopback port with one fixed reply, or in silent mode holds them open
 * unanswered. The constructor binds the socket, then starts the accept thread; the destructor
 * wakes that thread and joins it.
 */
#include "LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

LocalServer::LocalServer(std::string reply, bool silent) : reply_(std::move(reply)), silent_(silent) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A server that cannot bind or listen shows as refused connections in the test that uses it.
    (void)::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    (void)::listen(fd, 8);
    // The zeroed address asked for port 0, so the system picked a free one; it is read back for
    // Url().
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    thread = std::thread([this] { Serve(); });
}

LocalServer::~LocalServer() {
    stop = true;
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    thread.join();
}

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LocalServer::Serve() {
    std::vector<int> held;
    while (!stop) {
        int client = ::accept(fd, nullptr, nullptr);
        if (client < 0) break;
        char buf[4096];
        ::recv(client, buf, sizeof buf, 0);
        if (silent_) {
            // Kept open so the client waits instead of seeing a close.
            held.push_back(client);
            continue;
        }
        ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(client);
    }
    for (int c : held) ::close(c);
}

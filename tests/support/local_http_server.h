#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests of the game's requests. Each request
/// gets the reply the test's handler gives for its path; the connection closes after it.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Without the length the client learns the size only while reading.
        bool announceLength = true;
        /// Never answer: hold the connection open until the server stops.
        bool hang = false;
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// "http://127.0.0.1:PORT".
    std::string base() const;
    int requestCount() const { return requests_; }
    /// Paths asked for, oldest first.
    std::vector<std::string> paths() const;
    void SetHandler(Handler handler);

private:
    void Serve();
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<std::string> paths_;
    std::vector<int> held_;
    std::thread thread_;
};

} // namespace testsupport

/*
 * Serves HTTP on the loopback address from its own thread. The constructor binds and listens
 * before the thread starts, so base() can be used as soon as the object exists. Serve waits for
 * connections and Answer handles them one at a time: it reads the request head, asks the handler
 * and sends the reply. The mutex guards the handler and the recorded paths, which the test's
 * thread uses too.
 */
#include "tests/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

namespace {

void SendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed peer an
        // error result instead of a SIGPIPE, which would end the test process.
        const ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return; // the client gave up, as it should on a reply that is too large
        sent += static_cast<std::size_t>(n);
    }
}

const char* Reason(int status) { return status == 200 ? "OK" : status == 404 ? "Not Found" : "Error"; }

} // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0) {
        close(listener_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // Joining comes before the sockets are closed, as the thread uses the listener and held_.
    // After it, held_ needs no lock.
    thread_.join();
    for (int connection : held_) close(connection);
    close(listener_);
}

std::string LocalHttpServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LocalHttpServer::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void LocalHttpServer::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void LocalHttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit lets the loop look at stopping_ regularly even when no client connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) Answer(connection);
    }
}

void LocalHttpServer::Answer(int connection) {
    std::string request;
    char buffer[2048];
    // Reads until the blank line that ends the headers, 16384 bytes or more, a closed connection,
    // or one second without data.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 1000) <= 0) break;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t pathStart = request.find(' ');
    // Takes the text between the first two spaces: "GET /a HTTP/1.1" gives "/a". If either space
    // is missing, the path is empty and is still recorded.
    const std::size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
    const std::string path =
        pathEnd == std::string::npos ? std::string() : request.substr(pathStart + 1, pathEnd - pathStart - 1);
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        paths_.push_back(path);
        // The handler runs under the lock, so it must not call paths() or SetHandler on this
        // server, which would lock the same mutex again.
        reply = handler_(path);
    }
    ++requests_;
    if (reply.hang) {
        held_.push_back(connection);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (reply.announceLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    SendAll(connection, head + "\r\n");
    SendAll(connection, reply.body);
    // Without a Content-Length, this close tells the client where the body ends.
    close(connection);
}

} // namespace testsupport

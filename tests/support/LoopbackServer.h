#pragma once
// A real HTTP server on 127.0.0.1 for tests, on a free port, serving from its own thread and
// stopped in the destructor. Routes are registered before it starts because httplib's route
// tables must not change while it serves.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace tunefall::test {

class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    explicit LoopbackServer(const Routes& routes) {
        // Without it Nagle's algorithm and delayed ACKs add ~25 ms to every small exchange.
        server_.set_tcp_nodelay(true);
        // httplib keeps a worker thread on each open connection for its keep-alive time (5 s) and
        // curl keeps idle connections open, so many concurrent requests would starve the pool.
        server_.set_keep_alive_max_count(1);
        routes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            ADD_FAILURE() << "loopback server could not bind a port";
            return;
        }
        server_.widenBacklog();
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            finished_ = true;
        });
        // stop() is a no-op until the server runs, so the destructor must not come before that.
        while (!server_.is_running() && !finished_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path` (which starts with '/').
    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    // httplib listens with a backlog of 5: a burst of concurrent connects overflows it, and each
    // dropped SYN costs the client a one-second retransmit. Listening again raises the backlog.
    class Server : public httplib::Server {
    public:
        void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
    };

    Server server_;
    int port_ = 0;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

}  // namespace tunefall::test

// What HttpClient::poll() costs the frame loop: with nothing to do, and with transfers waiting on
// a server that accepted their connections but never answers.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/http/HttpClient.h"

namespace {

// A loopback listener that never accepts: the kernel completes connections into its backlog and
// the requests sent on them are never read.
class SilentListener {
public:
    SilentListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 128);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(socket_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_ = -1;
    int port_ = 0;
};

void BM_PollIdle(benchmark::State& state) {
    engine::HttpClient client;
    for (auto _ : state) client.poll();
}
BENCHMARK(BM_PollIdle);

void BM_PollWithWaitingTransfers(benchmark::State& state) {
    const SilentListener listener;
    engine::HttpClient client;
    engine::HttpOptions options;
    options.timeoutSeconds = 0;
    std::vector<engine::HttpRequest> requests;
    for (int i = 0; i < state.range(0); ++i) requests.push_back(client.get(listener.url(), options));
    for (int frame = 0; frame < 100; ++frame) client.poll();  // connect and send first
    for (auto _ : state) client.poll();
    if (client.activeCount() != requests.size()) state.SkipWithError("a transfer ended early");
}
BENCHMARK(BM_PollWithWaitingTransfers)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

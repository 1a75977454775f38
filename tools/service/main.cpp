// vorna-service: the game's local service over real HTTP, on this machine only.

#include <httplib.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

#include "vorna-framework/app/services/LocalService.h"
#include "vorna-platform/engine/Folders.h"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a mistake ends the tool with its message
    constexpr const char* Host = "127.0.0.1";
    // Sixteen mebibytes, 16 * 1048576 = 16777216 bytes; the library refuses a longer body before
    // `serve` sees it.
    constexpr size_t MaxBodySize = 16 << 20;

    int port = 0;
    // Set before parsing, so it stays when --content is absent; the directory check runs only on a
    // value that was given.
    std::string content = platform::Folders::streaming();
    CLI::App app("Serves the game's time server and game server on 127.0.0.1.", "vorna-service");
    app.add_option("--port", port, "The port; any free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--content", content, "The game's content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    const Vorna::LocalService service(content);
    // Requests run on the library's worker threads, several at once, and share the service only as
    // const. It is declared before the server and so outlives it.
    const auto serve = [&service](const httplib::Request& request, httplib::Response& response) {
        const platform::TransferReply reply = service.answer({
            .url = request.path,
            .method = request.method,
            .headers = {request.headers.begin(), request.headers.end()},
            .body = request.body,
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    };

    httplib::Server server;
    server.set_payload_max_length(MaxBodySize).Get(".*", serve).Post(".*", serve);
    // The library's default would let a second copy share the port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Both ways end in one number, the port in use or a negative one on failure. `bind_to_port`
    // gives only a bool, so the asked port stands in for true.
    const int bound = port == 0 ? server.bind_to_any_port(Host) : server.bind_to_port(Host, port) ? port : -1;
    if (bound < 0) {
        fmt::print(stderr, "vorna-service: cannot listen on port {}; choose another with --port\n", port);
        return 1;
    }
    fmt::print("http://{}:{}\n", Host, bound);
    // The next call blocks while the server runs, so without the flush a reader on a pipe would
    // keep waiting for the address.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}

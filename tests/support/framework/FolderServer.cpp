/*
 * Serves a folder over HTTP from a forked child, so that transfers under test go through real
 * sockets. The parent keeps only the address and the child's id, and its destructor kills the
 * child.
 */
#include "tests/support/framework/FolderServer.h"

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "vorna-platform/io/Bytes.h"

namespace testing_support {

namespace {

constexpr const char* ContentType = "application/octet-stream";

void sendFile(const std::string& path, httplib::Response& response) {
    const auto bytes = platform::readFile(path);
    if (!bytes) {
        response.status = 404;
        return;
    }
    const std::string body(platform::asText(*bytes));
    if (!platform::readFile(path + ".cut")) return response.set_content(body, ContentType);
    // The full size is announced but only half is sent: of 1000 bytes the client gets 500, and
    // returning false then breaks the connection off.
    response.set_content_provider(body.size(), ContentType, [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

}  // namespace

FolderServer::FolderServer(const std::string& folder) {
    httplib::Server server;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        sendFile(folder + request.path, response);
    });
    server.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, ContentType);
    });
    // Binding before the fork lets the parent learn the port that the system picked.
    url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));

    _process = fork();
    if (_process < 0) throw std::runtime_error("cannot start the server");
    if (_process == 0) {
        // The child also ends if the parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Leaves without running the exit handlers copied from the parent.
        _exit(server.listen_after_bind() ? 0 : 1);
    }
}

FolderServer::~FolderServer() {
    kill(_process, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie.
    waitpid(_process, nullptr, 0);
}

}  // namespace testing_support

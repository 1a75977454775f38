/*
 * Runs an HTTP server on its own thread and answers the game's requests from maps that the test
 * fills. A POST is first checked for its token and headers, then goes to handle, which records it
 * and picks the reply; a GET serves a stored or uploaded file. One mutex guards the maps and the
 * request list, since the server's threads and the test share them.
 */
#include "tests/app/flow/TestServer.h"

#include <httplib.h>
#include <future>
#include <thread>

#include "vorna-framework/app/flow/LocalSetting.h"

namespace Vorna {

struct TestServer::Listener {
    httplib::Server server;
    std::promise<void> stopping;
    // Shared, because several stalled requests may wait for the same signal.
    std::shared_future<void> stopped = stopping.get_future();
    std::thread thread;
};

TestServer::TestServer() : _listener(std::make_unique<Listener>()) {
    httplib::Server& server = _listener->server;
    // Binding comes before listening, so the free port the system picked is known in time for the
    // setting and the cipher below.
    _address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    LocalSettingData& setting = LocalSetting::config;
    setting = {.gameVersion = "1.2",
               .serverAppId = "app",
               .serverHttpURL = _address,
               .channel = "shop",
               .signKey = "87654321",
               .headerKey = "12345678"};

    server.Post(
        ".*", [this, cipher = ServerCipher(setting)](const httplib::Request& request, httplib::Response& response) {
            const auto token = cipher.openToken(request.get_header_value("x-vexo-ci"), request.body);
            // The token is tested first, and its uid is read only if all three checks pass. A
            // refused request gets 403 without reaching handle, so takeRequests does not show it.
            const bool isOurs = token && request.get_header_value("x-version") == "1.2" &&
                                request.get_header_value("Content-Type") == "text/json";
            const Reply reply = isOurs ? handle({request.path, token->uid, request.body}) : Reply{.status = 403};
            // handle has released the lock by now, so a stalled request does not hold up the
            // others.
            if (reply.stalls) _listener->stopped.wait();
            response.status = reply.status;
            if (!reply.cuts) {
                response.body = reply.body;
                return;
            }
            // The full size is announced but half is sent: for a body of 10 bytes the client
            // expects 10 and gets 5. Returning false then makes the library drop the connection.
            // The body is captured by copy because the provider runs after this handler has
            // returned.
            response.set_content_provider(reply.body.size(), "text/json",
                                          [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        });
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock guard(_lock);
        // The leading slash is dropped to match the keys of putFile and of uploads: "/a/b" looks
        // up "a/b". An unknown path gives an empty body.
        response.body = _files[request.path.substr(1)];
    });
    server.set_keep_alive_max_count(1);
    _listener->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() { stop(); }

void TestServer::stop() {
    // Makes a second call harmless, such as the destructor's after a test has stopped the server;
    // setting the promise twice would throw.
    if (!_listener->thread.joinable()) return;
    // Stalled handlers are released first, or the join below would wait for them without end.
    _listener->stopping.set_value();
    _listener->server.stop();
    _listener->thread.join();
}

void TestServer::answer(const std::string& path, Reply reply) {
    const std::scoped_lock guard(_lock);
    _replies[path] = std::move(reply);
}

TestServer::Reply TestServer::sealed(std::string_view json) const {
    return {fmt::format(R"({{"data":"{}"}})", ServerCipher(LocalSetting::config).seal(json))};
}

std::vector<TestServer::Request> TestServer::takeRequests() {
    const std::scoped_lock guard(_lock);
    return std::exchange(_requests, {});
}

void TestServer::putFile(const std::string& path, std::string text) {
    const std::scoped_lock guard(_lock);
    _files[path] = std::move(text);
}

TestServer::Reply TestServer::handle(const Request& request) {
    const std::scoped_lock guard(_lock);
    _requests.push_back(request);
    // A reply set by the test wins over the built-in paths, so an upload or save answered this way
    // is recorded but not stored.
    if (_replies.contains(request.path)) return _replies.at(request.path);

    const JsonData body = JsonData::parse(request.body);
    if (request.path == "/game/upload") {
        _files[body["path"].ToString()] = body["body"].ToString();
        // The address returned leads back to the GET handler, which finds the file under the same
        // path.
        return {fmt::format(R"({{"url":"{}/{}"}})", _address, body["path"].ToString())};
    }
    if (request.path == "/game/user/info") {
        const bool isKnown = _accounts.contains(request.uid);
        return {fmt::format(R"({{"data":{}}})", isKnown ? _accounts.at(request.uid) : R"({"userInfo":null})")};
    }
    if (request.path == "/game/data") _accounts[request.uid] = body["data"].ToJson();
    if (request.path == "/game/user/delete") _accounts.erase(request.uid);
    return {};
}

}  // namespace Vorna

#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "vorna-framework/app/services/ServerCipher.h"
#include "vorna-framework/engine/core/JsonData.h"

namespace Vorna {

/// A game server on 127.0.0.1 that checks every token. It keeps accounts and uploads; every other path answers what the
/// test has put there. The local setting points at it while it lives.
class TestServer {
public:
    struct Request {
        std::string path;
        std::string uid;
        std::string body;
    };
    struct Reply {
        std::string body = "{}";
        int status = 200;
        /// Never answers.
        bool stalls = false;
        /// Closes the connection halfway through the body.
        bool cuts = false;
    };

    TestServer();
    ~TestServer();

    void answer(const std::string& path, Reply reply);
    /// A reply whose `data` is this JSON, enciphered.
    Reply sealed(std::string_view json) const;
    /// The requests since the last call.
    std::vector<Request> takeRequests();
    void putFile(const std::string& path, std::string text);
    /// From now on connections are refused.
    void stop();

private:
    struct Listener;

    Reply handle(const Request& request);

    std::unique_ptr<Listener> _listener;
    std::mutex _lock;
    std::string _address;
    std::map<std::string, Reply> _replies;
    std::map<std::string, std::string> _accounts;
    std::map<std::string, std::string> _files;
    std::vector<Request> _requests;
};

}  // namespace Vorna

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vorna-platform/base/Callback.h"
#include "vorna-platform/io/Bytes.h"

namespace platform {

class Bundle;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct TransferRequest {
    /// "file://" with a plain path, "http://", "https://" or "local://".
    std::string url;
    std::string method = "GET";
    HttpHeaders headers{};
    std::string body{};
    /// For the whole transfer. With 0 it fails only after a minute without progress.
    int timeoutMs = 0;
    /// The most that the reply may hold; a longer one fails, and its bytes are not kept.
    size_t largestReply = LargestReply;

    static constexpr size_t LargestReply = 512 << 20;
};

struct TransferReply {
    int status = 200;
    std::string body{};
    /// How long the reply is held back, by the clock.
    int delayMs = 0;
};

/// One download or request. It moves on in `Phase::Io` of the frames after its start, never blocks and never calls
/// back: poll it. Dropping or disposing it aborts it. Main thread only.
class Transfer : public Object {
public:
    using LocalHandler = Callback<TransferReply(const TransferRequest&)>;

    static Ref<Transfer> start(TransferRequest request);
    static Ref<Transfer> get(std::string url, size_t largestReply = TransferRequest::LargestReply) {
        return start({.url = std::move(url), .largestReply = largestReply});
    }

    explicit Transfer(TransferRequest request);
    ~Transfer() override;
    void dispose() override;

    const std::string& url() const { return _request.url; }
    bool isDone() const { return _done; }
    /// Empty on success. A status from 400 on is an error too, and keeps its body.
    const std::string& error() const { return _error; }
    bool timedOut() const { return _timedOut; }
    /// 0 when no reply came; 200 for a file that was read.
    int status() const { return _status; }
    int64_t bytesReceived() const { return static_cast<int64_t>(_bytes.size()); }
    const Bytes& bytes() const { return _bytes; }
    /// The bytes without a byte-order mark.
    std::string text() const;
    /// The bundle that the bytes hold, made once; empty when they hold none.
    Ref<Bundle> bundle();

    /// Answers every "local://" address.
    static void setLocalHandler(LocalHandler handler);
    /// Moves all transfers on; the frame loop calls it.
    static void pump();
    /// Blocks until the network transfers have ended, spending at most `budgetMs` on any one over its whole life. It
    /// makes runs on a hand-driven clock repeatable.
    static void awaitNetwork(int budgetMs);

private:
    struct Network;

    void advance();
    void readFilePiece();
    void answerLocally();
    void finish(int status, std::string error);

    TransferRequest _request;
    std::unique_ptr<Network> _network;
    Bytes _bytes;
    Ref<Bundle> _bundle;
    std::optional<TransferReply> _localReply;
    int64_t _localReplyDueUs = 0;
    std::string _error;
    int _status = 0;
    bool _done = false;
    bool _timedOut = false;
    bool _tooLarge = false;
};

}  // namespace platform

/*
 * Runs http(s), file and local transfers, moving each on a little per `pump`. `start` enters a
 * transfer into a shared list of weak references, and `pump` calls `advance`, which picks the path
 * by the address's scheme. Network transfers share one curl multi handle, so driving one drives
 * them all, and curl's callback appends the reply to the transfer's `_bytes`. A path that
 * completes ends in `finish`, which drops the curl side and sets the status and error that callers
 * poll.
 */
#include "vorna-platform/io/Transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/io/Bundle.h"

namespace platform {

namespace {

constexpr std::string_view FileScheme = "file://";
constexpr std::string_view LocalScheme = "local://";
constexpr const char* WebProtocols = "http,https";
constexpr size_t FileBytesPerFrame = 4 << 20;
constexpr long StallSeconds = 60;
constexpr int StatusOk = 200;
constexpr int FirstErrorStatus = 400;
constexpr int StatusServerError = 500;

struct Transfers {
    // Weak, so the list keeps no transfer alive: once its last owner lets go, the transfer is
    // destroyed and its request ends.
    std::vector<Weak<Transfer>> running;
    Transfer::LocalHandler localHandler;
};

Transfers& transfers() {
    // Never deleted, so the destruction of statics at exit cannot take it from code that still
    // runs.
    static auto* const instance = new Transfers;
    return *instance;
}

CURLM* multiHandle() {
    static CURLM* const handle = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return handle;
}

std::string errorOfStatus(int status) { return status >= FirstErrorStatus ? fmt::format("HTTP {}", status) : ""; }

}  // namespace

/// The curl side of an http(s) transfer.
struct Transfer::Network {
    explicit Network(Transfer& transfer) : multi(multiHandle()), easy(curl_easy_init()) {
        const TransferRequest& request = transfer._request;
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, &transfer);
        set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 8L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        // Without this, aborting waits for a name look-up that is under way.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_TIMEOUT_MS, long{std::max(0, request.timeoutMs)});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
        // A reply that says that it is too long is refused before any of it comes.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestReply));
        setBody(request);
        setHeaders(request.headers);
        curl_multi_add_handle(multi, easy);
    }

    // The order matters: the easy handle leaves the multi handle before it is freed, and the
    // header list goes last because curl does not copy it.
    ~Network() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    // curl keeps only a pointer to the body. That holds because `request` is the transfer's own
    // `_request`, which is declared before `_network` and so outlives it.
    void setBody(const TransferRequest& request) {
        if (request.method == "GET") return;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.c_str());
        // Other methods go out as a POST with the verb replaced, so they carry their body the same
        // way.
        if (request.method != "POST") set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void setHeaders(const HttpHeaders& pairs) {
        // A name without a value removes the header that curl would add itself for larger bodies,
        // and with it the wait for the server's go-ahead.
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : pairs) {
            std::string line = fmt::format("{}: {}", name, value);
            // A line break inside a value would start another header, so "a\r\nb" is sent as "ab".
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            headers = curl_slist_append(headers, line.c_str());
        }
        set(CURLOPT_HTTPHEADER, headers);
    }

    static size_t receive(char* data, size_t, size_t length, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        Bytes& bytes = transfer._bytes;
        // Counts the bytes as they come, since a reply need not announce its length. With a limit
        // of 100 and 90 held, a piece of 20 ends the transfer.
        if (bytes.size() + length > transfer._request.largestReply) {
            // What came so far is of no use, and a server that sends too much must not keep memory.
            Bytes().swap(bytes);
            transfer._tooLarge = true;
            // Any count other than `length` makes curl stop with a write error; `_tooLarge` lets
            // `advance` give the real reason.
            return 0;
        }
        bytes.insert(bytes.end(), data, data + length);
        return length;
    }

    /// Does what can be done without waiting, for every transfer.
    void perform() const {
        int count = 0;
        curl_multi_perform(multi, &count);
        // The message may belong to any transfer on the shared handle. The private pointer leads
        // to its own `Network`, where the result waits for that transfer's next `advance`.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            Network* ended = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
            ended->result = message->data.result;
        }
    }

    void await(std::chrono::milliseconds budget) {
        // `perform` runs before each test, so even a used-up budget moves the transfer on once.
        // `awaited` adds up across calls: with a budget of 50 ms and 30 ms spent earlier, about 20
        // ms remain, give or take one poll of up to 10 ms.
        for (auto last = std::chrono::steady_clock::now(); perform(), !result && awaited < budget;) {
            curl_multi_poll(multi, nullptr, 0, 10, nullptr);
            const auto now = std::chrono::steady_clock::now();
            awaited += now - std::exchange(last, now);
        }
    }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    std::optional<CURLcode> result;
    std::chrono::nanoseconds awaited{};
};

Ref<Transfer> Transfer::start(TransferRequest request) {
    auto transfer = make<Transfer>(std::move(request));
    transfers().running.emplace_back(transfer);
    return transfer;
}

// The request must be in place first, as `Network` reads it and hands curl pointers into it.
Transfer::Transfer(TransferRequest request) : _request(std::move(request)) {
    if (url().starts_with("http://") || url().starts_with("https://")) _network = std::make_unique<Network>(*this);
}

Transfer::~Transfer() = default;

// A finished transfer keeps its status and error; one still under way ends with status 0.
void Transfer::dispose() {
    if (markDisposed() && !_done) finish(0, "aborted");
}

std::string Transfer::text() const {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view all = asText(_bytes);
    return std::string(all.substr(all.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

Ref<Bundle> Transfer::bundle() {
    if (!_bundle && _done && _error.empty()) _bundle = Bundle::fromBytes(_bytes);
    return _bundle;
}

void Transfer::setLocalHandler(LocalHandler handler) { transfers().localHandler = std::move(handler); }

void Transfer::pump() {
    auto& running = transfers().running;
    std::erase_if(running, [](const Weak<Transfer>& transfer) { return !transfer || transfer->isDone(); });
    // Goes by index up to a fixed count, because a local handler may start transfers and so make
    // the list reallocate. Those new ones wait for the next `pump`. The locked reference keeps a
    // transfer alive while it advances, even if its owner drops it meanwhile.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (const Ref<Transfer> transfer = running[i].lock(); transfer && !transfer->isDone()) transfer->advance();
    }
}

void Transfer::awaitNetwork(int budgetMs) {
    for (const Weak<Transfer>& transfer : transfers().running) {
        // Only collects curl's result. The transfer counts as done after the next `pump`, whose
        // `advance` calls `finish`.
        if (transfer && transfer->_network) transfer->_network->await(std::chrono::milliseconds(budgetMs));
    }
}

void Transfer::advance() {
    if (url().starts_with(FileScheme)) return readFilePiece();
    if (url().starts_with(LocalScheme)) return answerLocally();
    if (!_network) return finish(0, "unsupported address: " + url());

    _network->perform();
    if (const std::optional<CURLcode> result = _network->result) {
        // Read now, because `finish` destroys the handle that holds it.
        const int status = _network->status();
        _timedOut = result == CURLE_OPERATION_TIMEDOUT;
        if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            return finish(status, fmt::format("the reply is larger than {} bytes", _request.largestReply));
        finish(status, result == CURLE_OK ? errorOfStatus(status) : curl_easy_strerror(*result));
    }
}

void Transfer::readFilePiece() {
    const std::string path = url().substr(FileScheme.size());
    // The bytes held so far double as the offset of the next piece. A file of 10 MiB takes three
    // frames: 4, 4 and 2.
    const std::optional<Bytes> piece = readFile(path, _bytes.size(), FileBytesPerFrame);
    if (!piece) return finish(0, "cannot read the file " + path);
    _bytes.insert(_bytes.end(), piece->begin(), piece->end());
    // Only a short piece marks the end, so a file of exactly 8 MiB needs a third, empty read.
    if (piece->size() < FileBytesPerFrame) finish(StatusOk, {});
}

void Transfer::answerLocally() {
    if (!transfers().localHandler) return finish(0, "no local service answers " + url());
    if (!_localReply) {
        // Set before the handler runs, so that a 500 is there to give when the handler brings no
        // reply. A filled `_localReply` also keeps later frames from calling the handler again.
        _localReply = {StatusServerError};
        contain("the local service", [&] { _localReply = transfers().localHandler(_request); });
        // Widened before multiplying, since a delay above 2,147,483 ms would overflow an `int` in
        // microseconds.
        _localReplyDueUs = Clock::elapsedUs() + int64_t{_localReply->delayMs} * 1000;
    }
    if (Clock::elapsedUs() < _localReplyDueUs) return;
    _bytes = toBytes(_localReply->body);
    finish(_localReply->status, errorOfStatus(_localReply->status));
}

void Transfer::finish(int status, std::string error) {
    _network.reset();
    _status = status;
    _error = std::move(error);
    _done = true;
}

}  // namespace platform

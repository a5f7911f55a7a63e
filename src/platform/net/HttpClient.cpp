#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/net/CurlLibrary.h"

namespace plat {

namespace {

bool isHttpUrl(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

CURLM* multiOf(void* p) {
    return static_cast<CURLM*>(p);
}

}  // namespace

// A request that has no curl handle yet, queued while all transfer slots are taken.
struct HttpClient::Pending {
    int id = 0;
    std::string url;
    HttpKind kind = HttpKind::Text;
    Done done;
    Prepare prepare;
};

// A running request. Curl keeps raw pointers to this object and its error buffer, so it must stay
// at one address and outlive its easy handle.
struct HttpClient::Transfer {
    int id = 0;
    CURL* easy = nullptr;
    Done done;
    Prepare prepare;
    std::string body;
    std::size_t limit = 0;
    bool tooBig = false;
    char error[CURL_ERROR_SIZE] = {};

    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        // Servers that send no length, or lie about it, are stopped here.
        if (t->body.size() + bytes > t->limit) {
            t->tooBig = true;
            // Returning fewer bytes than were offered makes curl abort the transfer. With a limit
            // of 100 and 90 bytes held, a chunk of 10 is kept and one of 11 ends it.
            return 0;
        }
        t->body.append(data, bytes);
        return bytes;
    }
};

struct HttpClient::Shared {
    struct Job {
        int id = 0;
        HttpResponse response;
        Done done;
        Prepare prepare;
    };

    explicit Shared(EventQueue& q) : events(q) {}

    // Posts a completion that calls back only while its id is still queued. Call with mutex held.
    void postLocked(const std::shared_ptr<Shared>& self, int id, const Done& done,
                    HttpResponse response) {
        queued.insert(id);
        events.post([self, id, done, response = std::move(response)] {
            bool deliver = false;
            {
                std::lock_guard<std::mutex> lock(self->mutex);
                // Cancelling erases the id, so the event then finds nothing to erase and stays
                // silent.
                deliver = self->queued.erase(id) > 0;
            }
            // Called with the mutex released, since the callback may itself call get or cancel,
            // which lock it.
            if (deliver) done(response);
        });
    }

    // The worker: prepares answers one at a time, so at most one large picture is being
    // decoded at any moment.
    static void work(std::shared_ptr<Shared> self) {
        std::unique_lock<std::mutex> lock(self->mutex);
        for (;;) {
            self->wake.wait(lock, [&] { return self->stopped || !self->jobs.empty(); });
            if (self->stopped) return;
            Job job = std::move(self->jobs.front());
            self->jobs.pop_front();
            // The preparation runs unlocked so that the main thread can go on posting, queuing and
            // cancelling meanwhile.
            lock.unlock();
            job.prepare(job.response);
            lock.lock();
            // The client may have gone during the preparation, and the event queue with it, so
            // events must not be touched after this flag is set.
            if (self->stopped) return;
            // An id no longer in the set was cancelled while its answer was being prepared, and
            // the answer is dropped.
            if (self->preparing.erase(job.id)) {
                self->postLocked(self, job.id, job.done, std::move(job.response));
            }
        }
    }

    EventQueue& events;
    std::mutex mutex;
    std::condition_variable wake;
    // Ids whose completion waits in the event queue.
    std::unordered_set<int> queued;
    // Ids handed to the worker, waiting or being prepared.
    std::unordered_set<int> preparing;
    std::deque<Job> jobs;
    bool stopped = false;
};

HttpClient::HttpClient(EventQueue& queue, CallLog* calls, HttpOptions opts)
    : calls_(calls), opts_(opts), shared_(std::make_shared<Shared>(queue)) {
    if (opts_.maxTransfers == 0) opts_.maxTransfers = 1;
}

bool HttpClient::ready() {
    if (lib_) return true;
    if (!CurlLibrary::settled()) return false;
    lib_ = CurlLibrary::get();
    if (lib_) multi_ = lib_->multiInit();
    return true;
}

HttpClient::~HttpClient() {
    cancelAll();
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopped = true;
    }
    shared_->wake.notify_all();
    // The worker never touches the network, so this waits for one preparation at most; a lookup
    // in flight stays behind with libcurl (CURLOPT_QUICK_EXIT).
    if (worker_.joinable()) worker_.join();
    if (multi_) lib_->multiCleanup(multiOf(multi_));
    // A load started for this client ends before the client does, never during the exit.
    CurlLibrary::finishLoading();
}

int HttpClient::get(const std::string& url, HttpKind kind, Done done, Prepare prepare) {
    const int id = nextId_++;
    if (calls_) calls_->record("http", "get", nlohmann::json::array({url}));

    if (!isHttpUrl(url)) {
        HttpResponse failure;
        failure.error = "only http and https addresses are fetched: " + url;
        post(id, done, std::move(failure));
        return id;
    }
    // Requests wait their turn in order; before libcurl is loaded, they all wait for it.
    waiting_.push_back({id, url, kind, std::move(done), std::move(prepare)});
    if (!ready()) CurlLibrary::loadUnlessHeld();
    startWaiting();
    return id;
}

void HttpClient::start(Pending p) {
    HttpResponse failure;
    failure.error = "could not start a transfer";
    CURL* easy = multi_ ? lib_->easyInit() : nullptr;
    if (!easy) {
        post(p.id, p.done, std::move(failure));
        return;
    }

    auto t = std::make_unique<Transfer>();
    t->id = p.id;
    t->easy = easy;
    t->done = std::move(p.done);
    t->prepare = std::move(p.prepare);
    t->limit = p.kind == HttpKind::Picture ? opts_.pictureLimit : opts_.textLimit;

    lib_->easySetopt(easy, CURLOPT_URL, p.url.c_str());
    lib_->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    lib_->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib_->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    lib_->easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
    // The game owns the process's signals; libcurl must not install its own.
    lib_->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A dropped transfer leaves its host-name lookup behind instead of waiting for it, so
    // quitting never waits on a slow name server.
    lib_->easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    lib_->easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, opts_.connectTimeoutMs);
    lib_->easySetopt(easy, CURLOPT_TIMEOUT_MS, opts_.totalTimeoutMs);
    // Refuses early when the server announces a length over the limit.
    lib_->easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
    lib_->easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    lib_->easySetopt(easy, CURLOPT_USERAGENT, "tarrowby/1.0");
    lib_->easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    lib_->easySetopt(easy, CURLOPT_WRITEDATA, t.get());
    lib_->easySetopt(easy, CURLOPT_ERRORBUFFER, t->error);
    lib_->easySetopt(easy, CURLOPT_PRIVATE, t.get());

    if (lib_->multiAddHandle(multiOf(multi_), easy) != CURLM_OK) {
        lib_->easyCleanup(easy);
        post(t->id, t->done, std::move(failure));
        return;
    }
    const int id = t->id;
    transfers_.emplace(id, std::move(t));
}

void HttpClient::startWaiting() {
    if (!ready()) return;
    while (transfers_.size() < opts_.maxTransfers && !waiting_.empty()) {
        Pending p = std::move(waiting_.front());
        waiting_.pop_front();
        start(std::move(p));
    }
}

void HttpClient::poll() {
    if (transfers_.empty()) {
        // What was asked for before libcurl was loaded starts once it is.
        startWaiting();
        return;
    }
    int running = 0;
    lib_->multiPerform(multiOf(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = lib_->multiInfoRead(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        lib_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) finish(*t, msg->data.result);
    }
    // Those that took the finished ones' places start moving on the next poll.
    startWaiting();
}

void HttpClient::finish(Transfer& t, int result) {
    HttpResponse r;
    long status = 0;
    lib_->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    const auto code = static_cast<CURLcode>(result);
    if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "body larger than " + std::to_string(t.limit) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = lib_->easyStrerror(code);
        if (t.error[0]) r.error += std::string(": ") + t.error;
    } else {
        // A server's error page is still handed over; ok says whether it is the answer.
        r.ok = status >= 200 && status <= 299;
        if (!r.ok) r.error = "HTTP status " + std::to_string(status);
        r.body = std::move(t.body);
    }
    lib_->multiRemoveHandle(multiOf(multi_), t.easy);
    lib_->easyCleanup(t.easy);
    const int id = t.id;
    Done done = std::move(t.done);
    Prepare prepare = std::move(t.prepare);
    transfers_.erase(id);
    if (!r.ok || !prepare) {
        post(id, done, std::move(r));
        return;
    }
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->preparing.insert(id);
    shared_->jobs.push_back({id, std::move(r), std::move(done), std::move(prepare)});
    if (!worker_.joinable()) worker_ = std::thread(&Shared::work, shared_);
    shared_->wake.notify_one();
}

// Takes the mutex itself, so it must not be called with it held.
void HttpClient::post(int id, const Done& done, HttpResponse response) {
    if (!done) return;
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->postLocked(shared_, id, done, std::move(response));
}

// Completions already in the event queue do not count as busy.
bool HttpClient::busy() const {
    if (!transfers_.empty() || !waiting_.empty()) return true;
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return !shared_->preparing.empty();
}

void HttpClient::cancelAll() {
    for (auto& [id, t] : transfers_) {
        lib_->multiRemoveHandle(multiOf(multi_), t->easy);
        lib_->easyCleanup(t->easy);
    }
    transfers_.clear();
    waiting_.clear();
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->queued.clear();
    shared_->preparing.clear();
    shared_->jobs.clear();
}

void HttpClient::cancel(int id) {
    auto it = transfers_.find(id);
    if (it != transfers_.end()) {
        lib_->multiRemoveHandle(multiOf(multi_), it->second->easy);
        lib_->easyCleanup(it->second->easy);
        transfers_.erase(it);
        startWaiting();
    }
    std::erase_if(waiting_, [id](const Pending& p) { return p.id == id; });
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->queued.erase(id);
    shared_->preparing.erase(id);
    std::erase_if(shared_->jobs, [id](const Shared::Job& j) { return j.id == id; });
}

void HttpClient::wait(int maxMs) {
    if (maxMs <= 0) return;
    if (transfers_.empty()) {
        // Requests waiting for libcurl wait for its loading; preparations finish on their own
        // thread.
        if (!waiting_.empty() && !CurlLibrary::settled())
            CurlLibrary::get();
        else if (busy())
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(maxMs, 2)));
        return;
    }
    lib_->multiPoll(multiOf(multi_), nullptr, 0, maxMs, nullptr);
}

}  // namespace plat

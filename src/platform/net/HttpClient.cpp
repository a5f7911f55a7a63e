#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"

namespace plat {

namespace {

std::once_flag curlInitOnce;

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

struct HttpClient::Transfer {
    int id = 0;
    CURL* easy = nullptr;
    Done done;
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
            return 0;
        }
        t->body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(EventQueue& queue, CallLog* calls, HttpOptions opts)
    : queue_(queue),
      calls_(calls),
      opts_(opts),
      queued_(std::make_shared<std::unordered_set<int>>()) {
    std::call_once(curlInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    cancelAll();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
}

int HttpClient::get(const std::string& url, HttpKind kind, Done done) {
    const int id = nextId_++;
    if (calls_) calls_->record("http", "get", nlohmann::json::array({url}));

    HttpResponse failure;
    if (!isHttpUrl(url)) {
        failure.error = "only http and https addresses are fetched: " + url;
        post(id, done, std::move(failure));
        return id;
    }
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        failure.error = "could not start a transfer";
        post(id, done, std::move(failure));
        return id;
    }

    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->easy = easy;
    t->done = std::move(done);
    t->limit = kind == HttpKind::Picture ? opts_.pictureLimit : opts_.textLimit;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // The game owns the process's signals; libcurl must not install its own.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, opts_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, opts_.totalTimeoutMs);
    // Refuses early when the server announces a length over the limit.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "tarrowby/1.0");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());

    if (curl_multi_add_handle(multiOf(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        failure.error = "could not start a transfer";
        post(id, t->done, std::move(failure));
        return id;
    }
    transfers_.emplace(id, std::move(t));
    return id;
}

void HttpClient::poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) finish(*t, msg->data.result);
    }
}

void HttpClient::finish(Transfer& t, int result) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    const auto code = static_cast<CURLcode>(result);
    if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "body larger than " + std::to_string(t.limit) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(code);
        if (t.error[0]) r.error += std::string(": ") + t.error;
    } else {
        // A server's error page is still handed over; ok says whether it is the answer.
        r.ok = status >= 200 && status <= 299;
        if (!r.ok) r.error = "HTTP status " + std::to_string(status);
        r.body = std::move(t.body);
    }
    curl_multi_remove_handle(multiOf(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    const int id = t.id;
    Done done = std::move(t.done);
    transfers_.erase(id);
    post(id, done, std::move(r));
}

void HttpClient::post(int id, const Done& done, HttpResponse response) {
    if (!done) return;
    queued_->insert(id);
    queue_.post([queued = queued_, id, done, response = std::move(response)] {
        if (queued->erase(id)) done(response);
    });
}

bool HttpClient::busy() const {
    return !transfers_.empty();
}

void HttpClient::cancelAll() {
    for (auto& [id, t] : transfers_) {
        curl_multi_remove_handle(multiOf(multi_), t->easy);
        curl_easy_cleanup(t->easy);
    }
    transfers_.clear();
    queued_->clear();
}

void HttpClient::cancel(int id) {
    auto it = transfers_.find(id);
    if (it != transfers_.end()) {
        curl_multi_remove_handle(multiOf(multi_), it->second->easy);
        curl_easy_cleanup(it->second->easy);
        transfers_.erase(it);
    }
    queued_->erase(id);
}

void HttpClient::wait(int maxMs) {
    if (transfers_.empty() || maxMs <= 0) return;
    curl_multi_poll(multiOf(multi_), nullptr, 0, maxMs, nullptr);
}

}  // namespace plat

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/net/HttpKind.h"
#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

namespace plat {

class EventQueue;
class CallLog;
struct CurlLibrary;

// HTTP GET over libcurl's multi interface, driven by poll() once per tick on the game thread. At
// most HttpOptions::maxTransfers run at once; later requests wait their turn in order. Only http
// and https are fetched, also across redirects. Every completion is posted to the event queue,
// never called back from get() or poll() directly. libcurl is loaded at the first request, or,
// while a window holds it (CurlLibrary::hold), after its first frame on a thread of its own;
// what is asked for meanwhile waits in order and starts at the first poll() after it is in. A
// library that cannot be loaded fails every request.
class HttpClient {
  public:
    using Done = std::function<void(const HttpResponse&)>;
    // Work on a successful answer that is too slow for the game thread (decoding a picture);
    // it runs on the client's own worker thread before the completion is posted.
    using Prepare = std::function<void(HttpResponse&)>;

    HttpClient(EventQueue& queue, CallLog* calls = nullptr, HttpOptions opts = {});
    // Abandons everything in flight at once: no transfer or host-name lookup is waited for. A
    // preparation under way (one at most) is, so none outlives the client.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts (or queues) a GET and returns its id; a URL that is not http or https fails
    // through the queue.
    int get(const std::string& url, HttpKind kind, Done done, Prepare prepare = {});
    // Drives the transfers without blocking and posts those that finished.
    void poll();
    // Any request in flight, waiting its turn or being prepared.
    bool busy() const;
    // Drops every request; none of them, nor any completion still queued, is delivered.
    void cancelAll();
    // Drops one request in the same way; unknown ids are ignored.
    void cancel(int id);
    // Blocks up to maxMs for network activity, for callers that wait in real time (settle).
    void wait(int maxMs);
    // Transfers running now (at most HttpOptions::maxTransfers).
    std::size_t running() const { return transfers_.size(); }

    const HttpOptions& options() const { return opts_; }

  private:
    struct Transfer;
    struct Pending;
    struct Shared;
    // Whether libcurl's loading has ended; once it has, the multi handle is made (nullptr when
    // the library could not be loaded).
    bool ready();
    void post(int id, const Done& done, HttpResponse response);
    void start(Pending p);
    void startWaiting();
    void finish(Transfer& t, int result);

    CallLog* calls_;
    HttpOptions opts_;
    const CurlLibrary* lib_ = nullptr;
    void* multi_ = nullptr;
    int nextId_ = 1;
    std::unordered_map<int, std::unique_ptr<Transfer>> transfers_;
    std::deque<Pending> waiting_;
    // What the worker thread and the queued completions share with the client; it outlives the
    // client, so a completion delivered late finds it and stays silent.
    std::shared_ptr<Shared> shared_;
    // Prepares answers; started with the first answer that needs it, joined with the client.
    std::thread worker_;
};

}  // namespace plat

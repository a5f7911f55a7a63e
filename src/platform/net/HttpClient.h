#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/net/HttpKind.h"
#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

namespace plat {

class EventQueue;
class CallLog;

// HTTP GET over libcurl's multi interface, driven by poll() once per tick on the game thread; it
// starts no threads. Only http and https are fetched, also across redirects. Every completion is
// posted to the event queue, never called back from get() or poll() directly.
class HttpClient {
  public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpClient(EventQueue& queue, CallLog* calls = nullptr, HttpOptions opts = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET and returns its id; a URL that is not http or https fails through the queue.
    int get(const std::string& url, HttpKind kind, Done done);
    // Drives the transfers without blocking and posts those that finished.
    void poll();
    // Any request in flight.
    bool busy() const;
    // Drops every request in flight; none of them, nor any completion still queued, is delivered.
    void cancelAll();
    // Drops one request in the same way; unknown ids are ignored.
    void cancel(int id);
    // Blocks up to maxMs for network activity, for callers that wait in real time (settle).
    void wait(int maxMs);

    const HttpOptions& options() const { return opts_; }

  private:
    struct Transfer;
    void post(int id, const Done& done, HttpResponse response);
    void finish(Transfer& t, int result);

    EventQueue& queue_;
    CallLog* calls_;
    HttpOptions opts_;
    void* multi_ = nullptr;
    int nextId_ = 1;
    std::unordered_map<int, std::unique_ptr<Transfer>> transfers_;
    // Ids whose completion waits in the queue. A queued completion calls back only if its id is
    // still here, so cancelled requests and those of a destroyed client stay silent; the events
    // share it, so it outlives the client.
    std::shared_ptr<std::unordered_set<int>> queued_;
};

}  // namespace plat

/*
 * Opens the libcurl shared object at run time, fills a table with its function pointers and gives
 * every caller the same result. The load runs at most once, behind a shared future created under a
 * mutex, and a failure stays nullptr without another try. While loading is held, a request only
 * sets a flag, which release() turns into a load on another thread.
 */
#include "platform/net/CurlLibrary.h"

#include <SDL.h>

#include <atomic>
#include <future>
#include <iostream>
#include <mutex>

#include "platform/LoadedFunction.h"

namespace plat {

namespace {

// The shared object's name with its interface version: the one libcurl4 installs.
constexpr const char* kLibraryName = "libcurl.so.4";

// Loads, resolves and initialises; nullptr (with one line on standard error) when any part
// fails. The handle stays open for the life of the process.
const CurlLibrary* load() {
    static CurlLibrary lib;
    void* handle = SDL_LoadObject(kLibraryName);
    if (!handle) {
        std::cerr << "tarrowby: warning: no " << kLibraryName << " (" << SDL_GetError()
                  << "); nothing is fetched\n";
        return nullptr;
    }
    CURLcode (*globalInit)(long) = nullptr;
    const bool all = resolveFunction(handle, "curl_global_init", globalInit) &&
                     resolveFunction(handle, "curl_multi_init", lib.multiInit) &&
                     resolveFunction(handle, "curl_multi_cleanup", lib.multiCleanup) &&
                     resolveFunction(handle, "curl_multi_add_handle", lib.multiAddHandle) &&
                     resolveFunction(handle, "curl_multi_remove_handle", lib.multiRemoveHandle) &&
                     resolveFunction(handle, "curl_multi_perform", lib.multiPerform) &&
                     resolveFunction(handle, "curl_multi_info_read", lib.multiInfoRead) &&
                     resolveFunction(handle, "curl_multi_poll", lib.multiPoll) &&
                     resolveFunction(handle, "curl_easy_init", lib.easyInit) &&
                     resolveFunction(handle, "curl_easy_cleanup", lib.easyCleanup) &&
                     resolveFunction(handle, "curl_easy_setopt", lib.easySetopt) &&
                     resolveFunction(handle, "curl_easy_getinfo", lib.easyGetinfo) &&
                     resolveFunction(handle, "curl_easy_strerror", lib.easyStrerror);
    // The chain above stops at the first function not found, so globalInit may still be null;
    // testing all first keeps it from being called then.
    if (!all || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::cerr << "tarrowby: warning: " << kLibraryName
                  << " is not the libcurl this game needs; nothing is fetched\n";
        return nullptr;
    }
    return &lib;
}

std::mutex startMutex;
std::shared_future<const CurlLibrary*> loading;
std::atomic<bool> done{false};
std::atomic<bool> held{false};
std::atomic<bool> wanted{false};

// The launch policy counts only for the call that creates the future; later calls get that same
// future back.
std::shared_future<const CurlLibrary*> start(std::launch how) {
    std::lock_guard<std::mutex> lock(startMutex);
    if (!loading.valid())
        loading = std::async(how, [] {
                      const CurlLibrary* lib = load();
                      done = true;
                      return lib;
                  }).share();
    return loading;
}

}  // namespace

void CurlLibrary::loadUnlessHeld() {
    // Set before held is read, while release() clears held before reading wanted: however two
    // threads interleave, at least one starts the load, and start() keeps it to one.
    wanted = true;
    if (!held) get();
}

void CurlLibrary::hold() {
    held = true;
}

void CurlLibrary::release() {
    held = false;
    // Dropping the returned future does not block here, since loading still shares its state.
    if (wanted) start(std::launch::async);
}

bool CurlLibrary::settled() {
    return done;
}

const CurlLibrary* CurlLibrary::get() {
    // Loaded here when nobody started it: the caller waits either way.
    return start(std::launch::deferred).get();
}

void CurlLibrary::finishLoading() {
    std::shared_future<const CurlLibrary*> f;
    {
        std::lock_guard<std::mutex> lock(startMutex);
        // Copied under the lock but waited on outside it, so callers of start() are not blocked
        // meanwhile; the copy is invalid when nothing was started.
        f = loading;
    }
    if (f.valid()) f.wait();
}

}  // namespace plat

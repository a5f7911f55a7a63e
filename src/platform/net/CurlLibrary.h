#pragma once

#include <curl/curl.h>

namespace plat {

// libcurl, loaded the first time the network is wanted instead of with the program: nothing a
// first frame shows needs it, and it brings some thirty libraries of its own that every start
// would otherwise wait for. The functions the HTTP client calls, resolved once.
struct CurlLibrary {
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;

    // Loads it now, on the calling thread; while it is held, only notes that it is wanted.
    static void loadUnlessHeld();
    // A window holds the loading until its first frame is shown: loading beside the start of
    // its renderer would only make both wait on the system's library loader.
    static void hold();
    // Ends the hold; what was wanted meanwhile is loaded on a thread of its own.
    static void release();
    // Whether loading has ended, loaded or not: get() then answers without waiting.
    static bool settled();
    // The loaded library, waiting for a load in progress (or loading it here when none was
    // started); nullptr when it cannot be loaded, and then every request fails.
    static const CurlLibrary* get();
    // Waits for a load started on its own thread, so none is left running at exit.
    static void finishLoading();
};

}  // namespace plat

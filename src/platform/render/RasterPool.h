#pragma once

#include <climits>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/render/TextureCache.h"

struct SDL_Surface;

namespace plat {

struct Symbol;

// Rasterises symbol frames on worker threads, so a frame's SVG is turned into pixels beside the
// game instead of inside a frame. The render thread asks for rasters by cache key, takes the
// finished ones and makes the textures itself (textures belong to the render thread).
class RasterPool {
  public:
    using Key = TextureCache::Key;

    // A raster as a worker left it: the surface (nullptr when the drawing did not rasterise)
    // and its size in pixels.
    struct Raster {
        SDL_Surface* surface = nullptr;
        int width = 0, height = 0;
        std::shared_ptr<const Symbol> symbol;
        Rect local;  // the box the raster covers, in the object's own units
    };
    // What to rasterise: a frame of a symbol, the whole drawing or the part `crop` of it (in
    // the drawing's own units; empty for all), at width x height pixels.
    struct Request {
        std::shared_ptr<const Symbol> symbol;
        int frame = 1;
        int width = 0, height = 0;
        Rect crop;
        Rect local;
        // A stand-in a frame may be waiting for: shared out in smaller bands.
        bool draft = false;
    };

    // threads 0: one fewer than the machine's cores, one to four.
    explicit RasterPool(unsigned threads = 0);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    // Queues frame `frame` of the symbol at w x h pixels under `key`, unless that key is queued,
    // running or finished already. `urgent` puts it (or moves it) at the head of the queue and
    // past the budget.
    bool submit(const Key& key, const Request& request, bool urgent = false);
    // The pixels of a request, made on the calling thread (nullptr when it does not rasterise).
    static SDL_Surface* rasterise(const Request& request);
    // The same, with a big raster shared out in bands of rows to the workers that are free;
    // the calling thread draws bands too and returns when all are in.
    SDL_Surface* rasteriseNow(const Request& request);
    // How many bands of rows a raster of width x height is drawn in by `threads` threads; a
    // draft in more of them.
    static int bandsFor(int width, int height, unsigned threads, bool draft = false);
    // Whether the key is queued, running or finished and not yet taken.
    bool known(const Key& key) const;
    bool running(const Key& key) const;
    bool finished(const Key& key) const;
    // The raster of a key, handed over to the caller (who frees the surface). A queued job is
    // run on the calling thread at once; a running one is waited for. false when unknown.
    bool take(const Key& key, Raster& out);
    // The size in bytes of the oldest finished raster, the next takeFinished hands over; 0 when
    // none is finished.
    std::size_t nextFinishedBytes() const;
    // Finished rasters, oldest first, at most `max` of them, handed over to the caller.
    std::vector<std::pair<Key, Raster>> takeFinished(std::size_t max);
    // Drops every queued job and finished raster; running jobs finish and wait to be taken.
    void clear();

    // Bytes of finished rasters not yet taken, and of queued and running jobs.
    std::size_t pendingBytes() const;
    // Rasters running and finished but not taken may hold this many bytes; a job that is not
    // urgent waits in the queue, without pixels, until they are taken.
    void setBudget(std::size_t bytes);
    unsigned threads() const { return static_cast<unsigned>(workers_.size()); }

  private:
    enum class Phase { Queued, Running, Done };
    struct Job {
        Key key;
        Request request;
        Phase phase = Phase::Queued;
        SDL_Surface* surface = nullptr;
        std::uint64_t order = 0;  // finishing order
        bool urgent = false;
    };
    using Jobs = std::unordered_map<Key, Job, TextureCache::KeyHash>;
    // One big raster being drawn band by band into one surface.
    struct Banded {
        Request request;
        const Key* job = nullptr;  // the queued job it draws, while it does; none when asked now
        SDL_Surface* target = nullptr;
        int bands = 0;
        int next = 0;  // the next band to hand out
        int finished = 0;
        bool failed = false;
    };

    void work();
    bool mayStart() const;  // with the lock held
    static std::size_t bytesOf(const Request& r);
    // Draws bands of `b` until none is left to hand out or `most` are drawn; called and
    // returns with the lock held.
    void runBands(Banded& b, std::unique_lock<std::mutex>& lock, int most = INT_MAX);
    // Draws bands of the first raster being shared out, if any (only of the one drawing job
    // `only`, when given); with the lock held.
    bool helpWithBands(std::unique_lock<std::mutex>& lock, int most = INT_MAX,
                       const Key* only = nullptr);
    // The first raster being shared out (the one drawing job `only`, when given); with the lock
    // held.
    std::deque<std::shared_ptr<Banded>>::iterator bandedOf(const Key* only);
    // rasteriseNow for a queued job, whose bands only a caller waiting for that job helps with.
    SDL_Surface* rasteriseJob(const Key* job, const Request& request);
    static bool drawBand(Banded& b, int band);

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the pool is stopping
    std::condition_variable done_;  // a job finished
    Jobs jobs_;
    std::deque<Key> queue_;
    std::deque<std::shared_ptr<Banded>> banded_;  // with bands left to hand out
    std::vector<std::thread> workers_;
    std::size_t bytes_ = 0;  // queued, running and finished
    std::size_t held_ = 0;   // running and finished: pixels in memory
    std::size_t budget_ = 256u * 1024 * 1024;
    std::uint64_t finishedCount_ = 0;
    bool stopping_ = false;
};

}  // namespace plat

#include "platform/render/RasterPool.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/display/Symbol.h"
#include "platform/render/SvgRasterizer.h"

namespace plat {

RasterPool::RasterPool(unsigned threads) {
    // Every worker holds a frame's pixels while it draws: a few at once keep a phone's memory
    // in bounds and still leave the render thread a core of its own.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (auto& [key, job] : jobs_)
        if (job.surface) SDL_FreeSurface(job.surface);
}

SDL_Surface* RasterPool::rasterise(const Request& r) {
    std::string svg = r.symbol->frameSvg(r.frame);
    if (!r.crop.isEmpty()) svg = SvgRasterizer::crop(svg, r.crop);
    return SvgRasterizer::rasterize(svg, r.width, r.height);
}

int RasterPool::bandsFor(int width, int height, unsigned threads, bool draft) {
    // Below a quarter of a megapixel a raster is quick enough whole; above, every thread that
    // can help gets a band, and a band stays tall enough that each re-reading of the drawing
    // is worth it. A draft is waited for by a frame, and a busy drawing costs tens of
    // milliseconds even at a draft's size: it is shared out from a fifth of that.
    const double kBandPixels = draft ? 48.0 * 1024 : 256.0 * 1024;
    const double pixels = static_cast<double>(width) * height;
    if (pixels < 2 * kBandPixels || height < 128) return 1;
    const int most = std::min(static_cast<int>(threads) + 1, height / 64);
    return std::clamp(static_cast<int>(pixels / kBandPixels), 1, std::max(1, most));
}

SDL_Surface* RasterPool::rasteriseNow(const Request& r) {
    return rasteriseJob(nullptr, r);
}

SDL_Surface* RasterPool::rasteriseJob(const Key* job, const Request& r) {
    if (!r.symbol || r.width <= 0 || r.height <= 0) return nullptr;
    const int bands = bandsFor(r.width, r.height, threads(), r.draft);
    if (bands <= 1) return rasterise(r);
    auto b = std::make_shared<Banded>();
    b->request = r;
    b->job = job;
    b->bands = bands;
    b->target = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b->target) return rasterise(r);
    std::unique_lock<std::mutex> lock(mutex_);
    banded_.push_back(b);
    wake_.notify_all();
    done_.notify_all();  // a caller waiting in take() helps too
    runBands(*b, lock);
    done_.wait(lock, [&] { return b->finished == b->bands; });
    lock.unlock();
    if (b->failed) {
        SDL_FreeSurface(b->target);
        return nullptr;
    }
    return b->target;
}

void RasterPool::runBands(Banded& b, std::unique_lock<std::mutex>& lock, int most) {
    for (int drawn = 0; b.next < b.bands && drawn < most; ++drawn) {
        const int band = b.next++;
        if (b.next == b.bands)
            banded_.erase(std::find_if(banded_.begin(), banded_.end(),
                                       [&](const auto& p) { return p.get() == &b; }));
        lock.unlock();
        const bool ok = drawBand(b, band);
        lock.lock();
        if (!ok) b.failed = true;
        ++b.finished;
        done_.notify_all();
    }
}

std::deque<std::shared_ptr<RasterPool::Banded>>::iterator RasterPool::bandedOf(const Key* only) {
    if (!only) return banded_.begin();
    return std::find_if(banded_.begin(), banded_.end(),
                        [&](const auto& b) { return b->job && *b->job == *only; });
}

bool RasterPool::helpWithBands(std::unique_lock<std::mutex>& lock, int most, const Key* only) {
    auto it = bandedOf(only);
    if (it == banded_.end()) return false;
    std::shared_ptr<Banded> b = *it;  // kept alive while its bands are drawn
    runBands(*b, lock, most);
    return true;
}

bool RasterPool::drawBand(Banded& b, int band) {
    // Rows [y0, y1) of the raster are the same strip of the drawing, cut out by its view box,
    // so the pixel grid of every band lines up with the whole raster's.
    const Request& r = b.request;
    const int rows = (r.height + b.bands - 1) / b.bands;
    const int y0 = band * rows, y1 = std::min(r.height, y0 + rows);
    if (y1 <= y0) return true;
    const Rect whole = r.crop.isEmpty() ? Rect{0, 0, r.symbol->width, r.symbol->height} : r.crop;
    const double unitsPerRow = whole.height / r.height;
    Request part = r;
    part.crop = {whole.x, whole.y + y0 * unitsPerRow, whole.width, (y1 - y0) * unitsPerRow};
    part.height = y1 - y0;
    SDL_Surface* s = rasterise(part);
    if (!s) return false;
    SDL_Surface* rgba = s;
    if (s->format->format != b.target->format->format)
        rgba = SDL_ConvertSurfaceFormat(s, b.target->format->format, 0);
    const bool fits = rgba && rgba->w == r.width && rgba->h == y1 - y0;
    if (fits) {
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(
                static_cast<Uint8*>(b.target->pixels) +
                    static_cast<std::size_t>(y0 + y) * b.target->pitch,
                static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(r.width) * 4);
    }
    if (rgba && rgba != s) SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    return fits;
}

bool RasterPool::submit(const Key& key, const Request& request, bool urgent) {
    if (!request.symbol || request.width <= 0 || request.height <= 0) return false;
    const std::size_t bytes = bytesOf(request);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return false;
        auto it = jobs_.find(key);
        if (it != jobs_.end()) {
            if (urgent && it->second.phase == Phase::Queued) {
                it->second.urgent = true;
                queue_.erase(std::find(queue_.begin(), queue_.end(), key));
                queue_.push_front(key);
            }
            if (urgent) wake_.notify_one();
            return true;
        }
        Job job;
        job.key = key;
        job.request = request;
        job.urgent = urgent;
        jobs_.emplace(key, std::move(job));
        bytes_ += bytes;
        if (urgent)
            queue_.push_front(key);
        else
            queue_.push_back(key);
    }
    wake_.notify_one();
    return true;
}

bool RasterPool::known(const Key& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.count(key) != 0;
}

bool RasterPool::running(const Key& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = jobs_.find(key);
    return it != jobs_.end() && it->second.phase == Phase::Running;
}

bool RasterPool::finished(const Key& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = jobs_.find(key);
    return it != jobs_.end() && it->second.phase == Phase::Done;
}

bool RasterPool::take(const Key& key, Raster& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(key);
    if (it == jobs_.end()) return false;
    if (it->second.phase == Phase::Queued) {
        // Needed now: run it here rather than wait for a worker to reach it.
        queue_.erase(std::find(queue_.begin(), queue_.end(), key));
        it->second.phase = Phase::Running;
        held_ += bytesOf(it->second.request);
        Job copy = it->second;
        lock.unlock();
        SDL_Surface* surface = rasteriseNow(copy.request);
        lock.lock();
        it = jobs_.find(key);
        it->second.surface = surface;
        it->second.phase = Phase::Done;
    }
    // A worker has it: help with its bands when it is a big raster shared out, a band at a
    // time, so the wait ends soon after the raster does. Not with another one's: a band of a
    // full-screen raster nobody waits for is tens of milliseconds of a frame.
    auto done = [&] {
        auto j = jobs_.find(key);
        return j == jobs_.end() || j->second.phase == Phase::Done;
    };
    while (!done()) {
        if (helpWithBands(lock, 1, &key)) continue;
        done_.wait(lock, [&] { return done() || bandedOf(&key) != banded_.end(); });
    }
    it = jobs_.find(key);
    if (it == jobs_.end()) return false;
    const Request& q = it->second.request;
    out = {it->second.surface, q.width, q.height, q.symbol, q.local};
    bytes_ -= bytesOf(q);
    held_ -= bytesOf(q);
    jobs_.erase(it);
    lock.unlock();
    wake_.notify_all();  // room for rasters held back by the budget
    return true;
}

std::size_t RasterPool::nextFinishedBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Job* oldest = nullptr;
    for (const auto& [key, job] : jobs_)
        if (job.phase == Phase::Done && (!oldest || job.order < oldest->order)) oldest = &job;
    return oldest ? bytesOf(oldest->request) : 0;
}

std::vector<std::pair<RasterPool::Key, RasterPool::Raster>> RasterPool::takeFinished(
    std::size_t max) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::vector<const Job*> done;
    for (const auto& [key, job] : jobs_)
        if (job.phase == Phase::Done) done.push_back(&job);
    std::sort(done.begin(), done.end(),
              [](const Job* a, const Job* b) { return a->order < b->order; });
    if (done.size() > max) done.resize(max);
    std::vector<std::pair<Key, Raster>> out;
    for (const Job* job : done) {
        const Request& q = job->request;
        out.push_back({job->key, {job->surface, q.width, q.height, q.symbol, q.local}});
        bytes_ -= bytesOf(q);
        held_ -= bytesOf(q);
    }
    for (const auto& [key, raster] : out) jobs_.erase(key);
    lock.unlock();
    if (!out.empty()) wake_.notify_all();
    return out;
}

void RasterPool::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->second.phase == Phase::Running) {
            ++it;
            continue;
        }
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        bytes_ -= bytesOf(it->second.request);
        if (it->second.phase == Phase::Done) held_ -= bytesOf(it->second.request);
        it = jobs_.erase(it);
    }
}

void RasterPool::setBudget(std::size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        budget_ = bytes;
    }
    wake_.notify_all();
}

std::size_t RasterPool::bytesOf(const Request& r) {
    return static_cast<std::size_t>(r.width) * r.height * 4;
}

bool RasterPool::mayStart() const {
    // Rasters wait as pixels until they are taken: past the budget, only what a frame needs now
    // is started (and always one, so a raster bigger than the budget still gets made).
    if (queue_.empty()) return false;
    auto it = jobs_.find(queue_.front());
    if (it == jobs_.end() || held_ == 0) return true;
    const Request& r = it->second.request;
    if (held_ + bytesOf(r) <= budget_) return true;
    // An urgent raster drawn whole, or an urgent draft (small, and a frame waits for it), goes
    // past the budget at once. A big full raster is shared out in bands to every worker anyway,
    // so it gains nothing by running beside another: it waits for the pixels held to be taken,
    // or is drawn by the thread that needs it.
    return it->second.urgent && (r.draft || bandsFor(r.width, r.height, threads()) <= 1);
}

std::size_t RasterPool::pendingBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

void RasterPool::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || mayStart() || !banded_.empty(); });
        // Bands of a raster someone is waiting for come before any new job.
        if (helpWithBands(lock)) continue;
        if (stopping_) return;
        const Key key = queue_.front();
        queue_.pop_front();
        auto it = jobs_.find(key);
        if (it == jobs_.end()) continue;
        it->second.phase = Phase::Running;
        held_ += bytesOf(it->second.request);
        const Request request = it->second.request;
        lock.unlock();
        SDL_Surface* surface = rasteriseJob(&key, request);
        lock.lock();
        it = jobs_.find(key);
        if (it == jobs_.end() || stopping_) {
            // Dropped while it ran.
            if (surface) SDL_FreeSurface(surface);
        } else {
            it->second.surface = surface;
            it->second.phase = Phase::Done;
            it->second.order = ++finishedCount_;
        }
        done_.notify_all();
    }
}

}  // namespace plat

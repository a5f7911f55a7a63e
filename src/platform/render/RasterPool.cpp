#include "platform/render/RasterPool.h"

#include <SDL.h>

#include <algorithm>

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

bool RasterPool::submit(const Key& key, const Request& request, bool urgent) {
    if (!request.symbol || request.width <= 0 || request.height <= 0) return false;
    const std::size_t bytes = static_cast<std::size_t>(request.width) * request.height * 4;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return false;
        auto it = jobs_.find(key);
        if (it != jobs_.end()) {
            if (urgent && it->second.phase == Phase::Queued) {
                queue_.erase(std::find(queue_.begin(), queue_.end(), key));
                queue_.push_front(key);
            }
            return true;
        }
        // Rasters ahead of their use wait in memory: past the budget, warming stops.
        if (!urgent && bytes_ + bytes > budget_) return false;
        Job job;
        job.key = key;
        job.request = request;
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
        Job copy = it->second;
        lock.unlock();
        SDL_Surface* surface = rasterise(copy.request);
        lock.lock();
        it = jobs_.find(key);
        it->second.surface = surface;
        it->second.phase = Phase::Done;
    }
    done_.wait(lock, [&] {
        auto j = jobs_.find(key);
        return j == jobs_.end() || j->second.phase == Phase::Done;
    });
    it = jobs_.find(key);
    if (it == jobs_.end()) return false;
    const Request& q = it->second.request;
    out = {it->second.surface, q.width, q.height, q.symbol, q.local};
    bytes_ -= static_cast<std::size_t>(q.width) * q.height * 4;
    jobs_.erase(it);
    return true;
}

std::vector<std::pair<RasterPool::Key, RasterPool::Raster>> RasterPool::takeFinished(
    std::size_t max) {
    std::lock_guard<std::mutex> lock(mutex_);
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
    }
    for (const auto& [key, raster] : out) {
        bytes_ -= static_cast<std::size_t>(raster.width) * raster.height * 4;
        jobs_.erase(key);
    }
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
        bytes_ -=
            static_cast<std::size_t>(it->second.request.width) * it->second.request.height * 4;
        it = jobs_.erase(it);
    }
}

std::size_t RasterPool::pendingBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

void RasterPool::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const Key key = queue_.front();
        queue_.pop_front();
        auto it = jobs_.find(key);
        if (it == jobs_.end()) continue;
        it->second.phase = Phase::Running;
        const Request request = it->second.request;
        lock.unlock();
        SDL_Surface* surface = rasterise(request);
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

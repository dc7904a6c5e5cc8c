/*
 * Keeps one shared texture per picture file and decodes files at once, on worker threads, or on
 * the main thread in time slices. Prefetches and async requests put jobs on a queue guarded by
 * m_mutex; a decoder fills the job's image and sets done. Workers never make textures or touch the
 * texture map: processCompletions, run by a repeating scheduler timer, does that and calls back in
 * request order. A main-thread budget above zero keeps the workers idle and lets the timer drain
 * the queue.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/io/file_utils.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"

namespace sf {

namespace {

// Decoders: as many as the cores left beside the main thread, at least two and at most four (the
// boot's pictures then finish while its first frames are drawn, without starving the drawing).
int workerCount() {
    // hardware_concurrency may return 0 when the count is unknown; that and a single core both
    // start from 1 and are raised to 2. Four cores give 3, and eight give 7, cut to 4.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 2u, 4u));
}
constexpr const char* kDeliveryKey = "sf.textureCache.deliver";

// Runs on workers as well as on the main thread, hence the call_once around the message. An empty
// image counts as a failure, so callers get either usable pixels or nothing.
std::optional<Image> decodeFile(const std::string& path) {
    ImageCodec* codec = imageCodec();
    if (codec == nullptr) {
        static std::once_flag once;
        std::call_once(once, [] { std::fprintf(stderr, "texture cache: no image decoder installed\n"); });
        return std::nullopt;
    }
    std::optional<Image> image = codec->decode(FileUtils::resourcePath(path));
    if (!image || image->empty()) {
        MissingAssets::report("texture (undecodable)", path);
        return std::nullopt;
    }
    return image;
}

// Made from a file, a texture can always be decoded again, so it need not keep its pixels.
std::shared_ptr<Texture> textureOfFile(const std::string& path, Image image) {
    // The lambda holds its own copy of path because it outlives this call:
    // Texture::pixelsForUpload runs it when dropped pixels are needed again.
    return Texture::fromImage(path, std::move(image), [path] { return decodeFile(path); });
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    {
        // Set under the mutex, so no worker can miss it between testing its wait condition and
        // going to sleep. Workers use the cache's members and must be joined before those go; a
        // decode in progress is finished, while queued jobs are dropped.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
}

std::shared_ptr<Texture> TextureCache::decodeNow(const std::string& path) {
    if (!FileUtils::exists(path)) {
        MissingAssets::report("texture", path);
        return nullptr;
    }
    std::optional<Image> image = decodeFile(path);
    if (!image) {
        return nullptr;
    }
    return textureOfFile(path, std::move(*image));
}

Texture* TextureCache::addImage(const std::string& path) {
    if (auto found = m_textures.find(path); found != m_textures.end()) {
        return found->second.get();
    }
    std::shared_ptr<Texture> texture = m_prefetched.count(path) != 0 ? takePrefetched(path) : decodeNow(path);
    // A failure is not stored, so the next call for this path tries again.
    if (!texture) {
        return nullptr;
    }
    Texture* raw = texture.get();
    m_textures.emplace(path, std::move(texture));
    return raw;
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const bool requested = std::any_of(m_requests.begin(), m_requests.end(),
                                           [&path](const Request& request) { return request.path == path; });
        // Missing files are passed over silently here and reported when they are really asked for.
        // A path listed twice is queued once, as the first pass has put it in m_prefetched.
        if (requested || m_textures.count(path) != 0 || m_prefetched.count(path) != 0 || !FileUtils::exists(path)) {
            continue;
        }
        auto job = std::make_shared<Job>();
        job->path = path;
        m_prefetched.emplace(path, job);
        queueJob(std::move(job));
    }
}

void TextureCache::queueJob(std::shared_ptr<Job> job) {
    if (m_mainThreadBudget <= 0.0) {
        startWorkers();
    }
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

std::shared_ptr<Texture> TextureCache::takePrefetched(const std::string& path) {
    // The path must be in m_prefetched: for an unknown one, operator[] would yield a null job.
    std::shared_ptr<Job> job = m_prefetched[path];
    m_prefetched.erase(path);
    bool decodeHere = false;
    {
        // The job is queued, being decoded, or done. A queued one is taken off under the lock, so
        // no worker can start it too; otherwise whoever took it will finish it, and the wait
        // returns at once if that has happened.
        std::unique_lock lock(m_mutex);
        // Still waiting for a worker: decoding it here beats waiting behind the others.
        if (auto queued = std::find(m_jobs.begin(), m_jobs.end(), job); queued != m_jobs.end()) {
            m_jobs.erase(queued);
            decodeHere = true;
        } else {
            m_decoded.wait(lock, [&job] { return job->done; });
        }
    }
    if (decodeHere) {
        return decodeNow(path);
    }
    // The image is read without the lock because done was seen under it, and the decoder writes
    // nothing to the job after setting done.
    if (!job->image) {
        return nullptr;
    }
    std::shared_ptr<Texture> texture = textureOfFile(path, std::move(*job->image));
    job->image.reset();
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Completion done, const void* owner) {
    const bool cached = m_textures.count(path) != 0;
    // A cached picture calls back before this returns, but only when nothing is waiting. Otherwise
    // it joins the queue without a job, so callbacks keep the order of the requests.
    if (cached && m_requests.empty()) {
        if (done) {
            done(m_textures[path].get());
        }
        return;
    }
    // Must come before the new request is queued: re-arming the timer clears the callback of each
    // request already waiting, and this one would lose its own.
    ensureDelivery();
    Request request;
    request.path = path;
    request.done = std::move(done);
    request.owner = owner;
    if (!cached) {
        if (!FileUtils::exists(path)) {
            // Known now; it still completes (with null) in its turn.
            MissingAssets::report("texture", path);
        } else {
            // Two requests for one file share a decode, and a prefetch hands its decode over.
            for (const Request& earlier : m_requests) {
                if (earlier.job && earlier.path == path) {
                    request.job = earlier.job;
                    break;
                }
            }
            if (auto prefetched = m_prefetched.find(path); !request.job && prefetched != m_prefetched.end()) {
                request.job = prefetched->second;
                // The request owns the job from here on. An addImage for this path now decodes by
                // itself, and the completion then delivers the texture it finds in the map.
                m_prefetched.erase(prefetched);
            }
            if (!request.job) {
                request.job = std::make_shared<Job>();
                request.job->path = path;
                queueJob(request.job);
            }
        }
    }
    m_requests.push_back(std::move(request));
}

void TextureCache::ensureDelivery() {
    // Completions ride on the frame's timers; a director reset drops the timer, so re-arm it.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler == nullptr || scheduler->isScheduled(this, kDeliveryKey)) {
        return;
    }
    // Requests still waiting belong to the run that reset tore down: their targets are gone.
    // Their loads still fill the cache; nobody is called back.
    for (Request& stale : m_requests) {
        stale.done = nullptr;
    }
    scheduler->schedule([this](float) { processCompletions(); }, this, nullptr, kDeliveryKey, 0.0f,
                        Scheduler::kRepeatForever, 0.0f, false);
}

void TextureCache::unbindAsync(const void* owner) {
    // Requests may carry a null owner too, so null must not match them.
    if (owner == nullptr) {
        return;
    }
    for (Request& request : m_requests) {
        if (request.owner == owner) {
            // Only the callback goes; the request keeps its place and its picture still enters the
            // cache.
            request.done = nullptr;
        }
    }
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.get();
}

std::shared_ptr<Texture> TextureCache::share(Texture* texture) {
    return texture == nullptr ? nullptr : texture->shared_from_this();
}

// Four bytes per pixel, whether or not the pixels are still in memory: a 512x256 texture counts as
// 524288 bytes.
std::size_t TextureCache::pictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : m_textures) {
        bytes += static_cast<std::size_t>(texture->getPixelsWide()) * static_cast<std::size_t>(texture->getPixelsHigh()) * 4;
    }
    return bytes;
}

// Counts only pixels still in memory, so a file's texture adds nothing once uploaded() has let
// them go.
std::size_t TextureCache::heldPixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : m_textures) {
        bytes += texture->getImage().rgba.size();
    }
    return bytes;
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.get() == texture) {
            // This comes first because the key is read through the iterator, which the next erase
            // invalidates.
            m_kept.erase(it->first);
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    m_kept.erase(path);
    m_textures.erase(path);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [this](const auto& entry) {
        // A count of 1 means only the map holds the texture. Plain Texture pointers do not count,
        // so one kept across this call may dangle.
        return entry.second.use_count() == 1 && m_kept.count(entry.first) == 0;
    });
}

void TextureCache::removeAllTextures() {
    m_kept.clear();
    m_textures.clear();
    // Requests and queued jobs stay, so async loads under way still complete and refill the cache.
    m_prefetched.clear();
}

void TextureCache::waitForDecodes() {
    // A budget of 0 decodes until the queue is empty. The wait below then covers jobs that workers
    // took earlier; those have left m_jobs and show only in m_busy.
    if (m_mainThreadBudget > 0.0) {
        decodeOnMainThread(0.0);
    }
    std::unique_lock lock(m_mutex);
    m_decoded.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

void TextureCache::setMainThreadDecodeBudget(double seconds) {
    // Workers read the budget in their wait condition, so it changes under their mutex.
    std::lock_guard lock(m_mutex);
    m_mainThreadBudget = seconds;
}

void TextureCache::decodeOnMainThread(double budget) {
    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(m_mutex);
            if (m_jobs.empty()) {
                return;
            }
            job = m_jobs.front();
            m_jobs.pop_front();
        }
        std::optional<Image> image = decodeFile(job->path);
        {
            std::lock_guard lock(m_mutex);
            job->image = std::move(image);
            job->done = true;
        }
        // Checked only after a decode, so each call finishes at least one queued job and may
        // overrun: with a budget of 4 ms, two decodes of 3 ms each end at 6 ms.
        if (budget > 0.0 && std::chrono::duration<double>(clock::now() - start).count() >= budget) {
            return;
        }
    }
}

void TextureCache::holdCompletionsUntilPresent() { m_holdFrames = 0; }

void TextureCache::processCompletions() {
    // A count of -1 means no hold. Were kMaxHeldFrames 3, the passes counted 1, 2 and 3 would
    // return and the fourth would deliver, so a hold cannot last for good.
    if (m_holdFrames >= 0 && ++m_holdFrames <= kMaxHeldFrames) {
        return;
    }
    m_holdFrames = -1;
    if (m_waitForLoads) {
        waitForDecodes();
    } else if (m_mainThreadBudget > 0.0) {
        decodeOnMainThread(m_mainThreadBudget);
    }
    while (!m_requests.empty()) {
        Request& front = m_requests.front();
        // Only the front is examined: a later request that is already decoded waits behind it,
        // which keeps the order. A request without a job, cached or missing, passes straight on.
        if (front.job) {
            std::lock_guard lock(m_mutex);
            if (!front.job->done) {
                break;
            }
        }
        Request request = std::move(front);
        m_requests.pop_front();
        Texture* texture = nullptr;
        // The map is asked first, since addImage or an earlier request sharing the job may have
        // stored this path already, and a file must not get a second texture.
        if (auto found = m_textures.find(request.path); found != m_textures.end()) {
            texture = found->second.get();
        } else if (request.job && request.job->image) {
            std::shared_ptr<Texture> made = textureOfFile(request.path, std::move(*request.job->image));
            // Moving the pixels out leaves the optional engaged; the reset keeps another request
            // that shares the job from building a texture out of them.
            request.job->image.reset();
            texture = made.get();
            m_textures.emplace(request.path, std::move(made));
        }
        // The callback may queue more loads; the request is already off the queue.
        if (request.done) {
            request.done(texture);
        }
    }
    // Nothing left to deliver: the frames need not look every time (a new request re-arms it).
    if (m_requests.empty()) {
        if (Scheduler* scheduler = Director::getInstance()->getScheduler()) {
            scheduler->unschedule(this, kDeliveryKey);
        }
    }
}

void TextureCache::startWorkers() {
    // The pool is built once and lives until the destructor, even if main-thread decoding is
    // chosen later.
    if (!m_workers.empty()) {
        return;
    }
    for (int i = 0, count = workerCount(); i < count; ++i) {
        m_workers.emplace_back([this] { workerLoop(); });
    }
}

void TextureCache::workerLoop() {
#if defined(__linux__)
    // Decoding is background work: where cores are short, the main thread's frame goes first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 5);
#endif
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            // Workers left from before main-thread decoding was chosen stay idle.
            m_wake.wait(lock, [this] { return m_stopping || (!m_jobs.empty() && m_mainThreadBudget <= 0.0); });
            // Tested before a job is taken, so shutdown does not start on what is still queued.
            if (m_stopping) {
                if (ImageCodec* codec = imageCodec()) {
                    codec->threadFinished();
                }
                return;
            }
            job = m_jobs.front();
            m_jobs.pop_front();
            // Raised under the same lock as the pop, so waitForDecodes cannot see an empty queue
            // while this job goes uncounted.
            ++m_busy;
        }
        // Decoding runs with the mutex released, so the main thread and other workers can use the
        // queue meanwhile.
        std::optional<Image> image = decodeFile(job->path);
        {
            std::lock_guard lock(m_mutex);
            job->image = std::move(image);
            job->done = true;
            --m_busy;
        }
        m_decoded.notify_all();
    }
}

}  // namespace sf

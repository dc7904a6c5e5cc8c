#pragma once
// Every picture the game has loaded, by resource name. Loads are synchronous (addImage) or
// asynchronous (addImageAsync): async files decode on worker threads, and their completions run
// on the main thread, one at a time, in the order of the requests. A texture already cached
// completes at once, inside the request, when no earlier request is still waiting (else it
// waits its turn, so the order holds). A file that does not exist prints one line on stderr,
// counts in sf::MissingAssets and completes with a null texture; nothing crashes.
// Where threads are not to be had (the browser), setMainThreadDecodeBudget moves the decodes into
// processCompletions, a slice of each frame, so a loading bar still moves while pictures load.
// Thread safety: every member function is for the main thread; workers only decode.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace sf {

class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    static TextureCache& getInstance();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture, loading it now when needed; null when the file is missing or bad.
    Texture* addImage(const std::string& path);
    // Queues a load; done runs on the main thread from processCompletions (or at once, above).
    // owner, when given, lets unbindAsync drop the completions of an object that goes away.
    void addImageAsync(const std::string& path, Completion done, const void* owner = nullptr);
    // Starts decoding these pictures on the workers, asking for no completion: the pictures the
    // first screens show, before there is a window to show them in. A later addImageAsync of one
    // takes its decode over; addImage waits for it (or decodes it at once if no worker has begun
    // it). Cached, already prefetched and missing files are left out (a real load of a missing
    // one reports it as usual).
    void prefetch(const std::vector<std::string>& paths);
    // Drops the pending completions of owner (the loads still fill the cache).
    void unbindAsync(const void* owner);

    Texture* getTextureForKey(const std::string& path) const;
    // A shared handle on a cached (or any) texture, for nodes that keep one.
    static std::shared_ptr<Texture> share(Texture* texture);

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& path);
    // Forgets every texture no node holds any more, except the kept ones.
    void removeUnusedTextures();
    // A texture removeUnusedTextures leaves cached while nothing shows it (a preloaded picture
    // later screens expect to find at once). removeTexture and removeAllTextures still forget it.
    void keep(const std::string& path) { m_kept.insert(path); }
    void removeAllTextures();
    std::size_t size() const { return m_textures.size(); }
    // Bytes of the cached pictures (4 a pixel), and of those still held in memory, not only by
    // the renderer.
    std::size_t pictureBytes() const;
    std::size_t heldPixelBytes() const;

    // Delivers the completions that are ready, in request order. Called once per frame.
    void processCompletions();
    // With waiting on, processCompletions first waits for every queued decode, so headless runs
    // see the same frames every time. Off by default (a window never stalls on a load).
    void setWaitForLoads(bool wait) { m_waitForLoads = wait; }
    // A window's first frame is drawn before any completion runs, however quickly the pictures
    // decode: from this call, processCompletions delivers nothing until framePresented (or,
    // should no frame reach the screen, until kMaxHeldFrames frames have passed).
    void holdCompletionsUntilPresent();
    void framePresented() { m_holdFrames = -1; }
    static constexpr int kMaxHeldFrames = 10;
    // Decodes on the main thread instead of worker threads: each processCompletions decodes at
    // least one queued picture and goes on while it has spent less than seconds. 0 (the default)
    // decodes on worker threads. Set it before the first asynchronous load.
    void setMainThreadDecodeBudget(double seconds);
    // Requests whose completion has not run yet.
    std::size_t pendingCount() const { return m_requests.size(); }
    // Waits until every queued decode finished (not delivered); for tests and tools.
    void waitForDecodes();

private:
    struct Job {
        std::string path;
        bool done = false;
        std::optional<Image> image;
    };
    struct Request {
        std::shared_ptr<Job> job;  // null: the texture was cached (or known missing) at request time
        std::string path;
        Completion done;
        const void* owner = nullptr;
    };

    void ensureDelivery();
    void queueJob(std::shared_ptr<Job> job);
    std::shared_ptr<Texture> takePrefetched(const std::string& path);
    std::shared_ptr<Texture> decodeNow(const std::string& path);
    void startWorkers();
    // Main-thread decoding: one slice (budget > 0) or every queued job (budget 0).
    void decodeOnMainThread(double budget);
    void workerLoop();

    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::set<std::string> m_kept;
    std::deque<Request> m_requests;
    // Prefetched decodes no load has taken over yet.
    std::map<std::string, std::shared_ptr<Job>> m_prefetched;
    bool m_waitForLoads = false;
    // Frames completions were held so far; -1 when they are not held.
    int m_holdFrames = -1;
    double m_mainThreadBudget = 0.0;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_decoded;
    std::deque<std::shared_ptr<Job>> m_jobs;  // waiting for a worker
    int m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

}  // namespace sf

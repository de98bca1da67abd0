#include "render/TextureCache.h"

#include <SDL_cpuinfo.h>
#include <SDL_image.h>
#include <SDL_thread.h>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>

#include "platform/Files.h"

namespace engine::textureCache {
namespace {

// A few at once leave the drawing thread its core, and each thread that decodes keeps some heap of its own.
constexpr std::ptrdiff_t kDecoders = 4;

/// How many more threads may decode. Not std::counting_semaphore: ours can leave a thread asleep while a place is free
/// (it sleeps on the count it saw before another thread took and gave back a place), and the drawing thread, waiting
/// for that thread's picture, with it.
class Decoders {
public:
    void acquire() {
        std::unique_lock lock(mutex_);
        placeFreed_.wait(lock, [this] { return free_ > 0; });
        --free_;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            ++free_;
        }
        placeFreed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable placeFreed_;
    std::ptrdiff_t free_ = kDecoders;
};

/// Left to leak, so that it outlives the threads at exit.
Decoders& decoders() {
    static auto* const decoders = new Decoders;
    return *decoders;
}

std::map<std::string, Retained<Texture>>& texturesByPath() {
    static auto* textures = new std::map<std::string, Retained<Texture>>;
    return *textures;
}

/// Pictures that other threads decode. Not left to leak: at exit this waits for the threads.
std::map<std::string, std::future<std::optional<Image>>>& prefetchedByPath() {
    static std::map<std::string, std::future<std::optional<Image>>> pictures;
    return pictures;
}

/// Null when it was not prefetched, or could not be decoded; the caller then reads it again, and logs why.
std::optional<Image> takePrefetched(const std::string& path) {
    const auto found = prefetchedByPath().find(path);
    if (found == prefetchedByPath().end()) return std::nullopt;
    std::optional<Image> image = found->second.get();
    prefetchedByPath().erase(found);
    return image;
}

/// SDL and SDL_image set themselves up on first use, which two threads must not do at once: SDL_image its PNG reader,
/// SDL what it knows of the processor. Read while another thread fills that in, it says there is no SSE2, and the sound
/// converters that SDL then chooses stay missing, so that no effect of another format can be played again.
void setUpBeforeThreads() {
    [[maybe_unused]] static const bool ready = [] {
        SDL_HasSSE2();
        return IMG_Init(IMG_INIT_PNG) != 0;
    }();
}

}  // namespace

void prefetch(std::string_view file) {
    setUpBeforeThreads();
    std::string path = files::fullPath(file);
    if (path.empty() || texturesByPath().contains(path) || prefetchedByPath().contains(path)) return;
    auto image = std::async(std::launch::async, [path, &free = decoders()] {
        free.acquire();
        auto image = Image::readQuietly(path);
        free.release();
        // SDL keeps an error message for each thread, and frees it by itself only in threads that it started.
        SDL_TLSCleanup();
        return image;
    });
    prefetchedByPath().emplace(std::move(path), std::move(image));
}

Texture* load(std::string_view file) {
    if (Texture* loaded = find(file)) return loaded;
    const std::string path = files::fullPath(file);
    auto image = takePrefetched(path);
    if (!image) image = Image::read(file);
    if (!image) return nullptr;
    return texturesByPath()[path] = make<Texture>(std::move(*image), path);
}

Texture* find(std::string_view file) {
    const auto found = texturesByPath().find(files::fullPath(file));
    return found == texturesByPath().end() ? nullptr : found->second.get();
}

void remove(std::string_view file) {
    const std::string path = files::fullPath(file);
    texturesByPath().erase(path);
    prefetchedByPath().erase(path);
}

}  // namespace engine::textureCache

#pragma once
// An image decoder around the installed one that counts its decodes per file name, and can hold
// the decodes of worker threads (the main thread's own decodes always go through).

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/media.h"

namespace sftest {

class CountingCodec final : public sf::ImageCodec {
public:
    // real stays owned by whoever installed it.
    explicit CountingCodec(sf::ImageCodec* real);
    std::optional<sf::Image> decode(const std::string& fullPath) override;
    bool writePng(const std::string& fullPath, const sf::Image& image) override;

    // Decodes of files with this name (the last part of the path).
    int decodes(const std::string& fileName);
    // Every decode so far, by file name.
    std::map<std::string, int> all();
    void hold(bool holding);

private:
    sf::ImageCodec* m_real;
    std::thread::id m_main = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_holding = false;
    std::map<std::string, int> m_decodes;
};

}  // namespace sftest

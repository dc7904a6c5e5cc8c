/*
 * Wraps another image decoder. A decode first passes a gate that can hold worker threads, is then
 * counted under its bare file name, and goes on to the wrapped decoder. One mutex guards the gate
 * flag and the counts.
 */
#include "common/counting_codec.h"

#include <filesystem>

namespace sftest {

CountingCodec::CountingCodec(sf::ImageCodec* real) : m_real(real) {}

std::optional<sf::Image> CountingCodec::decode(const std::string& fullPath) {
    {
        std::unique_lock lock(m_mutex);
        // m_main is the thread that built the codec. A held decode is not counted until it is let
        // through.
        if (std::this_thread::get_id() != m_main) m_released.wait(lock, [this] { return !m_holding; });
        ++m_decodes[std::filesystem::path(fullPath).filename().string()];
    }
    // Outside the lock, so decodes on several threads can overlap.
    return m_real->decode(fullPath);
}

bool CountingCodec::writePng(const std::string& fullPath, const sf::Image& image) {
    return m_real->writePng(fullPath, image);
}

int CountingCodec::decodes(const std::string& fileName) {
    std::lock_guard lock(m_mutex);
    const auto found = m_decodes.find(fileName);
    return found == m_decodes.end() ? 0 : found->second;
}

std::map<std::string, int> CountingCodec::all() {
    std::lock_guard lock(m_mutex);
    return m_decodes;
}

void CountingCodec::hold(bool holding) {
    {
        std::lock_guard lock(m_mutex);
        m_holding = holding;
    }
    m_released.notify_all();
}

}  // namespace sftest

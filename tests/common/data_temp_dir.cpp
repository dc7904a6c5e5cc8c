/*
 * Makes uniquely named temp folders and moves whole files in and out as raw bytes, with no newline
 * translation.
 */
#include "common/data_temp_dir.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace sftest {

TempDir::TempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart, as in gamedata_4242_0.
    m_path = std::filesystem::path(::testing::TempDir()) /
             (tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    // With an error code the removal reports failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace sftest

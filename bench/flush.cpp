// One flush of a full save (every key a player accumulates) against a bare write-and-rename of
// the same bytes, so the cost of the atomic guarantee (fsync of file and folder) is visible; and
// the part of a flush the caller's frame pays now that the writing is done on the writer thread.
// Writes into ./bench-flush/ of the working folder, on the disk a real save would use.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/io/key_value_store.h"

namespace {

std::string benchDir() {
    std::filesystem::path dir = std::filesystem::current_path() / "bench-flush";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// About the size of a long-played save: general keys, four boards, task counters.
void fillSave(sf::KeyValueStore& store) {
    sf::KeyValueStore::Batch batch(store);
    for (int i = 0; i < 160; ++i) {
        store.setInt("counterKey" + std::to_string(i), i * 7919);
    }
    for (int i = 0; i < 24; ++i) {
        store.setString("rankRowName" + std::to_string(i), "StellarNebula");
    }
}

void BM_StoreFlush(benchmark::State& state) {
    std::string path = benchDir() + "/save.xml";
    std::filesystem::remove(path);
    sf::KeyValueStore store(path);
    fillSave(store);
    store.waitIdle();
    int coin = 0;
    for (auto _ : state) {
        // One setter outside a batch, and the wait for its write: serialise, write, fsync,
        // rename, fsync the folder.
        store.setInt("coin", ++coin);
        store.waitIdle();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(sf::KeyValueStore::serialize(store.entries()).size()));
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);

// What the caller pays for one flush: the snapshot handed to the writer thread, whose writes
// merge while these arrive faster than the disk takes them.
void BM_StoreFlushHandOff(benchmark::State& state) {
    std::string path = benchDir() + "/handoff.xml";
    std::filesystem::remove(path);
    sf::KeyValueStore store(path);
    fillSave(store);
    int coin = 0;
    for (auto _ : state) {
        store.setInt("coin", ++coin);
    }
    store.waitIdle();
    state.counters["files_written"] = static_cast<double>(store.writeCount());
}
BENCHMARK(BM_StoreFlushHandOff)->Unit(benchmark::kMicrosecond);

void BM_BareWriteRename(benchmark::State& state) {
    std::string path = benchDir() + "/bare.xml";
    std::string temp = path + ".tmp";
    sf::KeyValueStore store(benchDir() + "/bare-source.xml");
    fillSave(store);
    std::string bytes = sf::KeyValueStore::serialize(store.entries());
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            state.SkipWithError("write failed");
            break;
        }
        ::close(fd);
        ::rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_BareWriteRename)->Unit(benchmark::kMicrosecond);

}  // namespace

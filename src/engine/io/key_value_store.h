#pragma once
// The player's save: integer and string values under string keys, kept in one XML file.
//
// Every flush replaces the file atomically (see atomic_file.h), so a process killed at any moment
// leaves the old file or a newer one. Single setters flush at once; setters inside a batch reach
// the file together in one flush when the outermost batch closes, so several keys that belong
// together (a price and the goods it bought) are never saved apart.
// A flush hands a snapshot of the values to a writer thread (snapshot_writer.h) and returns: no
// frame waits on the disk. Flushes that queue up while the disk is busy are written as the newest
// one; the file never goes back to an older snapshot. The destructor and waitIdle() finish the
// queue. Where there are no threads (the browser) a flush writes at once.
// A file that does not parse is moved aside (never overwritten) with one line on stderr, and the
// store starts empty, so every getter gives its default.
// Strings round-trip exactly: XML specials, UTF-8, control characters and stray bytes.
//
// The file, keys sorted:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <save version="1">
//     <int key="coin">100</int>
//     <string key="playerName">Zoë &amp; co\x0a</string>
//   </save>
// Bytes XML cannot hold (controls, broken UTF-8) and the backslash itself are written \xHH.
//
// Thread safety: main thread only; the writer thread only ever sees its own copies.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sf {

class SnapshotWriter;

class KeyValueStore {
public:
    using Entry = std::variant<int, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    // Opens the store kept in the file at path (which need not exist yet).
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The game's save, "save.xml" in FileUtils::dataDir(), opened on first use.
    static KeyValueStore& shared();
    // Closes the shared save; the next shared() opens it again (after a data folder change).
    static void closeShared();
    // The file name of the shared save inside the data folder.
    static constexpr const char* kSaveFileName = "save.xml";

    const std::string& path() const { return m_path; }

    bool has(std::string_view key) const;
    // The stored integer, or fallback when the key is absent or holds a string.
    int getInt(std::string_view key, int fallback) const;
    // The stored string, or fallback when the key is absent or holds an integer.
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Sends every value to the file: queued for the writer thread, or written at once where there
    // is none. False when the file may not be written (a damaged save that could not be moved
    // aside) or an at-once write failed; a queued write's outcome is known after waitIdle().
    // On failure the values stay in memory and the next flush tries again.
    bool flush();
    // The outcome of the newest finished write.
    bool lastFlushSucceeded() const;
    // Number of flush requests (for tests of batching); the writer may merge several into one.
    long flushCount() const { return m_flushCount; }
    // Number of files actually written.
    long writeCount() const;
    // Returns once every flush so far is on disk or has failed: before the app goes to the
    // background or quits, and before a test reads the file. True when the newest write succeeded.
    bool waitIdle();

    // Batches nest; the outermost end flushes once if anything changed inside.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batchDepth > 0; }

    // Scoped batch: begins on construction, ends (and flushes) on destruction.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store) : m_store(&store) { m_store->beginBatch(); }
        ~Batch() {
            if (m_store != nullptr) m_store->endBatch();
        }
        Batch(Batch&& other) noexcept : m_store(other.m_store) { other.m_store = nullptr; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        Batch& operator=(Batch&&) = delete;

    private:
        KeyValueStore* m_store;
    };

    const Entries& entries() const { return m_entries; }

    // The file format, for the store itself, its tests and the fuzzer.
    static std::string serialize(const Entries& entries);
    // Nothing (with the reason in error) when the bytes are not a save file.
    static std::optional<Entries> parse(std::string_view bytes, std::string* error = nullptr);

private:
    void load();
    void changed();
    void setAside(const std::string& reason);
    SnapshotWriter& writer();

    std::string m_path;
    Entries m_entries;
    int m_batchDepth = 0;
    bool m_batchDirty = false;
    // Made by the first flush, so a store that is only read never starts a thread.
    std::unique_ptr<SnapshotWriter> m_writer;
    // A damaged file that could not be moved aside must not be overwritten.
    bool m_writeBlocked = false;
    long m_flushCount = 0;
};

}  // namespace sf

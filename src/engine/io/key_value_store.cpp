/*
 * Keeps the save's values in a sorted map and turns that map into XML and back. Construction
 * clears leftover temporary files, then fills the map from the parsed file or moves a damaged one
 * aside. Each change goes through changed(), which either flushes or, inside a batch, only marks
 * the batch dirty until its outermost end. A flush copies the map into a job for the snapshot
 * writer, which is created on the first one, so serializing never touches the live map. If a
 * damaged file cannot be moved, m_writeBlocked makes later flushes refuse while the values keep
 * working in memory.
 */
#include "engine/io/key_value_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/io/atomic_file.h"
#include "engine/io/file_ops.h"
#include "engine/io/file_utils.h"
#include "engine/io/snapshot_writer.h"
#include "engine/io/xml_writer.h"

namespace sf {
namespace {

// parse() checks this name, while serialize() spells the same word itself, so a change has to be
// made in both.
constexpr const char* kRootName = "save";
constexpr const char* kHex = "0123456789abcdef";

// Length of the valid UTF-8 sequence that starts at s[i] (a character XML allows), or 0.
std::size_t validSequence(std::string_view s, std::size_t i) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // break the range tests below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte gives the length and the top bits of the code point. E2 82 AC starts with 2,
    // grows to 0x82 and ends as 0x20AC with length 3. C0 and C1 could only begin overlong forms,
    // and anything from F5 up lies beyond Unicode, so they get 0 along with stray continuation
    // bytes.
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string is broken, and reading on would run past the
    // view.
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Two-byte forms need no overlong test, since a lead of C2 already means at least 0x80. ED A0
    // 80 decodes to 0xD800, a surrogate, and is refused here.
    bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    bool nonChar = cp == 0xFFFE || cp == 0xFFFF || cp > 0x10FFFF;
    return (overlong || surrogate || nonChar) ? 0 : len;
}

// XML cannot carry control characters or broken UTF-8, so those bytes (and the backslash that
// marks them) travel as \xHH; everything else is stored as readable text.
std::string escapeBytes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = validSequence(s, i);
        bool control = c < 0x20 || c == 0x7F;
        // Escaping the backslash itself, as \x5c, means that a backslash in the file can only
        // start an escape, so text that happens to read \x0a also survives the round trip.
        if (len == 0 || control || c == '\\') {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
            // Only one byte is consumed, even when a longer sequence was expected: for E2 followed
            // by "A", the E2 is escaped and the "A" is then looked at afresh and kept as text.
            ++i;
            continue;
        }
        out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

// Accepts both cases although escapeBytes writes lower case, so hand-edited escapes are read too.
// A result of -1 means that c is not a hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The inverse of escapeBytes. On false, out may already hold the part decoded before the bad
// escape, so callers must not use it.
bool unescapeBytes(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out.push_back(s[i]);
            continue;
        }
        // All four characters must be there: with i = 0, a string of length 4 passes because 3 <
        // 4, and one of length 3 fails.
        if (i + 3 >= s.size() || s[i + 1] != 'x') {
            return false;
        }
        int hi = hexValue(s[i + 2]);
        int lo = hexValue(s[i + 3]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        out.push_back(static_cast<char>(hi * 16 + lo));
        // Skips three characters; the loop's own ++i takes the fourth.
        i += 3;
    }
    return true;
}

// Takes an optional minus and decimal digits only; a plus sign or any other character fails. out
// is left alone on failure.
bool parseInt32(std::string_view s, int& out) {
    // A hand-edited save may pad the number.
    std::size_t first = s.find_first_not_of(" \t\r\n");
    std::size_t last = s.find_last_not_of(" \t\r\n");
    s = first == std::string_view::npos ? std::string_view() : s.substr(first, last - first + 1);
    // The longest 32-bit value, -2147483648, has 11 characters. Stopping there also keeps the sum
    // below within long long, so the range can be tested afterwards.
    if (s.empty() || s.size() > 11) {
        return false;
    }
    bool negative = s.front() == '-';
    std::size_t start = negative ? 1 : 0;
    if (start == s.size()) {
        return false;
    }
    long long v = 0;
    for (std::size_t i = start; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
        v = v * 10 + (s[i] - '0');
    }
    v = negative ? -v : v;
    if (v < INT32_MIN || v > INT32_MAX) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// lstat looks at the name itself, so even a symbolic link whose target is gone counts as existing.
// setAside() relies on this before a rename that would replace whatever has the name.
bool fileExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// A writer killed between creating its temporary file and renaming it leaves "<save>.tmp<pid>"
// behind; remove those of processes that no longer run.
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Must match the name that writeFileAtomic builds, or leftovers would no longer be found.
    std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        std::string digits = name.substr(prefix.size());
        // At most nine digits, so the value stays below the 32-bit limit and std::stol cannot
        // throw on it.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
            continue;
        }
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // that it does not; a process of another user gives EPERM and its file is kept.
        if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) {
            fs::remove(it->path(), ec);
            // The loop condition tests ec, so a failed removal would otherwise end the scan early.
            ec.clear();
        }
    }
}

std::unique_ptr<KeyValueStore> g_shared;

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path)) { load(); }

KeyValueStore::~KeyValueStore() {
    // A batch left open by a caller's early exit still reaches the file.
    if (m_batchDepth > 0 && m_batchDirty) {
        flush();
    }
    // The writer's destructor finishes the queue before the values go away.
    m_writer.reset();
}

// The path is fixed when the store is created, so a later data folder change has no effect until
// closeShared().
KeyValueStore& KeyValueStore::shared() {
    if (!g_shared) {
        g_shared = std::make_unique<KeyValueStore>(FileUtils::dataDir() + "/" + kSaveFileName);
    }
    return *g_shared;
}

// Destroying the store finishes its queued writes. References obtained from shared() are invalid
// afterwards.
void KeyValueStore::closeShared() { g_shared.reset(); }

bool KeyValueStore::has(std::string_view key) const { return m_entries.find(key) != m_entries.end(); }

// A value of the other type counts as missing; nothing is converted, so a stored string "5" still
// gives the fallback.
int KeyValueStore::getInt(std::string_view key, int fallback) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !std::holds_alternative<int>(it->second)) {
        return fallback;
    }
    return std::get<int>(it->second);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::string(fallback);
    }
    return std::get<std::string>(it->second);
}

// Replaces whatever the key held, even a string. There is no comparison with the old value, so
// setting the same number again also asks for a flush.
void KeyValueStore::setInt(std::string_view key, int value) {
    m_entries.insert_or_assign(std::string(key), Entry(value));
    changed();
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    m_entries.insert_or_assign(std::string(key), Entry(std::string(value)));
    changed();
}

void KeyValueStore::remove(std::string_view key) {
    auto it = m_entries.find(key);
    // Removing an absent key changes nothing and so causes no write.
    if (it == m_entries.end()) {
        return;
    }
    m_entries.erase(it);
    changed();
}

// Every setter ends here after updating the map, so a flush from this point already contains the
// new value.
void KeyValueStore::changed() {
    if (m_batchDepth > 0) {
        m_batchDirty = true;
        return;
    }
    flush();
}

void KeyValueStore::beginBatch() { ++m_batchDepth; }

// With two begins, one change and two ends, the first end only lowers the depth to 1 and the
// second flushes once. An end without a begin is ignored, which keeps the depth from going
// negative.
void KeyValueStore::endBatch() {
    if (m_batchDepth == 0) {
        return;
    }
    --m_batchDepth;
    if (m_batchDepth == 0 && m_batchDirty) {
        m_batchDirty = false;
        flush();
    }
}

// flush() returns before calling this when writing is blocked, so such a store never creates a
// writer.
SnapshotWriter& KeyValueStore::writer() {
    if (!m_writer) {
        m_writer = std::make_unique<SnapshotWriter>(m_path, true);
    }
    return *m_writer;
}

bool KeyValueStore::flush() {
    // Counted before the blocked test, because this is the number of requests and not of writes.
    ++m_flushCount;
    if (m_writeBlocked) {
        return false;
    }
    // The copy is the snapshot: later changes on this thread cannot reach a write under way.
    writer().submit([entries = m_entries] { return serialize(entries); });
    // With a background writer the outcome is not known yet, so true only means that the snapshot
    // was handed over.
    return m_writer->background() || m_writer->lastSucceeded();
}

// A store that has not flushed yet has no writer and reports success, since nothing has failed.
bool KeyValueStore::lastFlushSucceeded() const {
    return !m_writeBlocked && (!m_writer || m_writer->lastSucceeded());
}

long KeyValueStore::writeCount() const { return m_writer ? m_writer->writeCount() : 0; }

bool KeyValueStore::waitIdle() {
    if (m_writer) {
        m_writer->waitIdle();
    }
    return lastFlushSucceeded();
}

// Static and given its entries as an argument, so it can run on the writer thread without reaching
// the store. The map is sorted, so equal entries give equal output.
std::string KeyValueStore::serialize(const Entries& entries) {
    pugi::xml_document doc;
    pugi::xml_node save = doc.append_child("save");
    save.append_attribute("version") = "1";
    for (const auto& [key, entry] : entries) {
        const bool isInt = std::holds_alternative<int>(entry);
        pugi::xml_node node = save.append_child(isInt ? "int" : "string");
        node.append_attribute("key") = escapeBytes(key).c_str();
        // The temporary strings live until the end of this statement, and pugixml copies the text
        // into the document before then.
        node.text().set(isInt ? std::to_string(std::get<int>(entry)).c_str() : escapeBytes(std::get<std::string>(entry)).c_str());
    }
    // escapeBytes leaves only text XML carries, so the writer cannot refuse it.
    std::string out;
    writeXml(doc, out);
    return out;
}

// All or nothing: one bad entry rejects the whole file, so that load() can set it aside instead of
// silently dropping a value and saving the rest over it. error is written only on failure.
std::optional<KeyValueStore::Entries> KeyValueStore::parse(std::string_view bytes, std::string* error) {
    auto fault = [&](std::string what) -> std::optional<Entries> {
        if (error != nullptr) {
            *error = std::move(what);
        }
        return std::nullopt;
    };
    pugi::xml_document doc;
    // Whitespace-only strings are values too.
    pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        return fault(std::string("not valid XML (") + parsed.description() + " at byte " +
                     std::to_string(parsed.offset) + ")");
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != kRootName) {
        return fault("root element is not <save>");
    }
    Entries entries;
    for (pugi::xml_node node : root.children()) {
        // Keeping whitespace text also turns the line breaks between entries into nodes, and these
        // are not entries.
        if (node.type() != pugi::node_element) {
            continue;
        }
        std::string_view kind = node.name();
        pugi::xml_attribute keyAttr = node.attribute("key");
        std::string key;
        if (!keyAttr || !unescapeBytes(keyAttr.value(), key)) {
            return fault("an entry has no readable key");
        }
        if (kind == "int") {
            int v = 0;
            // An empty <int> gives an empty text and is refused, while an empty <string> below is
            // a valid value.
            if (!parseInt32(node.text().get(), v)) {
                return fault("\"" + key.substr(0, 40) + "\" is not a 32-bit integer");
            }
            entries.insert_or_assign(std::move(key), Entry(v));
        } else if (kind == "string") {
            std::string v;
            if (!unescapeBytes(node.text().get(), v)) {
                return fault("\"" + key.substr(0, 40) + "\" has a broken escape");
            }
            // When a key occurs twice, the later entry wins, whatever its type.
            entries.insert_or_assign(std::move(key), Entry(std::move(v)));
        } else {
            return fault("unknown entry <" + std::string(kind).substr(0, 40) + ">");
        }
    }
    return entries;
}

void KeyValueStore::load() {
    removeStaleTemporaries(m_path);
    std::optional<std::string> bytes = FileUtils::readFile(m_path);
    if (!bytes) {
        // A fresh installation (or an unreadable file, which flushes will then replace).
        if (fileExists(m_path)) {
            setAside("cannot be read");
        }
        return;
    }
    std::string error;
    std::optional<Entries> entries = parse(*bytes, &error);
    if (!entries) {
        setAside(error);
        return;
    }
    // Assigned only after a complete parse, so the map is never half filled.
    m_entries = std::move(*entries);
}

// Gives the damaged file a new name so that the next flush cannot destroy it. Names are tried in
// the order base, base-1, base-2 and so on, since two files set aside within one second get the
// same stamp.
void KeyValueStore::setAside(const std::string& reason) {
    std::tm local = Clock::localNow();
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = m_path + ".damaged-" + stamp;
    std::string target = base;
    const FileOps& ops = fileOps();
    // link() refuses an existing name, so an earlier damaged copy is never replaced.
    for (int n = 1; n < 1000; ++n) {
        // The content has its second name before the first is removed, so it can be reached at
        // every moment in between.
        if (ops.link(m_path.c_str(), target.c_str()) == 0) {
            ops.unlink(m_path.c_str());
            std::fprintf(stderr, "save: %s is damaged (%s); moved it to %s and started from defaults\n",
                         m_path.c_str(), reason.c_str(), target.c_str());
            notifyFileChanged(target);
            return;
        }
        // Only a taken name is worth another try. Any other error, such as a file system without
        // hard links, would repeat, so the rename below is tried instead.
        if (errno != EEXIST) {
            break;
        }
        target = base + "-" + std::to_string(n);
    }
    // Unlike link(), rename() replaces an existing file, hence the check that the name is free.
    if (!fileExists(target) && ops.rename(m_path.c_str(), target.c_str()) == 0) {
        std::fprintf(stderr, "save: %s is damaged (%s); moved it to %s and started from defaults\n",
                     m_path.c_str(), reason.c_str(), target.c_str());
        notifyFileChanged(target);
        return;
    }
    // Stays set for the life of this store: getters and setters still work, but flush() returns
    // false and the damaged file is left as it is.
    m_writeBlocked = true;
    std::fprintf(stderr,
                 "save: %s is damaged (%s) and cannot be moved aside (%s); started from defaults "
                 "and will not write over it\n",
                 m_path.c_str(), reason.c_str(), std::strerror(errno));
}

}  // namespace sf

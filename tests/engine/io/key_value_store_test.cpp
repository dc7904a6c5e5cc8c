/*
 * Tests a store of ints and strings kept in one XML file. Most tests write through one
 * KeyValueStore, then construct a second one on the same path to see what reached the disk.
 * Setters hand their flush to a writer, so waitIdle() or the store's destructor has to come before
 * a look at the file. Loading, and setting a damaged save aside, happen in the constructor, so bad
 * files are planted before it runs. Disk failures come from swapping FileOps entries for functions
 * that set errno and return -1.
 */
#include "engine/io/key_value_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/data_temp_dir.h"
#include "common/scoped_file_ops.h"
#include "engine/core/clock.h"
#include "engine/io/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// Returns full paths but matches on the file name alone, so a folder name cannot cause a hit. The
// list is sorted because directory_iterator gives no order, and it is empty when nothing was set
// aside.
std::vector<std::string> damagedCopies(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (n.find(".damaged-") != std::string::npos) names.push_back(e.path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Fits both link and rename, which take two paths and return an int. errno is set because the
// store's message is expected to quote the cause.
int refuseOnReadOnlyFolder(const char*, const char*) {
    errno = EROFS;
    return -1;
}

// Inputs: awkward strings as values and keys. Expected: each reads back byte for byte after the
// store is opened again from its file.
TEST(KeyValueStore, StringsRoundTripExactly) {
    // The nul case needs its explicit length (3 + 1 + 6 = 10), or the string would end at the nul
    // and the case would test only "nul".
    const std::string cases[] = {
        "",
        " ",
        "  leading and trailing  ",
        "<tag attr=\"v\">&amp; 'q'</tag>",
        "]]> <![CDATA[ x ]]>",
        "Zoë · 星星 · 🌟",
        std::string("nul\0inside", 10),
        "tab\there\nnew line\r\ncrlf\x01\x1f\x7f",
        "back\\slash \\x41 not an escape",
        "\xff\xfe broken \xc3 utf8 \xed\xa0\x80 surrogate",
        std::string(5000, 'x'),
    };
    sftest::TempDir dir("kv_strings");
    std::string path = dir.file("save.xml");
    {
        // The inner scope matters: the destructor finishes pending writes, so the store opened
        // below reads a complete file.
        sf::KeyValueStore store(path);
        int i = 0;
        for (const std::string& s : cases) {
            store.setString("value" + std::to_string(i), s);
            // The empty string is tried as a value only; as a key it is replaced by "empty-key",
            // and the reading loop below must make the same swap.
            store.setString(s.empty() ? std::string("empty-key") : s, "as key " + std::to_string(i));
            ++i;
        }
    }
    sf::KeyValueStore reopened(path);
    int i = 0;
    for (const std::string& s : cases) {
        EXPECT_EQ(reopened.getString("value" + std::to_string(i)), s) << "case " << i;
        EXPECT_EQ(reopened.getString(s.empty() ? std::string("empty-key") : s), "as key " + std::to_string(i))
            << "case " << i;
        ++i;
    }
}

TEST(KeyValueStore, IntegersAndDefaults) {
    sftest::TempDir dir("kv_ints");
    std::string path = dir.file("save.xml");
    {
        sf::KeyValueStore store(path);
        EXPECT_EQ(store.getInt("coin", 100), 100);
        EXPECT_EQ(store.getString("playerName"), "");
        store.setInt("coin", 7);
        // The two ends of the 32-bit range must survive being written as text and parsed again.
        store.setInt("min", INT32_MIN);
        store.setInt("max", INT32_MAX);
        store.setString("name", "Ann");
    }
    sf::KeyValueStore store(path);
    EXPECT_EQ(store.getInt("coin", 100), 7);
    EXPECT_EQ(store.getInt("min", 0), INT32_MIN);
    EXPECT_EQ(store.getInt("max", 0), INT32_MAX);
    // A key of the other kind reads as the default.
    EXPECT_EQ(store.getInt("name", -1), -1);
    // The kind check works in both directions: "coin" holds 7, yet asking for a string gives the
    // default, not "7".
    EXPECT_EQ(store.getString("coin", "d"), "d");
    store.remove("coin");
    // A removal reaches the file the same way as a set, so without this wait the store on the next
    // line could still read 7.
    store.waitIdle();
    EXPECT_EQ(sf::KeyValueStore(path).getInt("coin", 100), 100);
}

TEST(KeyValueStore, HandEditedSaveIsRead) {
    // parse() takes the text itself, so no file is needed. The spaces and line end around 250 must
    // be ignored, and &#235; must come back as the UTF-8 form of ë.
    auto entries = sf::KeyValueStore::parse(
        "<?xml version=\"1.0\"?>\n<!-- edited -->\n<save>\n  <int key=\"coin\"> 250\n</int>\n"
        "  <string key=\"playerName\">Zo&#235; &amp; co</string>\n</save>\n");
    ASSERT_TRUE(entries);
    EXPECT_EQ(std::get<int>(entries->at("coin")), 250);
    EXPECT_EQ(std::get<std::string>(entries->at("playerName")), "Zoë & co");
}

TEST(KeyValueStore, EverySetterOutsideABatchFlushes) {
    sftest::TempDir dir("kv_flush");
    std::string path = dir.file("save.xml");
    sf::KeyValueStore store(path);
    store.setInt("a", 1);
    // Waiting after each setter shows that each value got to the file on its own, with no later
    // call pushing it out.
    store.waitIdle();
    EXPECT_EQ(sf::KeyValueStore(path).getInt("a", 0), 1);
    store.setString("b", "x");
    store.waitIdle();
    EXPECT_EQ(sf::KeyValueStore(path).getString("b"), "x");
    // Two setters make two flushes. The count is of flushes asked for, not of disk writes, which
    // may be fewer when flushes merge.
    EXPECT_EQ(store.flushCount(), 2);
}

TEST(KeyValueStore, BatchReachesTheFileInOneFlushWhenItCloses) {
    sftest::TempDir dir("kv_batch");
    std::string path = dir.file("save.xml");
    sf::KeyValueStore store(path);
    store.setInt("coin", 100);
    store.waitIdle();
    // Counts below are relative to this one, so the setup flush for 100 does not matter to them.
    long before = store.flushCount();
    {
        // Batches nest, and only the closing of the outermost one flushes.
        sf::KeyValueStore::Batch outer(store);
        store.setInt("coin", 40);
        {
            sf::KeyValueStore::Batch inner(store);
            store.setInt("bombNum", 3);
        }
        // The inner batch closing does not flush: the charge and the goods stay together.
        store.waitIdle();
        // The file still holds the state from before the batch: coin is 100, and bombNum is absent
        // and so reads as 0.
        EXPECT_EQ(sf::KeyValueStore(path).getInt("coin", 0), 100);
        EXPECT_EQ(sf::KeyValueStore(path).getInt("bombNum", 0), 0);
        EXPECT_EQ(store.getInt("coin", 0), 40);  // reads see the batch at once
    }
    // Checked before waitIdle(), since the flush is counted as the outer batch closes, not when
    // the disk is done.
    EXPECT_EQ(store.flushCount(), before + 1);
    store.waitIdle();
    sf::KeyValueStore after(path);
    EXPECT_EQ(after.getInt("coin", 0), 40);
    EXPECT_EQ(after.getInt("bombNum", 0), 3);

    // A batch that writes nothing does not touch the file.
    { sf::KeyValueStore::Batch empty(store); }
    EXPECT_EQ(store.flushCount(), before + 1);
}

// Inputs: save files that are not saves. Expected: defaults, one stderr line, the bytes kept
// under a new name, and the next write makes a good file.
TEST(KeyValueStore, DamagedSaveIsSetAsideNeverOverwritten) {
    // These reach different checks: XML that does not parse, a wrong root, text where a number
    // belongs, a number above 2147483647, a backslash escape the format does not know and an
    // element of an unknown kind. An empty file counts as damaged too, not as a new save.
    const std::string damaged[] = {
        "",
        "<save><int key=\"coin\">7</int>",  // torn
        "\x00\x01garbage",
        "<other/>",
        "<save><int key=\"coin\">seven</int></save>",
        "<save><int key=\"coin\">99999999999</int></save>",
        "<save><string key=\"s\">bad \\q escape</string></save>",
        "<save><float key=\"x\">1</float></save>",
    };
    sf::Clock::freezeAt(1709600000);
    for (const std::string& bytes : damaged) {
        sftest::TempDir dir("kv_damaged");
        std::string path = dir.file("save.xml");
        sftest::writeAll(path, bytes);
        ::testing::internal::CaptureStderr();
        // Reading, moving the file aside and reporting are all done when the constructor returns,
        // so stderr can be collected straight after it.
        sf::KeyValueStore store(path);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.getInt("coin", 100), 100) << bytes;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        auto copies = damagedCopies(dir.path());
        // Has to be an ASSERT, because copies[0] is read next and would be out of range on an
        // empty list.
        ASSERT_EQ(copies.size(), 1u) << bytes;
        EXPECT_EQ(sftest::readAll(copies[0]), bytes);
        EXPECT_FALSE(fs::exists(path));

        store.setInt("coin", 5);
        store.waitIdle();
        EXPECT_EQ(sf::KeyValueStore(path).getInt("coin", 0), 5);
        // The copy is read again after the new save: had the two names still shared one file, a
        // write in place would have changed both.
        EXPECT_EQ(sftest::readAll(copies[0]), bytes);
    }
    sf::Clock::reset();
}

// Paths in the order the hook received them. The tests look at it only after a constructor or
// waitIdle() has returned, when no write is pending.
std::vector<std::string> g_changed;
void recordChange(const std::string& path) { g_changed.push_back(path); }

// A platform that keeps files in memory (the browser) persists them from this hook: it must hear
// of every flush, batch or not, and of a damaged save moved aside, or a reload loses the change.
TEST(KeyValueStore, FileChangedHookHearsEveryFlushAndTheSetAside) {
    sf::Clock::freezeAt(1709600000);
    sftest::TempDir dir("kv_hook");
    const std::string path = dir.file("save.xml");
    sftest::writeAll(path, "<save><int key=");
    g_changed.clear();
    // Installed before the store is constructed, because the move of the torn save happens in the
    // constructor and would otherwise go unheard.
    sf::setFileChangedHook(recordChange);
    {
        ::testing::internal::CaptureStderr();
        sf::KeyValueStore store(path);
        ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(g_changed.size(), 1u);
        EXPECT_NE(g_changed[0].find("save.xml.damaged-"), std::string::npos) << g_changed[0];
        store.setInt("coin", 5);
        store.waitIdle();
        {
            sf::KeyValueStore::Batch batch(store);
            store.setInt("coin", 6);
            store.setString("playerName", "Ann");
            store.waitIdle();
            // The two calls so far are the set-aside and the write of 5.
            EXPECT_EQ(g_changed.size(), 2u) << "nothing reaches the file inside a batch";
        }
        store.waitIdle();
        // Three calls in all: the copy's name, the write of 5, and one for the whole batch
        // although it had two setters. The first entry is compared with itself because its name
        // was already checked above.
        EXPECT_EQ(g_changed, (std::vector<std::string>{g_changed[0], path, path}));
    }
    sf::setFileChangedHook(nullptr);
    sf::Clock::reset();
}

TEST(KeyValueStore, SecondDamagedSaveDoesNotReplaceTheFirstCopy) {
    // With the clock frozen, both copies are made at the same time, so a name built from the time
    // alone would clash.
    sf::Clock::freezeAt(1709600000);
    sftest::TempDir dir("kv_damaged_twice");
    std::string path = dir.file("save.xml");
    sftest::writeAll(path, "first");
    ::testing::internal::CaptureStderr();
    { sf::KeyValueStore store(path); }
    sftest::writeAll(path, "second");
    { sf::KeyValueStore store(path); }
    ::testing::internal::GetCapturedStderr();
    auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {sftest::readAll(copies[0]), sftest::readAll(copies[1])};
    // Sorted by content, since the order of the copies' names need not follow the order in which
    // they were made.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
    sf::Clock::reset();
}

// A folder that refuses both ways of moving the damaged save aside: the game starts from
// defaults, says so once, and never writes over the damaged file while it runs.
TEST(KeyValueStore, DamagedSaveThatCannotBeSetAsideIsNeverWrittenOver) {
    sftest::TempDir dir("kv_stuck");
    const std::string path = dir.file("save.xml");
    const std::string torn = "<save><int key=\"coin\">7</int>";
    sftest::writeAll(path, torn);
    sf::FileOps refusing = sf::systemFileOps();
    refusing.link = refuseOnReadOnlyFolder;
    refusing.rename = refuseOnReadOnlyFolder;
    ::testing::internal::CaptureStderr();
    {
        // Declared before the store, so it is destroyed after it and the store's closing still
        // meets the refusing functions.
        sftest::ScopedFileOps scoped(refusing);
        sf::KeyValueStore store(path);
        EXPECT_EQ(store.getInt("coin", 100), 100);
        store.setInt("coin", 5);
        // No waitIdle() here: the refusal must already show when the setter returns, while the new
        // value stays readable in memory.
        EXPECT_FALSE(store.lastFlushSucceeded());
        EXPECT_EQ(store.getInt("coin", 0), 5);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    // One line covers the load, the refused flush and the closing together.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const std::string reason = "cannot be moved aside (" + std::string(std::strerror(EROFS)) + ")";
    EXPECT_NE(err.find(reason), std::string::npos) << err;
    EXPECT_NE(err.find("will not write over it"), std::string::npos) << err;
    EXPECT_EQ(sftest::readAll(path), torn);
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
}

// This and the two functions below replace write, open and fsync, so that a save fails at a
// different step in each case.
ssize_t writeOnFullDisk(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
int openOnReadOnlyFolder(const char*, int, mode_t) {
    errno = EROFS;
    return -1;
}
int fsyncFailing(int) {
    errno = EIO;
    return -1;
}

// Inputs: writes that fail (no folder, a full disk, a read-only folder, a failing fsync), twice.
// Expected: one stderr line naming the cause, the values kept in memory, the file as it was; once
// the disk is back the next flush writes the newest values.
TEST(KeyValueStore, FailedWritesKeepValuesInMemoryAndSaySoOnce) {
    // ops is in force only while the writes are meant to fail; error is the errno whose strerror
    // text the message must contain.
    struct Case {
        const char* name;
        sf::FileOps ops;
        int error;
    };
    // Each table starts as a copy of the real one with a single entry replaced, so the other steps
    // of a save still run on the real disk.
    sf::FileOps fullDisk = sf::systemFileOps();
    fullDisk.write = writeOnFullDisk;
    sf::FileOps readOnly = sf::systemFileOps();
    readOnly.open = openOnReadOnlyFolder;
    sf::FileOps badSync = sf::systemFileOps();
    badSync.fsync = fsyncFailing;
    const Case cases[] = {
        {"missing folder", sf::systemFileOps(), ENOENT},
        {"full disk", fullDisk, ENOSPC},
        {"read-only folder", readOnly, EROFS},
        {"failing fsync", badSync, EIO},
    };
    for (const Case& c : cases) {
        sftest::TempDir dir("kv_unwritable");
        // This case uses the real functions and fails because its folder does not exist, so it can
        // have no good first save.
        const bool noFolder = c.error == ENOENT;
        const std::string path = dir.file(noFolder ? "missing-folder/save.xml" : "save.xml");
        sf::KeyValueStore store(path);
        if (!noFolder) {
            store.setInt("coin", 8);
            // A good save of 8 must be on disk first, or there would be nothing to show that
            // failed writes leave the file alone.
            ASSERT_TRUE(store.waitIdle()) << c.name;
        }
        const std::string before = sftest::readAll(path);
        std::string err;
        {
            sftest::ScopedFileOps failing(c.ops);
            ::testing::internal::CaptureStderr();
            store.setInt("coin", 9);
            // Waiting after each setter keeps the two flushes from merging into one write, so the
            // single stderr line really covers two failures.
            EXPECT_FALSE(store.waitIdle()) << c.name;
            store.setInt("coin", 10);
            EXPECT_FALSE(store.waitIdle()) << c.name;
            err = ::testing::internal::GetCapturedStderr();
        }
        EXPECT_FALSE(store.lastFlushSucceeded()) << c.name;
        EXPECT_EQ(store.getInt("coin", 0), 10) << c.name;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
        EXPECT_NE(err.find(std::strerror(c.error)), std::string::npos) << c.name << ": " << err;
        EXPECT_NE(err.find("values kept in memory"), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(sftest::readAll(path), before) << c.name;
        // Repairs the one case that leaving the scope above does not; the others got the real
        // functions back there.
        if (noFolder) fs::create_directories(dir.path() / "missing-folder");
        store.setInt("coin", 11);
        EXPECT_TRUE(store.waitIdle()) << c.name;
        EXPECT_TRUE(store.lastFlushSucceeded()) << c.name;
        EXPECT_EQ(sf::KeyValueStore(path).getInt("coin", 0), 11) << c.name;
    }
}

TEST(KeyValueStore, StaleTemporaryFilesOfDeadWritersAreRemoved) {
    sftest::TempDir dir("kv_stale");
    std::string path = dir.file("save.xml");
    // 999999999 is above any pid the kernel hands out.
    sftest::writeAll(path + ".tmp999999999", "<save>");
    // Has a similar ending but not the save's name in front, so the clean-up in the constructor
    // must leave it alone.
    sftest::writeAll(dir.file("other.tmp1"), "keep");
    sf::KeyValueStore store(path);
    EXPECT_FALSE(fs::exists(path + ".tmp999999999"));
    EXPECT_TRUE(fs::exists(dir.file("other.tmp1")));
}

}  // namespace

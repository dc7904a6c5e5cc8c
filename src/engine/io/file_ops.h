#pragma once
// The few POSIX calls that replace the save and set a damaged one aside, reached through one
// table so that tests can make any of them fail (a full disk, a failing fsync, a folder that
// refuses a rename) without a special file system or a non-root user.
// Thread safety: fileOps() from any thread; setFileOps() only while no file is being written.

#include <cstddef>
#include <sys/types.h>

namespace sf {

struct FileOps {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

// The operating system's own calls.
const FileOps& systemFileOps();
// The table in use: the system's unless a test has replaced it.
const FileOps& fileOps();
// Replaces the table; null goes back to the system's. The table must outlive its use.
void setFileOps(const FileOps* ops);

}  // namespace sf

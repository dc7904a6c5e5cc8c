/*
 * Replaces a file's content through a temporary file and then tells a hook. The bytes are written,
 * synced and closed under the temporary name and only then renamed over the target, so a failure
 * before that point leaves the old content in place. The file calls go through the replaceable
 * fileOps() table. The hook is one process-wide atomic pointer, so it can be set on one thread and
 * called on another.
 */
#include "engine/io/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "engine/io/file_ops.h"

namespace sf {
namespace {

// Set on the main thread, read on the writer thread.
std::atomic<FileChangedHook> g_fileChangedHook{nullptr};

// "/data/save.xml" gives "/data", "save.xml" gives "." and "/save.xml" gives "/", because an empty
// name could not be opened for the folder sync.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads errno, so callers restore it after their cleanup. Returning false lets them end with one
// statement.
bool fail(std::string* error, const std::string& what, const std::string& path) {
    if (error != nullptr) {
        *error = what + " " + path + ": " + std::strerror(errno);
    }
    return false;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    // The pid keeps two processes sharing a data folder from writing one temporary file.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    const FileOps& ops = fileOps();
    int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(error, "cannot create", temp);
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next call starts 4 further
    // on with 6 left.
    while (left > 0) {
        ssize_t n = ops.write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The cleanup calls may change errno, and the message must name the first failure.
            int saved = errno;
            ops.close(fd);
            ops.unlink(temp.c_str());
            errno = saved;
            return fail(error, "cannot write", temp);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The sync comes before the rename; otherwise a power cut could leave the target's name on
    // data that never reached the disk.
    if (ops.fsync(fd) != 0) {
        int saved = errno;
        ops.close(fd);
        ops.unlink(temp.c_str());
        errno = saved;
        return fail(error, "cannot sync", temp);
    }
    if (ops.close(fd) != 0) {
        int saved = errno;
        ops.unlink(temp.c_str());
        errno = saved;
        return fail(error, "cannot close", temp);
    }
    if (ops.rename(temp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ops.unlink(temp.c_str());
        errno = saved;
        return fail(error, "cannot rename over", path);
    }
    // Without this the rename may be lost on power failure; a failure here leaves a valid file.
    int dir = ops.open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir >= 0) {
        ops.fsync(dir);
        ops.close(dir);
    }
    notifyFileChanged(path);
    return true;
}

void setFileChangedHook(FileChangedHook hook) {
    g_fileChangedHook.store(hook, std::memory_order_release);
}

// The pointer is loaded once, so a hook removed meanwhile cannot turn null between the test and
// the call.
void notifyFileChanged(const std::string& path) {
    if (FileChangedHook hook = g_fileChangedHook.load(std::memory_order_acquire); hook != nullptr) {
        hook(path);
    }
}

}  // namespace sf

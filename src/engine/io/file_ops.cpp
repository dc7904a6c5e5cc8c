#include "engine/io/file_ops.h"

#include <atomic>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace sf {
namespace {

// ::open is variadic; the table holds a plain three-argument call.
int openFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const FileOps kSystem{openFile, ::write, ::fsync, ::close, ::rename, ::link, ::unlink};
std::atomic<const FileOps*> g_ops{&kSystem};

}  // namespace

const FileOps& systemFileOps() { return kSystem; }

const FileOps& fileOps() { return *g_ops.load(std::memory_order_acquire); }

void setFileOps(const FileOps* ops) { g_ops.store(ops != nullptr ? ops : &kSystem, std::memory_order_release); }

}  // namespace sf

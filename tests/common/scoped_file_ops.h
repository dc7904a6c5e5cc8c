#pragma once
// Puts a file-call table in place for the length of a scope and always restores the system's,
// so a test can make one step of a save fail without touching the disk's permissions.

#include "engine/io/file_ops.h"

namespace sftest {

class ScopedFileOps {
public:
    explicit ScopedFileOps(const sf::FileOps& ops) : m_ops(ops) { sf::setFileOps(&m_ops); }
    ~ScopedFileOps() { sf::setFileOps(nullptr); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

private:
    sf::FileOps m_ops;
};

}  // namespace sftest

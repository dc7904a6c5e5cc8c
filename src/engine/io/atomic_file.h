#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the old content or the
// new one, never a mix: write a temporary file in the same folder, fsync it, rename it over the
// target, then fsync the folder so the rename itself survives a power cut.
// Thread safety: safe from any thread for different targets; one writer per target at a time.

#include <string>
#include <string_view>

namespace sf {

// True when the target now holds exactly bytes. On failure the target is untouched, the
// temporary file is removed and error (when given) says what failed.
bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Runs after every successful replace (and every notifyFileChanged), with the target's path. A
// platform whose files live in memory until it copies them out (the browser's IndexedDB) persists
// them here; none is set on the desktop. It runs on the thread that wrote the file (the save's
// writer thread where there is one); set it before the first write. Null removes it.
using FileChangedHook = void (*)(const std::string& path);
void setFileChangedHook(FileChangedHook hook);
// For changes made without writeFileAtomic (a damaged save moved aside).
void notifyFileChanged(const std::string& path);

}  // namespace sf

// Asset manifest: every file the game reads, with its size, the way it is made and its role.
// Shared by the generator and the asset check, so both read the same list. Standard library only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// One line of the manifest. A path holding "%d" is a pattern over [first, last].
struct ManifestEntry {
  std::string path;
  int width = 0;           // pictures; 0 for sounds and copies
  int height = 0;
  double seconds = 0.0;    // sounds
  std::string kind;        // how the generator makes it: panel, button, star, sound, ...
  std::map<std::string, std::string> params;
  std::string role;        // what the game uses it for
  int first = 0;
  int last = 0;
  bool isPattern = false;
  int line = 0;
};

// One concrete file: a pattern entry expanded with its index.
struct AssetFile {
  std::string path;
  const ManifestEntry* entry = nullptr;
  int index = 0;

  // Parameter of the entry; a value "a|b|c" gives the element for this index.
  std::string param(const std::string& key, const std::string& fallback = "") const;
  double number(const std::string& key, double fallback) const;
};

struct Manifest {
  std::vector<ManifestEntry> entries;

  // Every concrete file in manifest order, patterns expanded.
  std::vector<AssetFile> files() const;
  // The range declared for a pattern path, if any.
  const ManifestEntry* pattern(const std::string& path) const;
  // Frame-sheet entries (kind "sheet"): their frame lists sit beside them.
  std::vector<const ManifestEntry*> sheets() const;
};

// Reads a manifest; on a malformed line fills error with "file:line: reason" and returns nothing.
std::optional<Manifest> readManifest(const std::string& path, std::string& error);
std::optional<Manifest> parseManifest(const std::string& text, const std::string& name,
                                      std::string& error);

// "X.png" -> "X.plist".
std::string frameListPath(const std::string& sheetPath);
// Replaces the first "%d" with the number.
std::string expandPattern(const std::string& pattern, int index);
// Frame names of an animation: base + 1..count + ".png".
std::vector<std::string> frameNames(const std::string& base, int count);

}  // namespace assetgen

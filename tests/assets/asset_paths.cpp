/*
 * Finds asset paths and animation calls by running regular expressions over C++ source text, one
 * line at a time. The tree versions read each source file below a folder and pass its text to the
 * matching single-text scanner, joining the results. Literals found this way then go to
 * expandLiterals, which turns numbered patterns into concrete paths with the manifest's ranges.
 * Each result carries a "file:line" position so a failure can point at the source.
 */
#include "asset_paths.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace assetcheck {

std::vector<SourceLiteral> scanSource(const std::string& text, const std::string& name) {
  static const std::regex literal(
      R"re("((?:MainUi|Game|Star|Animation|particle|fonts|Music)/[^"\n]*\.(?:png|jpg|plist|ogg|ttf))")re");
  std::vector<SourceLiteral> out;
  std::stringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
         ++it) {
      out.push_back({(*it)[1].str(), name + ":" + std::to_string(lineNo)});
    }
  }
  return out;
}

std::vector<AnimationUse> scanAnimations(const std::string& text, const std::string& name) {
  // Name and count must be literals on the same line as the call; a call that passes a variable
  // for either is not recorded.
  static const std::regex call(R"re((?:MDAnimation::create|createFrameAnimation)\s*\(\s*"([^"]+)"\s*,\s*(\d+))re");
  std::vector<AnimationUse> out;
  std::stringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), call); it != std::sregex_iterator(); ++it) {
      out.push_back({(*it)[1].str(), std::stoi((*it)[2].str()), name + ":" + std::to_string(lineNo)});
    }
  }
  return out;
}

namespace {

// Calls fn(text, path) for every C++ source file below the folder.
template <typename Fn>
void forEachSource(const std::string& folder, Fn fn) {
  namespace fs = std::filesystem;
  if (!fs::exists(folder)) {
    return;
  }
  // The iteration order is unspecified, so callers must not rely on the order of results across
  // files.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    fn(buffer.str(), entry.path().generic_string());
  }
}

}  // namespace

std::vector<SourceLiteral> scanSourceTree(const std::string& folder) {
  std::vector<SourceLiteral> out;
  forEachSource(folder, [&](const std::string& text, const std::string& path) {
    const auto found = scanSource(text, path);
    out.insert(out.end(), found.begin(), found.end());
  });
  return out;
}

std::vector<AnimationUse> scanAnimationTree(const std::string& folder) {
  std::vector<AnimationUse> out;
  forEachSource(folder, [&](const std::string& text, const std::string& path) {
    const auto found = scanAnimations(text, path);
    out.insert(out.end(), found.begin(), found.end());
  });
  return out;
}

std::vector<std::string> expandLiterals(const std::vector<SourceLiteral>& literals,
                                        const assetgen::Manifest& manifest,
                                        std::vector<std::string>& problems) {
  std::vector<std::string> out;
  for (const auto& lit : literals) {
    // Plain paths are kept as they are, duplicates included.
    if (lit.path.find('%') == std::string::npos) {
      out.push_back(lit.path);
      continue;
    }
    const assetgen::ManifestEntry* e = manifest.pattern(lit.path);
    if (!e) {
      problems.push_back(lit.where + ": pattern " + lit.path + " has no range in the manifest");
      continue;
    }
    // Both ends are included: a range of 0..2 adds three paths.
    for (int i = e->first; i <= e->last; ++i) out.push_back(assetgen::expandPattern(lit.path, i));
  }
  return out;
}

}  // namespace assetcheck

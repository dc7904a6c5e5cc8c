// Collects every asset path the game can ask for: the manifest's files plus the string literals
// under the asset folders in the game's source, with "%d" patterns expanded from the manifest.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace assetcheck {

struct SourceLiteral {
  std::string path;
  std::string where;  // "file:line"
};

// Literals naming a file under MainUi/, Game/, Star/, Animation/, particle/, fonts/ or Music/.
std::vector<SourceLiteral> scanSource(const std::string& text, const std::string& name);
std::vector<SourceLiteral> scanSourceTree(const std::string& folder);

// A frame animation the code plays: its name and the number of frames it asks for.
struct AnimationUse {
  std::string name;
  int frames = 0;
  std::string where;
};

// Calls of MDAnimation::create or createFrameAnimation with a literal name and frame count.
std::vector<AnimationUse> scanAnimations(const std::string& text, const std::string& name);
std::vector<AnimationUse> scanAnimationTree(const std::string& folder);

// Expands each literal: plain paths stay, "%d" paths take the manifest's range. A pattern the
// manifest does not declare goes to problems.
std::vector<std::string> expandLiterals(const std::vector<SourceLiteral>& literals,
                                        const assetgen::Manifest& manifest,
                                        std::vector<std::string>& problems);

}  // namespace assetcheck

/*
 * Reads frame lists into a map from name to frame and hands the frames out by name. The overloads
 * that read a list differ in where the sheet comes from and share load, which checks each entry
 * against the sheet's size before making a frame. A second map records the names each list
 * supplied, so a list can be removed as a unit.
 */
#include "engine/render/sprite_frame_cache.h"

#include <cstdio>

#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/render/missing_assets.h"
#include "engine/render/texture_cache.h"

namespace sf {

namespace {

// Only the text after the last dot is replaced: "hero.walk.plist" gives "hero.walk.png".
std::string siblingPng(const std::string& plist) {
    const auto dot = plist.rfind('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return load(plist, nullptr, "");
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    if (texture == nullptr) {
        std::fprintf(stderr, "frames: %s has no texture to bind to\n", plist.c_str());
        return 0;
    }
    return load(plist, texture, "");
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, nullptr, textureFile);
}

// The sheet is the texture passed in, else textureFile, else the list's own "texture" string, else
// the sibling ".png". A result of 0 can mean a missing or unreadable list, a missing sheet, or a
// list with no usable entries.
int SpriteFrameCache::load(const std::string& plist, Texture* texture, const std::string& textureFile) {
    if (!FileUtils::exists(plist)) {
        MissingAssets::report("frame list", plist);
        return 0;
    }
    std::optional<Value> root = readPlist(plist);
    if (!root) {
        return 0;  // readPlist said why
    }
    const Value* frames = root->find("frames");
    if (frames == nullptr || !frames->isDict()) {
        std::fprintf(stderr, "frames: %s has no \"frames\" dictionary\n", plist.c_str());
        return 0;
    }
    if (texture == nullptr) {
        std::string file = textureFile;
        if (file.empty()) {
            const Value* named = root->find("texture");
            file = (named != nullptr && named->isString()) ? named->asString() : siblingPng(plist);
        }
        texture = TextureCache::getInstance().addImage(file);
        if (texture == nullptr) {
            return 0;
        }
    }
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    int added = 0;
    // Recorded only once list and sheet are both at hand, so a load that fails earlier does not
    // count the list as loaded; one whose entries are all skipped does count.
    std::vector<std::string>& names = m_loadedLists[plist];
    for (const auto& [name, entry] : frames->asDict()) {
        const Value* x = entry.find("x");
        const Value* y = entry.find("y");
        const Value* w = entry.find("w");
        const Value* h = entry.find("h");
        if (x == nullptr || y == nullptr || w == nullptr || h == nullptr) {
            std::fprintf(stderr, "frames: %s: frame %s lacks x, y, w or h; skipped\n", plist.c_str(), name.c_str());
            continue;
        }
        const Rect rect(static_cast<float>(x->asDouble()), static_cast<float>(y->asDouble()),
                        static_cast<float>(w->asDouble()), static_cast<float>(h->asDouble()));
        // Touching the edge is allowed: on a sheet 256 wide, x 192 with w 64 ends at 256 and
        // passes, while w 65 is skipped.
        if (rect.size.width <= 0.0f || rect.size.height <= 0.0f || rect.getMinX() < 0.0f ||
            rect.getMinY() < 0.0f || rect.getMaxX() > tw || rect.getMaxY() > th) {
            std::fprintf(stderr, "frames: %s: frame %s lies outside its %gx%g sheet; skipped\n", plist.c_str(),
                         name.c_str(), tw, th);
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect);
        frame->setName(name);
        // Replaces a frame already held under this name; sprites showing the old one keep it
        // through their own reference.
        m_frames[name] = frame;
        names.push_back(name);
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        return;
    }
    frame->setName(name);
    m_frames[name] = frame;
}

// The pointer is borrowed from the cache, so a caller that keeps it past a removal needs its own
// reference.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        MissingAssets::report("sprite frame", name);
        return nullptr;
    }
    return found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = m_loadedLists.find(plist);
    if (found == m_loadedLists.end()) {
        return;
    }
    // Names already removed one by one do no harm here, as erasing an absent key does nothing.
    for (const std::string& name : found->second) {
        m_frames.erase(name);
    }
    m_loadedLists.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_loadedLists.clear();
}

}  // namespace sf

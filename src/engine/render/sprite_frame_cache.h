#pragma once
// Sprite frames by name, filled from frame lists: an XML property list beside each sheet
// ("Animation/X.plist" for "Animation/X.png") with a "texture" path and a "frames" dictionary
// of name -> {x, y, w, h} (top-left origin, pixels, unrotated). A bad or missing list adds
// nothing and says why in one stderr line.
// Thread safety: main thread only.

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/sprite_frame.h"

namespace sf {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads the list; the sheet is the list's "texture" entry (or the same name with ".png").
    // Returns the number of frames added.
    int addSpriteFramesWithFile(const std::string& plist);
    // Loads the list bound to a texture already at hand (an async load's result).
    int addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    int addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null (with one stderr line per name) when no list supplied the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    // Whether the list was loaded already.
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return m_loadedLists.count(plist) != 0; }

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    std::size_t size() const { return m_frames.size(); }

private:
    int load(const std::string& plist, Texture* texture, const std::string& textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_loadedLists;
};

}  // namespace sf

#pragma once
// A number label drawn from a picture of fixed-size character cells (digit sheets): cell i holds
// the character startChar + i, cells run left to right, then top to bottom. Characters outside
// the sheet leave a blank cell. The content size is (length x cell width, cell height).
// Thread safety: main thread only.

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace sf {

class LabelAtlas : public Node {
public:
    // Null never: a missing sheet gives a label that measures right and draws nothing.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);

    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

protected:
    LabelAtlas() = default;

private:
    std::string m_text;
    std::string m_file;
    std::shared_ptr<Texture> m_texture;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = '0';
};

}  // namespace sf

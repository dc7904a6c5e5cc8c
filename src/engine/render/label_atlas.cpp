/*
 * Draws a string as a row of textured quads cut from one picture of equal cells. Creation loads
 * the sheet and stores the cell size and first character, then setString records the text and
 * works out the content size from it. draw reads that stored state and builds its triangle list
 * afresh, so changing the text never touches the picture.
 */
#include "engine/render/label_atlas.h"

#include <vector>

#include "engine/core/director.h"
#include "engine/render/quad.h"
#include "engine/render/texture_cache.h"

namespace sf {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap) {
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    if (!Node::init()) {
        return false;
    }
    m_file = charMapFile;
    m_texture = TextureCache::share(TextureCache::getInstance().addImage(charMapFile));
    // Negative sizes become 0, which gives a label without area that draw skips before it divides
    // by the cell size.
    m_itemWidth = std::max(0, itemWidth);
    m_itemHeight = std::max(0, itemHeight);
    m_startChar = startCharMap;
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    setContentSize(Size(static_cast<float>(m_itemWidth) * static_cast<float>(text.size()),
                        static_cast<float>(m_itemHeight)));
    Director::markDirty();
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_text.empty() || m_itemWidth <= 0 || m_itemHeight <= 0 || renderer.isTextHidden()) {
        return;
    }
    const int tw = m_texture->getPixelsWide();
    const int th = m_texture->getPixelsHigh();
    // Whole cells only: a sheet 100 pixels wide with 16-pixel cells has 6 columns, and the last 4
    // pixels are ignored.
    const int columns = tw / m_itemWidth;
    const int rows = th / m_itemHeight;
    if (columns <= 0 || rows <= 0) {
        return;
    }
    const Color4B tint = displayedTint(*this);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_text.size() * 4);
    indices.reserve(m_text.size() * 6);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        // The text is read byte by byte, and the cast keeps bytes above 127 from turning negative.
        // With a start of 48, the character '7' (55) gives cell 7.
        const int cell = static_cast<unsigned char>(m_text[i]) - m_startChar;
        if (cell < 0 || cell >= columns * rows) {
            continue;
        }
        // With 10 columns of 16 pixels, cell 12 is column 2 of row 1, so cx is 32.
        const float cx = static_cast<float>((cell % columns) * m_itemWidth);
        const float cy = static_cast<float>((cell / columns) * m_itemHeight);
        const UvRect uv{cx / tw, cy / th, (cx + m_itemWidth) / tw, (cy + m_itemHeight) / th};
        Vertex quad[4];
        makeQuad(quad, nodeToWorld,
                 Rect(static_cast<float>(i) * m_itemWidth, 0.0f, static_cast<float>(m_itemWidth),
                      static_cast<float>(m_itemHeight)),
                 uv, tint);
        // Counted from the vertices and not from i, because skipped characters add none. The
        // second quad drawn gets base 4 and indices 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), quad, quad + 4);
        for (int k : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(base + k);
        }
    }
    if (!indices.empty()) {
        renderer.drawTriangles(m_texture.get(), vertices, indices, BlendMode::Normal);
    }
}

}  // namespace sf

#pragma once
// A TrueType text label. Every font name maps onto the font the game ships ("Arial",
// "Microsoft Yahei" -> fonts/DejaVuSans.ttf; names with "Bold" -> fonts/DejaVuSans-Bold.ttf);
// a .ttf path that exists is used as it is. Text is rasterised at the output's pixel scale so it
// stays sharp on large windows. The content size is the text's size (or the given dimensions).
// The anchor defaults to the centre.
// Thread safety: main thread only.

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace sf {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    SF_CREATE_FUNC(Label)
    // dimensions 0 x 0: as large as the text; a width wraps lines, a height fixes the box.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return m_fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_fontSize; }

    // The glyph colour; the node colour and opacity tint it further.
    void setTextColor(const Color4B& colour);
    const Color4B& getTextColor() const { return m_textColor; }

    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }

    // A rim of `width` pixels around every glyph.
    void enableOutline(const Color4B& colour, int width);
    void disableEffect();

    // The picture of the glyphs (null for an empty text) and of the outline (null without one).
    Texture* getTexture() const { return m_glyphs.get(); }
    Texture* getOutlineTexture() const { return m_rim.get(); }

    // The resource name of the font file actually used.
    const std::string& getFontFile() const { return m_fontFile; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

protected:
    Label() = default;

private:
    void relayout();
    // Where the plain text sits inside the content box, in node space.
    Rect textRect() const;
    bool rasterise(float scale);

    std::string m_text;
    std::string m_fontName = "Arial";
    std::string m_fontFile;
    float m_fontSize = 12.0f;
    Color4B m_textColor{255, 255, 255, 255};
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    Size m_dimensions;
    Color4B m_outlineColor{0, 0, 0, 255};
    int m_outline = 0;

    // The pictures at m_scale output pixels per design unit; made again when the scale changes.
    std::shared_ptr<Texture> m_glyphs;
    std::shared_ptr<Texture> m_rim;
    float m_scale = 0.0f;
    Size m_textSize;  // of the plain text, design units
};

// The resource name of the TrueType file a font name stands for.
std::string resolveFontFile(const std::string& fontName);

}  // namespace sf

/*
 * Turns a string into a glyph picture, plus a rim picture when an outline is set, and draws them
 * as textured quads. Setters that affect the shape store their value and call relayout(), which
 * picks the font file, rasterises at scale 1 to measure the text and sets the content size. draw()
 * rasterises again when the output's scale differs from that of the pictures, but still places
 * them by the size measured at scale 1, so the layout does not shift with the window. If
 * rasterising fails, the label has no pictures and draws nothing.
 */
#include "engine/render/label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"
#include "engine/render/quad.h"

namespace sf {

namespace {

// The length test comes first: for a shorter string the unsigned subtraction would wrap round and
// compare() would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lower(std::string s) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TextAlign toAlign(TextHAlignment h) {
    switch (h) {
        case TextHAlignment::CENTER:
            return TextAlign::Center;
        case TextHAlignment::RIGHT:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

// A label's picture comes back from its text: the rasteriser draws the same request again.
Texture::Source drawnAgain(const TextRequest& request) {
    // The request is captured by value, so the source works after the label has changed or gone.
    // The rasteriser is looked up at each call and may be absent by then.
    return [request]() -> std::optional<Image> {
        TextRasterizer* text = textRasterizer();
        return text != nullptr ? text->render(request) : std::nullopt;
    };
}

}  // namespace

// The lower-case copy serves only for matching; the file is looked up under the name as given. A
// "Title-Bold.ttf" that does not exist falls through to the shipped bold font.
std::string resolveFontFile(const std::string& fontName) {
    const std::string name = lower(fontName);
    if ((endsWith(name, ".ttf") || endsWith(name, ".otf")) && FileUtils::exists(fontName)) {
        return fontName;
    }
    return name.find("bold") != std::string::npos ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    // The fields are set directly and not through the setters, so the text is rasterised once for
    // all of them.
    label->m_text = text;
    label->m_fontName = font;
    label->m_fontSize = size;
    label->m_dimensions = dimensions;
    label->m_hAlign = hAlignment;
    label->m_vAlign = vAlignment;
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithSystemFont(text, fontFile, size, dimensions, hAlignment, vAlignment);
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Rasterising is costly, so setting the same text again does nothing.
    if (text != m_text) {
        m_text = text;
        relayout();
    }
}

void Label::setSystemFontName(const std::string& font) {
    if (font != m_fontName) {
        m_fontName = font;
        relayout();
    }
}

void Label::setSystemFontSize(float size) {
    if (size != m_fontSize) {
        m_fontSize = size;
        relayout();
    }
}

void Label::setTextColor(const Color4B& colour) {
    // No relayout is needed: the colour goes into the quad's vertices in draw(), not into the
    // picture.
    m_textColor = colour;
    Director::markDirty();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment != m_hAlign) {
        m_hAlign = alignment;
        relayout();
    }
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment != m_vAlign) {
        m_vAlign = alignment;
        relayout();
    }
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlign = h;
    m_vAlign = v;
    relayout();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    relayout();
}

void Label::enableOutline(const Color4B& colour, int width) {
    m_outlineColor = colour;
    // A negative width becomes 0, which means no outline.
    m_outline = std::max(0, width);
    relayout();
}

void Label::disableEffect() {
    m_outline = 0;
    relayout();
}

// Both pictures are dropped first, so a failure never leaves an old text showing. Returns true for
// an empty picture too; callers must check m_glyphs as well.
bool Label::rasterise(float scale) {
    m_glyphs.reset();
    m_rim.reset();
    // Stored before anything can fail, so draw() does not try again every frame at a scale that
    // has just failed.
    m_scale = scale;
    TextRasterizer* text = textRasterizer();
    if (text == nullptr) {
        static std::once_flag once;
        std::call_once(once, [] { std::fprintf(stderr, "label: no text rasteriser installed\n"); });
        return false;
    }
    if (!FileUtils::exists(m_fontFile)) {
        MissingAssets::report("font", m_fontFile);
        return false;
    }
    TextRequest request;
    request.text = m_text;
    request.fontPath = FileUtils::resourcePath(m_fontFile);
    // Size 12 at scale 1.5 gives 18 pixels. The lower bound of 1 keeps tiny text from rounding to
    // 0.
    request.pixelSize = std::max(1, static_cast<int>(std::lround(m_fontSize * scale)));
    request.align = toAlign(m_hAlign);
    request.wrapWidth = static_cast<int>(std::lround(m_dimensions.width * scale));
    std::optional<Image> glyphs = text->render(request);
    if (!glyphs) {
        return false;
    }
    if (!glyphs->empty()) {
        m_glyphs = Texture::fromImage("label:" + m_text, std::move(*glyphs), drawnAgain(request));
    }
    // The same request is reused with only the outline added; the glyphs' source holds its own
    // earlier copy without it. A rim that fails to render is left out and the label still counts
    // as rasterised.
    if (m_outline > 0 && m_glyphs) {
        request.outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_outline) * scale)));
        std::optional<Image> rim = text->render(request);
        if (rim && !rim->empty()) {
            m_rim = Texture::fromImage("label-outline:" + m_text, std::move(*rim), drawnAgain(request));
        }
    }
    return true;
}

void Label::relayout() {
    m_fontFile = resolveFontFile(m_fontName);
    // Measure at one pixel per unit; drawing makes a sharper copy when the output is larger.
    m_textSize = Size();
    // At scale 1 a pixel equals a design unit, so the picture's size is the text's size. On
    // failure the size stays zero and draw() returns early.
    if (rasterise(1.0f) && m_glyphs) {
        m_textSize = Size(static_cast<float>(m_glyphs->getPixelsWide()), static_cast<float>(m_glyphs->getPixelsHigh()));
    }
    Size content = m_textSize;
    if (m_dimensions.width > 0.0f) {
        content.width = m_dimensions.width;
    }
    if (m_dimensions.height > 0.0f) {
        content.height = m_dimensions.height;
    }
    setContentSize(content);
    Director::markDirty();
}

Rect Label::textRect() const {
    const Size box = getContentSize();
    float x = 0.0f;
    if (m_hAlign == TextHAlignment::CENTER) {
        x = (box.width - m_textSize.width) * 0.5f;
    } else if (m_hAlign == TextHAlignment::RIGHT) {
        x = box.width - m_textSize.width;
    }
    // The y axis points up, so top alignment needs the largest y. A text of 80 x 20 in a box of
    // 200 x 50, centred across and at the top, sits at (60, 30). Text taller than the box gets a
    // negative y and hangs out below.
    float y = box.height - m_textSize.height;
    if (m_vAlign == TextVAlignment::CENTER) {
        y = (box.height - m_textSize.height) * 0.5f;
    } else if (m_vAlign == TextVAlignment::BOTTOM) {
        y = 0.0f;
    }
    return Rect(x, y, m_textSize.width, m_textSize.height);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_text.empty() || m_textSize.width <= 0.0f) {
        return;
    }
    const float scale = std::max(0.25f, renderer.contentScale());
    // The small tolerance avoids rasterising for rounding noise. relayout() leaves the pictures at
    // scale 1, so after a change of text this makes the sharp copy once.
    if (std::fabs(scale - m_scale) > 0.01f) {
        rasterise(scale);
    }
    // Tested after rasterise(), which may have just failed and left no picture.
    if (!m_glyphs || renderer.isTextHidden()) {
        return;
    }
    const Rect text = textRect();
    const float x = text.origin.x;
    const float y = text.origin.y;
    const Color4B tint = displayedTint(*this);
    Vertex quad[4];
    if (m_rim) {
        // The rim's margin on each side, turned from pixels into design units: a rim 66 pixels
        // wide around glyphs 60 wide at scale 1.5 gives 6 * 0.5 / 1.5 = 2 units.
        const float o = static_cast<float>(m_rim->getPixelsWide() - m_glyphs->getPixelsWide()) * 0.5f / m_scale;
        // Only the alpha of the node's tint reaches the rim, so it fades with the label but keeps
        // its own colour.
        const Color4B rimColour = multiply(m_outlineColor, Color4B(255, 255, 255, tint.a));
        makeQuad(quad, nodeToWorld, Rect(x - o, y - o, m_textSize.width + 2.0f * o, m_textSize.height + 2.0f * o),
                 UvRect{}, rimColour);
        renderer.drawQuad(m_rim.get(), quad, BlendMode::Normal);
    }
    makeQuad(quad, nodeToWorld, Rect(x, y, m_textSize.width, m_textSize.height), UvRect{},
             multiply(m_textColor, tint));
    // Drawn after the rim, so that the glyphs lie on top of it.
    renderer.drawQuad(m_glyphs.get(), quad, BlendMode::Normal);
}

}  // namespace sf

#pragma once
// The two services the render module needs from the platform but cannot implement without it:
// decoding and writing image files, and rasterising text. The backend installs them at start-up
// (sf::installSdlMedia); until then loads fail with a clear line and nothing is drawn.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace sf {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Decodes a file given by full path. Called from worker threads as well as the main thread.
    virtual std::optional<Image> decode(const std::string& fullPath) = 0;
    // Writes a PNG; false (with a line on stderr) when it cannot.
    virtual bool writePng(const std::string& fullPath, const Image& image) = 0;
    // A worker thread that decoded is about to end: free what the library kept for it.
    virtual void threadFinished() {}
};

enum class TextAlign { Left, Center, Right };

struct TextRequest {
    std::string text;         // UTF-8; "\n" starts a new line
    std::string fontPath;     // full path of a TrueType file
    int pixelSize = 12;       // font size in output pixels
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;        // in pixels; 0 wraps only at "\n"
    int outline = 0;          // outline thickness in pixels; 0 for plain glyphs
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // White glyphs on transparent pixels (the label tints them). Main thread only.
    // Returns nullopt when the font cannot be opened; an empty text gives an empty image.
    virtual std::optional<Image> render(const TextRequest& request) = 0;
};

// Installed services; null until a backend installs them. Install on the main thread before
// any load starts.
ImageCodec* imageCodec();
TextRasterizer* textRasterizer();
void installMedia(std::shared_ptr<ImageCodec> codec, std::shared_ptr<TextRasterizer> text);

}  // namespace sf

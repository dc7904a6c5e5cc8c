/*
 * Holds the installed codec and rasteriser in two shared pointers; the getters only lend raw
 * pointers, so fetch them again after another installMedia.
 */
#include "engine/render/media.h"

namespace sf {

namespace {
std::shared_ptr<ImageCodec> g_codec;
std::shared_ptr<TextRasterizer> g_text;
}  // namespace

ImageCodec* imageCodec() { return g_codec.get(); }
TextRasterizer* textRasterizer() { return g_text.get(); }

void installMedia(std::shared_ptr<ImageCodec> codec, std::shared_ptr<TextRasterizer> text) {
    g_codec = std::move(codec);
    g_text = std::move(text);
}

}  // namespace sf

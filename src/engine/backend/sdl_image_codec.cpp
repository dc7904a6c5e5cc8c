// Image files through SDL_image: decoding any format it knows into RGBA, and writing PNGs.
// Limits: decodes whole files into memory; no streaming. Depends on: SDL2, SDL2_image.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_surface_image.h"

namespace sf {

namespace {

// Holds no state of its own. Failures are logged to stderr and returned as nullopt or false, never
// thrown from here.
class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec() {
        // Loading the format libraries up front keeps worker threads from racing on it.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }

    std::optional<Image> decode(const std::string& fullPath) override {
        SDL_Surface* loaded = IMG_Load(fullPath.c_str());
        if (loaded == nullptr) {
            std::fprintf(stderr, "image: cannot decode %s: %s\n", fullPath.c_str(), IMG_GetError());
            return std::nullopt;
        }
        // The loaded surface has whatever pixel format the file gave; the conversion makes it an
        // Image. The surface is freed before the result is tested, so the failure path releases it
        // too.
        Image image = imageFromSurface(loaded);
        SDL_FreeSurface(loaded);
        if (image.empty()) {
            std::fprintf(stderr, "image: cannot convert %s: %s\n", fullPath.c_str(), SDL_GetError());
            return std::nullopt;
        }
        return image;
    }

    // SDL keeps a per-thread error buffer that only this call frees.
    void threadFinished() override { SDL_TLSCleanup(); }

    bool writePng(const std::string& fullPath, const Image& image) override {
        if (image.empty()) {
            std::fprintf(stderr, "image: nothing to write to %s\n", fullPath.c_str());
            return false;
        }
        // Wraps the image's pixels without copying them, so the image must outlive the surface. A
        // row is width * 4 bytes: 400 for a picture 100 wide. The const_cast is there because SDL
        // takes a non-const pointer; saving only reads.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
            SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            std::fprintf(stderr, "image: cannot wrap pixels for %s: %s\n", fullPath.c_str(), SDL_GetError());
            return false;
        }
        const int result = IMG_SavePNG(surface, fullPath.c_str());
        // Frees the wrapper only; the pixels still belong to the image.
        SDL_FreeSurface(surface);
        if (result != 0) {
            std::fprintf(stderr, "image: cannot write %s: %s\n", fullPath.c_str(), IMG_GetError());
            return false;
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<ImageCodec> makeSdlImageCodec() {
    return std::make_shared<SdlImageCodec>();
}

bool writeScreenshotPng(const std::optional<Image>& image, const std::string& path, std::string& error) {
    if (!image) {
        error = "cannot read the frame back for " + path;
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // A bare name such as shot.png has no parent folder, so there is nothing to create.
    if (!parent.empty()) {
        // The error is dropped because a folder that could not be made shows up as a failed write
        // below.
        std::filesystem::create_directories(parent, ignored);
    }
    // Uses the installed codec, so media services must be installed first; without one the call
    // fails with a message.
    ImageCodec* codec = imageCodec();
    if (codec == nullptr || !codec->writePng(path, *image)) {
        error = "cannot write screenshot " + path;
        return false;
    }
    return true;
}

void installSdlMedia() {
    static std::once_flag once;
    static std::shared_ptr<ImageCodec> codec;
    static std::shared_ptr<TextRasterizer> text;
    // The two services are built once and kept in statics, so later calls install the same objects
    // again instead of opening new ones.
    std::call_once(once, [] {
        codec = makeSdlImageCodec();
        text = makeSdlTextRasterizer();
    });
    installMedia(codec, text);
}

}  // namespace sf

// Text through SDL_ttf: UTF-8 lines rendered white on transparent pixels, aligned and wrapped,
// with an optional outline pass for outlined captions.
// Limits: fonts stay open (one per file and size) until the process ends; main thread only.
// Depends on: SDL2, SDL2_ttf.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <utility>

#include "engine/backend/sdl_media.h"
#include "engine/backend/sdl_surface_image.h"

namespace sf {

namespace {

class SdlTextRasterizer final : public TextRasterizer {
public:
    SdlTextRasterizer() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            std::fprintf(stderr, "text: cannot start SDL_ttf: %s\n", TTF_GetError());
        }
    }

    ~SdlTextRasterizer() override {
        for (auto& [key, font] : m_fonts) {
            if (font != nullptr) {
                TTF_CloseFont(font);
            }
        }
        TTF_Quit();
    }

    std::optional<Image> render(const TextRequest& request) override {
        TTF_Font* font = open(request.fontPath, request.pixelSize);
        if (font == nullptr) {
            return std::nullopt;
        }
        if (request.text.empty()) {
            return Image{};
        }
        int align = TTF_WRAPPED_ALIGN_LEFT;
        if (request.align == TextAlign::Center) {
            align = TTF_WRAPPED_ALIGN_CENTER;
        } else if (request.align == TextAlign::Right) {
            align = TTF_WRAPPED_ALIGN_RIGHT;
        }
        TTF_SetFontWrappedAlign(font, align);
        TTF_SetFontOutline(font, request.outline);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::max(0, request.wrapWidth)));
        TTF_SetFontOutline(font, 0);
        if (surface == nullptr) {
            std::fprintf(stderr, "text: cannot render \"%s\": %s\n", request.text.c_str(), TTF_GetError());
            return Image{};
        }
        Image image = imageFromSurface(surface);
        SDL_FreeSurface(surface);
        return image;
    }

private:
    TTF_Font* open(const std::string& path, int size) {
        const auto key = std::make_pair(path, size);
        if (auto found = m_fonts.find(key); found != m_fonts.end()) {
            return found->second;
        }
        TTF_Font* font = TTF_OpenFont(path.c_str(), std::max(1, size));
        if (font == nullptr) {
            std::fprintf(stderr, "text: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        }
        // A failed open is remembered too, so a bad font costs one line, not one per frame.
        m_fonts.emplace(key, font);
        return font;
    }

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace

std::shared_ptr<TextRasterizer> makeSdlTextRasterizer() {
    return std::make_shared<SdlTextRasterizer>();
}

}  // namespace sf

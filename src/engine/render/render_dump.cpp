// What each render node adds to its state-dump entry. Kept in one file so that only this file
// (not every node's own source) pays for parsing the JSON library.

#include <nlohmann/json.hpp>

#include "engine/core/state_dump.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/missing_assets.h"
#include "engine/render/particle_system.h"
#include "engine/render/progress_timer.h"
#include "engine/render/quad.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace sf {

void Label::describe(nlohmann::json& out) const {
    // The base entry is written first, so keys set below win over equal ones from the base.
    Node::describe(out);
    out["class"] = "Label";
    out["text"] = m_text;
    // What layout checks need: where the text itself lands, how big it reads, and its colours.
    const AffineTransform world = getNodeToWorldTransform();
    describeBox(out, "textBox", world.apply(textRect()));
    // Subtracting the transformed origin removes the translation, leaving the length of one upward
    // unit in world space. Font size 20 under a scale of 2 is reported as 40, and rotation does
    // not change it.
    const Vec2 up = world.apply(Vec2(0.0f, 1.0f)) - world.apply(Vec2());
    out["fontSize"] = m_fontSize * up.length();
    // The fill is reported as tinted by the node, whereas the outline colour below is the plain
    // setting.
    const Color4B fill = multiply(m_textColor, displayedTint(*this));
    out["textColor"] = {fill.r, fill.g, fill.b, fill.a};
    // The key is absent, not zero, for text without an outline.
    if (m_outline > 0) {
        out["outline"] = {{"width", m_outline},
                          {"color", {m_outlineColor.r, m_outlineColor.g, m_outlineColor.b, m_outlineColor.a}}};
    }
}

void LabelAtlas::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "LabelAtlas";
    out["text"] = m_text;
    describeBox(out, "textBox", getScreenBox());
    out["texture"] = m_file;
}

void LayerColor::describe(nlohmann::json& out) const {
    Layer::describe(out);
    out["class"] = "LayerColor";
    const Color3B c = getColor();
    // These are the layer's own colour and opacity, not the displayed values that Label reports.
    out["color"] = {c.r, c.g, c.b, getOpacity()};
}

void Menu::describe(nlohmann::json& out) const {
    Layer::describe(out);
    out["class"] = "Menu";
    out["enabled"] = m_enabled;
}

void MenuItem::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "MenuItem";
    out["enabled"] = m_enabled;
    // The touch area is given in node space, so it needs the world transform before it can be
    // compared with other boxes.
    describeBox(out, "hit", getNodeToWorldTransform().apply(getTouchArea()));
}

void ParticleSystem::describe(nlohmann::json& out) const {
    Node::describe(out);
    // ParticleExplosion does not override this method, so explosions appear under this name as
    // well.
    out["class"] = "ParticleSystem";
    out["particles"] = getParticleCount();
    // Without a texture the key is still written, as an empty string; the timer and sprite entries
    // leave it out instead.
    out["texture"] = m_texture ? m_texture->getPath() : "";
}

void ProgressTimer::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "ProgressTimer";
    out["percentage"] = m_percentage;
    // Both checks are needed, since the sprite may be unset or have no texture yet.
    if (m_sprite && m_sprite->getTexture() != nullptr) {
        out["texture"] = m_sprite->getTexture()->getPath();
    }
}

void RenderTexture::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "RenderTexture";
}

void Sprite::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "Sprite";
    // Present only when the sprite holds a frame; the texture entries below do not depend on it.
    if (m_frame) {
        out["frame"] = m_frame->getName();
    }
    if (m_texture) {
        out["texture"] = m_texture->getPath();
        // The part of the picture shown, so inspection can tell its opaque shape from its box.
        out["textureRect"] = {m_rect.getMinX(), m_rect.getMinY(), m_rect.size.width, m_rect.size.height};
        // Flips are written only when set, so a reader must take a missing key as false.
        if (m_flippedX) out["flipX"] = true;
        if (m_flippedY) out["flipY"] = true;
    } else if (!m_missing.empty()) {
        // Reached only without a texture, so one entry never holds both a texture and a missing
        // name.
        out["missing"] = m_missing;
    }
}

void MissingAssets::registerDumpProvider() {
    // The lambda captures nothing and asks for the figures each time it is called, so a dump shows
    // the state at that moment and not at registration.
    StateDump::registerProvider("assets", [] {
        return nlohmann::json{{"missing", count()},
                              {"missingFiles", paths()},
                              {"textures", TextureCache::getInstance().size()},
                              {"textureBytes", TextureCache::getInstance().pictureBytes()},
                              {"heldPixelBytes", TextureCache::getInstance().heldPixelBytes()}};
    });
}

}  // namespace sf

#pragma once
// TBaseLayer: the base of the full-screen layers that answer the device's back key. A back key
// (codes 6, 7, 10) released over such a layer opens the exit prompt on it, but only on the
// front-most visible base layer of the running scene, and only while no prompt is open there.
// The prompt's first button closes it; the second ends the app through the engine (a quit
// request), with the save already written.
// Derived layers that override onEnter call TBaseLayer::onEnter first.
// Main thread only.

#include "engine/core/scene.h"
#include "engine/input/key_code.h"

namespace sf {
class Event;
class LayerColor;
}  // namespace sf

class TBaseLayer : public sf::Layer {
public:
    SF_CREATE_FUNC(TBaseLayer)

    void onEnter() override;
    void onExit() override;

    void onKeyPressed(sf::KeyCode key, sf::Event* event) override;
    void onKeyReleased(sf::KeyCode key, sf::Event* event) override;
    // Builds the exit prompt over the layer.
    void createTipLayer();
    // Closes the prompt (its first button).
    void closeTipLayer();
    // Ends the app (the prompt's second button).
    void requestQuit();

    sf::LayerColor* getTipLayer() const { return m_tipLayer; }
    static bool isBackKey(sf::KeyCode key);
    // Whether any base layer of the running scene shows its prompt.
    static bool isPromptOpen();

protected:
    TBaseLayer() = default;
    ~TBaseLayer() override;

private:
    sf::LayerColor* m_tipLayer = nullptr;
    bool m_quitRequested = false;
};

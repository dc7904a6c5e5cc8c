#pragma once
// TBaseLayer: the base of the full-screen layers that answer the device's back key. A back key
// (codes 6, 7, 10) released over such a layer opens the exit prompt on it, but only on the
// front-most visible base layer of the running scene, and only while no prompt is open there.
// The prompt's first button closes it; the second ends the app through the engine (a quit
// request), with the save already written.
// Desktop keys, also on the front-most shown base layer only: M switches the sound (the title's
// sound switch), P and Space ask the layer to pause its game (play layers answer).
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

    // Flips the player's sound switch: off stops the music, on starts this screen's music.
    virtual void toggleSound();
    // The switch changed (from any screen): layers that show it redraw it.
    virtual void soundSwitched() {}
    // Tells every entered base layer that the switch changed.
    static void notifySoundSwitched();

protected:
    // P or Space: pause the game this layer plays; true when the key was used.
    virtual bool onPauseKey() { return false; }
    // The music of this screen when the sound comes back on.
    virtual void startScreenMusic();

    TBaseLayer() = default;
    ~TBaseLayer() override;

private:
    sf::LayerColor* m_tipLayer = nullptr;
    bool m_quitRequested = false;
};

#pragma once
// The hub scene's entry in the state dump ("frontend": frames loaded, still loading, which layer
// shows). Main thread only.

// Registering again replaces the entry; it always describes the scene g_pSceneMainMenu names.
void registerMainMenuDump();
void unregisterMainMenuDump();

#pragma once
// The host's two music callbacks. The host may call them from any thread, so they only record the
// reported setting in an atomic; the main thread moves it into the persisted sound switch
// (GAMEDATA::getAudioSwitch does so before every read, and the frame loop may call
// applyPendingMusicSwitch). Music already playing is left alone; the switch takes effect at the
// next play request.

extern "C" {
// Music enabled: the sound switch becomes 0 (sound on). Any thread.
void onMusicEnabledT();
// Music disabled: the sound switch becomes 1 (sound off). Any thread.
void onMusicEnabledF();
}

// Main thread: the switch value last reported and not yet taken (0 or 1), or -1 when none.
int takePendingMusicSwitch();
// Main thread: writes the last reported setting, if any, to the save. True when it wrote one.
bool applyPendingMusicSwitch();

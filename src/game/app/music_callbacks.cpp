// The Android host's bridge to the music callbacks, which live with the sound switch in data.
#include "game/app/music_callbacks.h"

#ifdef __ANDROID__
#include <jni.h>
// The host activity declares the two native methods; their symbols follow its class name.
extern "C" JNIEXPORT void JNICALL Java_org_starfold_game_AppActivity_onMusicEnabledT(JNIEnv*, jobject) {
    onMusicEnabledT();
}
extern "C" JNIEXPORT void JNICALL Java_org_starfold_game_AppActivity_onMusicEnabledF(JNIEnv*, jobject) {
    onMusicEnabledF();
}
#endif

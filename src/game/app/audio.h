#pragma once
// Audio: the game's one way to play music and sound effects. Every sound has its own operation
// naming a fixed file under "Music/"; callers pick the moment. While the player's sound switch
// (GAMEDATA::getAudioSwitch) is not 0 nothing new starts; pausing, resuming and stopping the
// music always act.
// Created on first use and kept for the whole process. Main thread only.

class Audio {
public:
    static Audio* getInstance();

    // Preloads every effect and both music tracks (once, at start-up).
    void prepare();

    // Music: each starts its track looping (replacing what plays), then sets the volume.
    void playMainBGM();
    void playBGM();
    void playClassicBGM();
    void pauseBGM();
    void resumeBGM();
    // Stops the track; it stays loaded.
    void stopBGM();

    void playReadyGo();
    void playPop();
    // The combo sound of a pop of n pieces: none below 5, then three steps at 5, 7 and 10.
    void playCombo(int n);
    void playNotCrush();
    void playButton();
    void playSiggleModel();
    void playAchieveTarget();
    void playBuyProp();
    void playChange();
    void playChangeColor();
    void playRestructure();
    void playStreng();
    void playTimeOver();
    // The settlement's counting sound; stopAddScore stops it if it is still the one playing.
    void playAddScore();
    void stopAddScore();

    bool isEffectPlaying(unsigned id) const;

    // The sound file of a combo of n pieces, or null when it has none.
    static const char* comboSoundFor(int n);

private:
    Audio() = default;

    // The switch test shared by every play operation.
    static bool soundOn();
    unsigned playEffect(const char* path);
    void playMusic(const char* path, float volume);

    unsigned m_addScoreId = 0;
};

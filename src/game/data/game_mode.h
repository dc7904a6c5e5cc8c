#pragma once
// The kind of game being set up or played. The numbers are the ones the state dump shows.

enum class GameMode : int {
    None = 0,  // nothing chosen yet
    Classic = 1,
    Level = 2,
    Time = 3,
    Pk = 4,
};

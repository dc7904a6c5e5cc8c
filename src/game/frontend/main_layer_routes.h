#pragma once
// The ways into the hub from the title menu and the mode select: each shows a new hub in the
// front-end scene with the content of its route.
// Main thread only.

class MainLayer;

enum class HubRoute {
    // The title menu's leaderboard button: the weekly boards and the start button.
    Leaderboards,
    // The title menu's PK button (game mode already 4): the PK leaderboard and the PK enter button.
    PkLeaderboard,
    // The mode select's time button: the time-prop screen, its stamina already settled.
    TimeProps,
};

// Lets the front-end scene build hubs (once, at launch).
void installHub();
// Whether this build has the screens the route leads to.
bool canOpenHub(HubRoute route);
// Shows a new hub through g_pSceneMainMenu and gives it the route's content; null when the
// route is not in this build or there is no front-end scene.
MainLayer* openHub(HubRoute route);

#pragma once
// What a tap on the board does next. The numbers are the ones the state dump shows.

enum class TouchState : int {
    Pick = 1,          // a tap highlights the group under it
    Confirm = 2,       // a group is highlighted: a tap on it pops it
    ChangeColour = 3,  // the colour tool waits for the piece to repaint
    Swap = 4,          // the swap tool waits for its two pieces
};

#pragma once
// The running score display counts towards the score: by a fifth of the gap while more than 10
// remain, then by one, and it jumps the last two points.

int nextShownScore(int shown, int target);

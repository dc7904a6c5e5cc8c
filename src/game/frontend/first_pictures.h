#pragma once
// The pictures the first screens of a launch show, in the order they are needed: the loading
// screen, the boot scene's preload list, then the title menu and the first-launch daily reward.
// The desktop entry has them decoded while the window opens. A name missing here only costs
// time (that picture then decodes when first drawn), never a picture.

#include <string>
#include <vector>

std::vector<std::string> firstScreenPictures();

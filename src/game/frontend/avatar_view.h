#pragma once
// A screen that shows the player's avatar and follows a new choice at once: the hub and the
// profile. The avatar chooser tells each of them when the player saves a new avatar.
// Main thread only.

class AvatarView {
public:
    // Shows avatar n (1..20) where the screen shows the player's avatar.
    virtual void setNewHead(int n) = 0;
    // The avatar chooser opens (true) or closes (false) over this screen; a screen whose own
    // buttons would show through the chooser's light dim hides them meanwhile.
    virtual void setChooserShown(bool) {}

protected:
    ~AvatarView() = default;
};

// The picture of avatar n; numbers outside 1..20 show avatar 1.
const char* avatarPicture(int n);

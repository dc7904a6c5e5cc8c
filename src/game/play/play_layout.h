#pragma once
// Where the parts every play screen shares sit, in design units (the board's own cell geometry
// is StarBoard's).

namespace playlayout {

// The strip along the bottom behind the prop bar, full width; taps on it never reach the board.
inline constexpr float kPropStripHeight = 155.0f;

}  // namespace playlayout

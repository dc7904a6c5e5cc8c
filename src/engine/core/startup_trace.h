#pragma once
// Start-up timestamps for measuring how soon the first frame and the title appear. Off unless
// the environment variable STARFOLD_STARTUP_TRACE is set (to anything but "" or "0"); then each
// mark writes one line on stderr:
//   startup: NAME +12.345 ms monotonic=1234.567890
// "+" counts from the first mark of the process (main's entry); "monotonic" is CLOCK_MONOTONIC in
// seconds, so a script that noted the time before exec can measure from exec itself.
// Thread safety: every function may be called from any thread.

namespace sf::StartupTrace {

bool enabled();
// Writes the mark now.
void mark(const char* name);
// Writes the mark when the next frame has been presented (queued names keep their order).
void markAtNextPresent(const char* name);
// Called by the platform right after a frame went to the screen: the first call marks
// "first-present", every call writes the marks queued for it.
void presented();

}  // namespace sf::StartupTrace

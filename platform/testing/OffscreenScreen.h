#pragma once
// Test seam: the size of the offscreen screen while the application runs, so that tests that
// need different screens can share one process.

namespace platform::test
{

// Gives the offscreen platform's first screen this size (the screens it was started with stay
// otherwise); the screen's new size is in force when this returns. False when the platform is
// not the offscreen one, or it would not take the size.
bool SetOffscreenScreenSize(int width, int height);

} // namespace platform::test

#pragma once
// The screen a walkthrough runs on: the offscreen screen is 800 x 800 unless told otherwise,
// smaller than the screens the program is made for. Called before the Walkthrough is made (the
// first one in the process makes the application).

// Sets the offscreen screen to width x height; does nothing on a real display.
void UseWalkScreen(int width = 1366, int height = 768);

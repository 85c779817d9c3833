#pragma once
// The screen a test runs on. The first size a test asks for (UseWalkScreen, or a Walkthrough
// made with a size) stands for the whole test, as when the test has a process to itself; a test
// that asks for none has the offscreen default. Tests that share a process so each get theirs.

#include <utility>

// Asks for the screen of the running test; a later request within the same test is ignored.
void RequestWalkScreen(int width, int height);
// The width and height of the running test's screen.
std::pair<int, int> WalkScreenOfTest();

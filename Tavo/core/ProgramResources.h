#pragma once
// The program's own entries of the resource table (texts and version), registered once at
// start-up before any window needs them, with the table readers for bitmaps and sounds.

inline constexpr unsigned kAboutMenuTextId = 101;
inline constexpr unsigned kProgramTitleId = 104;

void RegisterProgramResources();

#pragma once
// The program's own entries of the resource table (texts, pictures, sounds, cursor, version),
// registered once at start-up before any window needs them, with the table readers.

inline constexpr unsigned kAboutMenuTextId = 101;
inline constexpr unsigned kProgramTitleId = 104;
inline constexpr unsigned kProgramIconId = 128;

void RegisterProgramResources();

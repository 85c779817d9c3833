#pragma once
// The program's pictures and sounds as bytes, generated at build time from the files under
// Tavo/res (<kind>/<name>.<ext>); RegisterProgramResources puts them in the resource table.

#include <cstddef>

struct ProgramArtEntry {
    const char* kind; // "bitmap", "icon" or "wave"
    const char* name; // a resource id in digits, or a resource name
    const unsigned char* data;
    size_t size;
};

extern const ProgramArtEntry kProgramArt[];
extern const size_t kProgramArtCount;

#pragma once
// PlaySound: WAVE sounds from the resource table, from memory or from a file. Sounds are checked
// (the file or resource must exist and hold RIFF/WAVE data) and then played silently: this build
// has no audio output, which matches a machine without an audio device, where the call succeeds.

#include "platform/base/WinTypes.h"

#include <cstddef>

#define SND_SYNC 0x0000u
#define SND_ASYNC 0x0001u
#define SND_NODEFAULT 0x0002u
#define SND_MEMORY 0x0004u
#define SND_LOOP 0x0008u
#define SND_NOSTOP 0x0010u
#define SND_PURGE 0x0040u
#define SND_FILENAME 0x00020000u
#define SND_RESOURCE 0x00040004u

// name null stops any sound and succeeds. FALSE when the sound cannot be found or is not WAVE data.
BOOL PlaySound(LPCTSTR name, HMODULE module, DWORD flags);

namespace platform
{

// Finds a WAVE resource by name; the resource table installs it at start-up.
using SoundResourceFinder = bool (*)(LPCTSTR name, const BYTE** data, size_t* size);
void SetSoundResourceFinder(SoundResourceFinder finder);

} // namespace platform

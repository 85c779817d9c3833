/*
 * Checks that a sound can be found and starts with a RIFF/WAVE header, and reports that as the
 * result of playing it.
 */
#include "platform/system/Sound.h"

#include "platform/system/Files.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace
{

std::atomic<platform::SoundResourceFinder> g_soundFinder{nullptr};

bool IsWave(const BYTE* data, size_t size)
{
    // Bytes 0 to 3 hold "RIFF", 4 to 7 a size that is not checked, and 8 to 11 "WAVE"; a shorter
    // file fails on its length.
    return data != nullptr && size >= 12 && std::memcmp(data, "RIFF", 4) == 0 &&
           std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool FileIsWave(LPCTSTR name)
{
    std::FILE* f = std::fopen(platform::NativePath(name).c_str(), "rb");
    if (f == nullptr)
        return false;
    BYTE header[12];
    size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    return IsWave(header, n);
}

} // namespace

void platform::SetSoundResourceFinder(SoundResourceFinder finder)
{
    g_soundFinder.store(finder);
}

BOOL PlaySound(LPCTSTR name, HMODULE, DWORD flags)
{
    if (name == nullptr || (flags & SND_PURGE))
        return TRUE;
    // SND_RESOURCE contains the SND_MEMORY bit, so all its bits are compared, and before the
    // memory case; otherwise a resource name would be read as sound data.
    if ((flags & SND_RESOURCE) == SND_RESOURCE) {
        platform::SoundResourceFinder finder = g_soundFinder.load();
        const BYTE* data = nullptr;
        size_t size = 0;
        return finder != nullptr && finder(name, &data, &size) && IsWave(data, size) ? TRUE : FALSE;
    }
    if (flags & SND_MEMORY) {
        // The block starts with its RIFF header, whose size field gives the length.
        const BYTE* data = reinterpret_cast<const BYTE*>(name);
        return IsWave(data, 12) ? TRUE : FALSE;
    }
    return FileIsWave(name) ? TRUE : FALSE;
}

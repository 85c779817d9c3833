#include "Tavo/core/ProgramResources.h"

#include "Tavo/core/ProgramArt.h"
#include "platform/windows/Resource.h"

#include <cstdlib>
#include <cstring>

namespace
{

struct StringResource {
    unsigned id;
    const char* text; // GBK
};

constexpr StringResource kStrings[] = {
    {kAboutMenuTextId, "关于 Tavo(&A)..."},
    {kProgramTitleId, "岚舟"},
};

// Major, minor, build, revision: the build number is the version code the service compares.
constexpr WORD kVersion[4] = {1, 0, 149, 0};

// The art's file names are resource ids in digits or resource names.
LPCTSTR ResourceName(const char* name)
{
    const bool numeric = name[0] != '\0' && std::strspn(name, "0123456789") == std::strlen(name);
    return numeric ? MAKEINTRESOURCE(std::atoi(name)) : name;
}

void RegisterArt(const ProgramArtEntry& entry)
{
    LPCTSTR name = ResourceName(entry.name);
    if (std::strcmp(entry.kind, "icon") == 0)
        platform::RegisterIconResource(name, entry.data, entry.size);
    else if (std::strcmp(entry.kind, "wave") == 0)
        platform::RegisterResource(name, "WAVE", entry.data, entry.size);
    else if (std::strcmp(entry.kind, "png") == 0) // an id space apart from the bitmaps'
        platform::RegisterResource(name, "PNG", entry.data, entry.size);
    else
        platform::RegisterResource(name, RT_BITMAP, entry.data, entry.size);
}

} // namespace

void RegisterProgramResources()
{
    for (const StringResource& entry : kStrings)
        platform::RegisterStringResource(entry.id, entry.text);
    for (size_t i = 0; i < kProgramArtCount; ++i)
        RegisterArt(kProgramArt[i]);
    // The grid's column-border cursor has no picture of its own: the system's sizing arrow.
    platform::RegisterCursorResource("list_size_cursor", IDC_SIZEWE);
    platform::RegisterVersionResource(kVersion[0], kVersion[1], kVersion[2], kVersion[3]);
    platform::InstallResourceFinders();
}

#include "Tavo/core/ProgramResources.h"

#include "platform/Resource.h"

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

} // namespace

void RegisterProgramResources()
{
    for (const StringResource& entry : kStrings)
        platform::RegisterStringResource(entry.id, entry.text);
    platform::RegisterVersionResource(kVersion[0], kVersion[1], kVersion[2], kVersion[3]);
    platform::InstallResourceFinders();
}

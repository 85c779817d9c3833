#include "src/system/Lock.h"

#include "src/system/Log.h"

namespace
{

// Every log line of this module carries its source path as the program has always written it.
const char* const kLockSource = "src\\Lock";

} // namespace

CLock::CLock()
{
    InitializeCriticalSection(&m_section);
}

CLock::~CLock()
{
    DeleteCriticalSection(&m_section);
}

int CLock::Lock()
{
    EnterCriticalSection(&m_section);
    if (m_depth > 0) {
        // Re-entry is allowed, so it is no error: the debugging entries make it visible when
        // hunting lock-order problems, and a session's log stays free of them.
        theLog.Write(kLogDebug, "%s,%d\n***********************", kLockSource, 44);
        theLog.Write(kLogDebug, "%s,%d\nlock > 0", kLockSource, 45);
        theLog.Write(kLogDebug, "%s,%d\n***********************", kLockSource, 46);
    }
    ++m_depth;
    return 0;
}

int CLock::Unlock()
{
    --m_depth;
    LeaveCriticalSection(&m_section);
    return 0;
}

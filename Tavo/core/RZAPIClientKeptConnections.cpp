// The client's kept connections: transfer agents that stay open to the service, reopened when
// the network came back.

#include "Tavo/core/RZAPIClient.h"

#include "src/http/HTTPUA.h"
#include "src/http/ResultCodes.h"
#include "src/system/Log.h"

void CRZAPIClient::KeepConnection(UINT key, std::unique_ptr<CHTTPUA> agent)
{
    if (agent == nullptr)
        return;
    CLockGuard guard(m_keptLock);
    auto& slot = m_keptConnections[key];
    if (slot != nullptr)
        slot->Close(true);
    slot = std::move(agent);
}

int CRZAPIClient::ReopenConnections()
{
    theLog.Write(kLogError, "%s,%d\nrecollect", "RZAPIClient", __LINE__);
    int opened = 0;
    CLockGuard guard(m_keptLock);
    for (auto& [key, agent] : m_keptConnections) {
        if (agent->GetState() != 0)
            continue;
        if (agent->Reopen() == kStartOk) {
            ++opened;
        } else {
            // A half-made socket is not left behind.
            agent->Close(false);
        }
    }
    return opened;
}

CHTTPUA* CRZAPIClient::KeptConnection(UINT key) const
{
    CLockGuard guard(m_keptLock);
    const auto found = m_keptConnections.find(key);
    return found != m_keptConnections.end() ? found->second.get() : nullptr;
}

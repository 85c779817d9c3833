/*
 * Holds the request ids, state byte and last response that a derived device works with. One lock
 * guards the ids and another the state and response; no method here takes both.
 */
#include "src/system/Device.h"

#include <cstring>

CDevice::CDevice(int deviceNumber) : m_deviceNumber(deviceNumber)
{
}

CDevice::~CDevice() = default;

bool CDevice::AddRequest(int id)
{
    CLockGuard guard(m_requestLock);
    m_requests.push_back(id);
    return true;
}

std::vector<int> CDevice::PendingRequests()
{
    CLockGuard guard(m_requestLock);
    // Returns a copy made under the lock, so the caller can walk it while AddRequest appends.
    return m_requests;
}

bool CDevice::GetResponse(DeviceResponse& out)
{
    CLockGuard guard(m_stateLock);
    out.length = m_responseLength;
    // A refused caller still learns the size needed: 12 bytes held against capacity 8 gives false
    // and length 12.
    if (m_responseLength == 0 || out.bytes == nullptr || out.capacity < m_responseLength)
        return false;
    std::memcpy(out.bytes, m_response.get(), static_cast<size_t>(m_responseLength));
    return true;
}

unsigned char CDevice::GetState()
{
    CLockGuard guard(m_stateLock);
    return m_state;
}

void CDevice::SetState(unsigned char state)
{
    CLockGuard guard(m_stateLock);
    m_state = state;
}

void CDevice::SetResponse(const unsigned char* bytes, int length)
{
    CLockGuard guard(m_stateLock);
    // Null bytes or a length of zero or less drop the old response, and GetResponse then fails
    // with length 0.
    m_responseLength = bytes != nullptr && length > 0 ? length : 0;
    m_response.reset();
    if (m_responseLength > 0) {
        m_response = std::make_unique<unsigned char[]>(static_cast<size_t>(m_responseLength));
        std::memcpy(m_response.get(), bytes, static_cast<size_t>(m_responseLength));
    }
}

#pragma once

#include "src/system/Lock.h"

#include <memory>
#include <vector>

// The caller's buffer for the last response: capacity, length written, bytes.
struct DeviceResponse {
    int capacity = 0;
    int length = 0;
    unsigned char* bytes = nullptr;
};

// Base of a device driven by numbered requests that keeps the last response it received. A
// derived device defines how it opens, talks and closes.
class CDevice
{
  public:
    explicit CDevice(int deviceNumber);
    virtual ~CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    virtual bool Open() = 0;
    virtual bool AddRequest(int id);
    virtual bool SendRequests() = 0;
    // Copies the last response when out can hold it; out.length gets its length either way.
    virtual bool GetResponse(DeviceResponse& out);
    virtual bool ReadResponse() = 0;
    virtual void Close() = 0;
    virtual void Reset() = 0;
    virtual unsigned char GetState();

    [[nodiscard]] int DeviceNumber() const { return m_deviceNumber; }
    [[nodiscard]] std::vector<int> PendingRequests();

  protected:
    void SetState(unsigned char state);
    void SetResponse(const unsigned char* bytes, int length);

  private:
    unsigned char m_state = 0;
    int m_deviceNumber;
    CLock m_stateLock;
    CLock m_requestLock;
    std::vector<int> m_requests;
    std::unique_ptr<unsigned char[]> m_response;
    int m_responseLength = 0;
};

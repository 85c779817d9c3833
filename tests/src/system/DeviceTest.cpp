/*
 * Checks the base device through a minimal subclass: how a stored response is handed to a caller's
 * buffer, and how requests queued by several threads are kept. The subclass answers on demand, so
 * no hardware or connection is involved.
 */
#include "src/system/Device.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{

// The smallest device: its response is whatever the test hands it.
class FakeDevice : public CDevice
{
  public:
    FakeDevice() : CDevice(3) {}
    bool Open() override { return true; }
    bool SendRequests() override { return true; }
    bool ReadResponse() override { return true; }
    void Close() override {}
    void Reset() override {}
    void Answer(const std::vector<unsigned char>& bytes, unsigned char state)
    {
        SetResponse(bytes.data(), static_cast<int>(bytes.size()));
        SetState(state);
    }
};

TEST(Device, ResponseIsCopiedOnlyWhenItFitsAndItsLengthIsAlwaysTold)
{
    FakeDevice device;
    EXPECT_EQ(device.DeviceNumber(), 3);
    EXPECT_EQ(device.GetState(), 0);
    unsigned char buffer[4] = {};
    // The length starts at -1 so that the 0 expected below must have been written by GetResponse,
    // even though it returned false.
    DeviceResponse out{4, -1, buffer};
    EXPECT_FALSE(device.GetResponse(out));
    EXPECT_EQ(out.length, 0);

    device.Answer({1, 2, 3, 4, 5}, 7);
    EXPECT_EQ(device.GetState(), 7);
    // Five bytes don't fit a buffer of four, but the length still says 5, which tells the caller
    // how large a buffer to bring next time.
    EXPECT_FALSE(device.GetResponse(out));
    EXPECT_EQ(out.length, 5);
    unsigned char big[5] = {};
    DeviceResponse fits{5, 0, big};
    EXPECT_TRUE(device.GetResponse(fits));
    EXPECT_EQ(big[4], 5);
}

TEST(Device, RequestsFromManyThreadsAreAllKeptInOrderPerThread)
{
    FakeDevice device;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&device, t] {
            // Each id carries its thread and its position: 2137 is entry 137 of thread 2.
            for (int i = 0; i < 250; ++i)
                device.AddRequest(t * 1000 + i);
        });
    for (std::thread& t : threads)
        t.join();
    const std::vector<int> requests = device.PendingRequests();
    ASSERT_EQ(requests.size(), 1000u);
    // Threads may interleave freely, but within one thread the positions must rise. Starting at -1
    // lets position 0 pass the strict comparison, and a repeated id would fail it.
    int last[4] = {-1, -1, -1, -1};
    for (const int id : requests) {
        EXPECT_GT(id % 1000, last[id / 1000]);
        last[id / 1000] = id % 1000;
    }
}

} // namespace

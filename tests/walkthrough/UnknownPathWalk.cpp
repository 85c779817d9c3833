// A walkthrough fails when a request reached the stand-in at a path the service does not have:
// a page that asks for something nothing answers cannot pass by the stand-in's leniency.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace unknown_path_walk
{

// A day's start with one request to a path the service lacks, signed as the program signs.
void WalkWithARequestToAnUnknownPath()
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        FakeCall call;
        call.path = "/api/queryRZSOrderNoSuchList";
        call.json = "{}";
        call.sessionId = FakeService::SessionId();
        call.signatureOk = true;
        call.userName = "demo";
        (void)w.Service().Answer(call);
    });
}

// Shows: a walk whose request reaches a path the service does not have fails
TEST(UnknownPathWalk, AWalkWhoseRequestFindsNoSuchPathFails)
{
    EXPECT_NONFATAL_FAILURE(WalkWithARequestToAnUnknownPath(), "a path the service does not have");
}

} // namespace unknown_path_walk

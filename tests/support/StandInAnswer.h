#pragma once
// Asks the stand-in directly, as the program's client would after a good login: for tests of the
// stand-in's books that need no window.

#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreChangeLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The answer to a signed request of the demo user's session, as the stand-in sends it.
inline std::string StandInAnswer(FakeService& fake, const std::string& path, const std::string& json)
{
    FakeCall call;
    call.path = path;
    call.json = json;
    call.sessionId = FakeService::SessionId();
    call.signatureOk = true;
    call.userName = "demo";
    // A logged step leaves its changes in the operation log, as over the wire.
    const ChangeWatch watch = WatchChanges(fake.RecordStore(), path, json);
    return LogChanges(fake.RecordStore(), watch, fake.Answer(call), LoggedOperator());
}

// The answer read as the program reads it; an answer that is not JSON fails the test.
inline std::unique_ptr<CAPPParamItem> ParsedAnswer(const std::string& answer)
{
    auto reply = std::make_unique<CAPPParamItem>();
    EXPECT_NE(ParseJsonText(reply.get(), answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    return reply;
}

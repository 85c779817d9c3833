// The free entry points of the API client: they reach the installed client, and do nothing
// without one.

#include "Tavo/core/ApiEntryPoints.h"
#include "Tavo/core/RZAPIClient.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Switches the global theApiClient between null and a recorder to check the entry points in both
// states. Without a client ApiQuery gives -1 and a reported result is dropped; with one, each
// result arrives as one colon-joined string in results. The test compares the whole vector, so the
// number and order of calls count as well as the fields.
class RecordingClient : public CRZAPIClient
{
  public:
    void OnApiResult(int, UINT dialogId, UINT cmd, UINT, const char* apiPath, const char* tag, int flag,
                     int errorCode, const char* body, int bodyLength) override
    {
        // A null body becomes an empty string, which is only valid with bodyLength 0. Otherwise
        // the length, not a terminator, decides how much of body is kept.
        results.push_back(std::to_string(dialogId) + ":" + std::to_string(cmd) + ":" + apiPath + ":" + tag + ":" +
                          std::to_string(flag) + ":" + std::to_string(errorCode) + ":" +
                          std::string(body ? body : "", static_cast<size_t>(bodyLength)));
    }
    void ParseUserInfo(CAPPParamItem*) override {}
    std::vector<std::string> results;
};

TEST(ApiEntryPoints, ResultsReachTheClientAndNothingIsSentWithoutOne)
{
    CRZAPIClient* saved = theApiClient;
    theApiClient = nullptr;
    CAPPParamItem params;
    EXPECT_EQ(ApiQuery(0x800001, 1, 0, "/api/queryRegion", &params, "list", 0, 0, 20), -1);
    ApiPost(0x800001, 2, 0, "/api/insertRZCustomer", &params, "RZ_CUSTOMER", 0);
    ReportApiResult(0, 0x800001, 2, 0, "/api/x", "t", 0, 0, "{}", 2); // dropped, no crash

    RecordingClient client;
    theApiClient = &client;
    // The last argument must match the text: {"code":"0"} is 12 characters.
    ReportApiResult(0, 0x800001, 2, 0, "/api/insertRZCustomer", "RZ_CUSTOMER", 1, 0, R"({"code":"0"})", 12);
    ReportApiResult(0, 0x800002, 7, 0, "/api/deleteRZCustomer", "list", 0, 804, nullptr, 0);
    EXPECT_EQ(client.results, (std::vector<std::string>{
                                  std::to_string(0x800001) + R"(:2:/api/insertRZCustomer:RZ_CUSTOMER:1:0:{"code":"0"})",
                                  std::to_string(0x800002) + ":7:/api/deleteRZCustomer:list:0:804:"}));
    // client is a local, so the global has to get its old pointer back before the scope ends, or
    // later tests would reach a dead object.
    theApiClient = saved;
}

} // namespace

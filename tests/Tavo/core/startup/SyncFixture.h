#pragma once
// The main dialog logged in against the fake service's stand-in, with helpers that read what
// the start-up synchronisation asked for and what it left in tavo.db.

#include "tests/Tavo/core/LoginFixture.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/startup/StartupSync.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

struct HistoryCase {
    const char* table;
    const char* fixture;
};

inline constexpr HistoryCase kHistories[] = {
    {"RZ_ORIGIN_STATION", "api_queryHistory_origin_station.json"},
    {"RZ_DEST_STATION", "api_queryHistory_dest_station.json"},
    {"RZ_VIA_STATION", "api_queryHistory_via_station.json"},
    {"RZ_GOODS_NAME", "api_queryMemory_goods_name.json"},
    {"RZ_PACKAGE_NAME", "api_queryMemory_package_name.json"},
    {"RZ_WAREHOUSE_NAME", "api_queryMemory_warehouse_name.json"},
};

class SyncFixture : public LoginFixture
{
  protected:
    // Logs in as "demo" and waits for the main window and the lists that page in behind it.
    void LogInAndSync(FakeService& fake)
    {
        fake.ServeFixtures();
        // The sample login's company runs a fleet: the sync fetches the fleet's fee items too.
        fake.GrantRight("fleet_mg");
        OpenDialog(fake.Port());
        Press("demo", "demo123");
        // The first sync of a large catalogue takes a while on a loaded machine.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return ApiCodes(kApiShowMainWindow) == 1; }, 60000));
        WaitForBackground(fake);
    }

    // Waits until no request is queued or on its way: the service's count of requests stays
    // the same for a while and every recorded request has been answered.
    void WaitForBackground(const FakeService& fake)
    {
        size_t seen = static_cast<size_t>(-1);
        int quiet = 0;
        for (int round = 0; round < 100; ++round) {
            EXPECT_TRUE(WaitUntilDone());
            const size_t now = fake.CallCount();
            // Two quiet rounds: a reply handed over at the end of one is handled in the next.
            quiet = now == seen && dialog->QueuedCount() == 0 ? quiet + 1 : 0;
            if (quiet == 2)
                return;
            seen = now;
        }
        ADD_FAILURE() << "requests kept coming";
    }

    static int Count(const std::string& sql)
    {
        int count = -1;
        (void)theLogisticsDB.ReadRows(CSqlText(sql),
                                      [&](CSqlStatement& row) { count = static_cast<int>(row.Int64(0)); });
        return count;
    }

    static int CallsTo(const FakeService& fake, const char* path)
    {
        return static_cast<int>(fake.CallsTo(path).size());
    }

    // The parameters of each call to the path (of that "type" when given), in order.
    static std::vector<std::unique_ptr<CAPPParamItem>> AllParams(const FakeService& fake, const char* path,
                                                                 const char* type = nullptr)
    {
        std::vector<std::unique_ptr<CAPPParamItem>> all;
        for (const FakeCall& call : fake.Calls()) {
            if (call.path != path)
                continue;
            auto params = std::make_unique<CAPPParamItem>();
            (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
            if (type == nullptr || params->GetChildValue("type") == type)
                all.push_back(std::move(params));
        }
        return all;
    }

    static std::vector<std::string> Values(const FakeService& fake, const char* path, const char* type,
                                           const char* name)
    {
        std::vector<std::string> values;
        for (const auto& params : AllParams(fake, path, type))
            values.push_back(params->GetChildValue(name));
        return values;
    }
    static std::vector<std::string> Offsets(const FakeService& fake, const char* path, const char* type)
    {
        return Values(fake, path, type, "offset");
    }
    static std::vector<std::string> Rows(const FakeService& fake, const char* path, const char* type)
    {
        return Values(fake, path, type, "rows");
    }
    static std::vector<std::string> Ids(const FakeService& fake, const char* path)
    {
        return Values(fake, path, nullptr, "id");
    }
    // The parameters of the first call to the path.
    static std::unique_ptr<CAPPParamItem> Params(const FakeService& fake, const char* path)
    {
        auto all = AllParams(fake, path);
        return all.empty() ? std::make_unique<CAPPParamItem>() : std::move(all.front());
    }

    // Reads the open warning box's text and closes it.
    static void TakeWarning(HWND box, std::string& shown)
    {
        auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
        shown = warning != nullptr ? warning->m_text.str() : "<not the warning box>";
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    }
    static void AnswerWarning(std::string& shown)
    {
        platform::test::PushModalAction([&shown](HWND box) { TakeWarning(box, shown); });
    }
};

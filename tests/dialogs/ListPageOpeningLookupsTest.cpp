// The list pages whose query bar offers consignors or destination stations ask the service for
// them once opened, each page for what its bar offers and nothing else.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/lists/ListPageByName.h"
#include "tests/dialogs/EveryListPageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

class ListPageOpeningLookupsTest : public EveryListPageTest<>
{
  protected:
    // The lookups of the destination stations the service was asked for so far.
    size_t StationLookups() const
    {
        size_t count = 0;
        for (const FakeCall& call : fake.CallsTo("/api/queryHistory")) {
            CAPPParamItem sent;
            (void)ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size()));
            count += sent.GetChildValue("type") == "dest_station" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ListPageOpeningLookupsTest, EachPageAsksForTheNamesAndStationsItsQueryBarOffers)
{
    struct Case {
        const char* page;
        bool consignors;
        bool stations;
    };
    const Case cases[] = {
        {"CRZTMSTransferOrderMgSubDlg", false, false},
        {"CRZTMSShippingOrderReceiptMgSubDlg", true, false},
        {"CRZTMSDepartureWarehouseMgSubDlg", true, true},
        {"CRZTMSShippingOrderMgSubDlg", true, true},
        {"CRZTMSShippingOrderSummarySubDlg", true, true},
        {"CRZTMSTOrderReceiptMgSubDlg", true, false},
        {"CRZTMSTOrderMgSubDlg", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const size_t consignors = fake.CallsTo("/api/queryConsignorName").size();
        const size_t stations = StationLookups();
        std::unique_ptr<CRZMainClientSubDlg> page = MakeListPageByName(c.page, &host);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1340, 620);
        EXPECT_TRUE(WaitUntilDone(client));
        EXPECT_EQ(fake.CallsTo("/api/queryConsignorName").size() > consignors, c.consignors);
        EXPECT_EQ(StationLookups() > stations, c.stations);
        page->DestroyWindow();
    }
}

} // namespace

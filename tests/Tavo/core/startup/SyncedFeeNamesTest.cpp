// The order fee items that the start-up synchronisation brings rename the waybill's columns at
// the end of the next registry load.
#include "SyncFixture.h"

#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

namespace
{

std::string Caption(const char* column)
{
    const CControlItem* waybill = theTableContainer.FindTable("RZ_SHIPPING_ORDER");
    const CControlItem* item = waybill != nullptr ? waybill->FindItemSz(column) : nullptr;
    return item != nullptr ? platform::GbkToUtf8String(item->displayname.str()) : std::string("?");
}

} // namespace

TEST_F(SyncFixture, SyncedOrderFeeItemsRenameWaybillColumnsAtTheNextLoad)
{
    FakeService fake;
    LogInAndSync(fake);
    ASSERT_EQ(theTableContainer.m_pSession, &dialog->GetSession());
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();

    struct Renamed {
        const char* column;
        const char8_t* caption;
    };
    const Renamed cases[] = {
        {"freight", u8"干线运费"},
        {"delivery_fee", u8"配送费"},
        {"loading_fee", u8"装卸费(元)"},
        {"damaged_fee", u8"货损赔偿"},
        // The count column of a fee with a quantity: the stem before "_fee", then "_count".
        {"damaged_count", u8"货损件次"},
        // An empty description keeps the caption.
        {"pickup_fee", u8"提货费"},
        {"insurance", u8"保费"},
    };
    for (const Renamed& c : cases)
        EXPECT_EQ(Caption(c.column), reinterpret_cast<const char*>(c.caption)) << c.column;
}

// The designer's 使用默认 for the warehouse order notes: each kind builds its own editor's note,
// upright, as a whole tree that no passing editor owns or points into, so the designer may keep
// it after the editor is gone and delete it.

#include "tests/Tavo/framework/dialog/DesignTreeChecks.h"
#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/WmsDefaultLayouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

constexpr const char* kWmsDefaultKinds[] = {"wms_in_order", "wms_receiving_order", "wms_out_order",
                                            "wms_delivery_order"};

class WmsDefaultLayoutsTest : public WmsOrderEditorTest
{
  protected:
    void TearDown() override
    {
        for (const char* kind : kWmsDefaultKinds)
            RegisterDesignFormBuilder(kind, {});
        WmsOrderEditorTest::TearDown();
    }
};

} // namespace

TEST_F(WmsDefaultLayoutsTest, EachOrderKindBuildsItsEditorsUprightNoteAsATreeOfItsOwn)
{
    RegisterWmsDefaultLayouts();
    struct Case {
        const char* kind;
        const char* title;
        const char* goodsTable;
    };
    const Case cases[] = {
        {"wms_in_order", "杭州分公司【入库单】", "WMS_ORDER_IN_GOODS_LIST"},
        {"wms_receiving_order", "杭州分公司【收货单】", "WMS_ORDER_IN_GOODS_ITEM"},
        {"wms_out_order", "杭州分公司【出库单】", "WMS_ORDER_OUT_GOODS_LIST"},
        {"wms_delivery_order", "杭州分公司【送货单】", "WMS_ORDER_OUT_GOODS_LIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(c.kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_EQ(root->type, "note");
        EXPECT_EQ(root->value_rc, CRect(0, 0, 2100, 2970));
        EXPECT_EQ(root->fmt & 0x2000000u, 0u);
        const CControlItem* title = root->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname, c.title);
        const CControlItem* goods = root->FindItemSz(c.goodsTable);
        ASSERT_NE(goods, nullptr);
        EXPECT_GT(goods->GetChildCount(), 0);
        ExpectDesignTreeDetached(*root, c.kind);
    }
}

TEST_F(WmsDefaultLayoutsTest, EveryBuildIsANewTreeAndOtherWarehouseKindsHaveNoBuilder)
{
    RegisterWmsDefaultLayouts();
    std::unique_ptr<CControlItem> first(BuildDesignForm("wms_in_order"));
    std::unique_ptr<CControlItem> second(BuildDesignForm("wms_in_order"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The first tree stays whole after the second build's editor is gone.
    first.reset();
    EXPECT_NE(second->FindItemSz("WMS_ORDER_IN_GOODS_LIST"), nullptr);
    for (const char* kind : {"wms_in_order_big", "wms_pick_bill", "wmns_transfer", "WMS_IN_ORDER"})
        EXPECT_EQ(std::unique_ptr<CControlItem>(BuildDesignForm(kind)), nullptr) << kind;
}

// The built-in waybill form: its variants by the option "s_order_ui" and the routing options, its
// row height from the room it has, and the switches of the pages that borrow it.
#include "WaybillEditorFixture.h"

namespace
{

using WaybillEditorLayout = WaybillEditorTest;

// A form built without a window, as the designer and the tracking page build it.
struct BuiltForm {
    // Kept beside the tree because some checks ask the dialog for an item by id, such as 1987.
    // Declared first, so it is destroyed after the tree it built.
    std::unique_ptr<CTestWaybillEditor> dialog;
    std::unique_ptr<CControlItem> root;
    // Null when the form has no such item, which is how the tests check what a variant leaves out.
    // The item belongs to root and lives only as long as the form.
    CControlItem* Find(const char* name) const { return root->FindItemSz(name); }
    CControlItem* Goods() const { return Find(CRZTMSShippingOrderDlg::kGoodsList); }
};

// The dialog size is set before BuildLayout, which fits the rows to it, and root takes ownership
// of the tree that comes back. Session options, rights and font size must be in place before the
// call: the tests build a new form after each change.
BuiltForm Build(int width, int height, BOOL view = FALSE, BOOL canvas = FALSE)
{
    BuiltForm form;
    form.dialog = std::make_unique<CTestWaybillEditor>();
    form.dialog->SetDialogSize(width, height);
    form.root.reset(form.dialog->BuildLayout(view, canvas));
    return form;
}

struct VariantCase {
    const char* ui;
    bool regions;
    const char* business;
    bool via;
    bool contacts;
    bool card;
    const char* thirdFee; // "collect_freight" or "insurance" in the third payment row
    size_t goodsColumns;
};

TEST_F(WaybillEditorLayout, VariantsPlaceTheirFieldsAndColumns)
{
    // DISTRIBUTION brings in collect_freight only without s3; with s3 the row keeps insurance and
    // the list its 5 columns. Regions drop the via station but keep the contacts, while s2 drops
    // both.
    const VariantCase cases[] = {
        {"", false, "", true, true, true, "insurance", 10},
        {"s2", false, "", false, false, true, "insurance", 10},
        {"s3", false, "", true, true, false, "insurance", 5},
        {"", false, "DISTRIBUTION", true, true, true, "collect_freight", 10},
        {"s3", false, "DISTRIBUTION", true, true, false, "insurance", 5},
        {"", true, "", false, true, true, "insurance", 10},
    };
    for (const VariantCase& c : cases) {
        // All three options are set for each case, since the session outlives the loop turn and a
        // leftover value would mix two variants.
        session.sOrderUi = c.ui;
        session.sOrderWithProvinceCityCounty = c.regions;
        session.companyBusinessType = c.business;
        const BuiltForm form = Build(1024, 748);
        // Tells the cases apart in a failure: the third reads "s3/", the last "//regions".
        const std::string label = std::string(c.ui) + "/" + c.business + (c.regions ? "/regions" : "");
        EXPECT_EQ(form.Find("via_station") != nullptr, c.via) << label;
        EXPECT_EQ(form.Find("consignor_contact") != nullptr, c.contacts) << label;
        EXPECT_EQ(form.Find("card") != nullptr, c.card) << label;
        ASSERT_NE(form.Find(c.thirdFee), nullptr) << label;
        EXPECT_EQ(form.Find(c.thirdFee)->type, CString("edit")) << label;
        ASSERT_NE(form.Goods(), nullptr) << label;
        EXPECT_EQ(static_cast<size_t>(form.Goods()->GetChildCount()), c.goodsColumns) << label;
        EXPECT_EQ(form.Find("consignee_county") != nullptr, c.regions) << label;
        // The county and the station exclude each other, which is why FillRequired looks for
        // origin_station before typing into it.
        EXPECT_EQ(form.Find("origin_station") != nullptr, !c.regions) << label;
    }
}

TEST_F(WaybillEditorLayout, PartyCaptionsOfTheShortVariant)
{
    session.sOrderUi = "s2";
    const BuiltForm form = Build(1024, 748);
    EXPECT_EQ(form.Find("consignor_name")->displayname, CString("发 货 人:"));
    EXPECT_EQ(form.Find("consignee_name")->displayname, CString("收 货 人:"));
    // Without the via station, 8 px separate the two stations.
    EXPECT_EQ(form.Find("dest_station")->name_rc.left, form.Find("origin_station")->value_rc.right + 8);
}

TEST_F(WaybillEditorLayout, RowHeightFollowsTheRoomAndATightFormDropsTracking)
{
    // H = height - 48 - 32 and e = H - 120 - 8: 633 gives e = 425, 632 gives 424.
    struct Room {
        int height;
        int rowHeight;
        bool tracking;
    };
    // One pixel decides: at 633 the tracking and signature fields stay with rows of 24, at 632
    // they go and the rows grow to 31. At 500, e = 420 - 128 = 292 and the rows shrink to 25,
    // still without tracking.
    for (const Room room : {Room{633, 24, true}, Room{632, 31, false}, Room{500, 25, false}}) {
        const BuiltForm form = Build(1024, room.height);
        const CControlItem* accept = form.Find("accept_date");
        ASSERT_NE(accept, nullptr);
        EXPECT_EQ(accept->value_rc.Height(), room.rowHeight) << room.height;
        EXPECT_EQ(form.Find("track_info") != nullptr, room.tracking) << room.height;
        EXPECT_EQ(form.Find("consignor_sign") != nullptr, room.tracking) << room.height;
    }
}

TEST_F(WaybillEditorLayout, EveryPaymentRowEndsAtTheGoodsListsRightEdge)
{
    for (const char* ui : {"", "s3"}) {
        session.sOrderUi = ui;
        const BuiltForm form = Build(1024, 748);
        const int right = form.Goods()->value_rc.right;
        const char* lastOfRow[] = {"card", "advanced_fee", "number_of_receipt", "remark"};
        const char* lastOfRow3[] = {"delivery_fee", "collect", "collection_fee", "remark"};
        // Both arrays need the same length: only then does the conditional yield an array that the
        // loop can walk. ui is wrapped in a std::string because == on the bare pointer would
        // compare addresses.
        for (const char* name : std::string(ui) == "s3" ? lastOfRow3 : lastOfRow) {
            const CControlItem* field = form.Find(name);
            ASSERT_NE(field, nullptr) << ui << name;
            EXPECT_EQ(field->value_rc.right, right) << ui << " " << name;
        }
    }
}

TEST_F(WaybillEditorLayout, StationCaptionsFollowTheFontSize)
{
    // Sizes 0 and 1 share the caption with two spaces; size 2 gets by with one.
    for (const auto& [fontSize, caption] :
         {std::pair{0, "发  站:"}, std::pair{1, "发  站:"}, std::pair{2, "发 站:"}}) {
        env.fontSize = fontSize;
        const BuiltForm form = Build(1024, 748);
        EXPECT_EQ(form.Find("origin_station")->displayname, CString(caption)) << fontSize;
    }
}

TEST_F(WaybillEditorLayout, ViewSwitchLeavesOutWhatOnlyEntryNeeds)
{
    const BuiltForm entry = Build(1024, 748);
    EXPECT_NE(entry.Find("accept_date_delta"), nullptr);
    EXPECT_NE(entry.dialog->FindItemById(1987), nullptr);
    // This bit is set for entry and must be clear in the view form below.
    EXPECT_NE(entry.Find("consignor_name")->fmt & 0x4000000u, 0u);

    const BuiltForm view = Build(1024, 748, TRUE);
    EXPECT_EQ(view.Find("accept_date_delta"), nullptr);
    EXPECT_EQ(view.Find("track_info"), nullptr);
    EXPECT_EQ(view.dialog->FindItemById(1987), nullptr);
    EXPECT_EQ(view.dialog->FindItemById(1423), nullptr);
    EXPECT_EQ(view.Find("consignor_name")->fmt & 0x4000000u, 0u);
    // The check boxes follow the payment rows at once.
    EXPECT_EQ(view.Find("need_pickup")->name_rc.top, view.Find("remark")->name_rc.bottom);
}

TEST_F(WaybillEditorLayout, DesignCanvasIsAPrintSheetWithPrintFonts)
{
    // The canvas switch wins over the size passed in: the root measures 2100 by 1400, not 1024 by
    // 740.
    const BuiltForm form = Build(1024, 740, FALSE, TRUE);
    EXPECT_EQ(form.root->name_rc, CRect(0, 0, 2100, 1400));
    EXPECT_EQ(form.Find("accept_date_delta"), nullptr);
    // e = 1400 - 180 - 10 = 1210: R = 70, the goods list 4R high.
    EXPECT_EQ(form.Goods()->value_rc.Height(), 4 * 70);
    EXPECT_EQ(form.Find("consignor_name")->name_font_size, 11);
    EXPECT_EQ(form.Find("consignor_name")->name_font_name, CString("微软雅黑"));
    EXPECT_EQ(form.Find("title")->name_font_size, 18);
    EXPECT_EQ(form.Find("title")->name_font_weight, 600);
}

TEST_F(WaybillEditorLayout, ProjectFieldsOnlyWithTheOrderRight)
{
    EXPECT_NE(Build(1024, 748).Find("project_name"), nullptr);
    // Takes away every right that SetUp granted, so it has to follow the first Build.
    // global_number is checked to show that the other number field does not depend on them.
    env.rights.children.clear();
    const BuiltForm form = Build(1024, 748);
    EXPECT_EQ(form.Find("project_name"), nullptr);
    EXPECT_EQ(form.Find("customer_number"), nullptr);
    EXPECT_NE(form.Find("global_number"), nullptr);
}

TEST_F(WaybillEditorLayout, TotalFeeCarriesItsComponentsOnce)
{
    const BuiltForm form = Build(1024, 748);
    const CControlItem* total = form.Find("total_fee");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->GetChildCount(), 10);
    // The layout has already added the components, so this second call must leave the count at 10
    // instead of doubling it. The const_cast is allowed because the item itself is not const.
    AddShippingOrderFeeItems(const_cast<CControlItem*>(total));
    EXPECT_EQ(total->GetChildCount(), 10);
    EXPECT_EQ(total->FindItemSz("warehouse_in_fee")->db_type, CString("money"));
}

} // namespace

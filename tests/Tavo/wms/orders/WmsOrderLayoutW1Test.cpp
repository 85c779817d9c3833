// The compact form w1 of the two warehouse order editors, opened through the dialog seam: chosen
// by the option or by the "wi_no_fee" permission in use, its rows placed by the five-column
// formula, no visible fee field, every handling fee kept as a hidden item, and the grid sheet
// placed under the last row.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_order_layout_w1_test
{

// Session that chooses the order form: `orderUi` names the layout, and `rights` may hold a
// permission entry that overrides it. Both have to be set before an editor is opened; the tests
// then inspect its items straight after Open, without pumping messages. The geometry tests keep
// the default w1, while the last two tests switch both inputs case by case and recognise the form
// by which fee items exist or have a window.
class LayoutEnvironment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    CString GetWmsOrderUi() const override { return orderUi; }
    WmsEditorOptions options;
    CString orderUi = "w1";
};

// Shared by the tests of both editors: stock-in checks the size and window of each item, stock-out
// only that the item exists.
const char* const kHiddenFees[] = {"r_freight",
                                   "r_unloading_fee",
                                   "r_other_fee",
                                   "r_total_fee",
                                   "packing_count",
                                   "packing_fee",
                                   "w_unloading",
                                   "w_unloading_rate",
                                   "v_unloading",
                                   "v_unloading_rate",
                                   "unloading_fee",
                                   "w_forklift",
                                   "w_forklift_rate",
                                   "v_forklift",
                                   "v_forklift_rate",
                                   "forklift_fee",
                                   "label_count",
                                   "labeling_fee",
                                   "sorting_fee",
                                   "in_fee",
                                   "b_40",
                                   "b_40_rate",
                                   "b_20",
                                   "b_20_rate",
                                   "unstuffing_fee",
                                   "manage_fee",
                                   "other_fee",
                                   "pallet_b",
                                   "pallet_b_rate",
                                   "pallet_s",
                                   "pallet_s_rate",
                                   "palletizing_fee",
                                   "total_fee",
                                   "settlement_type",
                                   "prepay",
                                   "monthly"};

class WmsOrderLayoutW1Test : public WmsStockPageTest
{
  protected:
    // With this business type and charge mode the standard stock-in form has a fee panel, so a
    // missing panel in these tests comes from the compact form and not from the mode.
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        InstallDialogEnvironment(&session);
        session.client = &client;
        session.warehouseId = "21";
        session.userType = "company";
        session.options.formTitle = "杭州分公司";
        session.options.businessType = "wms_3p";
        session.options.feeChargeType = "order";
    }
    // `className` picks what is built and `Editor` what the test expects, so the two must name the
    // same class; otherwise a failure is recorded and null returned. Callers stop on null with
    // ASSERT_TRUE before they touch a field.
    template <class Editor>
    std::unique_ptr<Editor>
    Open(const char* className, std::initializer_list<std::pair<const char*, const char*>> fields, bool isNew)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 780;
        args.newRecord = isNew;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        // On a failed cast `made` still owns the dialog and frees it on return.
        auto* editor = dynamic_cast<Editor*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Editor> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    static CControlItem* Field(CMyDialog& editor, const char* name)
    {
        return editor.FindItemIn("WMS_ORDER", name);
    }

    LayoutEnvironment session;
};

TEST_F(WmsOrderLayoutW1Test, TheStockInFormPlacesItsFiveRowsByTheFormula)
{
    // The right is granted before Open, because the form's items are built there and looked up
    // right afterwards.
    session.Grant("wms_order_in_time_modify");
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"bill_type", "D"}}, true);
    ASSERT_TRUE(editor);
    const int U = (1200 - 20 - 8) / 5;
    // Pins the truncation: 1172 / 5 is 234.4 and becomes 234, the column width the next tests also
    // count on.
    ASSERT_EQ(U, 234);
    const int y1 = 28 + 26 * 3 / 2;
    struct Case {
        const char* name;
        int row;
        int column;
        int span;
    };
    // Rows and columns count from 1. For consignee_address in row 4, column 4 with span 2 the
    // formulas give left 10 + 3 * 234 = 712, top 67 + 3 * 26 = 145 and a value 468 - 80 = 388
    // wide.
    const Case cases[] = {
        {"making_time", 1, 2, 1},     {"note_number", 1, 5, 1},    {"p_op_time", 2, 1, 1},
        {"delivery_type", 2, 5, 1},   {"box_type", 3, 1, 1},       {"stevedore", 3, 5, 1},
        {"pallet_quantity", 4, 1, 1}, {"consignee_name", 4, 2, 2}, {"consignee_address", 4, 4, 2},
        {"customer_name", 5, 1, 1},   {"keeper_name", 5, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CControlItem* item = Field(*editor, c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.left, 10 + (c.column - 1) * U);
        EXPECT_EQ(item->name_rc.top, y1 + (c.row - 1) * 26);
        EXPECT_EQ(item->value_rc.Width(), c.span * U - 80);
    }
    // 改入库时间 sits just left of the first field.
    const CControlItem* button = editor->FindItemById(kCmdChangeStockInTime);
    ASSERT_NE(button, nullptr);
    // making_time in column 2 starts at 10 + 234 = 244, and the button starts 80 before it.
    EXPECT_EQ(button->name_rc.left, 164);
    EXPECT_EQ(Field(*editor, "customer_name")->text_color, RGB(255, 0, 0));
    EXPECT_EQ(Field(*editor, "task_flow")->text_color, RGB(254, 10, 10));
    EXPECT_EQ(Field(*editor, "keeper_name")->table_descr_item_name, "name");
    EXPECT_NE(Field(*editor, "p_op_time")->default_value, "");
    // No carrier, no fee bar: the sheet starts under row 5.
    EXPECT_EQ(Field(*editor, "carrier_name"), nullptr);
    EXPECT_EQ(Field(*editor, "pay_fee_title"), nullptr);
    EXPECT_EQ(Field(*editor, "recv_fee_title"), nullptr);
    const int y5 = y1 + 4 * 26;
    // y5 is 67 + 104 = 171, which puts the sheet at 201 and makes it 780 - 50 - 30 - 201 - 20 =
    // 479 high. Unlike in the standard form with a fee panel, no rows are subtracted for one.
    EXPECT_EQ(editor->sheetY, y5 + 26 + 4);
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 30 - editor->sheetY - 20);
}

TEST_F(WmsOrderLayoutW1Test, EveryFeeIsAHiddenItemAndOnlyTheSettlementHasAWindowOfNoSize)
{
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"bill_type", "D"}}, true);
    ASSERT_TRUE(editor);
    for (const char* name : kHiddenFees) {
        SCOPED_TRACE(name);
        const CControlItem* fee = Field(*editor, name);
        ASSERT_NE(fee, nullptr);
        EXPECT_TRUE(fee->value_rc.IsRectEmpty());
        // Compared as a string, because two `const char*` would compare addresses. settlement_type
        // is exempt from the window check only; its rectangle must be empty like the others.
        if (std::string(name) != "settlement_type") {
            EXPECT_EQ(fee->window, nullptr);
        }
    }
    const CControlItem* settlement = Field(*editor, "settlement_type");
    // Keeps the index n - 3 below from going negative. The choices are counted from the end, so
    // entries in front of them do not matter; with exactly three, indices 0 and 2 are read.
    ASSERT_GE(settlement->GetChildCount(), 3);
    const int n = settlement->GetChildCount();
    EXPECT_EQ(settlement->GetChild(n - 3)->displayname, "现付");
    EXPECT_EQ(settlement->GetChild(n - 1)->displayname, "现付月结");
    EXPECT_EQ(Field(*editor, "b_40_rate")->length, 12);
    EXPECT_EQ(Field(*editor, "total_fee")->text_color, RGB(250, 0, 0));
}

TEST_F(WmsOrderLayoutW1Test, AVerifiedStockInOrderLocksItsRemark)
{
    // The state comes in with the opener's fields, so the lock is checked without waiting for a
    // query reply. Bit 0x4 of `state` tells whether remark can be edited: clear for the verified
    // order, set for the new one.
    auto verified =
        Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"id", "501"}, {"wms_order_state", "verified"}}, false);
    ASSERT_TRUE(verified);
    EXPECT_EQ(Field(*verified, "remark")->state & 0x4u, 0u);
    EXPECT_EQ(verified->m_showStateStamp, 1);
    auto fresh = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"bill_type", "D"}}, true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(Field(*fresh, "remark")->state & 0x4u, 0u);
    EXPECT_EQ(fresh->m_showStateStamp, 0);
}

TEST_F(WmsOrderLayoutW1Test, TheStockOutFormHasItsStationsRowAndTheExecutorBesideASingleWidthCustomer)
{
    auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg", {{"delivery_type", "self"}}, true);
    ASSERT_TRUE(editor);
    const int U = 234;
    const int y1 = 28 + 26 * 3 / 2;
    const CControlItem* customer = Field(*editor, "customer_name");
    ASSERT_NE(customer, nullptr);
    // The third row: 67 + 2 * 26 = 119.
    EXPECT_EQ(customer->name_rc.top, y1 + 2 * 26);
    EXPECT_EQ(customer->value_rc.Width(), U - 80);
    // Row 3 holds five single fields, the executor in the last column; row 4 the remark, the
    // pallets and the gross weight in the first three.
    const struct {
        const char* name;
        int row;
        // Counts from 0 here, unlike the stock-in table: column 4 runs from 10 + 4 * 234 = 946 to
        // 10 + 5 * 234 = 1180, inside the limit of 1190 checked below.
        int column;
    } places[] = {{"customer_name", 3, 0},   {"customer_code", 3, 1}, {"wms_type", 3, 2},
                  {"task_flow", 3, 3},       {"keeper_name", 3, 4},   {"remark", 4, 0},
                  {"pallet_quantity", 4, 1}, {"gross", 4, 2}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        const CControlItem* item = Field(*editor, place.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.left, 10 + place.column * U);
        EXPECT_EQ(item->name_rc.top, y1 + (place.row - 1) * 26);
        EXPECT_EQ(item->value_rc.right, 10 + (place.column + 1) * U);
    }
    EXPECT_EQ(Field(*editor, "warehouse_name")->text_color, RGB(255, 0, 0));
    EXPECT_EQ(Field(*editor, "making_time")->name_rc.left, 10);
    // Every field of the form lies inside it.
    for (const char* name : {"customer_code", "wms_type", "task_flow", "keeper_name", "remark", "gross"}) {
        SCOPED_TRACE(name);
        EXPECT_LE(Field(*editor, name)->value_rc.right, 1200 - 10);
    }
    // Holds both when the item is missing and when it exists without a window; the pointer is
    // tested first, so a missing item is not dereferenced.
    EXPECT_EQ(Field(*editor, "consignee_name") != nullptr &&
                  Field(*editor, "consignee_name")->window != nullptr,
              false);
    for (const char* name : kHiddenFees)
        EXPECT_NE(Field(*editor, name), nullptr) << name;
    // The last term is 40 here, where the stock-in form has 20, so the same sheetY gives a sheet
    // 20 lower in height.
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 30 - editor->sheetY - 40);
}

TEST_F(WmsOrderLayoutW1Test, TheLayoutFollowsTheOptionUnlessTheNoFeePermissionIsInUse)
{
    struct Case {
        const char* ui;
        const char* noFee; // null: no such permission entry
        bool compact;
    };
    // The option is case-sensitive, as W1 shows. The permission overrides it when is_used is "1",
    // so w4 turns compact, while w2 with "0" keeps its own form.
    const Case cases[] = {{"w1", nullptr, true}, {"w2", nullptr, false}, {"W1", nullptr, false},
                          {"w4", "1", true},     {"w2", "0", false},     {"w3", "1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ui) + "/" + (c.noFee ? c.noFee : "-"));
        session.orderUi = c.ui;
        // The cases share one session, so the entry of the case before is removed first; a null
        // noFee then leaves no entry at all.
        session.rights.RemoveChildren("item");
        if (c.noFee != nullptr) {
            CAPPParamItem* entry = session.rights.AddObject("item");
            entry->AddChild("name", "wi_no_fee");
            entry->AddChild("is_used", c.noFee);
        }
        auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg", {}, true);
        ASSERT_TRUE(editor);
        EXPECT_EQ(Field(*editor, "recv_fee_title") == nullptr, c.compact);
    }
}

TEST_F(WmsOrderLayoutW1Test, TheStockInEditorTakesTheCompactQuantityOrStandardFormByOptionAndPermission)
{
    // Two checks tell the three forms apart: Standard has the pay_fee_title item, Compact has
    // r_freight without a window, and Quantity must show neither sign.
    enum Form { Compact, Quantity, Standard };
    struct Case {
        const char* ui;
        const char* noFee; // null: no such permission entry
        Form form;
    };
    // w3 gives the quantity form, also with the permission entry at "0", but at "1" the compact
    // form takes over. An upper-case W3 and an empty option both end in the standard form.
    const Case cases[] = {{"w1", nullptr, Compact},  {"w3", nullptr, Quantity}, {"W3", nullptr, Standard},
                          {"w2", nullptr, Standard}, {"w3", "0", Quantity},     {"w3", "1", Compact},
                          {"w4", "1", Compact},      {"", nullptr, Standard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ui) + "/" + (c.noFee ? c.noFee : "-"));
        session.orderUi = c.ui;
        session.rights.RemoveChildren("item");
        if (c.noFee != nullptr) {
            CAPPParamItem* entry = session.rights.AddObject("item");
            entry->AddChild("name", "wi_no_fee");
            entry->AddChild("is_used", c.noFee);
        }
        auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"bill_type", "D"}}, true);
        ASSERT_TRUE(editor);
        // Only the standard forms carry the payable fee bar; only the compact one the windowless fee items.
        EXPECT_EQ(Field(*editor, "pay_fee_title") != nullptr, c.form == Standard);
        const CControlItem* freight = Field(*editor, "r_freight");
        // A missing r_freight and one with a window both count as not compact.
        EXPECT_EQ(freight != nullptr && freight->window == nullptr, c.form == Compact);
    }
}

} // namespace wms_order_layout_w1_test

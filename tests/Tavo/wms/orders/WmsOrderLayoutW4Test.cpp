// Form w4 of the warehouse order editors, opened through the dialog seam: the standard rows with
// the stock-in form's changes, and a group of fee lines for each fee item the company set up,
// eight places a row, measured first so that the goods sheet leaves them room.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/core/CoreItemServices.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wms_order_layout_w4_test
{

class W4Environment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    CString GetWmsOrderUi() const override { return orderUi; }
    const CAPPParamItem* GetOrderFeeItems(const CString& orderName) const override
    {
        return orderName == "WMS_ORDER_IN" || orderName == "WMS_ORDER_OUT" ? &feeItems : nullptr;
    }
    void AddFee(const char* name, std::initializer_list<const char*> flags)
    {
        CAPPParamItem* fee = feeItems.AddObject("item");
        fee->AddChild("fee_name", name);
        for (const char* flag : flags)
            fee->AddChild(flag, "1");
    }
    WmsEditorOptions options;
    CAPPParamItem feeItems;
    CString orderUi = "w4";
};

class WmsOrderLayoutW4Test : public WmsStockPageTest
{
  protected:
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
    template <class Editor>
    std::unique_ptr<Editor> Open(const char* className,
                                 std::initializer_list<std::pair<const char*, const char*>> fields = {})
    {
        DialogOpenArgs args;
        args.width = 1000;
        args.height = 780;
        args.newRecord = fields.size() == 0;
        args.SetField("bill_type", "D");
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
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
    // The fields of the stock-out form's fee lines, in order: the placed fields right after its
    // 应收费用 bar, up to the first hidden item the editor adds after the form.
    static std::vector<const CControlItem*> FeeLines(CMyDialog& editor)
    {
        std::vector<const CControlItem*> lines;
        bool afterBar = false;
        for (const CControlItem* item : editor.FindItem("WMS_ORDER")->GetChildren()) {
            if (afterBar && item->name_rc.Width() <= 0)
                break;
            if (afterBar)
                lines.push_back(item);
            afterBar = afterBar || item->name == "recv_fee_title";
        }
        return lines;
    }
    // The height the stock-out form left its fee lines when it sized its sheet (measured).
    static int MeasuredFeeHeight(const CRZWMSOrderOutDlg& editor)
    {
        return 780 - (26 + 40) - 50 - (editor.sheetY + editor.sheetHeight);
    }
    // The height the fee lines take on the form (built).
    static int BuiltFeeHeight(CMyDialog& editor)
    {
        const CControlItem* bar = Field(editor, "recv_fee_title");
        int bottom = bar->name_rc.bottom;
        for (const CControlItem* item : FeeLines(editor))
            bottom = std::max(bottom, static_cast<int>(item->name_rc.bottom));
        return bottom - bar->name_rc.bottom;
    }

    W4Environment session;
};

TEST_F(WmsOrderLayoutW4Test, EachFeeItemLaysOutTheFieldsItAsksForThenItself)
{
    session.AddFee("in_fee", {"has_w_price", "has_pt_price"});
    session.AddFee("labeling_fee", {"has_quantity", "has_price"});
    session.AddFee("", {"has_quantity"});
    session.AddFee("manage", {"has_quantity"});
    session.AddFee("total_fee", {});
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    // colW 194, colW8 121: fee value boxes 41 wide.
    const int place = 121;
    const std::vector<std::string> order = {"in_weight_rate", "pallet_rate", "in_fee",
                                            "label_count",    "label_rate",  "labeling_fee",
                                            "manage",         "total_fee",   "settlement_type"};
    const CControlItem* first = Field(*editor, order.front().c_str());
    ASSERT_NE(first, nullptr);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const CControlItem* item = Field(*editor, order[i].c_str());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.left, 10 + static_cast<int>(i % 8) * place);
        EXPECT_EQ(item->name_rc.top, first->name_rc.top + static_cast<int>(i / 8) * 26);
        EXPECT_EQ(item->value_rc.Width(), 41);
    }
    for (const char* absent : {"in_volume_rate", "w_label", "label_count_rate"})
        EXPECT_EQ(Field(*editor, absent), nullptr) << absent;
    EXPECT_TRUE(Field(*editor, "total_fee")->fmt & 0x200);
    EXPECT_EQ(Field(*editor, "settlement_type")->default_value, "monthly");
    // Nine places take two rows; the sheet ends a row above the fee bar that heads them.
    const CControlItem* bar = editor->FindItemIn("WMS_ORDER", "recv_fee_title");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(first->name_rc.top, bar->name_rc.top + 26);
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 2 * 26 - 26 - editor->sheetY - 30);
}

TEST_F(WmsOrderLayoutW4Test, TheStockInRowsRiseEightPixelsAndCarryTheOwner)
{
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    const int U = (1000 - 28) / 5;
    const int y1 = 28 + 26 * 3 / 2 - 8;
    EXPECT_EQ(Field(*editor, "making_time")->name_rc.top, y1);
    EXPECT_EQ(Field(*editor, "owner_name")->name_rc.left, 10 + 2 * U);
    EXPECT_EQ(Field(*editor, "owner_name")->name_rc.top, y1 + 4 * 26);
    EXPECT_EQ(Field(*editor, "gross")->name_rc.top, y1 + 5 * 26);
    EXPECT_EQ(Field(*editor, "task_flow")->name_rc.left, 10 + 2 * U);
    // No fee items: the sheet reaches down to the fee bar.
    EXPECT_EQ(editor->sheetY, y1 + 6 * 26 + 26 + 4);
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 26 - editor->sheetY - 30);
}

TEST_F(WmsOrderLayoutW4Test, AVerifiedStockInOrderLocksItsPayableFeesAndSettlement)
{
    session.AddFee("total_fee", {});
    auto editor =
        Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"id", "501"}, {"wms_order_state", "verified"}});
    ASSERT_TRUE(editor);
    for (const char* locked : {"remark", "r_unloading_fee", "r_other_fee", "settlement_type"})
        EXPECT_EQ(Field(*editor, locked)->state & 0x4u, 0u) << locked;
}

TEST_F(WmsOrderLayoutW4Test, TheStockOutFormAlwaysShowsItsFeeBar)
{
    session.options.businessType = "wms_delivery";
    session.options.feeChargeType = "other";
    session.AddFee("out_fee", {"has_w_price"});
    auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg");
    ASSERT_TRUE(editor);
    const CControlItem* bar = editor->FindItemIn("WMS_ORDER", "recv_fee_title");
    ASSERT_NE(bar, nullptr);
    // The charging mode prices by no fee item: the bar stands alone.
    EXPECT_EQ(Field(*editor, "out_fee"), nullptr);
    const int b = 780 - (26 + 0 + 40) - 50;
    EXPECT_EQ(bar->name_rc.top, b + 4);
    EXPECT_EQ(editor->sheetHeight, b - editor->sheetY);
}

// Fee names come from the service: a repeated one, one that the form already holds, one that
// names a key or the state, or one that is no plain column name makes no second field and no
// field at all; the measured lines are the built lines.
TEST_F(WmsOrderLayoutW4Test, RepeatedAndHostileFeeNamesMakeOneFieldEachAndTheMeasuredLinesAreBuilt)
{
    using Fee = std::pair<const char*, std::vector<const char*>>;
    const struct {
        const char* what;
        std::vector<Fee> fees;
        std::vector<std::string> lines;
    } cases[] = {
        {"repeated",
         {{"out_fee", {"has_w_price", "has_pt_price"}},
          {"in_fee", {"has_w_price", "has_pt_price"}},
          {"out_fee", {"has_v_price"}},
          {"total_fee", {}},
          {"total_fee", {}},
          {"settlement_type", {}}},
         {"out_weight_rate", "pallet_rate", "out_fee", "in_weight_rate", "in_fee", "total_fee",
          "settlement_type"}},
        {"held by the form",
         {{"remark", {}},
          {"keeper", {}},
          {"gross", {}},
          {"recv_fee_title", {}},
          {"labeling_fee", {"has_price"}}},
         {"label_rate", "labeling_fee"}},
        {"keys and the state",
         {{"id", {}},
          {"customer_id", {}},
          {"department_id", {}},
          {"is_verified", {}},
          {"is_sorting_fee", {"has_quantity"}},
          {"wms_order_state", {}},
          {"_id", {}},
          {"sorting_fee", {"has_quantity"}}},
         {"sorting_count", "sorting_fee"}},
        {"not a column name",
         {{"Labeling_fee", {}},
          {"in fee", {}},
          {"x\",\"id\":\"1", {}},
          {"分拣费", {}},
          {"coding-fee", {}},
          {"../fee", {}},
          {"coding_fee", {"has_price"}}},
         {"coding_rate", "coding_fee"}},
        {"nine places, two rows",
         {{"f_a_fee", {}},
          {"f_b_fee", {}},
          {"f_c_fee", {}},
          {"f_d_fee", {}},
          {"f_e_fee", {}},
          {"f_f_fee", {}},
          {"f_g_fee", {}},
          {"f_h_fee", {}},
          {"f_i_fee", {}},
          {"f_a_fee", {}}},
         {"f_a_fee", "f_b_fee", "f_c_fee", "f_d_fee", "f_e_fee", "f_f_fee", "f_g_fee", "f_h_fee", "f_i_fee"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.feeItems.children.clear();
        for (const auto& [name, flags] : c.fees) {
            CAPPParamItem* fee = session.feeItems.AddObject("item");
            fee->AddChild("fee_name", name);
            for (const char* flag : flags)
                fee->AddChild(flag, "1");
        }
        auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg");
        ASSERT_TRUE(editor);
        std::vector<std::string> lines;
        for (const CControlItem* item : FeeLines(*editor))
            lines.emplace_back(item->name.str());
        EXPECT_EQ(lines, c.lines);
        // One field of each name in the whole form.
        std::map<std::string, int> names;
        for (const CControlItem* item : editor->FindItem("WMS_ORDER")->GetChildren())
            ++names[item->name.str()];
        for (const auto& [name, count] : names)
            EXPECT_EQ(count, 1) << name;
        for (const char* refused :
             {"is_verified", "is_sorting_fee", "Labeling_fee", "in fee", "分拣费", "../fee"})
            EXPECT_EQ(Field(*editor, refused), nullptr) << refused;
        const int rows = static_cast<int>((c.lines.size() + 7) / 8);
        EXPECT_EQ(BuiltFeeHeight(*editor), rows * 26);
        EXPECT_EQ(MeasuredFeeHeight(*editor), BuiltFeeHeight(*editor));
    }
}

// A company with more fee items than the dialog has edit ids (2500-3000): the lines stop at
// the last id, every id stays the one item's own, and the sheet leaves room for the lines made.
TEST_F(WmsOrderLayoutW4Test, FeeLinesStopWhereTheEditIdsEndAndReuseNone)
{
    const CCoreItemServices programItems;
    char name[32];
    for (int i = 1; i <= 600; ++i) {
        (void)snprintf(name, sizeof name, "extra%03d_fee", i);
        session.AddFee(name, {});
    }
    session.AddFee("total_fee", {});
    auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg");
    ASSERT_TRUE(editor);
    const std::vector<const CControlItem*> lines = FeeLines(*editor);
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 600u);
    for (const CControlItem* line : lines)
        EXPECT_LE(line->id, 3000) << line->name.str();
    // The next fee would have passed the range: none after the stop, total_fee neither.
    EXPECT_EQ(lines.back()->id, 3000);
    EXPECT_EQ(Field(*editor, "total_fee"), nullptr);
    std::set<int> ids;
    std::vector<const CControlItem*> pending(editor->GetItems().begin(), editor->GetItems().end());
    while (!pending.empty()) {
        const CControlItem* item = pending.back();
        pending.pop_back();
        if (item->id != 0) {
            EXPECT_TRUE(ids.insert(item->id).second) << item->name.str() << " " << item->id;
        }
        pending.insert(pending.end(), item->GetChildren().begin(), item->GetChildren().end());
    }
    EXPECT_EQ(MeasuredFeeHeight(*editor), BuiltFeeHeight(*editor));
    EXPECT_EQ(BuiltFeeHeight(*editor), static_cast<int>((lines.size() + 7) / 8) * 26);
}

// The option and the no-fee permission choose form w4 for both editors: only its fee lines hold
// a fee item of the company's own name.
TEST_F(WmsOrderLayoutW4Test, TheOptionAndTheNoFeePermissionChooseFormW4ForBothEditors)
{
    session.AddFee("extra_a_fee", {});
    const struct {
        const char* ui;
        const char* noFee; // null: no such permission entry
        bool w4;
    } cases[] = {{"w4", nullptr, true},  {"w4", "0", true},      {"w4", "1", false},
                 {"W4", nullptr, false}, {"w3", nullptr, false}, {"", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ui) + "/" + (c.noFee ? c.noFee : "-"));
        session.orderUi = c.ui;
        session.rights.RemoveChildren("item");
        if (c.noFee != nullptr) {
            CAPPParamItem* entry = session.rights.AddObject("item");
            entry->AddChild("name", "wi_no_fee");
            entry->AddChild("is_used", c.noFee);
        }
        auto in = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
        ASSERT_TRUE(in);
        EXPECT_EQ(Field(*in, "extra_a_fee") != nullptr, c.w4) << "stock-in";
        auto out = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg");
        ASSERT_TRUE(out);
        EXPECT_EQ(Field(*out, "extra_a_fee") != nullptr, c.w4) << "stock-out";
    }
}

} // namespace wms_order_layout_w4_test

// The stock-in order editor as the program opens it through the dialog seam: the defaults of a
// new order, the standard form with its captions from the stock-in UI table and its places by
// the layout formulas, the sheet by the fee-charging mode, the button row by rights, and a saved
// order queried on opening and shown read-only.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"

#include <gtest/gtest.h>

namespace
{

// Session that the stock-in editor asks while it opens. The fixture installs one instance, opens
// editors by class name into a shared host, and the tests then read the editor's record, items and
// rectangles directly. Options, rights and session ids are set before Open, because the form is
// built inside it. Only the saved-order test pumps messages, since its data arrives in a reply of
// the fake service.
class WmsEditorEnvironment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    CString GetCurrentWarehouseName() const override { return "A1"; }
    WmsEditorOptions options;
};

class WmsOrderInEditorTest : public WmsStockPageTest
{
  protected:
    // This session is installed after the base set-up, so it is the one in place when a test opens
    // an editor. It goes in by address, which is why its fields can be filled in afterwards and
    // changed between two openings.
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        InstallDialogEnvironment(&editorSession);
        editorSession.client = &client;
        editorSession.warehouseId = "21";
        editorSession.userType = "company";
        editorSession.options.formTitle = "杭州分公司";
    }
    // Returns null after a recorded failure when the name yields another class; a failed Create is
    // recorded too, but the editor is still returned. EXPECT is used because the ASSERT macros
    // need a function that returns void.
    std::unique_ptr<CRZWMSOrderInDlg> Open(std::initializer_list<std::pair<const char*, const char*>> fields,
                                           bool isNew)
    {
        DialogOpenArgs args;
        args.width = 1300;
        args.height = 780;
        args.newRecord = isNew;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSOrderInDlg", args);
        // `made` keeps ownership until the cast has succeeded, so the early return frees a dialog
        // of the wrong class; the release comes after that check and leaves `owned` as the single
        // owner.
        auto* editor = dynamic_cast<CRZWMSOrderInDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSOrderInDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    CControlItem* Field(CRZWMSOrderInDlg& editor, const char* name)
    {
        return editor.FindItemIn("WMS_ORDER", name);
    }

    WmsEditorEnvironment editorSession;
};

TEST_F(WmsOrderInEditorTest, ANewOrderGetsItsDefaults)
{
    // The type "xx" and the warehouse "0" are values the editor must replace: the checks expect
    // "it1" and the session's warehouse "21".
    auto editor = Open({{"order_type", "in"},
                        {"wms_type", "xx"},
                        {"warehouse_id", "0"},
                        {"bill_type", "D"},
                        {"customer_name", "杭州恒达纺织有限公司"}},
                       true);
    ASSERT_TRUE(editor);
    const CRZTable& record = editor->m_record;
    EXPECT_EQ(record.GetValue("wms_type"), "it1");
    EXPECT_EQ(record.GetValue("wms_order_state"), "draft");
    EXPECT_EQ(record.GetValue("warehouse_id"), "21");
    EXPECT_EQ(record.GetValue("warehouse_name"), "A1");
    EXPECT_EQ(record.GetValue("op"), "demo");
    EXPECT_EQ(record.GetValue("making_time").GetLength(), 19);
    EXPECT_EQ(editor->orderKind, 3);
    // A positive warehouse of the opener stays.
    auto kept = Open({{"warehouse_id", "25"}}, true);
    EXPECT_EQ(kept->m_record.GetValue("warehouse_id"), "25");
}

TEST_F(WmsOrderInEditorTest, TheStandardFormTakesItsCaptionsAndPlacesByTheFormulas)
{
    auto editor = Open({{"bill_type", "D"}}, true);
    const int m = 10;
    // Integer division: 1272 / 5 gives 254, and y1 is 28 + 39 = 67. So note_number in row 1,
    // column 5 has left 10 + 4 * 254 = 1026, top 67 and a value 254 - 80 = 174 wide, the first 80
    // of the column going to the caption.
    const int cw = (1300 - 2 * m - 8) / 5;
    const int y1 = 28 + 26 * 3 / 2;
    struct Case {
        const char* name;
        int row;    // 1 = y1
        int column; // 1..5
        const char* caption;
    };
    const Case cases[] = {{"making_time", 1, 2, "制单日期:"},    {"note_number", 1, 5, "单号:"},
                          {"p_op_time", 2, 1, "计划入库时间:"},  {"wms_type", 2, 4, "入库类型:"},
                          {"consignee_name", 3, 4, "发货单位:"}, {"carrier_name", 4, 1, "承运商:"},
                          {"customer_name", 5, 1, "客户名称:"},  {"gross", 5, 5, "毛重:"},
                          {"r_freight", 7, 1, "运费:"},          {"pallet_quantity", 7, 5, "托盘数:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CControlItem* item = Field(*editor, c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.left, m + (c.column - 1) * cw);
        EXPECT_EQ(item->name_rc.top, y1 + (c.row - 1) * 26);
        EXPECT_EQ(item->value_rc.Width(), cw - 80);
        EXPECT_EQ(item->displayname, c.caption);
    }
    // The remark spans two columns; read-only fields stay so.
    EXPECT_EQ(Field(*editor, "remark")->value_rc.Width(), 2 * cw - 80);
    EXPECT_TRUE(Field(*editor, "customer_name")->fmt & 0x200);
    EXPECT_EQ(Field(*editor, "wms_type")->table_type_item_value, "wms_in_type");
    // The sheet under row 7, leaving room for the three-row simple fee panel.
    const int y7 = y1 + 6 * 26;
    // y7 is 67 + 156 = 223, so the sheet starts at 253. Its height is 780 - 104 - 50 - 253 - 20 -
    // 30 = 323, the 104 being four rows of 26 kept free.
    EXPECT_EQ(editor->sheetY, y7 + 26 + 4);
    EXPECT_EQ(editor->sheetHeight, 780 - 4 * 26 - 50 - editor->sheetY - 20 - 30);
    EXPECT_NE(Field(*editor, "wms_f1"), nullptr);
    EXPECT_EQ(Field(*editor, "settlement_type")->GetChildCount(), 3);
}

TEST_F(WmsOrderInEditorTest, TheSheetFollowsTheChargingModeAndDispatchType)
{
    struct Case {
        const char* business;
        const char* charge;
        // Rows of 26 taken from the sheet's height. The value -1 takes nothing and also demands
        // that recv_fee_title is missing.
        int keptRows; // -1: no fee panel
        const char* feeField;
    };
    const Case cases[] = {{"wms_3p", "order", 6, "w_unloading_rate"},
                          {"wms_3p", "goods", 4, "in_fee"},
                          {"wms_3p", "other", 6, nullptr},
                          {"wms_delivery", "order", -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.business) + "/" + c.charge);
        editorSession.options.businessType = c.business;
        editorSession.options.feeChargeType = c.charge;
        editorSession.options.dispatchType = "driver";
        auto editor = Open({{"bill_type", "D"}}, true);
        // With sheetY at 253, six kept rows leave a sheet of 271, four rows 323 and no panel 427.
        const int kept = c.keptRows < 0 ? 0 : c.keptRows * 26;
        EXPECT_EQ(editor->sheetHeight, 780 - kept - 50 - editor->sheetY - 20 - 30);
        EXPECT_EQ(Field(*editor, "recv_fee_title") != nullptr, c.keptRows >= 0);
        if (c.feeField) {
            EXPECT_NE(Field(*editor, c.feeField), nullptr);
        }
        // Dispatch by driver: the driver combo stands second in row 4.
        EXPECT_EQ(Field(*editor, "driver_name")->type, "combo");
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderInEditorTest, ButtonRowFollowsRightsAndTheInOutOption)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        const char* inOutType;
        const char* billType;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"no rights", {}, "0", "D", {1373, 1902, 1970, 1936}},
        {"insert right", {"wms_order_in_insert"}, "0", "D", {1912, 1938, 1901, 1373, 1902, 1970, 1936}},
        {"ASN option on a T-order bill",
         {"wms_order_in_insert"},
         "1",
         "O",
         {1938, 1901, 1373, 1902, 1970, 1936}},
        {"ASN option on a direct bill",
         {"wms_order_in_update", "wms_order_in"},
         "1",
         "D",
         {1912, 1938, 1901, 1373, 1902, 1552, 1970, 1936}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session outlives the single case, so rights from the case before are cleared or they
        // would add up.
        editorSession.rights.Clear();
        for (const char* right : c.rights)
            editorSession.Grant(right);
        editorSession.inOutType = c.inOutType;
        auto editor = Open({{"bill_type", c.billType}}, true);
        std::vector<int> shown;
        // Probes the ids in a fixed order, so the comparison shows which buttons exist, not where
        // they stand. The expected lists must keep this order: 1552, when present, goes between
        // 1902 and 1970.
        for (const int id : {1912, 1938, 1901, 1373, 1902, 1552, 1970, 1936}) {
            if (editor->FindItemById(id))
                shown.push_back(id);
        }
        EXPECT_EQ(shown, c.shown);
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderInEditorTest, ASavedOrderIsQueriedAndShownReadOnly)
{
    auto editor = Open({{"id", "71002"}, {"order_type", "in"}, {"department_id", "12"}}, false);
    // A failed wait has to end the test here, because back() below needs at least one recorded
    // call.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/wms/in/query").empty(); }, 5000));
    const std::string body = fake.CallsTo("/api/v1/wms/in/query").back().json;
    EXPECT_NE(body.find("\"id\":\"71002\""), std::string::npos);
    // A clear bit 0x4 marks a field that cannot be edited; this is checked before the wait for the
    // loaded record.
    EXPECT_FALSE(Field(*editor, "contract_number")->state & 0x4);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->recordLoaded == 1; }, 5000));
    // The order's reply fills the form.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return Field(*editor, "note_number")->GetValue() == "RK202612170002"; }, 5000));
    // The order is ready to print once its goods list has its lines too.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->IsRecordDirty() == 1; }, 5000));
    const platform::test::Snapshot shot = platform::test::RenderWindow(editor->GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms_order_in_editor.png").c_str());
    EXPECT_EQ(shot.width, 1300);
}

} // namespace

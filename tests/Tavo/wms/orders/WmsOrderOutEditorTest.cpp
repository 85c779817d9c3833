// The stock-out order editor as the program opens it through the dialog seam: the defaults of a
// new order, the stations row and the standard form by the layout formulas, the sheet kept above
// the fee panel, and the button row by rights.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/core/CoreItemServices.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class OutEditorEnvironment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    WmsEditorOptions options;
};

// A signed-in session at a font setting: the texts are measured and drawn at its size.
class FontSettingEnvironment : public OutEditorEnvironment
{
  public:
    bool HasSession() const override { return true; }
    int GetFontSize() const override { return fontSetting; }
    int fontSetting = 0;
};

class WmsOrderOutEditorTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        InstallDialogEnvironment(&outSession);
        outSession.client = &client;
        outSession.warehouseId = "21";
        outSession.options.formTitle = "杭州分公司";
    }
    std::unique_ptr<CRZWMSOrderOutDlg> Open(std::initializer_list<std::pair<const char*, const char*>> fields,
                                            bool isNew)
    {
        DialogOpenArgs args;
        args.width = 1300;
        args.height = 780;
        args.newRecord = isNew;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSOrderOutDlg", args);
        auto* editor = dynamic_cast<CRZWMSOrderOutDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSOrderOutDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    static CControlItem* Field(CRZWMSOrderOutDlg& editor, const char* name)
    {
        return editor.FindItemIn("WMS_ORDER", name);
    }

    OutEditorEnvironment outSession;
};

TEST_F(WmsOrderOutEditorTest, ANewOrderKeepsTheOpenersTypeAndGetsItsDefaults)
{
    auto editor = Open({{"bill_type", "D"}}, true);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->m_record.GetValue("wms_type"), "ot1");
    EXPECT_EQ(editor->m_record.GetValue("delivery_type"), "delivery");
    EXPECT_EQ(editor->m_record.GetValue("order_type"), "out");
    EXPECT_EQ(editor->orderKind, 4);
    // Every stock-out order may make a waybill: the box lives in the form.
    EXPECT_NE(Field(*editor, "to_s_order"), nullptr);
    auto typed = Open({{"bill_type", "D"}, {"wms_type", "ot3"}}, true);
    EXPECT_EQ(typed->m_record.GetValue("wms_type"), "ot3");
}

TEST_F(WmsOrderOutEditorTest, StationsRowAndRowsFollowTheLayoutFormulas)
{
    outSession.options.feeChargeType = "order";
    auto editor = Open({{"bill_type", "D"}}, true);
    const int m = 10;
    const int U = (1300 - 2 * m - 8) / 5;
    const int y1 = 28 + 26 * 3 / 2;
    // The number closes the stations row at the fifth column's right edge.
    EXPECT_EQ(Field(*editor, "note_number")->value_rc.right, m + 5 * U);
    EXPECT_EQ(Field(*editor, "origin_station")->name_rc.left, m + 80 + 8);
    EXPECT_EQ(Field(*editor, "origin_station")->name_rc.top, y1 - 2);
    EXPECT_EQ(Field(*editor, "container_no")->name_rc.left, m + 4 * U);
    EXPECT_EQ(Field(*editor, "gross")->name_rc.top, y1 + 3 * 26);
    // Row 6 starts at m + 2U - 270 with the two check boxes.
    EXPECT_EQ(Field(*editor, "is_escort")->name_rc.left, m + 2 * U - 270);
    EXPECT_EQ(Field(*editor, "pass_time")->name_rc.left, m + 2 * U - 270 + 180);
    EXPECT_EQ(Field(*editor, "keeper_name")->value_rc.right, m + 5 * U - 90);
    // The order panel keeps six rows under the sheet, and 40 px more than the stock-in form.
    const int sheetY = y1 + 6 * 26 + 26 + 4;
    EXPECT_EQ(editor->sheetY, sheetY);
    EXPECT_EQ(editor->sheetHeight, 780 - 40 - 6 * 26 - 50 - 30 - sheetY);
    EXPECT_EQ(Field(*editor, "unstuffing_fee")->displayname, "装箱费:");
    EXPECT_EQ(Field(*editor, "settlement_type")->GetChildCount(), 3);
}

TEST_F(WmsOrderOutEditorTest, ButtonRowFollowsRights)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        const char* billType;
        std::vector<int> shown;
        int firstPrintLeft;
    };
    const Case cases[] = {
        {"no rights", {}, "D", {1902, 1372, 1970, 1936}, 58},
        {"update only",
         {"wms_order_out_update"},
         "D",
         {1912, 1938, 1901, 1902, 1372, 1970, 1936},
         18 + 81 + 202 + 40},
        {"from T orders",
         {"wms_order_out_insert", "wms_order_out"},
         "O",
         {1938, 1901, 1553, 1902, 1372, 1970, 1936},
         18 + 202 + 81 + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outSession.rights.Clear();
        for (const char* right : c.rights)
            outSession.Grant(right);
        auto editor = Open({{"bill_type", c.billType}}, true);
        std::vector<int> shown;
        for (const int id : {1912, 1938, 1901, 1553, 1902, 1372, 1970, 1936}) {
            if (editor->FindItemById(id))
                shown.push_back(id);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(editor->FindItemById(kCmdPrint)->name_rc.left, c.firstPrintLeft);
        editor->DestroyWindow();
    }
}

TEST_F(WmsOrderOutEditorTest, ANewOrderRenders)
{
    auto editor = Open({{"bill_type", "D"}, {"customer_name", "宁波海润电器有限公司"}}, true);
    editor->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(editor->GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms_order_out_editor.png").c_str());
    EXPECT_EQ(shot.width, 1300);
}

// Fault: both of the form's look-up timers served a consignee typed into 收货单位; when the one
// kept for the customer box came first, it searched the customer's name and never the typed
// consignee.
TEST_F(WmsOrderOutEditorTest, ATypedConsigneeIsSearchedByItsTextWhicheverLookupTimerComesFirst)
{
    // The program's item windows: the consignee box tells the form of what is typed into it.
    const CCoreItemServices programItems;
    const std::string typed = Utf8Text(u8"宁波");
    const std::string customer = Utf8Text(u8"杭州天禾电器有限公司");
    for (const UINT_PTR timer : {kLookupTimer, kLookupTimer2}) {
        SCOPED_TRACE(timer);
        auto editor = Open({{"bill_type", "D"}, {"customer_name", customer.c_str()}}, true);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(WaitUntilDone());
        CControlItem* consignee = Field(*editor, "consignee_name");
        ASSERT_NE(consignee, nullptr);
        ASSERT_EQ(consignee->type, "combo");
        const size_t before = fake.CallsTo("/api/queryRZCustomer").size();
        consignee->SetValue(typed.c_str());
        editor->OnItemModified(EN_CHANGE, consignee->id);
        (void)editor->SendMessage(WM_TIMER, timer);
        ASSERT_TRUE(WaitUntilDone());
        const std::vector<FakeCall> searches = fake.CallsTo("/api/queryRZCustomer");
        ASSERT_EQ(searches.size(), before + 1);
        CAPPParamItem sent;
        ASSERT_NE(
            ParseJsonText(&sent, searches.back().json.c_str(), static_cast<int>(searches.back().json.size())),
            nullptr);
        EXPECT_EQ(sent.GetChildValue("name"), typed) << searches.back().json;
        EXPECT_EQ(sent.GetChildValue("rz_query_type"), "search");
        // The other timer finds nothing left to send.
        (void)editor->SendMessage(WM_TIMER, timer == kLookupTimer ? kLookupTimer2 : kLookupTimer);
        ASSERT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/queryRZCustomer").size(), before + 1);
    }
}

// Fault: the form's styling turned the title bars' captions to the right, where the stations
// row's 单号 closes the first bar and the check boxes and pickers of 应付费用 reach its bar's end:
// 基本信息 showed as "息" under 单号's box.
TEST_F(WmsOrderOutEditorTest, EveryTitleBarShowsItsCaptionWholeAndClearOfItsFields)
{
    // The sizes the order list opens the editor at on a 1600x900 screen, at each font setting.
    struct Case {
        int fontSetting;
        int width;
        int height;
    };
    const Case cases[] = {{0, 1300, 780}, {1, 1430, 820}, {2, 1560, 820}};
    FontSettingEnvironment fontSession;
    fontSession.client = &client;
    fontSession.warehouseId = "21";
    fontSession.options = outSession.options;
    fontSession.options.feeChargeType = "simple";
    InstallDialogEnvironment(&fontSession);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSetting);
        fontSession.fontSetting = c.fontSetting;
        DialogOpenArgs args;
        args.width = c.width;
        args.height = c.height;
        args.newRecord = true;
        args.SetField("bill_type", "D");
        platform::test::NoteDrawnTexts(true);
        std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZWMSOrderOutDlg", args);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        editor->ShowWindow(SW_SHOW);
        (void)platform::test::RenderWindow(editor->GetSafeHwnd());
        const std::vector<platform::test::DrawnText> texts =
            platform::test::DrawnTexts(editor->GetSafeHwnd());
        platform::test::NoteDrawnTexts(false);
        std::vector<CRect> fields;
        for (const CControlItem* field : editor->FindItem("WMS_ORDER")->GetChildren()) {
            if (field->window == nullptr || !field->window->IsWindowVisible())
                continue;
            CRect place;
            field->window->GetWindowRect(&place);
            editor->ScreenToClient(&place);
            fields.push_back(place);
        }
        for (const char* barName : {"base_info_title", "pay_fee_title", "recv_fee_title"}) {
            SCOPED_TRACE(barName);
            const CControlItem* bar = editor->FindItemIn("WMS_ORDER", barName);
            ASSERT_NE(bar, nullptr);
            const std::string text = bar->displayname.str();
            const auto drawn =
                std::find_if(texts.begin(), texts.end(),
                             [&](const platform::test::DrawnText& t) { return t.text == text; });
            ASSERT_NE(drawn, texts.end());
            EXPECT_FALSE(drawn->cut);
            // The caption takes its own width at the side of the bar it is drawn at.
            CSize measured;
            editor->MeasureText(bar->displayname, measured);
            CRect shown(drawn->box);
            if ((bar->namealign & kAlignRight) != 0)
                shown.left = shown.right - measured.cx;
            else
                shown.right = shown.left + measured.cx;
            for (const CRect& field : fields) {
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(&shown, &field))
                    << "the caption at " << shown.left << "-" << shown.right << " lies under a field at "
                    << field.left << "," << field.top << "-" << field.right << "," << field.bottom;
            }
        }
        editor->DestroyWindow();
    }
    InstallDialogEnvironment(&outSession);
}

} // namespace

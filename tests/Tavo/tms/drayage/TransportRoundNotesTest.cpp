// The drayage editor on a transport round: each round kind's note with its places at the size a
// new round opens at, the vehicle/driver pair by dispatch type, the font-size widening, the
// note title shared with the drayage notes, and a round's save refused without a request.

#include "Tavo/controls/Palette.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/drayage/DrayageCreators.h"
#include "Tavo/tms/drayage/NoteTitle.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class TransportRoundNotesTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        login->departmentTitle = platform::GbkToUtf8String("杭州分公司").c_str();
        env.Grant("ui_table_user_mg");
        RegisterDrayageCreators();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // A new round opened as the list pages open one: the drayage editor on the round table.
    std::unique_ptr<CRZTMSDrayageOrderDlg> OpenRound(const char* kind)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 700;
        args.newRecord = true;
        args.SetField("t_type", kind);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDrayageOrderDlg", args);
        auto* editor = dynamic_cast<CRZTMSDrayageOrderDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZTMSDrayageOrderDlg> owned(editor);
        owned->m_tableName = CRZTMSDrayageOrderDlg::kRoundTable;
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    static const CControlItem* Field(const CRZTMSDrayageOrderDlg& editor, const char* name)
    {
        return editor.FindItemIn(CRZTMSDrayageOrderDlg::kRoundTable, name);
    }
    // name_rc left/top, value_rc left/right of a field, in design units.
    static std::vector<int> Box(const CRZTMSDrayageOrderDlg& editor, const char* name)
    {
        const CControlItem* item = Field(editor, name);
        if (item == nullptr)
            return {};
        return {item->name_rc.left, item->name_rc.top, item->value_rc.left, item->value_rc.right};
    }
    static std::string Caption(const CRZTMSDrayageOrderDlg& editor, const char* name)
    {
        const CControlItem* item = Field(editor, name);
        return item != nullptr ? item->displayname.str() : std::string("(none)");
    }
};

TEST_F(TransportRoundNotesTest, EachRoundKindGetsItsNoteListPrintTypeAndTitle)
{
    const struct {
        const char* kind;
        const char* list;
        const char* printType;
        const char* title;
        COLORREF background;
        bool settlement;
        bool collectionFields;
    } cases[] = {
        {"pickup", "rz_transport_fee_pickup_list", "pickup_bill", "杭州分公司【提货单】",
         kPaletteDrayagePickupNoteBack, true, false},
        // Only exactly "pickup" is a pickup round.
        {"pickup_2", "rz_transport_fee_delivery_list", "delivery_bill", "杭州分公司【送货单】",
         kPaletteDrayageDeliveryNoteBack, false, true},
        {"delivery", "rz_transport_fee_delivery_list", "delivery_bill", "杭州分公司【送货单】",
         kPaletteDrayageDeliveryNoteBack, false, true},
        {"delivery_2", "rz_transport_fee_delivery_list", "delivery_bill", "杭州分公司【送货单】",
         kPaletteDrayageDeliveryNoteBack, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto editor = OpenRound(c.kind);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->m_mainListName, c.list);
        EXPECT_EQ(editor->m_printType, c.printType);
        // The window's caption names the note the round shows.
        EXPECT_EQ(editor->GetCaptionText().str(),
                  std::string(c.printType) == "pickup_bill" ? "新建提货单" : "新建送货单");
        const CControlItem* root = editor->FindItem(CRZTMSDrayageOrderDlg::kRoundTable);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->type, "note");
        EXPECT_EQ(static_cast<COLORREF>(root->bk_color), c.background);
        EXPECT_EQ(Caption(*editor, "title"), c.title);
        // The hidden kind carries the round's own t_type; the fee list is a grid of its own.
        EXPECT_EQ(Field(*editor, "t_type")->value, c.kind);
        const CControlItem* fees = Field(*editor, c.list);
        ASSERT_NE(fees, nullptr);
        EXPECT_EQ(fees->ui_table, "ui_table_rz_transport_fee");
        EXPECT_NE(editor->GoodsGrid(), nullptr);
        EXPECT_EQ(Field(*editor, "settlement_type") != nullptr, c.settlement);
        EXPECT_EQ(Field(*editor, "c_collect") != nullptr, c.collectionFields);
        EXPECT_EQ(Field(*editor, "c_collection_fee") != nullptr, c.collectionFields);
        // None of the drayage note's own fields is on a round's note.
        for (const char* drayage :
             {"dispatch_time", "batch_number", "vehicle_number", "driver_name", "number"})
            EXPECT_EQ(Field(*editor, drayage), nullptr) << drayage;
        editor->DestroyWindow();
    }
}

TEST_F(TransportRoundNotesTest, ThePickupNotePlacesItsFieldsAtTheNewRoundSize)
{
    auto editor = OpenRound("pickup");
    ASSERT_TRUE(editor);
    const CControlItem* root = editor->FindItem(CRZTMSDrayageOrderDlg::kRoundTable);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(20, 10, 1180, 610));
    EXPECT_EQ(Field(*editor, "title")->name_rc, CRect(20, 10, 1180, 70));
    const struct {
        const char* name;
        std::vector<int> box; // caption left, top; value left, right
    } places[] = {
        {"d_time", {60, 100, 130, 330}},
        {"b_number", {330, 100, 400, 500}},
        {"shared_type", {500, 100, 590, 690}},
        {"v_source", {690, 100, 760, 830}},
        {"t_number", {970, 100, 1040, 1140}},
        // Grid: five columns from 60 at the pitch 216, rows from 130.
        {"carrier", {60, 130, 130, 276}},
        {"v_number", {276, 130, 346, 492}},
        {"d_name", {492, 130, 562, 708}},
        {"v_type", {708, 130, 778, 924}},
        {"d_phone", {924, 130, 994, 1140}},
        {"total_fee", {60, 160, 130, 276}},
        {"settlement_type", {276, 160, 346, 492}},
        {"prepay", {492, 160, 562, 708}},
        {"receipt_pay", {708, 160, 778, 924}},
        {"monthly", {924, 160, 994, 1140}},
        {"oil_card_number", {60, 190, 130, 276}},
        {"oil_card", {276, 190, 346, 492}},
        // 到付 stays on the note, and the remark still ends where the grid ends.
        {"collect", {492, 190, 562, 708}},
        {"remark", {708, 190, 778, 1140}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(Box(*editor, place.name), place.box);
        EXPECT_LE(Field(*editor, place.name)->value_rc.right, root->value_rc.right);
    }
    EXPECT_EQ(Field(*editor, "statement_number")->name_rc.TopLeft(), CPoint(20, 40));
    const CControlItem* fees = Field(*editor, "rz_transport_fee_pickup_list");
    EXPECT_EQ(fees->value_rc, CRect(60, 220, 1140, 562));
    EXPECT_EQ(fees->table_name, "");
    // The fee list shows the columns of its UI table.
    ASSERT_NE(editor->GoodsGrid(), nullptr);
    EXPECT_GT(editor->GoodsGrid()->GetColumnCount(), 10);
    EXPECT_NE(fees->FindItemSz("t_number"), nullptr);
    const CControlItem* notice = editor->FindItem("static_notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->name_rc, CRect(50, 570, 1190, 610));
    EXPECT_EQ(notice->displayname, "【运费】为在货物列表的【运费】栏分别输入的运费的合计！");
    for (const auto& [name, x] : {std::pair{"adjust_ui", 1016}, std::pair{"lock_adjust_ui", 1096}}) {
        const CControlItem* button = editor->FindItem(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->name_rc.TopLeft(), CPoint(x, 14)) << name;
        EXPECT_NE(button->fmt & 0x2000000u, 0u) << name;
    }
    // Captions: the UI table's with ":" except the carrier's, and the payment captions as written.
    EXPECT_EQ(Caption(*editor, "carrier"), "承运商");
    EXPECT_EQ(Caption(*editor, "v_number"), "车号:");
    EXPECT_EQ(Caption(*editor, "d_time"), "提货日期:");
    EXPECT_EQ(Caption(*editor, "shared_type"), "提运费分摊:");
    EXPECT_EQ(Caption(*editor, "prepay"), "现　　付");
    EXPECT_EQ(Caption(*editor, "oil_card_number"), "油卡卡号");
    EXPECT_EQ(Field(*editor, "settlement_type")->table_type_item_value, "drayage_settlement_type");
    EXPECT_EQ(Field(*editor, "settlement_type")->default_value, "prepay");
    // The round's table has no settlement column: the drayage run's labels it.
    EXPECT_EQ(Caption(*editor, "settlement_type"), "结算方式:");
    EXPECT_EQ(Field(*editor, "settlement_type")->table_name, "RZ_CONSTANT");
    // The vehicle leads the pair and is read in upper case; it has no column list here.
    EXPECT_EQ(Field(*editor, "v_number")->fmt & 0x1041000u, 0x1041000u);
    EXPECT_EQ(Field(*editor, "v_number")->default_value, "");
    EXPECT_EQ(Field(*editor, "v_type")->default_value, "name|spec|max_weight|max_volume");
    editor->DestroyWindow();
}

TEST_F(TransportRoundNotesTest, TheDeliveryNoteDiffersFromThePickupNoteWhereItShould)
{
    auto editor = OpenRound("delivery");
    ASSERT_TRUE(editor);
    const struct {
        const char* name;
        std::vector<int> box;
    } places[] = {
        {"d_time", {60, 100, 130, 330}},          {"collect", {924, 160, 994, 1140}},
        {"oil_card_number", {60, 190, 130, 276}}, {"oil_card", {276, 190, 346, 492}},
        {"c_collect", {60, 220, 130, 276}},       {"c_collection_fee", {276, 220, 346, 492}},
        {"remark", {492, 220, 562, 924}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(Box(*editor, place.name), place.box);
    }
    EXPECT_EQ(Field(*editor, "statement_number")->name_rc.TopLeft(), CPoint(60, 40));
    const CControlItem* fees = Field(*editor, "rz_transport_fee_delivery_list");
    EXPECT_EQ(fees->value_rc, CRect(60, 250, 1140, 562));
    EXPECT_EQ(fees->table_name, "RZ_TRANSPORT_FEE");
    // No grid caption has a colon; the first row's time keeps the UI table's caption.
    for (const auto& [name, caption] :
         {std::pair{"carrier", "承运商"}, std::pair{"v_number", "车号"}, std::pair{"d_phone", "司机手机"},
          std::pair{"total_fee", "费用合计"}, std::pair{"oil_card_number", "油卡卡号"},
          std::pair{"remark", "备注"}, std::pair{"d_time", "发车时间:"},
          std::pair{"shared_type", "送货费分摊:"}, std::pair{"c_collect", "代收运费"},
          std::pair{"c_collection_fee", "代收货款"}})
        EXPECT_EQ(Caption(*editor, name), caption) << name;
    EXPECT_EQ(Field(*editor, "v_number")->default_value, "vehicle_number|driver_name");
    EXPECT_EQ(Field(*editor, "c_collect")->db_type, "string");
    // Every caption of the note but the title's is centred.
    for (const CControlItem* child : editor->FindItem(CRZTMSDrayageOrderDlg::kRoundTable)->GetChildren()) {
        if (child->name != "title" && child->type != "list" && !child->displayname.IsEmpty()) {
            EXPECT_EQ(child->namealign, 0x40000000u) << child->name.str();
        }
    }
    editor->DestroyWindow();
}

TEST_F(TransportRoundNotesTest, TheDispatchTypeAndTheFontSizeMoveThePairAndTheFirstRow)
{
    login->dispatchType = "driver";
    login->fontSize = 2;
    for (const char* kind : {"pickup", "delivery"}) {
        SCOPED_TRACE(kind);
        auto editor = OpenRound(kind);
        ASSERT_TRUE(editor);
        // The driver leads the pair on both notes, with its own column list.
        EXPECT_EQ(Field(*editor, "d_name")->name_rc.left, 276);
        EXPECT_EQ(Field(*editor, "v_number")->name_rc.left, 492);
        EXPECT_EQ(Field(*editor, "d_name")->default_value, "driver_name|vehicle_number");
        EXPECT_EQ(Field(*editor, "d_name")->table_descr_item_name, "driver_name");
        EXPECT_EQ(Field(*editor, "v_number")->default_value, "");
        // The time widens by 80: the next three fields move right by 50, the number stays.
        EXPECT_EQ(Box(*editor, "d_time"), (std::vector<int>{60, 100, 130, 380}));
        EXPECT_EQ(Field(*editor, "b_number")->name_rc.left, 380);
        EXPECT_EQ(Field(*editor, "shared_type")->name_rc.left, 550);
        EXPECT_EQ(Field(*editor, "v_source")->name_rc.left, 740);
        EXPECT_EQ(Field(*editor, "t_number")->name_rc.left, 970);
        editor->DestroyWindow();
    }
}

TEST_F(TransportRoundNotesTest, ARoundIsNeverSavedAndSaysSo)
{
    auto editor = OpenRound("pickup");
    ASSERT_TRUE(editor);
    editor->SetItemValue(CRZTMSDrayageOrderDlg::kRoundTable, "remark", "morning run");
    for (const int command : {1901, 1466}) {
        SCOPED_TRACE(command);
        std::vector<std::string> warnings;
        platform::test::PushModalAction([&warnings](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        editor->OnCommandId(0, command);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(warnings, std::vector<std::string>{"运输记录没有保存的服务接口，不能保存！"});
    }
    for (const char* path : {"/api/insertRZDrayageOrder", "/api/updateRZDrayageOrder",
                             "/api/v1/insertRZDrayageOrder", "/api/v1/updateRZDrayageOrder"})
        EXPECT_TRUE(fake.CallsTo(path).empty()) << path;
    // The editor stays open and new, with what was typed.
    EXPECT_EQ(editor->m_editNew, 1);
    EXPECT_NE(editor->GetSafeHwnd(), nullptr);
    editor->DestroyWindow();
}

TEST_F(TransportRoundNotesTest, DrayageAndRoundNotesTitleTheDepartmentAlike)
{
    // The department as the service sends it, in UTF-8; the title is shown in the code page.
    const struct {
        const char* title;
        const char* name;
        const char* expected;
    } cases[] = {
        {"杭州分公司", "杭州", "杭州分公司【提货单】"},
        {"", "宁波站", "宁波站【提货单】"},
        {"", "", "【提货单】"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        login->departmentTitle = platform::GbkToUtf8String(c.title).c_str();
        login->departmentName = platform::GbkToUtf8String(c.name).c_str();
        EXPECT_EQ(DepartmentNoteTitle("【提货单】").str(), c.expected);
        auto round = OpenRound("pickup");
        ASSERT_TRUE(round);
        EXPECT_EQ(Caption(*round, "title"), c.expected);
        round->DestroyWindow();
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 700;
        args.newRecord = true;
        args.SetField("transport_type", "pickup");
        std::unique_ptr<CMyDialog> drayage = CreateDialogByName("CRZTMSDrayageOrderDlg", args);
        ASSERT_TRUE(drayage);
        ASSERT_TRUE(drayage->Create(CRZBaseDlg::kEmptyTemplate, &host));
        const CControlItem* title = drayage->FindItemIn(CRZTMSDrayageOrderDlg::kTable, "title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname.str(), c.expected);
        drayage->DestroyWindow();
    }
}

} // namespace

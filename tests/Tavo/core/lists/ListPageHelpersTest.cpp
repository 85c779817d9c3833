// The query-bar items and layout fitting of the list pages, the closing-info row and the hold
// items, the remark manager, the photo upload and the printing of the current record.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{

class ListPageHelpersTest : public ListPageSampleTest
{
  protected:
    // Records the dialogs opened under the class name; each ends its modal loop with OK.
    void Record(const char* className)
    {
        recorded.push_back(className);
        RegisterDialogCreator(className, [this, className](const DialogOpenArgs& args) {
            opened.emplace_back(className, args);
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
    }
    void TearDown() override
    {
        for (const char* name : recorded)
            RegisterDialogCreator(name, {});
        ListPageSampleTest::TearDown();
    }
    CControlItem* QueryBar(CMyDialog& page) { return page.FindItem("query_condition"); }

    std::vector<const char*> recorded;
    std::vector<std::pair<std::string, DialogOpenArgs>> opened;
};

TEST_F(ListPageHelpersTest, WarehouseAndStationCombosAreMadeOnceForSessionsWithChoices)
{
    auto page = OpenPage(false);
    session.warehouseId = "302";
    // One warehouse: nothing to choose, the x stays.
    session.AddWarehouse("301", u8"一号仓");
    EXPECT_EQ(page->AddWarehouseCombo(300, 8, 50, 120, 24, FALSE), 300);
    EXPECT_EQ(page->FindItemIn("query_condition", "warehouse_id"), nullptr);
    session.AddWarehouse("302", u8"二号仓");
    EXPECT_EQ(page->AddWarehouseCombo(300, 8, 50, 120, 24, TRUE), 470);
    EXPECT_EQ(page->AddWarehouseCombo(500, 40, 60, 100, 24, TRUE), 660);
    int count = 0;
    for (CControlItem* child : QueryBar(*page)->GetChildren())
        count += child->name == "warehouse_id" ? 1 : 0;
    EXPECT_EQ(count, 1);
    CControlItem* warehouse = page->FindItemIn("query_condition", "warehouse_id");
    ASSERT_NE(warehouse, nullptr);
    // It starts at the warehouse the user works in, not at a department.
    EXPECT_EQ(warehouse->value, "302");
    EXPECT_EQ(warehouse->displayname, "仓库:");
    EXPECT_EQ(warehouse->fmt, 0x1203u);
    EXPECT_EQ(warehouse->name_rc, CRect(500, 40, 560, 64));
    EXPECT_EQ(warehouse->value_rc, CRect(560, 40, 660, 64));

    // Two departments offer a destination station, without a preset.
    CControlItem* station = page->AddDestStationCombo(10, 40, 70, 120, 24);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->displayname, "目的网点:");
    EXPECT_EQ(station->fmt, 0x1203u);
    EXPECT_TRUE(station->value.IsEmpty());
    EXPECT_EQ(station->table_code_item_name, "id");
    EXPECT_EQ(page->AddDestStationCombo(0, 0, 70, 120, 24), station);
    session.departments.children.pop_back();
    EXPECT_EQ(page->AddDestStationCombo(0, 0, 70, 120, 24), nullptr);
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, ShowTickedOnlyBoxIsAsWideAsItsCaptionNeeds)
{
    auto page = OpenPage(false);
    const int small = page->AddShowSelectedOnlyCheck(100, 8) - 100;
    EXPECT_EQ(small, 94); // the caption at 10 points needs less
    session.fontSize = 2;
    const int large = page->AddShowSelectedOnlyCheck(100, 8) - 100;
    session.fontSize = 0;
    EXPECT_GT(large, 94);
    CControlItem* box = page->FindItem("show_select_only");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->displayname, "只显选中");
    EXPECT_EQ(box->type, "checkbox");
    EXPECT_EQ(box->name_rc, CRect(100, 8, 100 + large, 32));
    int boxes = 0;
    for (CControlItem* item : page->GetItems())
        boxes += item->name == "show_select_only" ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, FittingKeepsTheLargerOfTheGivenAndTheMeasuredSize)
{
    auto page = OpenPage(false);
    EXPECT_EQ(CMyDialog::PadTextWidth(14), 16);
    EXPECT_EQ(CMyDialog::PadTextWidth(4), 4);
    EXPECT_EQ(page->FitButtonWidth(1000), 1000);
    EXPECT_GT(page->FitButtonWidth(0), 12);
    EXPECT_EQ(page->FitDateWidth(900), 900);
    EXPECT_GT(page->FitDateWidth(0), 24);
    EXPECT_GT(page->FitLabelWidth(0), 4);
    EXPECT_EQ(page->FitTextHeight(100), 100);
    EXPECT_GT(page->FitTextHeight(0), 8);
    page->SetDialogSize(800, 500);
    page->m_buttonMargin[0] = 10;
    page->m_buttonMargin[1] = 6;
    EXPECT_EQ(page->GetContentWidth(), 780);
    EXPECT_EQ(page->GetContentHeight(), 494);
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, ClosingInfoRowLaysOutTheFeeFieldsInOrder)
{
    auto page = OpenPage(false);
    CControlItem row;
    row.name = "closing";
    page->AddClosingInfoItems(&row, "collect", "代收货款", 10, 100, 80, 60, 30, 90, 200, 30);
    struct Expected {
        const char* name;
        const char* caption;
        const char* kind;
        int left; // of the label
        int valueWidth;
    };
    const Expected expected[] = {
        {"s_collect", "代收货款:", "money", 10, 80},
        {"v_collect", "已核金额:", "money", 150, 80},
        {"pt_collect", "支付方式:", "string", 290, 80},
        {"is_collect_closed", "结清:", "bool", 440, 30},
        {"collect_closed_name", "结清人:", "string", 530, 90},
        {"collect_closed_date", "结清日期:", "date", 680, 90},
        {"collect_closed_remark", "结清备注:", "string", 830, 200},
    };
    const auto& children = row.GetChildren();
    ASSERT_EQ(children.size(), std::size(expected));
    for (size_t i = 0; i < children.size(); ++i) {
        const CControlItem* item = children[i];
        const Expected& e = expected[i];
        EXPECT_EQ(item->name, e.name);
        EXPECT_EQ(item->displayname, e.caption) << e.name;
        EXPECT_EQ(item->db_type, e.kind) << e.name;
        EXPECT_EQ(item->type, "info_bar");
        EXPECT_EQ(item->name_rc, CRect(e.left, 100, e.left + 60, 130)) << e.name;
        EXPECT_EQ(item->value_rc, CRect(e.left + 60, 100, e.left + 60 + e.valueWidth, 130)) << e.name;
        EXPECT_EQ(item->fmt & 0x202u, std::string(e.kind) == "bool" ? 0x202u : 0x200u) << e.name;
    }
    EXPECT_EQ(children[4]->length, 32);
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, HoldItemsTakeRowsByTheirHoldStateAndPositiveIds)
{
    auto page = OpenPage(false);
    struct Case {
        const char* table;
        const char* state;  // the page's state field
        const char* isHold; // null: absent
        const char* id;
        bool hold;
        bool taken;
    };
    const Case cases[] = {
        {"CHARGE_LIST", "open", nullptr, "12", true, true},
        {"CHARGE_LIST", "hold", nullptr, "12", true, false},
        {"CHARGE_LIST", "hold", nullptr, "12", false, true},
        {"EXPENSE_LIST", "open", "1", "12", false, false},
        {"RZ_CONTRACT", "", "0", "12", true, true},
        {"RZ_CONTRACT", "", "", "12", true, false},
        {"RZ_CONTRACT", "", "", "12", false, true}, // an empty flag counts as held
        {"RZ_CONTRACT", "", "1", "12", false, true},
        {"RZ_CONTRACT", "", "0", "0", true, false},
        {"RZ_CONTRACT", "", "0", "", true, false},
        {"RZ_CONTRACT", "", "0", "12a", true, false},
    };
    page->m_stateField = "charge_status";
    for (const Case& c : cases) {
        page->m_tableName = c.table;
        CRZTable record;
        record.SetValue("id", c.id);
        record.SetValue("charge_status", c.state);
        if (c.isHold)
            record.SetValue("is_hold", c.isHold);
        CAPPParamItem items;
        page->AddHoldItem(record, &items, c.hold);
        EXPECT_EQ(items.children.size(), c.taken ? 1u : 0u)
            << c.table << " " << c.state << " " << (c.isHold ? c.isHold : "-") << " " << c.id << " "
            << c.hold;
        if (c.taken && !items.children.empty()) {
            EXPECT_EQ(items.children[0]->GetChildValue("id"), c.id);
        }
    }
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, RemarkManagerCommandRefillsTheSpecialRequests)
{
    Record("CRemarkMgDlg");
    auto page = OpenPage(false);
    platform::test::PushModalAnswer(IDOK);
    EXPECT_EQ(page->OnCommandId(0, 1608), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second.GetField("remark_type"), "spec_req");
    EXPECT_EQ(opened[0].second.width, page->FitSizeToScreen(600, 500).cx);
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, PhotosAreUploadedOneFileAtATimeForTheCurrentRow)
{
    Record("CUploadDownLoadPicDlg");
    auto page = OpenPage();
    // Without an attachment kind the command does nothing.
    EXPECT_EQ(page->OnCommandId(0, 1346), 1);
    EXPECT_TRUE(opened.empty());

    page->m_attachmentType = "order";
    session.fileHost = "http://files.example.test:8090";
    MakeCurrent(*page, "DZ2026120003");
    const std::string folder = store.File("");
    platform::test::PushFileAnswer(
        {folder + "a.JPG", folder + "notes.txt", folder + "scan.pdf", folder + "b.jpeg"});
    for (int i = 0; i < 3; ++i)
        platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 33171);
    ASSERT_EQ(opened.size(), 3u);
    const char* types[] = {"jpg", "pdf", "jpg"};
    for (size_t i = 0; i < opened.size(); ++i) {
        const DialogOpenArgs& args = opened[i].second;
        EXPECT_EQ(args.mode, 1);
        EXPECT_EQ(args.GetField("id"), "61003");
        EXPECT_EQ(args.GetField("type"), "order");
        EXPECT_EQ(args.GetField("upload_url"), "http://files.example.test:8090/api/uploadfile");
        EXPECT_EQ(args.GetField("media_type"), "image");
        EXPECT_EQ(args.GetField("media_subtype"), types[i]);
    }
    EXPECT_EQ(opened[1].second.GetField("file_path"), (folder + "scan.pdf").c_str());

    // Without a file host nothing is sent; a row without a positive id asks for no files.
    opened.clear();
    session.fileHost = "";
    platform::test::PushFileAnswer({folder + "a.jpg"});
    page->OnCommandId(0, 1346);
    EXPECT_TRUE(opened.empty());
    page->RecordOf("DZ2026120003")->SetValue("id", "0");
    session.fileHost = "http://files.example.test:8090";
    page->OnCommandId(0, 1346);
    EXPECT_TRUE(opened.empty());
    page->DestroyWindow();
}

TEST_F(ListPageHelpersTest, PrintCommandPrintsTheRecordWithTheDialogsForm)
{
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {"Office Laser"};
        return true;
    });
    platform::test::RecordPrintJobs(true, 254);
    ASSERT_TRUE(SetDefaultPrinter("Office Laser"));
    auto page = OpenPage(false);
    page->m_printType = "statement";
    auto* frame = new CControlItem;
    frame->name = "BILL_FRAME";
    frame->type = "table";
    frame->db_type = "table";
    frame->value_rc = CRect(0, 0, 1000, 600);
    page->AddItem(frame);
    EXPECT_EQ(page->OnCommandId(0, 1998), 1);
    EXPECT_EQ(platform::test::RecordedPrintJobs().size(), 1u);
    platform::test::RecordPrintJobs(false);
    platform::test::SetPrinterSource(nullptr);
    page->DestroyWindow();
}

} // namespace

namespace
{

TEST_F(ListPageHelpersTest, QueryBarWithWarehouseAndTickedOnlyBoxIsDrawn)
{
    auto page = OpenPage();
    session.warehouseId = "301";
    session.AddWarehouse("301", u8"一号仓");
    session.AddWarehouse("302", u8"二号仓");
    const int x = page->AddWarehouseCombo(700, 8, 50, 120, 24, FALSE);
    (void)page->AddShowSelectedOnlyCheck(x + 10, 8);
    CControlItem* warehouse = page->FindItemIn("query_condition", "warehouse_id");
    ASSERT_NE(warehouse, nullptr);
    page->CreateItem(warehouse);
    page->CreateItem(page->FindItem("show_select_only"));
    page->RecalcLayout();
    page->Invalidate(TRUE);
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    if (const char* keep = std::getenv("TAVO_KEEP_LIST_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_GT(shot.width, 0);
    // The box and the combo show something of their own beside the buttons.
    const COLORREF background = shot.Pixel(1170, 36);
    EXPECT_GT(shot.CountDifferent(CRect(x + 10, 8, x + 104, 32), background), 0);
    EXPECT_GT(shot.CountDifferent(CRect(750, 8, 870, 32), background), 0);
    page->DestroyWindow();
}

} // namespace

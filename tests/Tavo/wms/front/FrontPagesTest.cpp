// 前置仓管理 and 前置仓 against the fake service's front warehouses: the buttons by rights and by the
// current row's state, a delete that never reaches an enabled front warehouse, 新建 (and F5) only
// with its right, the editor's record in the login's department saved first to the insert path
// and then to the update path, and the stock rows' quantities written in the goods' units.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/wms/front/RZWMSFrontDlg.h"
#include "Tavo/wms/front/RZWMSFrontMgSubDlg.h"
#include "Tavo/wms/front/RZWMSInventoryFrontSubDlg.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeServiceFrontWarehouses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

struct FrontOpening {
    int mode;
    bool newRecord;
    std::string id;
};

} // namespace

class FrontPagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        wms.departmentId = "7";
    }
    void TearDown() override
    {
        RegisterWmsCreators();
        WmsStockPageTest::TearDown();
    }
    void CatchEditor()
    {
        RegisterDialogCreator("CRZWMSFrontDlg",
                              [this](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  openings.push_back({args.mode, args.newRecord, args.GetField("id").str()});
                                  return nullptr;
                              });
    }
    template <class Page> std::unique_ptr<Page> Open(const char* className, int rows)
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, {});
        auto* page = dynamic_cast<Page*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Page> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == rows;
            },
            10000));
        return owned;
    }
    static void MakeCurrent(CMyDialog& page, const char* field, const char* value)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        int index = -1;
        for (int pos = 0; grid && value != nullptr && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue(field) == value)
                index = pos;
        }
        grid->SetCurSel(index);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool IsEnabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    static CRZTable* RowWith(CMyDialog& page, const char* field, const char* value)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (CRZTable* row = grid->GetItemData(grid->GetRowId(pos)); row && row->GetValue(field) == value)
                return row;
        }
        return nullptr;
    }
    std::vector<FrontOpening> openings;
};

TEST_F(FrontPagesTest, DeleteIsOfferedForACurrentFrontWarehouseThatIsNotEnabled)
{
    using P = CRZWMSFrontMgSubDlg;
    {
        auto page = Open<P>("CRZWMSFrontMgSubDlg", 4);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
        EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr);
        // Export and import stand there for every user.
        EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
        EXPECT_NE(page->FindItemById(1933), nullptr);
        EXPECT_NE(page->FindItemById(1591), nullptr);
        // Nor does the command, from a key or a post, delete a switched-off one without the right.
        MakeCurrent(*page, "front_number", "QZ003");
        questions.clear();
        AnswerQuestion(true);
        page->OnCommandId(0, kCmdDelete);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(fake.CallsTo("/api/deleteWMSFront").empty());
    }
    wms.Grant("wms_front_new");
    wms.Grant("wms_front_delete");
    auto page = Open<P>("CRZWMSFrontMgSubDlg", 4);
    ASSERT_TRUE(page);
    const struct {
        const char* current; // null: no current row
        bool deletable;
    } cases[] = {{"QZ001", false}, {"QZ002", false}, {"QZ003", true}, {"QZ004", true}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "none");
        MakeCurrent(*page, "front_number", c.current);
        EXPECT_EQ(IsEnabled(*page, kCmdDelete), c.deletable);
        EXPECT_TRUE(IsEnabled(*page, kCmdNew));
    }
    // However the command comes, an enabled front warehouse is not asked about nor sent.
    MakeCurrent(*page, "front_number", "QZ001");
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdDelete);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/deleteWMSFront").empty());

    // A switched-off one goes after the question, by its id alone.
    MakeCurrent(*page, "front_number", "QZ003");
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSFront"));
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "    您真的要删除该条记录吗? 删除后将不能恢复!");
    EXPECT_EQ(ItemsSentTo("/api/deleteWMSFront"), (SentItems{{"id=503"}}));
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return RowWith(*page, "front_number", "QZ003") == nullptr; }, 5000));
    EXPECT_TRUE(WmsFrontRow(fake.RecordStore(), "QZ003").empty());
}

TEST_F(FrontPagesTest, NewNeedsItsRightAtTheCommandAndEnterOpensTheCurrentRecord)
{
    CatchEditor();
    using P = CRZWMSFrontMgSubDlg;
    auto page = Open<P>("CRZWMSFrontMgSubDlg", 4);
    ASSERT_TRUE(page);
    // Without the right neither the button nor F5 nor the command opens an editor.
    page->OnFunctionKey(0, VK_F1 + 4);
    page->OnNew(0, kCmdNew);
    page->OnCommandId(0, kCmdNew);
    EXPECT_TRUE(openings.empty());

    wms.Grant("wms_front_new");
    page->OnNew(0, kCmdNew);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].mode, 1);
    EXPECT_TRUE(openings[0].newRecord);
    EXPECT_TRUE(openings[0].id.empty());

    MakeCurrent(*page, "front_number", "QZ002");
    page->OnListActivate(0, 0);
    ASSERT_EQ(openings.size(), 2U);
    EXPECT_EQ(openings[1].mode, 3);
    EXPECT_FALSE(openings[1].newRecord);
    EXPECT_EQ(openings[1].id, "502");
}

TEST_F(FrontPagesTest, TheEditorSavesANewFrontWarehouseThenChangesIt)
{
    DialogOpenArgs args;
    args.owner = &host;
    args.mode = 1;
    args.newRecord = true;
    args.width = 600;
    args.height = 500;
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZWMSFrontDlg", args);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_EQ(editor->GetCaptionText(), " 前置仓信息");
    EXPECT_EQ(editor->GetItemValue("WMS_FRONT", "department_id"), "7");
    const auto type = [&](const char* name, const std::string& text) {
        CControlItem* item = editor->FindItemIn("WMS_FRONT", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text.c_str());
    };
    // The code alone is refused with the framework's message for the name.
    type("front_number", "QZ009");
    std::vector<std::string> warnings;
    platform::test::PushModalAction([&warnings](HWND box) {
        warnings.push_back(static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str());
        static_cast<CWarningDlg*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    editor->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("的内容不能为空"), std::string::npos) << warnings[0];
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSFront").empty());

    type("front_name", Utf8Text(u8"临平前置仓"));
    // Coordinates are text of any kind, at most 16 characters; nothing checks them.
    type("lng", "E120-18-04");
    type("lat", "N30.4190");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertWMSFront"));
    const SentItems inserted = ItemsSentTo("/api/insertWMSFront");
    ASSERT_EQ(inserted.size(), 1U);
    std::vector<std::string> names;
    for (const std::string& field : inserted[0])
        names.push_back(field.substr(0, field.find('=')));
    EXPECT_EQ(names, (std::vector<std::string>{"id", "department_id", "front_number", "front_name", "address",
                                               "remark", "lng", "lat", "head"}));
    EXPECT_EQ(WmsFrontRow(fake.RecordStore(), "QZ009")["lng"], "E120-18-04");
    EXPECT_EQ(editor->FindItemIn("WMS_FRONT", "lng")->length, 16);
    // Saved once, the record has its id: the next save goes to the update path.
    editor->OnCommandId(0, 1938);
    type("head", Utf8Text(u8"赵云"));
    editor->OnItemModified(EN_CHANGE, editor->FindItemIn("WMS_FRONT", "head")->id);
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateWMSFront"));
    EXPECT_EQ(fake.CallsTo("/api/insertWMSFront").size(), 1U);
    EXPECT_EQ(WmsFrontRow(fake.RecordStore(), "QZ009")["head"], Utf8Text(u8"赵云"));
    editor->DestroyWindow();
}

TEST_F(FrontPagesTest, FrontStockWritesTheStockInTheGoodsUnitsAndHasNoStockActions)
{
    auto page = Open<CRZWMSInventoryFrontSubDlg>("CRZWMSInventoryFrontSubDlg", 4);
    ASSERT_TRUE(page);
    const struct {
        const char* id;
        std::string descr;
    } cases[] = {
        // 125 pieces at 24 to a box.
        {"6101", Utf8Text(u8"5箱5件")},
        // No stock: the service's text stays.
        {"6102", Utf8Text(u8"待盘点")},
        // Weighed goods without a package size.
        {"6103", Utf8Text(u8"860.5kg")},
        {"6104", Utf8Text(u8"4箱")},
    };
    for (const auto& c : cases) {
        const CRZTable* row = RowWith(*page, "id", c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->GetValue("descr").str(), c.descr) << c.id;
    }
    for (int absent : {1473, 1340, 1341})
        EXPECT_EQ(page->FindItemById(absent), nullptr) << absent;
    // Without the import right only the export stands.
    EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
    EXPECT_EQ(page->FindItemById(1933), nullptr);

    wms.Grant("wms_inventory_import");
    auto importing = Open<CRZWMSInventoryFrontSubDlg>("CRZWMSInventoryFrontSubDlg", 4);
    ASSERT_TRUE(importing);
    EXPECT_NE(importing->FindItemById(1933), nullptr);
    EXPECT_EQ(importing->m_apiPaths[kPathImport], "/api/insertWMSFrontStock");
}

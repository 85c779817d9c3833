// A list's 导出EXCEL, laid leftward from the right end the page keeps for it and as wide as its
// caption at the font in use, stands clear of what the page laid on its row: of the layout tools
// where they reach further left than the room kept for them, and of the buttons and check boxes
// the page laid there by fixed places; where nothing is in its way it stays where it was laid.

#include "Tavo/framework/dialog/ExcelButtonsLayout.h"
#include "DialogHarness.h"
#include "Tavo/framework/dialog/Commands.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class CExcelRowDlg : public CMyDialog
{
  public:
    CExcelRowDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

bool BoxesMeet(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

constexpr int kExcelPageWidth = 520;
constexpr int kExcelListTop = 80;

// What the page laid on the Excel button's row, relative to where the button was laid on a page
// holding nothing else (`excel`).
struct ExcelRowItem {
    const char* name;
    const char* caption;
    const char* type;
    int left; // from the Excel button's left
    int width;
};

struct ExcelRowCase {
    const char* what;
    std::vector<ExcelRowItem> row;
    bool moves;
};

class ExcelButtonsLayoutTest : public DialogTestBase, public ::testing::WithParamInterface<int>
{
};

TEST_P(ExcelButtonsLayoutTest, TheExportButtonStandsClearOfTheRowThePageLaid)
{
    environment.fontSize = GetParam();
    const ExcelRowCase cases[] = {
        {"nothing in its way", {{"note", "备注", "button", -70, 60}}, false},
        // The tools of a larger font reach 3 px under the button's right end.
        {"the layout tools",
         {{"adjust_ui", "调整界面", "button", 0, 82}, {"lock_adjust_ui", "锁定界面", "button", 0, 82}},
         true},
        {"a row of fixed buttons it grew into",
         {{"add", "添加", "button", -60, 70}, {"delete_row", "删除行", "button", 14, 70}},
         true},
        // The row runs on to the tools, with a gap the page left before the button it grew into.
        {"a gap before the buttons it grew into",
         {{"attach", "添加附件", "button", -160, 60},
          {"locate", "设置库位", "button", 30, 80},
          {"labels", "打商品标签", "button", 118, 400}},
         true},
        {"a check box and a button further on",
         {{"only", "只显选中", "checkbox", 40, 80}, {"print", "打印", "button", 230, 60}},
         true},
    };
    for (const ExcelRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        CExcelRowDlg page;
        page.SetDialogSize(kExcelPageWidth, 400);
        auto* list = new CControlItem;
        list->type = "list";
        list->name = "goods";
        list->name_rc = CRect(10, kExcelListTop, 10, kExcelListTop);
        list->value_rc = CRect(10, kExcelListTop, kExcelPageWidth - 10, 380);
        page.AddItem(list);
        ASSERT_TRUE(page.Create(kTestTemplate));
        page.MoveWindow(0, 0, kExcelPageWidth, 400, FALSE);
        page.AddExcelButtons(list, 1, kExcelListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, true);
        CControlItem* excel = page.FindItemById(kCmdExportWorkbook);
        ASSERT_NE(excel, nullptr);
        const CRect laid = excel->name_rc;

        std::vector<const CControlItem*> others;
        int tools = 0;
        for (const ExcelRowItem& r : c.row) {
            auto* item = new CControlItem;
            item->name = r.name;
            item->type = r.type;
            item->displayname = r.caption;
            // The tools stand side by side from 3 px left of the button's right end.
            const int left = std::string(r.name).find("adjust_ui") != std::string::npos
                                 ? laid.right - 3 + (tools++) * (r.width + 8)
                                 : laid.left + r.left;
            item->name_rc = CRect(left, laid.top, left + r.width, laid.bottom);
            item->value_rc = CRect(0, 0, r.width, laid.Height());
            item->table_name = list->name;
            page.AddItem(item);
            others.push_back(item);
        }
        // The page lays itself: the buttons first, then its Excel button, then the rules that keep
        // the Excel buttons off their neighbours.
        page.AddExcelButtons(list, 1, kExcelListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, true);
        KeepExcelButtonsOffTheirNeighbours(page);

        const CRect& at = excel->name_rc;
        EXPECT_EQ(at != laid, c.moves) << "[" << at.left << "," << at.top << "," << at.right << "]";
        EXPECT_GE(at.left, 0) << "off the page";
        EXPECT_LE(at.right, kExcelPageWidth) << "off the page";
        EXPECT_LE(at.bottom, list->value_rc.top) << "over the grid";
        EXPECT_GE(at.Width(), laid.Width()) << "narrower than its caption";
        for (const CControlItem* other : others)
            EXPECT_FALSE(BoxesMeet(at, other->name_rc))
                << "over " << platform::GbkToUtf8String(other->displayname.GetString());
        page.DestroyWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(FontSettings, ExcelButtonsLayoutTest, ::testing::Values(0, 1, 2));

} // namespace

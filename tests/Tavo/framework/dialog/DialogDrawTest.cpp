// The dialog base's painting of items and document stamps, its record actions over the checked
// rows of the main list, and the paged search of notification code 73.

#include "DialogHarness.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiImageList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// A canvas in memory filled white, to paint on and read back.
struct Canvas {
    Canvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~Canvas() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// Pixels of the rectangle that are not white.
int RenderCount(CDC& dc, const CRect& rect)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            count += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    }
    return count;
}

class CDrawnDlg : public CMyDialog
{
  public:
    CDrawnDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

CControlItem* MakeItem(const char* kind, const char* itemName, const CRect& caption, const CRect& value)
{
    auto* item = new CControlItem;
    item->type = kind;
    item->name = itemName;
    item->name_rect = caption;
    item->value_rect = value;
    return item;
}

class DialogDrawTest : public DialogTestBase
{
};

TEST_F(DialogDrawTest, NotesLieUnderTheListAndFramesUseTheirColours)
{
    CDrawnDlg dialog;
    // The list comes first in the chain but must be painted over the note.
    CControlItem* list = MakeItem("list", "orders", CRect(), CRect(20, 20, 120, 80));
    list->fmt = kFmtFramed;
    dialog.AddItem(list);
    CControlItem* note = MakeItem("note", "page", CRect(), CRect(10, 10, 200, 100));
    note->bk_color = RGB(240, 200, 200);
    dialog.AddItem(note);
    CControlItem* spliter = MakeItem("spliter", "split", CRect(), CRect(10, 120, 60, 130));
    dialog.AddItem(spliter);
    // A line as thick as its rectangle is high; its fill of 0 paints nothing around it.
    CControlItem* line = MakeItem("line", "rule", CRect(130, 130, 230, 133), CRect());
    line->displayname = "ignored";
    dialog.AddItem(line);

    Canvas canvas(240, 160);
    dialog.DrawItems(dialog.GetItems(), &canvas.dc, 0);
    EXPECT_EQ(canvas.dc.GetPixel(15, 15), RGB(240, 200, 200));
    EXPECT_EQ(canvas.dc.GetPixel(20, 50), RGB(108, 177, 205)); // list frame over the note
    EXPECT_EQ(canvas.dc.GetPixel(119, 50), RGB(108, 177, 205));
    EXPECT_EQ(canvas.dc.GetPixel(120, 50), RGB(240, 200, 200)); // right edge exclusive
    EXPECT_EQ(canvas.dc.GetPixel(50, 50), RGB(240, 200, 200));  // the grid paints its inside
    // The splitter runs 20 pixels past its right edge in the item frame colour.
    EXPECT_EQ(canvas.dc.GetPixel(75, 120), dialog.m_itemFrameColor);
    EXPECT_EQ(canvas.dc.GetPixel(85, 120), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc.GetPixel(180, 131), dialog.m_itemFrameColor);
    EXPECT_EQ(RenderCount(canvas.dc, CRect(130, 136, 230, 160)), 0);
}

// A caption given no width at all is one the page leaves undrawn, not one drawn cut.
TEST_F(DialogDrawTest, AFieldOrListCaptionWiderThanItsBoxShowsWholeInIt)
{
    environment.fontSize = 2;
    NoteDrawnTexts(true);
    const struct {
        const char* kind;
        const char* caption;
        int width;
        bool drawn;
    } cases[] = {{"edit", "承运商单号:", 200, true},
                 {"edit", "承运商单号:", 64, true},
                 {"combo", "核销日期从：", 64, true},
                 {"list", "运输单列表:", 56, true},
                 {"list", "前置仓列表:", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.width));
        CDrawnDlg dialog;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        CControlItem* item = MakeItem(c.kind, "field", CRect(), CRect());
        item->displayname = c.caption;
        item->namealign = kAlignLeft;
        item->name_rc = CRect(10, 10, 10 + c.width, 34);
        item->value_rc = CRect(10 + c.width, 10, 10 + c.width + 80, 34);
        dialog.AddItem(item);
        dialog.RecalcLayout();
        dialog.ShowWindow(SW_SHOW);
        dialog.UpdateWindow();
        bool shown = false;
        for (const DrawnText& t : DrawnTexts(dialog.m_hWnd)) {
            if (t.text != c.caption)
                continue;
            shown = true;
            EXPECT_FALSE(t.cut);
            EXPECT_LE(t.box.right, item->name_rect.right + dialog.m_scrollOffset.x);
        }
        EXPECT_EQ(shown, c.drawn);
        dialog.DestroyWindow();
    }
    NoteDrawnTexts(false);
}

TEST_F(DialogDrawTest, GroupFrameLeavesAGapForItsCaptionAndFollowsTheBand)
{
    CDrawnDlg dialog;
    dialog.m_scrollOffset = CPoint(0, 30); // below a caption band
    CControlItem* group = MakeItem("group", "base", CRect(), CRect(10, 20, 210, 120));
    group->displayname = "基本信息";
    CControlItem* field = group->AddItem("remark", "备注", nullptr, "string", "edit", 0);
    field->name_rect = CRect(20, 40, 80, 64);
    field->namealign = kAlignLeft;
    field->name_bk_color = RGB(230, 240, 250);
    dialog.AddItem(group);

    Canvas canvas(240, 200);
    dialog.DrawItems(dialog.GetItems(), &canvas.dc, 0);
    const COLORREF frame = dialog.m_itemFrameColor;
    const int top = 50;
    EXPECT_EQ(canvas.dc.GetPixel(15, top), frame);
    EXPECT_EQ(canvas.dc.GetPixel(10, 100), frame);              // left edge
    EXPECT_EQ(canvas.dc.GetPixel(100, 150), frame);             // bottom edge
    EXPECT_EQ(canvas.dc.GetPixel(31, top), RGB(255, 255, 255)); // the gap before the caption
    EXPECT_EQ(canvas.dc.GetPixel(205, top), frame);
    // The caption of the group and of its child are painted, the child's 4 pixels in.
    EXPECT_GT(RenderCount(canvas.dc, CRect(34, top - 8, 120, top + 8)), 10);
    const COLORREF shade = RGB(230, 240, 250);
    int notShade = 0;
    for (int y = 70; y < 94; ++y) {
        for (int x = 20; x < 80; ++x) {
            if (canvas.dc.GetPixel(x, y) != shade)
                notShade += x < 24 ? 1000 : 1;
        }
    }
    EXPECT_GT(notShade, 10);   // the caption's text ...
    EXPECT_LT(notShade, 1000); // ... begins 4 pixels in, on the caption background
}

// Gives a stamp list synthetic cells: cell i is filled with StampColour(i).
COLORREF StampColour(int index)
{
    return RGB(10 + index * 12, 40, 90);
}

void FillStampList(CImageList* list, int cellWidth, int cells)
{
    while (list->GetImageCount() > 0)
        list->Remove(0);
    if (!list->GetSafeHandle())
        list->Create(cellWidth, 56, ILC_COLOR24 | ILC_MASK, 2, 1);
    Canvas strip(cellWidth * cells, 56);
    for (int i = 0; i < cells; ++i)
        strip.dc.FillSolidRect(i * cellWidth, 0, cellWidth, 56, StampColour(i));
    strip.dc.SelectObject(strip.old);
    list->Add(&strip.bitmap, RGB(255, 255, 255));
    strip.old = strip.dc.SelectObject(&strip.bitmap);
}

class CStampDlg : public CMyDialog
{
  public:
    CStampDlg() : CMyDialog(kTestTemplate, nullptr) { m_stateField = "state"; }
};

TEST_F(DialogDrawTest, StateStampIsChosenByTableOrderTypeAndState)
{
    struct Case {
        const char* table;
        const char* orderType;
        const char* state;
        int image; // -1: no stamp
        bool stateStrip;
    };
    const Case cases[] = {
        {"WMS_ORDER", "in", "waiting", 2, true},
        {"WMS_ORDER", "out", "waiting", 1, true},
        {"WMS_ORDER", "", "waiting", 2, false},
        {"WMS_PURCHASE_ORDER", "", "waiting", -1, true},
        {"WMS_SALES_ORDER", "", "waiting", -1, true},
        {"WMS_SALES_ORDER", "", "done", 10, true},
        {"WMS_IN_ORDER", "", "done", 6, true},
        {"WMS_OUT_ORDER", "", "verified", 14, true},
        {"POLICY_BILL", "", "done", -1, false},
        {"RZ_SHIPPING_ORDER", "", "done", 10, true},
        {"POLICY_BILL", "", "waiting", 10, false},
        {"RZ_SHIPPING_ORDER", "", "arrived", 4, false},
        {"RZ_SHIPPING_ORDER", "", "doing", -1, false},
        {"RZ_SHIPPING_ORDER", "", "Waiting", -1, true},
        {"RZ_SHIPPING_ORDER", "", "confirmed", 14, true},
    };
    for (const Case& c : cases) {
        CStampDlg dialog;
        dialog.m_tableName = c.table;
        dialog.m_record.SetValue("order_type", c.orderType);
        dialog.m_record.SetValue("state", c.state);
        bool stateStrip = true;
        const int image = dialog.FindStateStamp(stateStrip);
        EXPECT_EQ(image, c.image) << c.table << " " << c.orderType << " " << c.state;
        if (c.image >= 0) {
            EXPECT_EQ(stateStrip, c.stateStrip) << c.table << " " << c.state;
        }
    }
}

TEST_F(DialogDrawTest, StampsArePaintedFromTheirStripsAtTheirPlaces)
{
    CStampDlg dialog;
    FillStampList(GetStateStampImages(), 118, 15);
    FillStampList(GetReceiptStampImages(), 80, 13);
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    dialog.m_record.SetValue("state", "working"); // 在途: receipt strip 3
    dialog.m_record.SetValue("receipt_state", "recved");
    const int places[] = {200, 10, 10, 80, 100, 80, 190, 80};
    std::copy(std::begin(places), std::end(places), dialog.m_stampPositions);

    Canvas canvas(320, 160);
    dialog.DrawStateStamp(&canvas.dc);
    dialog.DrawReceiptStateStamp(&canvas.dc);
    dialog.DrawReceiptStamp(&canvas.dc);
    dialog.DrawReturnedStamp(&canvas.dc);
    EXPECT_EQ(canvas.dc.GetPixel(205, 15), StampColour(3));
    EXPECT_EQ(canvas.dc.GetPixel(279, 65), StampColour(3)); // 80 wide
    EXPECT_EQ(canvas.dc.GetPixel(281, 65), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc.GetPixel(15, 85), StampColour(5));  // 签收
    EXPECT_EQ(canvas.dc.GetPixel(105, 85), StampColour(6)); // 收回
    EXPECT_EQ(canvas.dc.GetPixel(175, 85), StampColour(6));
    EXPECT_EQ(canvas.dc.GetPixel(185, 85), RGB(255, 255, 255)); // 收回 is 80 wide
    EXPECT_EQ(canvas.dc.GetPixel(195, 85), RGB(255, 255, 255)); // not returned: no 返厂
    dialog.m_record.SetValue("receipt_state", "returned");
    dialog.DrawReturnedStamp(&canvas.dc);
    EXPECT_EQ(canvas.dc.GetPixel(195, 85), StampColour(7));

    // A warehouse inbound order in "working" takes 上架中 from the state strip.
    dialog.m_tableName = "WMS_IN_ORDER";
    Canvas second(320, 160);
    dialog.DrawStateStamp(&second.dc);
    EXPECT_EQ(second.dc.GetPixel(300, 60), StampColour(7)); // 118 wide
    // An unknown state paints nothing.
    dialog.m_record.SetValue("state", "lost");
    Canvas third(320, 160);
    dialog.DrawStateStamp(&third.dc);
    EXPECT_EQ(RenderCount(third.dc, CRect(0, 0, 320, 160)), 0);
}

TEST_F(DialogDrawTest, PaintingTheWindowAddsTheStateStampOnlyWhenSwitchedOn)
{
    FillStampList(GetReceiptStampImages(), 80, 13);
    for (int on : {0, 1}) {
        CStampDlg dialog;
        dialog.SetDialogSize(300, 200);
        dialog.m_tableName = "RZ_SHIPPING_ORDER";
        dialog.m_record.SetValue("state", "invalid"); // 作废: receipt strip 0
        dialog.m_showStateStamp = on;
        dialog.m_stampPositions[0] = 150;
        dialog.m_stampPositions[1] = 100;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        dialog.ShowWindow(SW_SHOW);
        const Snapshot shot = RenderWindow(dialog.GetSafeHwnd());
        EXPECT_EQ(shot.Pixel(160, 110) == StampColour(0), on == 1) << on;
        dialog.DestroyWindow();
    }
}

// ---- record actions over checked rows ----

struct SentSave {
    std::string api;
    std::string tag;
    std::vector<std::string> ids;
};

class CActionDlg : public CMyDialog
{
  public:
    CActionDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(500, 300);
        m_mainListName = "rows";
        list = new CControlItem;
        list->type = "list";
        list->name = "rows";
        list->value_rc = CRect(0, 0, 480, 260);
        for (const char* column : {"id", "number"})
            list->AddItem(column, column, nullptr, "string", "edit", 0);
        AddItem(list);
    }
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int /*flags*/) override
    {
        SentSave sent{api, tag, {}};
        if (const CAPPParamItem* items = params->FindChild("items")) {
            for (const auto& item : items->children)
                sent.ids.push_back(item->GetChildValue("id"));
        }
        saves.push_back(sent);
        return 0;
    }
    int SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows,
                  int flags) override
    {
        queries.push_back(std::string(api) + "|" + tag + "|" + params->GetChildValue("search") + "|" +
                          params->GetChildValue("rz_query_type") + "|" +
                          params->GetChildValue("department_id") + "|" + params->GetChildValue("name") + "|" +
                          std::to_string(offset) + "|" + std::to_string(rows) + "|" + std::to_string(flags));
        return 0;
    }
    void AddRow(const std::map<std::string, std::string>& fields, bool checked)
    {
        auto* record = new CRZTable;
        for (const auto& [field, value] : fields)
            record->SetValue(field.c_str(), value.c_str());
        GetOrAddTableContainer(*list);
        const int rowId = AddRecordToList(record, list, -1);
        if (checked)
            Grid()->SetCheck(rowId, 0, 1);
    }
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(list->window); }

    CControlItem* list;
    std::vector<SentSave> saves;
    std::vector<std::string> queries;
};

// Answers the next question box and keeps its text.
std::string* AnswerNextQuestion(UINT answer)
{
    static std::string text;
    text.clear();
    PushModalAction([answer](HWND box) {
        text = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(answer);
    });
    return &text;
}

TEST_F(DialogDrawTest, EachRecordActionTakesTheCheckedRowsItsRuleAllows)
{
    using Fields = std::map<std::string, std::string>;
    struct Case {
        int command;
        int path;
        const char* table;
        const char* stateField;
        std::vector<Fields> rows; // all checked
        std::vector<std::string> ids;
        const char* question;
    };
    const std::vector<Case> cases = {
        {1428,
         7,
         "",
         "",
         {{{"id", "1"}, {"is_deactive", "0"}}, {{"id", "2"}, {"is_deactive", "1"}}, {{"id", "3"}}},
         {"2", "3"},
         "您确认要【启用】所选的%d条记录吗？"},
        {1429,
         8,
         "",
         "",
         {{{"id", "1"}, {"is_deactive", "0"}}, {{"id", "2"}, {"is_deactive", "1"}}},
         {"1"},
         "您确认要【停用】所选的%d条记录吗？"},
        {1548,
         10,
         "",
         "",
         {{{"id", "4"}, {"is_verified", "1"}}, {{"id", "5"}, {"is_verified", "0"}}},
         {"5"},
         "您确认要【审核】所选的%d条记录吗？"},
        {1544,
         11,
         "RZ_DAMAGED",
         "state",
         {{{"id", "4"}, {"is_verified", "1"}}, {{"id", "5"}, {"state", "verified"}}},
         {"5"},
         "您确认要【取消审核】所选的%d条记录吗？"},
        {1340,
         14,
         "",
         "",
         {{{"id", "6"}, {"is_hold", "0"}}, {{"id", "7"}}},
         {"6"},
         "您确认要【冻结】所选的%d条记录吗？"},
        {1339,
         15,
         "",
         "",
         {{{"id", "6"}, {"is_hold", "0"}}, {{"id", "7"}}},
         {"7"},
         "您确认要【取消冻结】所选的%d条记录吗？"},
        {1339,
         15,
         "CHARGE_LIST",
         "state",
         {{{"id", "8"}, {"state", "hold"}}, {{"id", "9"}, {"state", "open"}}},
         {"8"},
         "您确认要【打开】所选的%d条记录吗？"},
        {1671,
         25,
         "",
         "is_used",
         {{{"id", "1"}, {"is_used", "0"}}, {{"id", "2"}, {"is_used", "1"}}},
         {"1"},
         "您确认要【启用】所选的%d条记录吗？"},
        {1670,
         26,
         "",
         "state",
         {{{"id", "1"}, {"state", "enabled"}},
          {{"id", "2"}, {"state", "1"}},
          {{"id", "3"}, {"state", "disabled"}}},
         {"1", "2"},
         "您确认要【禁用】所选的%d条记录吗？"},
        {32791,
         6,
         "",
         "",
         {{{"id", "1"}, {"is_invalid", "1"}}, {{"id", "2"}, {"is_invalid", "0"}}},
         {"1"},
         "您确认要【恢复】所选的%d条记录吗？"},
        // Ids that are not positive whole numbers never leave.
        {1450,
         5,
         "",
         "",
         {{{"id", "0"}},
          {{"id", "12a"}},
          {{"id", "13"}, {"is_invalid", "0"}},
          {{"id", "14"}, {"is_invalid", "1"}}},
         {"13"},
         "您确认要【作废】所选的%d条记录吗？"},
    };
    for (const Case& c : cases) {
        CActionDlg dialog;
        dialog.m_tableName = c.table;
        dialog.m_stateField = c.stateField;
        dialog.m_apiPaths[c.path] = "/api/action";
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        for (const Fields& row : c.rows)
            dialog.AddRow(row, true);
        const std::string* asked = AnswerNextQuestion(IDOK);
        dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(c.command), 0);
        CString expected;
        expected.Format(c.question, static_cast<int>(c.ids.size()));
        EXPECT_EQ(*asked, expected.str()) << c.command;
        ASSERT_EQ(dialog.saves.size(), 1u) << c.command;
        EXPECT_EQ(dialog.saves[0].api, "/api/action");
        EXPECT_EQ(dialog.saves[0].tag, "rows");
        EXPECT_EQ(dialog.saves[0].ids, c.ids) << c.command;
        dialog.DestroyWindow();
    }
}

TEST_F(DialogDrawTest, RecordActionFallsBackToTheCurrentRowAndSendsOnlyWhenConfirmed)
{
    CActionDlg dialog;
    dialog.m_apiPaths[kPathVerify] = "/api/verify";
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.AddRow({{"id", "21"}, {"is_verified", "0"}}, false);
    dialog.AddRow({{"id", "22"}, {"is_verified", "0"}}, false);
    dialog.Grid()->SetCurSel(1);
    const std::string* asked = AnswerNextQuestion(IDCANCEL);
    dialog.VerifyChecked(30, 1548);
    EXPECT_EQ(*asked, "您确认要【审核】所选的1条记录吗？");
    EXPECT_TRUE(dialog.saves.empty());
    AnswerNextQuestion(IDOK);
    dialog.VerifyChecked(30, 1548);
    ASSERT_EQ(dialog.saves.size(), 1u);
    EXPECT_EQ(dialog.saves[0].ids, std::vector<std::string>{"22"});
    dialog.DestroyWindow();
}

TEST_F(DialogDrawTest, RecordActionWithoutPathOrQualifyingRowAsksNothing)
{
    CActionDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.AddRow({{"id", "31"}, {"is_invalid", "1"}}, true);
    const std::string* asked = AnswerNextQuestion(IDOK);
    dialog.InvalidateChecked(30, 1450); // no path
    dialog.m_apiPaths[kPathInvalidate] = "/api/invalid";
    dialog.InvalidateChecked(30, 1450); // the only row is invalid already
    EXPECT_TRUE(asked->empty());
    EXPECT_TRUE(dialog.saves.empty());
    // Offline, only local waybills can be invalidated: other tables change nothing, and the user
    // is told so once the question was answered.
    environment.offline = true;
    dialog.m_apiPaths[kPathRestore] = "/api/restore";
    std::string told;
    PushModalAction([&told](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            told = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    dialog.RestoreChecked(30, 1445);
    EXPECT_EQ(*asked, "您确认要【恢复】所选的1条记录吗？");
    EXPECT_EQ(told, "离线登录时不能恢复，请在联网登录后再恢复!");
    EXPECT_TRUE(dialog.saves.empty());
    dialog.DestroyWindow();
}

TEST_F(DialogDrawTest, InvalidatingTheCurrentRowAsksFirstAndNeedsASavedRow)
{
    CActionDlg dialog;
    dialog.m_apiPaths[kPathInvalidate] = "/api/invalid";
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.AddRow({{"id", "41"}}, false);
    dialog.AddRow({{"id", "0"}}, false);
    dialog.Grid()->SetCurSel(1);
    const std::string* asked = AnswerNextQuestion(IDOK);
    dialog.SendMessage(WM_COMMAND, 1977, 0); // asked, but id 0 is never sent
    EXPECT_EQ(*asked, "您确认要作废该条记录吗？");
    EXPECT_TRUE(dialog.saves.empty());
    dialog.Grid()->SetCurSel(0);
    AnswerNextQuestion(IDOK);
    dialog.SendMessage(WM_COMMAND, 32778, 0);
    ASSERT_EQ(dialog.saves.size(), 1u);
    EXPECT_EQ(dialog.saves[0].api, "/api/invalid");
    EXPECT_EQ(dialog.saves[0].ids, std::vector<std::string>{"41"});
    dialog.DestroyWindow();
}

TEST_F(DialogDrawTest, PagedSearchNotificationReRunsTheListQueryAsASearch)
{
    CActionDlg dialog;
    dialog.m_apiPaths[kPathMainQuery] = "/api/queryRows";
    dialog.m_queryType = "mine";
    dialog.m_record.SetValue("department_id", "9");
    dialog.m_listParams.AddChild("name", "abc");
    dialog.m_pageSize = 50;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_SEARCH_PAGE, 0); // not paged: nothing
    EXPECT_TRUE(dialog.queries.empty());
    dialog.m_pagingMode = 1;
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_SEARCH_PAGE, 0);
    EXPECT_EQ(dialog.queries, std::vector<std::string>{"/api/queryRows|rows|1|mine|9|abc|0|50|1"});
    EXPECT_EQ(dialog.m_listParams.GetChildValue("search"), ""); // the remembered query stays as it was
    dialog.DestroyWindow();
}

} // namespace

// 修改记录 of each document kind: a document changed through its list page (a field set from the
// batch menu, a state step from the buttons) shows the change in its change log, opened from the
// 修改 count on its line: the field by its caption, the value as it was and as it is now, and
// the operator, without the counter's own row; every column of the log inside its window.

#include "tests/walkthrough/ChangeCountSteps.h"
#include "tests/walkthrough/CompanyOptionSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridHeaderReading.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace document_change_log_walk
{

// A box the step opens: a text of it, what is typed into its first edit box (null: nothing) and
// the button that answers it.
struct StepBox {
    const char* text;
    const char* typed;
    const char* answer;
};

struct ChangedDocument {
    const char* kind;    // the test's name
    const char* account; // null: the default account
    const char* tile;
    bool farTile;         // reached through the menu tab
    const char* line;     // the document's number on its line
    bool tick;            // ticked; otherwise made the current line
    const char* button;   // the page's button
    const char* menuItem; // the entry of the button's menu (null: the button itself)
    StepBox boxes[2];     // what the step asks, in order (text null: nothing more)
    const char* path;     // the step's request
    const char* table;    // the change log's document table and id asked for
    const char* id;
    const char* title; // the change log's caption
    const char* field; // the changed field's caption
    const char* was;   // its value as it was and as it is now
    const char* now;
    size_t lines; // the change log's lines: one per field changed
    void (*arrange)(Walkthrough&) = nullptr;
    const char* form = nullptr; // the editor the change is saved in (null: a step of the list)
};

void PrintTo(const ChangedDocument& document, std::ostream* out)
{
    *out << document.kind;
}

void LoadDrayageRunsFirst(Walkthrough& w)
{
    ServeCompanyOptions(w.Service(), {{"drayage_has_loaded", "1"}});
}

// clang-format off
const ChangedDocument kChangedDocuments[] = {
    {"Waybill", nullptr, "运单管理", false, "HZ2612170002", true, "批量操作", "批量修改发货单位",
     {{"新的发货单位:", "Acme", "确定"}, {"您确认要把选中的1票的发货单位修改为【Acme】吗?", nullptr, "是"}},
     "/api/updateRZSOrderConsignorName", "RZ_SHIPPING_ORDER", "61002",
     "运单修改记录", "发货单位", "宁波海润电器有限公司", "Acme", 1},
    // A flag never set shows as the service stores it.
    {"TransferOrder", "dispatcher", "外包记录", false, "ZZ2612170004", false, "审核", nullptr, {},
     "/api/verifyRZTransferOrder", "RZ_TRANSFER_ORDER", "75004", "中转单修改记录", "审核", "0", "已审", 1},
    {"TransportOrder", "dispatcher", "发车记录", false, "YS202612170002", false, "审核", nullptr, {},
     "/api/verifyRZTransportOrder", "RZ_TRANSPORT_ORDER", "71002", "运输单修改记录", "审核", "0", "已审", 1},
    {"DrayageOrder", "dispatcher", "短驳记录", false, "TH2612180001", false, "放空", nullptr, {},
     "/api/cancelRZDrayageOrder", "RZ_DRAYAGE_ORDER", "80101", "短驳单修改记录", "状态", "运输中", "已放空", 1,
     &LoadDrayageRunsFirst},
    // The voucher's editor: the abstract typed over.
    {"Journal", "finance", "日记账", true, "RJ2612030002", false, nullptr, nullptr,
     {{"摘要", "浙A3K821 加油 补票", nullptr}},
     "/api/updateRZJournal", "RZ_JOURNAL", "70002", "日记账修改记录", "摘要", "浙A3K821 加油",
     "浙A3K821 加油 补票", 1, nullptr, "日记账凭证"},
    {"Charge", "finance", "应收管理", true, "SF2612103", true, "审核", nullptr, {},
     "/api/verifyCharge", "CHARGE_LIST", "88103", "修改记录", "审核", "0", "已审", 1},
};
// clang-format on

// The document's line made current or ticked, the page's button (and its menu's entry) clicked
// and what the step asks answered.
void StepOnTheList(Walkthrough& w, HWND grid, const ChangedDocument& kind)
{
    const size_t row = RowOf(w, grid, kind.line);
    if (kind.tick)
        w.TickRow(grid, row);
    else
        w.ClickAt(w.Rows(grid)[row].cells[3].Centre());
    w.MarkCalls();
    w.Click(kind.button, w.Root(grid));
    if (kind.menuItem != nullptr)
        w.ChooseMenuItem(kind.menuItem);
    for (const StepBox& box : kind.boxes) {
        if (box.text == nullptr)
            break;
        const HWND asked = w.Root(w.Expect(box.text).window);
        if (box.typed != nullptr)
            w.TypeIntoBox(w.EditBoxes(asked).front(), box.typed);
        w.Click(box.answer, asked);
    }
    const FakeCall step = w.ExpectCall(kind.path);
    EXPECT_NE(step.json.find(kind.id), std::string::npos) << step.json;
}

// The document opened from its line, 修改, the first box's field typed over and saved.
void SaveInTheEditor(Walkthrough& w, HWND grid, const ChangedDocument& kind)
{
    w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, kind.line)].cells[3].Centre());
    const HWND form = w.ExpectForm(kind.form);
    w.Click("修改", form);
    w.TypeInto(kind.boxes[0].text, kind.boxes[0].typed);
    w.MarkCalls();
    w.Click("保存", form);
    const FakeCall saved = w.ExpectCall(kind.path);
    EXPECT_NE(saved.json.find(kind.id), std::string::npos) << saved.json;
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", form);
    w.ExpectGone(kind.form);
}

class DocumentChangeLog : public ::testing::TestWithParam<ChangedDocument>
{
};

// Shows: a document changed on its list page shows the change in its 修改记录, per document kind
TEST_P(DocumentChangeLog, AChangeMadeOnTheListIsInTheDocumentsChangeLog)
{
    const ChangedDocument& kind = GetParam();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    if (kind.arrange != nullptr)
        kind.arrange(walk);
    walk.Run([&kind](Walkthrough& w) {
        if (kind.account != nullptr)
            w.LogIn(kind.account);
        else
            w.LogIn();
        if (kind.farTile)
            OpenFarTile(w, kind.tile);
        else
            w.OpenTile(kind.tile);
        HWND grid = w.Grid(kind.line);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        if (kind.form != nullptr)
            SaveInTheEditor(w, grid, kind);
        else
            StepOnTheList(w, grid, kind);
        ExpectIdle(w, grid);

        w.MarkCalls();
        const bool opened = OpenChangeCount(w, grid, kind.line);
        if (!opened)
            w.SavePng(w.Root(grid), std::string("change-log-list-") + kind.kind);
        ASSERT_TRUE(opened) << "no change-count column";
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        for (const std::string& part :
             {std::string(R"("table_name":")") + kind.table + "\"",
              std::string(R"("table_id":")") + kind.id + "\"", std::string(R"("op_type":"update")")})
            EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
        HWND log = w.Root(w.Expect("修改时间").window);
        w.Expect(kind.title, log);
        w.SavePng(log, std::string("change-log-") + kind.kind);
        HWND list = w.Grid(kind.now);
        ASSERT_NE(list, nullptr);
        // One line per field the step changed, not the counter's own.
        w.ExpectRows(list, kind.lines);
        const Spot now = w.Expect(kind.now, list);
        for (const char* shown : {kind.field, kind.was, "->", "王晓明"}) {
            const Spot spot = w.Expect(shown, list);
            EXPECT_TRUE(spot.box.top < now.box.bottom && now.box.top < spot.box.bottom)
                << Utf8(shown) << " is not on the line of " << Utf8(kind.now);
        }
        w.ExpectGone("update_count", log);
        // Every column stands whole inside the part of the log's list in view, 操作员 last.
        RECT inside{};
        ASSERT_TRUE(GetWindowRect(list, &inside));
        for (HWND outer = GetParent(list); outer != nullptr; outer = GetParent(outer)) {
            RECT box{};
            ASSERT_TRUE(GetWindowRect(outer, &box));
            inside.left = std::max(inside.left, box.left);
            inside.right = std::min(inside.right, box.right);
            if (outer == log)
                break;
        }
        int columns = 0;
        for (const int width : grid_header::ColumnWidths(w, list))
            columns += width;
        EXPECT_LE(columns, inside.right - inside.left) << "the log's columns run past its window";
        const Spot operatorCaption = w.Expect("操作员", list);
        // A caption cut by the window ends on its edge.
        EXPECT_LT(operatorCaption.box.right, inside.right) << "操作员 is drawn cut at the window's edge";
        EXPECT_TRUE(grid_header::CutCaptions(w, list).empty());
    });
}

INSTANTIATE_TEST_SUITE_P(DocumentChangeLogWalk, DocumentChangeLog, ::testing::ValuesIn(kChangedDocuments),
                         [](const ::testing::TestParamInfo<ChangedDocument>& info) {
                             return std::string(info.param.kind);
                         });

} // namespace document_change_log_walk

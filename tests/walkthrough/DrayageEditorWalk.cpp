// The drayage editor from 运单管理's 送货 (派车 in the dispatch model): a delivery run saved with its stock
// line, the saved line refused and taken back from its line buttons, then the stored run changed and saved on
// 保存并退出; and in the dispatch model the dispatch delivery note on screen, printed on the
// delivery note's paper, and its return trip saved as a new run from the first one's stations.

#include "tests/walkthrough/CompanyOptionSteps.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drayage_editor_walk
{

// The line's cell under the goods grid's heading, clicked twice, typed into and committed.
void TypeIntoLineCell(Walkthrough& w, HWND grid, size_t row, const std::string& heading,
                      const std::string& text)
{
    w.Expect(heading, grid);
    Spot header;
    for (const Spot& s : w.Texts()) {
        if (s.text == heading && s.window == grid && (!header || s.box.top < header.box.top))
            header = s;
    }
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_TRUE(header);
    ASSERT_LT(row, rows.size());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// The run posted last to the path.
std::unique_ptr<CAPPParamItem> PostedRun(Walkthrough& w, const std::string& path, CAPPParamItem& tree)
{
    const FakeCall call = w.ExpectCall(path);
    EXPECT_TRUE(ParseJsonText(&tree, call.json.c_str(), static_cast<int>(call.json.size()))) << call.json;
    const CAPPParamItem* items = tree.FindChild("items");
    const CAPPParamItem* run = items != nullptr ? items->FindChild("item") : nullptr;
    auto copy = std::make_unique<CAPPParamItem>();
    if (run != nullptr)
        copy->CopyFrom(run);
    else
        ADD_FAILURE() << "no run in " << call.json;
    return copy;
}

const CAPPParamItem* LinesOf(const CAPPParamItem& run)
{
    return run.FindChild("RZ_DRAYAGE_ORDER_RELATE_GOODS");
}

// 送货 (派车 in the dispatch model) on the waybill: the new delivery run with the waybill's stock
// line.
HWND OpenDeliveryRun(Walkthrough& w, HWND& lines, const char* button)
{
    HWND grid = OpenWaybills(w);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre());
    w.MarkCalls();
    w.Click(button);
    HWND editor = w.ExpectWindow("新建送货单");
    if (editor == nullptr)
        return nullptr;
    const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
    EXPECT_NE(stock.json.find(R"("rz_query_type":"receipt|delivery|fee")"), std::string::npos) << stock.json;
    lines = w.Grid("HZ2612170001", editor); // the waybill list under it shows the number too
    EXPECT_NE(lines, nullptr);
    if (lines != nullptr) {
        EXPECT_EQ(w.Root(lines), editor);
        w.ExpectRows(lines, 1);
    }
    return editor;
}

// Opens the drop-down right of the caption by its arrow (the box ends where the next caption of
// the line starts) and clicks the entry in its list; a list opened before the look-up's reply
// came is opened again.
void PickBeside(Walkthrough& w, HWND editor, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, editor);
    const int midY = (label.box.top + label.box.bottom) / 2;
    int boxRight = label.box.right + 170;
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == editor && s.box.left >= label.box.right && s.box.top <= midY &&
            midY < s.box.bottom && s.box.left < boxRight && s.text != caption)
            boxRight = s.box.left;
    w.ChooseFromDropDownAt(editor, caption, POINT{boxRight - 9, midY}, entry);
    w.Expect(entry, editor);
}

void ExpectOffered(Walkthrough& w, HWND editor, const char* button, bool offered)
{
    if (offered)
        w.ExpectEnabled(button, editor);
    else
        w.ExpectDisabled(button, editor);
}

// Shows: 送货 saves a run; its line is refused and taken back; 保存并退出 saves a change of the stored run
TEST(DrayageEditorWalk, ADeliveryRunsSavedLineIsRefusedAndTakenBackAndTheStoredRunIsChangedOnSaveAndExit)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND lines = nullptr;
        HWND editor = OpenDeliveryRun(w, lines, "送货");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(lines, nullptr);
        w.MarkCalls();
        w.Click("保存", editor);
        CAPPParamItem insertTree;
        const auto inserted = PostedRun(w, "/api/insertRZDrayageOrder", insertTree);
        EXPECT_EQ(inserted->GetChildValue("transport_type"), "delivery");
        ASSERT_NE(LinesOf(*inserted), nullptr);
        ASSERT_EQ(LinesOf(*inserted)->children.size(), 1u);
        EXPECT_EQ(LinesOf(*inserted)->children[0]->FindChild("id"), nullptr);
        EXPECT_EQ(LinesOf(*inserted)->children[0]->GetChildValue("iseq"), "1") << inserted->ToJson();
        HWND saved = w.ExpectWindow("送货单信息【SH2612190001】");
        ASSERT_EQ(saved, editor);

        // The saved line (the day's runs and lines are numbered on above the samples): 拒收
        // offered for it on the road, then 取消拒收 for it refused.
        w.ClickAt(w.Rows(lines)[0].cells[2].Centre());
        ExpectOffered(w, editor, "拒收", true);
        ExpectOffered(w, editor, "取消拒收", false);
        w.MarkCalls();
        w.Click("拒收", editor);
        const FakeCall refused = w.ExpectCall("/api/rejectRZDrayageOrderRelateGoods");
        EXPECT_NE(refused.json.find(R"("id":"96914")"), std::string::npos) << refused.json;
        ExpectOffered(w, editor, "取消拒收", true);
        ExpectOffered(w, editor, "拒收", false);
        w.SavePng(editor, "drayage_editor_line_refused");
        w.MarkCalls();
        w.Click("取消拒收", editor);
        const FakeCall back = w.ExpectCall("/api/unrejectRZDrayageOrderRelateGoods");
        EXPECT_NE(back.json.find(R"("id":"96914")"), std::string::npos) << back.json;
        ExpectOffered(w, editor, "拒收", true);

        // The stored run changed: 修改, the line's freight typed (the run's 运费 is their sum),
        // 保存并退出 updates it with its line and closes the editor.
        w.Click("修改", editor);
        TypeIntoLineCell(w, lines, 0, "运费", "120");
        ExpectOffered(w, editor, "保存并退出", true);
        w.SavePng(editor, "drayage_editor_changed");
        w.MarkCalls();
        w.Click("保存并退出", editor);
        CAPPParamItem updateTree;
        const auto updated = PostedRun(w, "/api/updateRZDrayageOrder", updateTree);
        EXPECT_EQ(updated->GetChildValue("id"), "96904");
        EXPECT_EQ(updated->GetChildValue("d_freight"), "120");
        ASSERT_NE(LinesOf(*updated), nullptr);
        ASSERT_EQ(LinesOf(*updated)->children.size(), 1u);
        EXPECT_EQ(LinesOf(*updated)->children[0]->GetChildValue("id"), "96914");
        EXPECT_EQ(LinesOf(*updated)->children[0]->GetChildValue("d_freight"), "120");
        w.ExpectGone("送货单信息【SH2612190001】");
    });
}

// Shows: in the dispatch model the note shows its 返程, prints on the delivery paper, saves its return run
TEST(DrayageEditorWalk, TheDispatchNoteShowsItsEscortAndReturnTripPrintsOnTheDeliveryPaperAndItsReturnIsSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeCompanyOptions(walk.Service(), {{"drayage_type", "dispatch"}});
    walk.Run([](Walkthrough& w) {
        HWND lines = nullptr;
        HWND editor = OpenDeliveryRun(w, lines, "派车");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(lines, nullptr);
        // The dispatch model asks for its supercargos (the note's look-ups go out a moment after
        // it shows) and shows the return trip.
        EXPECT_TRUE(w.WaitFor([&] {
            for (const FakeCall& call : w.Service().CallsTo("/api/queryEmployee"))
                if (call.json.find(R"("position":"supercargo")") != std::string::npos)
                    return true;
            return false;
        })) << "no supercargos are asked for";
        w.Expect("杭州总部【送货单】", editor);
        w.Expect("返程", editor);
        w.Expect("【运费】为在货物列表的【运费】栏分别输入的运费的合计！", editor);
        for (const char* button : {"保存", "打印", "返程"})
            walk_picture::ExpectButtonClear(w, editor, button);
        walk_picture::ExpectTextsInside(w, editor);
        w.SavePng(editor, "drayage_editor_dispatch_note");
        // The escort and the carrier are picked from their drop-downs, as a person picks them.
        PickBeside(w, editor, "押运员", "何静");
        PickBeside(w, editor, "承运商", "上海佳吉快运");

        w.MarkCalls();
        w.Click("保存", editor);
        CAPPParamItem firstTree;
        const auto first = PostedRun(w, "/api/insertRZDrayageOrder", firstTree);
        EXPECT_FALSE(first->GetChildValue("dispatch_station_name").empty());
        EXPECT_EQ(first->GetChildValue("suppercargo_name"), Utf8("何静"));
        EXPECT_EQ(first->GetChildValue("carrier_name"), Utf8("上海佳吉快运"));
        ASSERT_EQ(w.ExpectWindow("送货单信息【SH2612190001】"), editor);

        // Printed: the standard delivery note on its paper, with both signature lines.
        w.Click("打印", editor);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("dispatch_delivery.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = UnifiedPdfText(PdfText(w, pdf));
        for (const char* shown : {"杭州总部【送货单】", "李红", "制单人：", "送货人："})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in the printed note";
        ExpectOneNotePage(pdf);

        // 返程: a new run back from the first one's destination, without goods, saved anew.
        ExpectIdle(w, editor);
        w.Click("返程", editor);
        ASSERT_EQ(w.ExpectWindow("新建送货单"), editor);
        w.ExpectRows(lines, 0);
        w.SavePng(editor, "drayage_editor_return_trip");
        w.MarkCalls();
        w.Click("保存", editor);
        CAPPParamItem returnTree;
        const auto trip = PostedRun(w, "/api/insertRZDrayageOrder", returnTree);
        EXPECT_EQ(trip->GetChildValue("id"), "");
        EXPECT_EQ(trip->GetChildValue("dest_station_name"), first->GetChildValue("dispatch_station_name"));
        EXPECT_EQ(trip->GetChildValue("dispatch_station_name"), first->GetChildValue("dest_station_name"));
        EXPECT_EQ(trip->GetChildValue("department_id"), "7");
        EXPECT_EQ(trip->GetChildValue("drayage_order_state"), "working");
        EXPECT_FALSE(trip->GetChildValue("dispatch_time").empty());
        EXPECT_EQ(trip->GetChildValue("transport_type"), "delivery");
        const CAPPParamItem* tripLines = LinesOf(*trip);
        EXPECT_TRUE(tripLines == nullptr || tripLines->children.empty());
    });
}

} // namespace drayage_editor_walk

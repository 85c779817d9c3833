// 发车 on the transport books other than the transport orders: a loaded transfer order, drayage run
// and dispatch bill departs at the time the departure dialog confirms, and the list's time column
// of the departure shows that time afterwards, not the one the row had before.

#include "tests/walkthrough/CompanyOptionSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace departure_time_walk
{

// One book's departure: who opens which tile, the row, the path that calls it back first (the
// samples hold no loaded run; null: none), the dialog's text, the path, and the column the
// departure shows in.
struct DepartureBook {
    const char* name;
    const char* user;
    bool loadedStep;
    const char* tile;
    const char* number;
    const char* callBackPath;
    const char* dialogText;
    const char* path;
    const char* timeColumn;
};

const DepartureBook kBooks[] = {
    {"transfer", "dispatcher", false, "外包记录", "ZZ2612170001", nullptr,
     "发车时间:", "/api/departRZTransportOrder", "中转时间"},
    {"drayage", "dispatcher", true, "短驳记录", "TH2612180001", "/api/undepartRZDrayageOrder",
     "发车时间:", "/api/departRZDrayageOrder", "发车时间"},
    {"dispatch bill", "tmsclerk", false, "派车记录", "PC2612150002", nullptr, "发车信息",
     "/api/v1/tms/dispatch/depart", "派车时间"},
};

// The departure time the request carried for its one item.
std::string SentDepartureTime(const FakeCall& call)
{
    CAPPParamItem sent;
    if (!ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())))
        return {};
    const CAPPParamItem* items = sent.FindChild("items");
    if (items == nullptr || items->children.size() != 1)
        return {};
    return items->children.front()->GetChildValue("dispatch_time");
}

// The text the row shows under the column's caption (empty when the cell is empty).
std::string CellUnder(Walkthrough& w, HWND grid, const std::string& caption, const std::string& number)
{
    Spot heading;
    for (const Spot& spot : w.Texts())
        if (spot.window == grid && spot.text == caption && (!heading || spot.box.top < heading.box.top))
            heading = spot;
    if (!heading) {
        ADD_FAILURE() << "no column " << platform::GbkToUtf8String(caption);
        return {};
    }
    for (const GridRow& row : w.Rows(grid)) {
        if (!row.Has(number))
            continue;
        for (const Spot& cell : row.cells)
            if (cell.box.left < heading.box.right && heading.box.left < cell.box.right)
                return cell.text;
    }
    return {};
}

// Shows: 发车 of a transfer order, a drayage run and a dispatch bill: the list shows the confirmed time
TEST(DepartureTimeWalk, EachBookShowsTheConfirmedDepartureTimeInItsList)
{
    for (const DepartureBook& book : kBooks) {
        SCOPED_TRACE(book.name);
        Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
        if (book.loadedStep)
            ServeCompanyOptions(walk.Service(), {{"drayage_has_loaded", "1"}});
        walk.Run([&book](Walkthrough& w) {
            w.LogIn(book.user, "demo123");
            w.OpenTile(book.tile);
            HWND grid = w.Grid(book.number);
            ASSERT_NE(grid, nullptr);
            HWND page = w.Root(grid);
            w.ExpectInRow(grid, RowOf(w, grid, book.number), book.number);
            const std::string before = CellUnder(w, grid, book.timeColumn, book.number);
            if (book.callBackPath != nullptr) {
                ClickCellShowing(w, grid, book.number);
                w.ExpectEnabled("取消发车", page);
                w.MarkCalls();
                w.Click("取消发车", page);
                (void)w.ExpectCall(book.callBackPath);
                w.ExpectInRow(grid, RowOf(w, grid, book.number), "已装车");
            }
            ClickCellShowing(w, grid, book.number);
            w.ExpectEnabled("发车", page);
            w.MarkCalls();
            w.Click("发车", page);
            HWND departure = w.Root(w.Expect(book.dialogText).window);
            ASSERT_NE(departure, page);
            w.Click("确定", departure);
            const std::string sent = SentDepartureTime(w.ExpectCall(book.path));
            ASSERT_EQ(sent.size(), 19u) << sent;
            ASSERT_NE(sent.substr(0, 16), before.substr(0, std::min<size_t>(16, before.size())));
            w.ExpectInRow(grid, RowOf(w, grid, book.number), "运输中");
            // Minutes as the column shows them.
            const std::string shown = sent.substr(0, 16);
            EXPECT_TRUE(w.WaitFor([&] {
                return CellUnder(w, grid, book.timeColumn, book.number).rfind(shown, 0) == 0;
            })) << "the column shows "
                << platform::GbkToUtf8String(CellUnder(w, grid, book.timeColumn, book.number)) << ", sent "
                << sent;
        });
    }
}

} // namespace departure_time_walk

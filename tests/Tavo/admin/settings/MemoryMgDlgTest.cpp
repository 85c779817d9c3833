// 记忆维护 against the stand-in: the kinds offered by the opener's table, nothing asked on opening,
// a kind's rows in its own layout, and 删除 asked first, sent as {id, table_name, type}, with the
// waybill's local copies of goods, packages and stations forgotten only once the service agreed,
// all together or not at all.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/settings/MemoryKinds.h"
#include "Tavo/admin/settings/RZMemoryMgDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceRememberedInputs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class MemoryMgDlgTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
        theLogisticsDB.SetDepartmentId("7");
        tms.Grant("memory_delete");
    }
    std::unique_ptr<CRZMemoryMgDlg> OpenMemory(const char* table)
    {
        auto dialog = std::make_unique<CRZMemoryMgDlg>(&host);
        dialog->SetTableName(table);
        dialog->SetDialogSize(1000, 720);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The harness's grid ignores the list's tick-box flag; the program's grid takes it.
        if (CMyListCtrl* grid = dialog->GetMainListControl())
            grid->SetCheckFirstColumn(1);
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    // Picks the kind as the user does and waits for its first page.
    void QueryKind(CRZMemoryMgDlg& dialog, const char* code, int rows)
    {
        CControlItem* kind = dialog.FindItemIn("query_condition", CRZMemoryMgDlg::kKind);
        ASSERT_NE(kind, nullptr);
        kind->SetValue(code);
        dialog.OnItemChanged(0, kind->id);
        const size_t asked = fake.CallsTo("/api/queryMemory").size();
        dialog.OnQuery(0, 1978);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryMemory").size() > asked; },
                                              10000));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return dialog.GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    static int RowOfId(CMyDialog& dialog, const char* id)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    static std::vector<std::string> ColumnNames(CMyDialog& dialog)
    {
        std::vector<std::string> names;
        if (CControlItem* list = dialog.FindItem(CRZMemoryMgDlg::kList))
            for (const CControlItem* column : list->GetChildren())
                names.push_back(column->name.str());
        return names;
    }
    static void AddLocal(const char* table, const char* id, const char* name)
    {
        CSqlText sql(std::string("insert into ") + table +
                     "(id,company_id,department_id,name,update_time) values(");
        sql.BindNumber(id).Add(",1001,7,").BindText(name).Add(",1)");
        ASSERT_TRUE(theLogisticsDB.Execute(sql));
    }
    static std::vector<std::string> LocalIds(const char* table)
    {
        CAPPParamItem reply;
        (void)theLogisticsDB.QueryLocalRows(table, &reply, nullptr, CString());
        std::vector<std::string> ids;
        if (const CAPPParamItem* items = reply.FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
        return ids;
    }
    void AnswerWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(warning->m_text.str());
            warned = true;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    bool warned = false;
    std::vector<std::string> warnings;
};

TEST_F(MemoryMgDlgTest, TheOpenersTableDecidesTheKindsAndNothingIsAskedOnOpening)
{
    const struct {
        const char* table;
        size_t kinds;
        const char* first;
        const char* firstColumn;
    } cases[] = {
        {"RZ_SHIPPING_ORDER", 15, "consignor_name", "consignor_name"},
        {"RZ_T_ORDER", 10, "consignor_name", "consignor_name"},
        {"RZ_TRANSFER_ORDER", 3, "carrier_dest", nullptr},
        {"RZ_TRANSPORT_ORDER", 3, "dispatch_station_name", "name"},
        {"RZ_CHARGE", 0, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(MemoryKindsOf(c.table).size(), c.kinds);
        auto dialog = OpenMemory(c.table);
        EXPECT_EQ(dialog->m_captionText, "记忆维护");
        CControlItem* kind = dialog->FindItemIn("query_condition", CRZMemoryMgDlg::kKind);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->GetValue().str(), c.first);
        const std::vector<std::string> columns = ColumnNames(*dialog);
        if (c.firstColumn != nullptr) {
            EXPECT_NE(std::find(columns.begin(), columns.end(), c.firstColumn), columns.end());
        }
        // 查询 for a table without kinds sends nothing, and nothing went out on opening.
        if (c.kinds == 0)
            dialog->OnQuery(0, 1978);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo("/api/queryMemory").empty());
        dialog->DestroyWindow();
    }
}

TEST_F(MemoryMgDlgTest, AKindIsListedInItsOwnLayoutAPageAtATime)
{
    auto dialog = OpenMemory("RZ_SHIPPING_ORDER");
    QueryKind(*dialog, "goods_name", 40);
    const std::vector<std::string> columns = ColumnNames(*dialog);
    EXPECT_NE(std::find(columns.begin(), columns.end(), "name"), columns.end());
    EXPECT_EQ(std::find(columns.begin(), columns.end(), "consignor_name"), columns.end());
    const FakeCall asked = fake.CallsTo("/api/queryMemory").back();
    EXPECT_NE(asked.json.find(R"("table_name":"RZ_SHIPPING_ORDER")"), std::string::npos) << asked.json;
    EXPECT_NE(asked.json.find(R"("type":"goods_name")"), std::string::npos) << asked.json;
    CAPPParamItem params;
    (void)ParseJsonText(&params, asked.json.c_str(), static_cast<int>(asked.json.size()));
    // The page bar's page size stands for the dialog's own hundred.
    EXPECT_EQ(params.GetChildValue("rows"), std::to_string(dialog->GetPageSize()));
    EXPECT_EQ(params.GetChildValue("offset"), "0");

    // Another kind empties the list until it is asked for.
    CControlItem* kind = dialog->FindItemIn("query_condition", CRZMemoryMgDlg::kKind);
    kind->SetValue("consignor_name");
    dialog->OnItemChanged(0, kind->id);
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 0);
    const std::vector<std::string> shipper = ColumnNames(*dialog);
    EXPECT_NE(std::find(shipper.begin(), shipper.end(), "consignor_address"), shipper.end());
    dialog->DestroyWindow();
}

TEST_F(MemoryMgDlgTest, DeletingWaybillGoodsForgetsTheTickedLocalCopiesOnceTheServiceAgreed)
{
    // The local history holds the names as the start-up stored them, in UTF-8.
    AddLocal("RZ_GOODS_NAME", "12001", reinterpret_cast<const char*>(u8"服装"));
    AddLocal("RZ_GOODS_NAME", "12002", reinterpret_cast<const char*>(u8"鞋子"));
    AddLocal("RZ_GOODS_NAME", "12003", reinterpret_cast<const char*>(u8"箱包"));
    auto dialog = OpenMemory("RZ_SHIPPING_ORDER");
    QueryKind(*dialog, "goods_name", 40);
    CMyListCtrl* grid = dialog->GetMainListControl();
    // The current row is not deleted unless it is ticked too.
    grid->SetCurSel(grid->GetRowIndex(RowOfId(*dialog, "12003")));
    grid->SetCheck(RowOfId(*dialog, "12001"), 0, 1);
    grid->SetCheck(RowOfId(*dialog, "12002"), 0, 1);
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    dialog->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteMemory"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front(), "    您确认要删除选中的【2】条记录吗? 删除后将不能恢复!");
    EXPECT_EQ(ItemsSentTo("/api/deleteMemory"),
              (SentItems{{"id=12001", "table_name=RZ_SHIPPING_ORDER", "type=goods_name"},
                         {"id=12002", "table_name=RZ_SHIPPING_ORDER", "type=goods_name"}}));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 38; }, 5000));
    EXPECT_EQ(LocalIds("RZ_GOODS_NAME"), (std::vector<std::string>{"12003"}));
    const std::vector<std::string> kept =
        RememberedIds(fake.RecordStore(), "RZ_SHIPPING_ORDER", "goods_name");
    EXPECT_EQ(std::find(kept.begin(), kept.end(), "12001"), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), "12003"), kept.end());
    dialog->DestroyWindow();
}

TEST_F(MemoryMgDlgTest, ARefusedDeleteKeepsTheLocalRows)
{
    AddLocal("RZ_PACKAGE_NAME", "14001", reinterpret_cast<const char*>(u8"纸箱"));
    fake.FailPath("/api/deleteMemory", FakeFault::ServiceError, 1);
    auto dialog = OpenMemory("RZ_SHIPPING_ORDER");
    QueryKind(*dialog, "package_name", 15);
    CMyListCtrl* grid = dialog->GetMainListControl();
    const int row = RowOfId(*dialog, "14001");
    ASSERT_NE(row, 0);
    grid->SetCurSel(grid->GetRowIndex(row));
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    AnswerWarning();
    dialog->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteMemory"));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return warned; }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(LocalIds("RZ_PACKAGE_NAME"), (std::vector<std::string>{"14001"}));
    EXPECT_EQ(grid->GetItemCount(), 15);
    EXPECT_TRUE(dialog->PendingLocalForgets().empty());
    dialog->DestroyWindow();
}

TEST_F(MemoryMgDlgTest, OnlyTheWaybillsOwnHistoriesAreForgottenLocally)
{
    const struct {
        const char* table;
        const char* kind;
        int rows;
        const char* id;
        const char8_t* name; // the row's name as the service sends it
        const char* history; // the local table a delete reaches, or null
    } cases[] = {
        {"RZ_SHIPPING_ORDER", "dest_station", 3, "16201", u8"广州", "RZ_DEST_STATION"},
        {"RZ_SHIPPING_ORDER", "origin_station", 2, "16102", u8"义乌", "RZ_ORIGIN_STATION"},
        {"RZ_SHIPPING_ORDER", "consignor_name", 3, "15101", u8"", nullptr},
        {"RZ_T_ORDER", "consignee_name", 1, "17101", u8"", nullptr},
        {"RZ_TRANSPORT_ORDER", "dest_station_name", 2, "18101", u8"成都分拨中心", nullptr},
    };
    constexpr const char* kHistories[] = {"RZ_GOODS_NAME", "RZ_PACKAGE_NAME", "RZ_ORIGIN_STATION",
                                          "RZ_VIA_STATION", "RZ_DEST_STATION"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.kind);
        const std::string name = reinterpret_cast<const char*>(c.name);
        // Every history holds a row of the same id and name: a delete in the wrong one shows.
        for (const char* history : kHistories)
            AddLocal(history, c.id, name.c_str());
        auto dialog = OpenMemory(c.table);
        QueryKind(*dialog, c.kind, c.rows);
        CMyListCtrl* grid = dialog->GetMainListControl();
        const int row = RowOfId(*dialog, c.id);
        ASSERT_NE(row, 0);
        grid->SetCurSel(grid->GetRowIndex(row));
        platform::test::ProcessEvents();
        // Declined: nothing is sent, nothing is forgotten.
        const size_t sent = fake.CallsTo("/api/deleteMemory").size();
        questions.clear();
        AnswerQuestion(false);
        dialog->OnCommandId(0, kCmdDelete);
        EXPECT_TRUE(WaitUntilDone());
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(fake.CallsTo("/api/deleteMemory").size(), sent);
        AnswerQuestion(true);
        dialog->OnCommandId(0, kCmdDelete);
        ASSERT_TRUE(AwaitPost("/api/deleteMemory", sent + 1));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == c.rows - 1; }, 5000));
        for (const char* history : kHistories) {
            const bool gone = c.history != nullptr && std::string(history) == c.history;
            EXPECT_EQ(LocalIds(history).empty(), gone) << history;
            ASSERT_TRUE(theLogisticsDB.Execute((std::string("delete from ") + history).c_str()));
        }
        dialog->DestroyWindow();
    }
}

TEST_F(MemoryMgDlgTest, DeleteNeedsARowAndTheRight)
{
    auto dialog = OpenMemory("RZ_SHIPPING_ORDER");
    QueryKind(*dialog, "origin_station", 2);
    CMyListCtrl* grid = dialog->GetMainListControl();
    grid->SetCurSel(-1);
    platform::test::ProcessEvents();
    dialog->UpdateButtons();
    CControlItem* button = dialog->FindItemById(kCmdDelete);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->window->IsWindowEnabled());
    dialog->OnCommandId(0, kCmdDelete);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    dialog->UpdateButtons();
    EXPECT_TRUE(button->window->IsWindowEnabled());
    dialog->DestroyWindow();

    tms.rights.Clear();
    auto withoutRight = OpenMemory("RZ_SHIPPING_ORDER");
    EXPECT_EQ(withoutRight->FindItemById(kCmdDelete), nullptr);
    withoutRight->DestroyWindow();
}

TEST_F(MemoryMgDlgTest, LocalForgettingIsAllOrNothingAndNeedsAPositiveId)
{
    AddLocal("RZ_ORIGIN_STATION", "21", "杭州");
    AddLocal("RZ_ORIGIN_STATION", "22", "义乌");
    AddLocal("RZ_VIA_STATION", "31", "金华");
    // A row of the same id under another name is another row: both narrow the delete.
    AddLocal("RZ_VIA_STATION", "32", "衢州");
    using Forget = CRZMemoryMgDlg::LocalForget;
    EXPECT_TRUE(CRZMemoryMgDlg::ForgetLocally(
        {Forget{"RZ_ORIGIN_STATION", "", ""}, Forget{"RZ_ORIGIN_STATION", "0", ""},
         Forget{"RZ_ORIGIN_STATION", "12a", "杭州"}, Forget{"RZ_VIA_STATION", "32", "金华"}}));
    EXPECT_EQ(LocalIds("RZ_ORIGIN_STATION"), (std::vector<std::string>{"21", "22"}));
    EXPECT_EQ(LocalIds("RZ_VIA_STATION"), (std::vector<std::string>{"31", "32"}));

    // The second statement fails: the first one's row comes back.
    EXPECT_FALSE(CRZMemoryMgDlg::ForgetLocally(
        {Forget{"RZ_ORIGIN_STATION", "21", "杭州"}, Forget{"RZ_NO_SUCH_HISTORY", "22", "义乌"}}));
    EXPECT_EQ(LocalIds("RZ_ORIGIN_STATION"), (std::vector<std::string>{"21", "22"}));
    EXPECT_FALSE(theLogisticsDB.InTransaction());

    EXPECT_TRUE(CRZMemoryMgDlg::ForgetLocally(
        {Forget{"RZ_ORIGIN_STATION", "21", "杭州"}, Forget{"RZ_VIA_STATION", "31", "金华"}}));
    EXPECT_EQ(LocalIds("RZ_ORIGIN_STATION"), (std::vector<std::string>{"22"}));
    EXPECT_EQ(LocalIds("RZ_VIA_STATION"), (std::vector<std::string>{"32"}));
}

} // namespace

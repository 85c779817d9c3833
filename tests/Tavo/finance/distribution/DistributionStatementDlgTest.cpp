// The distribution statement editor against the fake service: its row of the statement family,
// a new statement's stations, a saved one opened by another station under the session's
// department, the station choice, the service's totals, the save tree, the write-off menu and
// its entries (refused for an unsaved statement), the row colours and the print layout drawn
// through the print engine.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/finance/distribution/DistributionStatementFamily.h"
#include "Tavo/finance/distribution/DistributionWriteOffMenu.h"
#include "Tavo/finance/distribution/RZFinanceDistributionStatementDlg.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "platform/windows/Menu.h"
#include "tests/support/FakeServiceSettlementChain.h"
#include "tests/support/StoreReplies.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kDistribution = "RZ_DISTRIBUTION_STATEMENT";

// The template argument binds the shared harness to this editor, so inherited helpers such as
// OpenEditor, Header, Line and PressAndWait act on the distribution dialog, while fake supplies
// the replies and keeps the calls that the tests inspect.
class DistributionStatementDlgTest : public TransportStatementTest<CRZFinanceDistributionStatementDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        // The rights carry the prefix that the family expects in buttonRights,
        // rz_transfer_order_statement_, and not one named after distribution. Granting rights
        // under another prefix would not match the one the editor type declares.
        for (const char* right : {"rz_transfer_order_statement_new", "rz_transfer_order_statement_update",
                                  "rz_transfer_order_statement_invalid"})
            busEnvironment.Grant(right);
    }
    // A field of a stored statement; empty when the store holds none.
    std::string Stored(const StoreTable& table, const std::string& id, const char* field)
    {
        // An unknown id and a field without text both come back as an empty string, so the result
        // alone does not tell the two apart.
        const auto statement = fake.RecordStore().Find(table, id);
        return statement ? store_replies::Field(*statement, field) : std::string();
    }
    // What a write-off dialog opened by the command was told; empty table when none opened.
    struct WriteOffSeen {
        // Doubles as the sign that a write-off dialog was seen: it also stays empty when some
        // other modal box came up, because the action below fills it for that dialog class alone.
        std::string table;
        int mode = 0;
        std::string id;
        std::string department;
    };
    WriteOffSeen PressWriteOff(int command)
    {
        WriteOffSeen seen;
        // Queued before the command is sent, because a modal dialog keeps SendMessage from
        // returning until it is closed; nothing after the send could reach the dialog while it is
        // open.
        platform::test::PushModalAction([&](HWND box) {
            // The cast tells the write-off dialog from any other box. Its values are copied out
            // here, while it is still open, and the caller receives plain strings that do not
            // depend on the dialog's lifetime.
            if (auto* dialog = dynamic_cast<CRZFinanceVerificationStatementDlg*>(CWnd::FromHandle(box))) {
                seen.table = dialog->m_tableName.str();
                seen.mode = dialog->m_mode;
                seen.id = dialog->m_record.GetValue("id").str();
                seen.department = dialog->m_record.GetValue("department_id").str();
            }
            // Whatever box came up is closed with IDCANCEL, so the helper never confirms a
            // write-off and the same statement can be used for the next command.
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
        editor->SendMessage(WM_COMMAND, command, 0);
        Settle();
        // A command that opens no box leaves its action in the queue. Without this clearing, that
        // action would run at the next modal box, with a reference to a local variable of a call
        // that has already returned.
        platform::test::ClearModalScript();
        return seen;
    }
};

// Pins the values by which the shared editor and list code becomes the distribution one. They are
// written as literals, so a changed table name, path or key in the family shows up here and not
// first as a wrong request.
TEST(DistributionStatementFamilyTest, TheEditorAndListRowsHoldTheDistributionStatementsValues)
{
    const StatementEditorType& type = DistributionStatementType();
    EXPECT_STREQ(type.className, "CRZFinanceDistributionStatementDlg");
    EXPECT_STREQ(type.title, "分流对账单");
    EXPECT_STREQ(type.printType, "distribution_statement");
    EXPECT_STREQ(type.headerTable, "RZ_DISTRIBUTION_STATEMENT");
    EXPECT_STREQ(type.itemTable, "RZ_DISTRIBUTION_STATEMENT_ITEM");
    EXPECT_STREQ(type.sourceKey, "distribution_fee_id");
    EXPECT_STREQ(type.itemQueryType, "s_order|fee|finance");
    EXPECT_STREQ(type.statementIdKey, "distribution_statement_id");
    EXPECT_EQ(type.pickerKind, 1825);
    EXPECT_STREQ(type.documentEvent, "rz_distribution_fee");
    EXPECT_STREQ(type.statementEvent, "rz_distribution_statement");
    EXPECT_STREQ(type.buttonRights, "rz_transfer_order_statement_");
    EXPECT_EQ(type.pageWidth, 2800);
    const StatementListType& list = DistributionStatementList();
    EXPECT_STREQ(list.layoutUiTable, "ui_table_rz_distribution_statement");
    EXPECT_STREQ(list.variants.back().listName, "ui_table_distribution_statement_mg_table");
    // No separate path for the counterpart: the party is a station, and the tests of the editor
    // and the list see the stations come from /api/queryDepartment.
    EXPECT_EQ(list.counterpartPath, nullptr);
    EXPECT_STREQ(list.partyField, "station_name");
    EXPECT_STREQ(list.hiddenName, "shipping_order_state");
    EXPECT_EQ(list.editorWidth, 1400);
    EXPECT_EQ(list.editorHeight, 780);
    // Every path of the editor and the list is the distribution statement's own.
    for (const char* path :
         {type.queryPath, type.insertPath, type.updatePath, type.invalidPath, type.deleteItemPath,
          type.itemQueryPath, list.queryPath, list.invalidPath, list.deletePath, list.verifyPath,
          list.unverifyPath, list.donePath, list.undonePath})
        EXPECT_NE(std::string(path).find("RZDistributionStatement"), std::string::npos) << path;
    EXPECT_EQ(list.buttons.size(), 10U);
}

TEST(DistributionWriteOffMenuTest, EachSideGetsItsEntriesAndNoneOfTheClosings)
{
    // For each side the eight entry ids are split over the three lists, each id in one of them. A
    // new entry therefore has to be placed in every row of the table, or its state on that side
    // goes unchecked.
    struct Case {
        DistributionMenuSide side;
        std::vector<UINT> enabled;
        std::vector<UINT> greyed;
        std::vector<UINT> absent;
    };
    const std::vector<UINT> fees = {32970, 32960, 32964, 32962, 32968, 32966};
    // Each closing id is the number just above an entry's id, for example 32957 after 32956 and
    // 32971 after 32970. The test wants them absent altogether, which is stricter than greyed.
    const std::vector<UINT> closings = {32957, 32959, 32961, 32963, 32965, 32967, 32969, 32971};
    const Case cases[] = {
        {DistributionMenuSide::Editor, {32958, 32956, 32970, 32960, 32964, 32962, 32968, 32966}, {}, {}},
        {DistributionMenuSide::Own, {32956}, fees, {32958}},
        {DistributionMenuSide::Other, {32958, 32970, 32960, 32964, 32962, 32968, 32966}, {}, {32956}},
        {DistributionMenuSide::NoRow, {}, {32958, 32956, 32970, 32960, 32964, 32962, 32968, 32966}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        CMenu menu;
        ASSERT_TRUE(BuildDistributionWriteOffMenu(menu, c.side));
        // The entries sit in the first submenu, as a popup menu needs, so states are looked up
        // there and not on the outer menu.
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        // GetMenuState answers 0xFFFFFFFF for an id the menu lacks. Masked with MF_GRAYED that is
        // not zero, so an entry that should be enabled but is absent fails here as well.
        for (const UINT id : c.enabled)
            EXPECT_EQ(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0U) << id;
        for (const UINT id : c.greyed)
            EXPECT_NE(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0U) << id;
        for (const UINT id : c.absent)
            EXPECT_EQ(popup->GetMenuState(id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
        for (const UINT id : closings)
            EXPECT_EQ(popup->GetMenuState(id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
        menu.DestroyMenu();
    }
    // The editor's menu in its order, separated after the second, fourth and sixth entry.
    CMenu menu;
    ASSERT_TRUE(BuildDistributionWriteOffMenu(menu, DistributionMenuSide::Editor));
    std::vector<UINT> order;
    for (UINT pos = 0; pos < menu.GetSubMenu(0)->GetMenuItemCount(); ++pos)
        order.push_back(menu.GetSubMenu(0)->GetMenuItemID(static_cast<int>(pos)));
    // GetMenuItemID gives 0 for a separator, so the eleven positions are eight entries and three
    // zeros. The order is compared by position, which the lookups by command id above cannot see.
    EXPECT_EQ(order, (std::vector<UINT>{32958, 32956, 0, 32970, 32960, 0, 32964, 32962, 0, 32968, 32966}));
    menu.DestroyMenu();
}

TEST(DistributionWriteOffMenuTest, TheListsSideComparesDepartmentsByValue)
{
    struct Case {
        const char* row;
        const char* session;
        DistributionMenuSide side;
    };
    // "007" against "7" shows that the ids are compared as numbers and not as text. 4294967308 is
    // 2^32 + 12, so cut to 32 bits it would become 12 and pass for the session's own department;
    // the comparison has to keep the wider value.
    const Case cases[] = {
        {"12", "12", DistributionMenuSide::Own},
        {"007", "7", DistributionMenuSide::Own},
        {"15", "12", DistributionMenuSide::Other},
        {"4294967308", "12", DistributionMenuSide::Other},
        {"4294967308", "4294967308", DistributionMenuSide::Own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.session);
        CRZTable row;
        row.SetValue("department_id", c.row);
        EXPECT_EQ(DistributionMenuSideOf(&row, c.session), c.side);
    }
    // Without a current row there is no department to compare, and the result is NoRow even though
    // a session department is given. That is the side whose menu shows its eight entries greyed.
    EXPECT_EQ(DistributionMenuSideOf(nullptr, "12"), DistributionMenuSide::NoRow);
}

TEST_F(DistributionStatementDlgTest, ANewStatementListsTheCompanysDepartmentsAsStationsAndAsksForNoParties)
{
    // A null id opens the editor for a new statement. There is no stored header or line to fetch,
    // which is why the two statement queries below must not have been sent.
    auto& dlg = OpenEditor(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建分流对账单"));
    EXPECT_EQ(Header("statement_state"), "waiting");
    // In a date written yyyy-mm-dd the day starts at index 8, so 2026-12-01 gives "01": the period
    // of a new statement starts on the first of a month, whatever day the test runs.
    EXPECT_EQ(Header("statement_start_date").substr(8), "01");
    ASSERT_EQ(fake.CallsTo("/api/queryDepartment").size(), 1U);
    EXPECT_EQ(QueryParams("/api/queryDepartment"), (std::vector<std::string>{"department_id=12"}));
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDistributionStatementItem").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDistributionStatement").empty());
    // The stations arrived in the station combo.
    const CControlItem* station = dlg.FindItemIn(dlg.m_tableName, "station_name");
    ASSERT_NE(station, nullptr);
    const CRZTableContainer* entries = dlg.FindTableContainer("station_name");
    ASSERT_NE(entries, nullptr);
    // A lower bound, so the fake service may gain departments without breaking this test.
    EXPECT_GE(entries->Records().size(), 3U);
}

TEST_F(DistributionStatementDlgTest, AStatementOfAnotherStationLoadsUnderTheSessionsDepartment)
{
    // Built by hand and not through OpenEditor, because the record's department has to be set
    // after construction and before Create, which starts the loading.
    editor = std::make_unique<CRZFinanceDistributionStatementDlg>();
    editor->SetDialogSize(1400, 780);
    editor->SetRecordId("83003");
    // Made by the Ningbo station; the head office opens it.
    editor->m_record.SetValue("department_id", "15");
    ASSERT_TRUE(editor->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
    // Header and lines come from two separate queries, so both are awaited: the lines being
    // complete does not show that the number has arrived, nor the other way round.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->AreLinesComplete() && !editor->m_record.GetValue("number").IsEmpty(); }, 15000));
    Settle();
    EXPECT_EQ(editor->GetCaptionText(), CString("分流对账单【FL26121003】"));
    const std::vector<std::string> reload = QueryParams("/api/queryRZDistributionStatement");
    // The record was given department 15, yet both queries carry 12. The session's department
    // decides what is asked, and the one set on the record must not leak into the request.
    EXPECT_EQ(reload, (std::vector<std::string>{"id=83003", "department_id=12"}));
    const std::vector<std::string> items = QueryParams("/api/queryRZDistributionStatementItem");
    EXPECT_EQ(items, (std::vector<std::string>{"rz_query_type=s_order|fee|finance", "department_id=12",
                                               "distribution_statement_id=83003"}));
    EXPECT_EQ(Lines(), 1U);
    EXPECT_EQ(Header("payable"), "560.00");
    // A saved statement asks for no stations and cannot change its header.
    EXPECT_TRUE(fake.CallsTo("/api/queryDepartment").empty());
}

TEST_F(DistributionStatementDlgTest, TheTotalsStayTheServicesWhateverTheLinesHold)
{
    auto& dlg = OpenEditor("83001");
    EXPECT_EQ(Header("receivable"), "105.50");
    EXPECT_EQ(Header("payable"), "1820.00");
    EXPECT_EQ(Header("o_collection_fee"), "1500.00");
    // A line changed on screen moves no header amount.
    Line(0)->SetValue("o_collection_fee", "99999");
    // Called directly so that a recalculation surely happens after the line was changed from
    // outside. An editor that added up its lines would carry the 99999 into its header; this one
    // keeps the amounts the service sent.
    dlg.ComputeTotals();
    EXPECT_EQ(Header("payable"), "1820.00");
}

TEST_F(DistributionStatementDlgTest, ChoosingAStationKeepsItsIdAndNoStationKeepsZero)
{
    auto& dlg = OpenEditor(nullptr);
    CControlItem* station = dlg.FindItemIn(dlg.m_tableName, "station_name");
    ASSERT_NE(station, nullptr);
    // The combo is filled by a reply that arrives after the window is created. Searching it
    // earlier would find no station and leave the selection at -1 for each case.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return dlg.FindTableContainer("station_name") != nullptr &&
                   !dlg.FindTableContainer("station_name")->Records().empty();
        },
        10000));
    struct Case {
        std::string name;
        const char* id;
    };
    // The empty name comes between two stations on purpose: by then the header holds 15, so the 0
    // has to be written by the change and cannot be a starting value. The third case then shows
    // that a station can be chosen again afterwards.
    for (const Case& c :
         {Case{Utf8(u8"宁波北仑网点"), "15"}, Case{"", "0"}, Case{Utf8(u8"义乌国际商贸城网点"), "18"}}) {
        SCOPED_TRACE(c.id);
        auto* box = static_cast<CMyComboBox*>(station->window);
        int chosen = -1;
        for (int index = 0; index < box->GetCount(); ++index) {
            // Each combo entry carries its station record as item data, possibly null, so the
            // choice is made by the record's name. If no name matches, chosen stays -1 and the box
            // is left without a selection.
            const auto* entry = static_cast<const CRZTable*>(box->GetItemData(index));
            if (entry != nullptr && entry->GetValue("name").str() == c.name)
                chosen = index;
        }
        (void)box->SetCurSel(chosen, FALSE);
        // The change handler is called by hand after the selection; it is the step that carries
        // the chosen record's id over to dest_station_id.
        dlg.OnItemChanged(0, station->id);
        EXPECT_EQ(Header("dest_station_id"), c.id);
    }
}

TEST_F(DistributionStatementDlgTest, PickedFeeLinesAreSavedWithTheirFeeIdsInOrder)
{
    auto& dlg = OpenEditor(nullptr);
    // Name and id are both set because the picker is opened with both: the checks below find
    // customer_name filled from the station name and dest_station_id with the id.
    dlg.SetItemValue(dlg.m_tableName, "station_name", "宁波北仑网点");
    dlg.SetItemValue(dlg.m_tableName, "dest_station_id", "15");
    PickDocuments({{{"id", "63103"}, {"number", "HZ26123003"}}, {{"id", "63104"}, {"number", "HZ26123004"}}});
    dlg.OnAdd(0, 1912);
    Settle();
    EXPECT_EQ(pickerArgs.mode, 1825);
    // Checked before the comparison below, since two empty texts would be equal and prove nothing.
    EXPECT_FALSE(pickerArgs.GetField("customer_name").IsEmpty());
    EXPECT_EQ(pickerArgs.GetField("customer_name"), dlg.GetItemValue(dlg.m_tableName, "station_name"));
    EXPECT_EQ(pickerArgs.GetField("dest_station_id"), CString("15"));
    ASSERT_EQ(Lines(), 2U);
    // The picked document's id moves to distribution_fee_id, and the line's own id stays empty
    // because no stored line exists yet. Copying the id straight across would make a new line look
    // like a saved one.
    EXPECT_EQ(Line(0)->GetValue("distribution_fee_id"), CString("63103"));
    EXPECT_TRUE(Line(0)->GetValue("id").IsEmpty());
    // A new statement is not saved by the pick.
    EXPECT_TRUE(fake.CallsTo("/api/insertRZDistributionStatement").empty());
    EXPECT_EQ(PressAndWait(1901), "");
    ASSERT_EQ(fake.CallsTo("/api/insertRZDistributionStatement").size(), 1U);
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/insertRZDistributionStatement").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
    // The posted body nests the data: items holds the header, and the header holds its lines under
    // the name of the item table.
    const CAPPParamItem* header = sent.FindChild("items")->children.front().get();
    EXPECT_EQ(header->GetChildValue("dest_station_id"), "15");
    const CAPPParamItem* lines = header->FindChild("RZ_DISTRIBUTION_STATEMENT_ITEM");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2U);
    // The second line is checked because it shows the order as well: index 1 must hold the second
    // pick and carry iseq "2", so the numbering starts at 1.
    EXPECT_EQ(lines->children[1]->GetChildValue("distribution_fee_id"), "63104");
    EXPECT_EQ(lines->children[1]->GetChildValue("iseq"), "2");
    EXPECT_EQ(dlg.GetCaptionText(), CString("分流对账单【FL2612190001】"));
    // The saved result is read from the service's store and not from the dialog. The lines are
    // then looked up by the new header's id, which proves that they were attached to this
    // statement.
    const auto made = fake.RecordStore().Query(kDistributionStatementRecords, {{"number", {"FL2612190001"}}});
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(fake.RecordStore()
                  .Query(kDistributionStatementLineRecords,
                         {{"distribution_statement_id", {store_replies::Field(made.front(), "id")}}})
                  .size(),
              2U);
}

TEST_F(DistributionStatementDlgTest, WriteOffEntriesOpenTheStatementWriteOffOnlyForASavedStatement)
{
    OpenEditor(nullptr);
    // With no saved id there is nothing to write off, so these commands must not bring up the
    // write-off dialog. Another box may appear; PressWriteOff closes it and reports an empty
    // table.
    for (const int command : {32956, 32962, 1501}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(PressWriteOff(command).table.empty());
    }
    editor->DestroyWindow();
    OpenEditor("83001");
    for (const int command : {32956, 32958, 32970}) {
        SCOPED_TRACE(command);
        const WriteOffSeen seen = PressWriteOff(command);
        EXPECT_EQ(seen.table, kDistribution);
        // The command id itself is handed on as the dialog's mode, so pressing 32958 gives mode
        // 32958. Renumbering a menu entry therefore also changes what the write-off dialog
        // receives.
        EXPECT_EQ(seen.mode, command);
        EXPECT_EQ(seen.id, "83001");
        // The statement's own department, as the service sent it.
        EXPECT_EQ(seen.department, Stored(kDistributionStatementRecords, "83001", "department_id"));
    }
    // The closing entries are swallowed.
    for (const int command : {32957, 32971})
        EXPECT_TRUE(PressWriteOff(command).table.empty());
}

TEST_F(DistributionStatementDlgTest, TheMoneyColumnsAreColouredUnlessTheOptionTurnsColoursOff)
{
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        // Set before the editor opens, so that the option holds from its creation on. Each pass
        // closes its window at the end and the next one starts with a fresh grid.
        busEnvironment.rowColoringOff = plain;
        auto& dlg = OpenEditor("83001");
        CMyListCtrl* grid = Grid();
        ASSERT_NE(grid, nullptr);
        // A row's id is not its position. Position 0 is turned into an id first, and the row data,
        // the formatting and the cells are then all reached through that id.
        const int rowId = grid->GetRowId(0);
        dlg.FormatRow(grid, rowId, grid->GetItemData(rowId));
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            if (column == nullptr || column->Name() != "dest_delivery_type")
                continue;
            // Read as a COLORREF, 0x80FCFC is red 0xFC, green 0xFC and blue 0x80, a pale yellow.
            // With colours off the cell keeps 0. The column is found by name, so moving it in the
            // layout does not matter.
            EXPECT_EQ(grid->FindRow(rowId)->Cell(index)->m_bkColor, plain ? 0U : 0x80FCFCU);
        }
        // The same text colour is expected in both passes: the option takes away the background
        // but not this colour.
        EXPECT_EQ(grid->FindRow(rowId)->Cell(1)->m_textColor, 0x0A0A0AU);
        editor->DestroyWindow();
    }
}

TEST_F(DistributionStatementDlgTest, ThePrintLayoutIsTheDistributionFrameWithItsTallListHeader)
{
    // Never created as a window: the layout can be built from the dialog object alone, which a
    // print designer relies on.
    CRZFinanceDistributionStatementDlg designer;
    // The title holds <, > and & so that the XML check further down has something to escape. It
    // has to be set before the layout is built, because the text is copied into the title item
    // there.
    session->departmentTitle = Utf8(u8"顺远物流<杭州>&总部");
    std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("distribution_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流<杭州>&总部分流【对账单】"));
    for (const char* name : {"statement_start_date", "statement_date", "receivable", "payable",
                             "station_name", "station_phone", "number"})
        EXPECT_NE(root->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(root->FindItemSz("receivable")->displayname, CString("应收:"));
    // The station name ends 690 units before the right edge of the 2800 wide page, at 2110.
    EXPECT_EQ(root->FindItemSz("station_name")->value_rc.right, 2800 - 690);
    const CControlItem* list = root->FindItemSz("RZ_DISTRIBUTION_STATEMENT_ITEM");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetChildCount(), 0);
    EXPECT_EQ(list->GetChild(0)->name_rc.bottom, 58);
    EXPECT_NE(list->FindItemSz("in"), nullptr);
    const CControlItem* bar = root->FindItemSz("bottom_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->FindItemSz("station_sign"), nullptr);
    const CString xml = root->WriteXml();
    // The title must appear escaped, with &lt; in the text and no raw angle brackets around the
    // city name; otherwise the written layout would read as a tag when parsed again.
    EXPECT_NE(xml.Find("&lt;"), -1);
    EXPECT_EQ(xml.Find("<杭州>"), -1);

    auto& dlg = OpenEditor("83001");
    // A second layout, this time from an editor with a loaded statement, because the drawing below
    // needs header values and lines to print.
    std::unique_ptr<CControlItem> page(dlg.BuildPrintLayout("distribution_statement", 1));
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* old = dc.SelectObject(&bitmap);
    // Painted white first, so that counting the pixels that differ from white measures what the
    // print engine drew.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)dlg.PrintTemplatePage(&dc, "distribution_statement", 0, 0, 0, page.get(), 0, 0, 1, nullptr, nullptr,
                                1, 1);
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng((std::string(keep) + "-distribution.png").c_str());
    // Three bands down the page must each hold some drawing. The counts are lower bounds and not
    // exact figures, so small differences in fonts do not fail the test, while an empty band does.
    EXPECT_GT(shot.CountDifferent(CRect(40, 15, width - 40, 70), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 185), RGB(255, 255, 255)), 1000);
    // The bitmap is declared after the device context and so is destroyed first. It must be taken
    // out of the context before that, because a bitmap still selected cannot be deleted.
    dc.SelectObject(old);
}

} // namespace

namespace
{

TEST_F(DistributionStatementDlgTest, FreightIsWorkedOutAgainAfterTheQuestionOnlyWithTheDistributionRight)
{
    struct Case {
        const char* right;
        int answer;
        size_t posted;
    };
    // The first two cases differ in the answer alone, and cancelling must post nothing. The third
    // answers yes but holds the right of another statement kind, so the missing post there comes
    // from the right and not from the answer.
    const Case cases[] = {
        {"distribution_statement_freight_calc", IDOK, 1},
        {"distribution_statement_freight_calc", IDCANCEL, 0},
        {"sorder_statement_freight_calc", IDOK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.right) + " " + std::to_string(c.answer));
        // Drops the rights granted in SetUp and by the previous case, so that the right under test
        // is the one that decides.
        busEnvironment.rights.children.clear();
        busEnvironment.Grant(c.right);
        auto& dlg = OpenEditor("83001");
        // The recorded calls add up over the cases, so the difference is compared: in the second
        // case one call is already there and the total has to stay at one.
        const size_t before = fake.CallsTo("/api/v1/distribution/statement/freight/calc").size();
        platform::test::PushModalAction(
            [&](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(c.answer); });
        dlg.SendMessage(WM_COMMAND, 1389, 0);
        Settle();
        platform::test::ClearModalScript();
        const auto calls = fake.CallsTo("/api/v1/distribution/statement/freight/calc");
        ASSERT_EQ(calls.size(), before + c.posted);
        // Guards back(), which needs a non-empty list; a case that expects no post may have none.
        if (c.posted > 0) {
            EXPECT_NE(calls.back().json.find(R"("id":"83001")"), std::string::npos) << calls.back().json;
        }
        editor->DestroyWindow();
    }
}

} // namespace

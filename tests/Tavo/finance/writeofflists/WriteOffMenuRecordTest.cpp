// The write-off menus as every write-off page builds them, written down so that a later run can
// tell whether anything changed: each page's row menu over a set of rows whose fees are open,
// closed or empty in turn (with and without the rights), its batch menu, and what every menu
// command does on each order table. The record is in menu-record/ beside this file; after a
// deliberate change write it again with TAVO_MENU_RECORD=write (docs/developing.md).

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeofflists/RZFinanceTMSDispatchVerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/finance/writeofflists/TransportWriteOffMenus.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "src/text/Encoding.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"
#include "tests/harness/RecordFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace
{

// Every fee column a write-off menu item is set up by, in one order.
// clang-format off
constexpr const char* kFeeColumns[] = {
    "advanced_fee", "amount", "c_collect", "c_collection_fee", "c_damaged_fee", "c_total_fee", "card",
    "cargo_deposit", "collect", "collect_card", "collect_freight", "collection", "collection_fee",
    "consumable_deposit", "customs_fee", "d_customs_fee", "d_damaged_fee", "d_forklift_fee", "d_freight",
    "d_loading_fee", "d_other_fee", "d_park_fee", "d_unloading_fee", "d_warehouse_in_fee", "damaged_fee",
    "decrease_fee", "delivery_fee", "deposit", "detention_fee", "enter_door_fee", "fee_1", "fee_2", "fee_3",
    "fee_4", "fine", "forklift_fee", "freight", "handling_fee", "hotel_fee", "increase_fee", "info_fee",
    "insurance", "landing_fee", "loading_fee", "meals", "monthly", "o_collect", "o_collection_fee",
    "o_damaged_fee", "o_total_fee", "oil_card", "other_cost", "other_fee", "owed", "park_fee", "pickup_fee",
    "premium_amount", "prepay", "r_advanced_fee", "r_decrease_fee", "r_freight", "r_increase_fee",
    "r_lift_fee", "r_total_fee", "rebate", "receipt_pay", "repair_fee", "road_fee", "subsidy", "tax_amount",
    "total_fee", "unloading_fee", "warehouse_in_charge", "warehouse_in_fee"};
// clang-format on

// The rows the row menus are taken on. In the first five each fee column is empty, open or
// closed by one base-3 digit of its place in kFeeColumns, so that no two columns fare alike in
// all of them: a menu item set up by the wrong column shows differently in one at least.
enum class RowKind { Digits, DocumentClosed, StatementSettled };
struct SampleRow {
    const char* name;
    RowKind kind;
    int digit = 0;
};
constexpr SampleRow kSampleRows[] = {{"digit 0", RowKind::Digits, 0},
                                     {"digit 1", RowKind::Digits, 1},
                                     {"digit 2", RowKind::Digits, 2},
                                     {"digit 3", RowKind::Digits, 3},
                                     {"digit 4", RowKind::Digits, 4},
                                     {"document closed", RowKind::DocumentClosed},
                                     {"statement settled", RowKind::StatementSettled}};
static_assert(std::size(kFeeColumns) < 243, "five base-3 digits tell the columns apart");

void FillRow(CRZTable& record, const SampleRow& row)
{
    int divisor = 1;
    for (int d = 0; d < row.digit; ++d)
        divisor *= 3;
    for (size_t place = 0; place < std::size(kFeeColumns); ++place) {
        // 0: no amount; 1: open; 2: closed.
        const int state = row.kind == RowKind::Digits ? static_cast<int>(place) / divisor % 3 : 1;
        const CString column = kFeeColumns[place];
        record.SetValue(column, state == 0 ? "0" : "12.5");
        record.SetValue("is_" + column + "_closed", state == 2 ? "1" : "0");
    }
    record.SetValue("is_closed", row.kind == RowKind::DocumentClosed ? "1" : "0");
    record.SetValue("statement_state", row.kind == RowKind::StatementSettled ? "done" : "");
}

// The close rights of the order tables and the pages' own rights beside their tools.
constexpr const char* kCloseRights[] = {"rz_shipping_order_close",
                                        "rz_transport_order_close",
                                        "dispatch_close",
                                        "rz_transfer_order_close",
                                        "rz_drayage_order_close",
                                        "v1_drayage_close",
                                        "rz_distribution_close",
                                        "t_order_close",
                                        "rz_t_order_expense_close",
                                        "transport_expense_close",
                                        "rz_transport_order_verification_new",
                                        "dispatch_verification_new",
                                        "rz_order_verification_new"};

void DescribeMenu(std::ostringstream& out, CMenu* popup, int depth)
{
    for (UINT pos = 0; popup != nullptr && pos < popup->GetMenuItemCount(); ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        out << std::string(static_cast<size_t>(depth) * 2 + 2, ' ');
        if ((state & MF_SEPARATOR) != 0) {
            out << "----\n";
            continue;
        }
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        out << popup->GetMenuItemID(static_cast<int>(pos)) << ' '
            << ((state & MF_GRAYED) != 0 ? "grey" : "enabled")
            << ((state & MF_CHECKED) != 0 ? " checked" : "") << ' ' << GbkToUtf8String(text.str()) << '\n';
        if ((state & MF_POPUP) != 0)
            DescribeMenu(out, popup->GetSubMenu(static_cast<int>(pos)), depth + 1);
    }
}

std::string MenuText(const std::function<bool(CMenu&)>& make)
{
    CMenu menu;
    if (!make(menu))
        return "  (no menu)\n";
    std::ostringstream out;
    DescribeMenu(out, menu.GetSubMenu(0), 0);
    return out.str();
}

// The row menu a write-off list page makes, reached as its subclasses reach it.
struct RowMenuOf : CRZWriteOffListPage {
    static bool Make(CRZWriteOffListPage& page, CMenu& menu)
    {
        return (page.*(&RowMenuOf::MakeRowMenu))(menu);
    }
};

std::filesystem::path RecordFolder()
{
    return std::filesystem::path(__FILE__).parent_path() / "menu-record";
}

void CheckRecord(const std::string& name, const std::string& record)
{
    const std::filesystem::path file = RecordFolder() / (name + ".txt");
    if (record_file::Rewriting("TAVO_MENU_RECORD")) {
        record_file::Write(file, record);
        return;
    }
    const std::optional<std::string> recorded = record_file::Read(file);
    ASSERT_TRUE(recorded) << "no record " << file;
    if (*recorded == record)
        return;
    std::istringstream was(*recorded);
    std::istringstream now(record);
    std::string wasLine, nowLine, section;
    for (int line = 1;; ++line) {
        const bool wasMore = static_cast<bool>(std::getline(was, wasLine));
        const bool nowMore = static_cast<bool>(std::getline(now, nowLine));
        if (!wasMore && !nowMore)
            break;
        if (wasMore && nowMore && wasLine == nowLine) {
            if (!wasLine.empty() && wasLine[0] == '[')
                section = wasLine;
            continue;
        }
        ADD_FAILURE() << name << " changed at line " << line << " " << section
                      << ":\n  was: " << (wasMore ? wasLine : "(end)")
                      << "\n  now: " << (nowMore ? nowLine : "(end)");
        return;
    }
}

struct PageVariant {
    const char* className;
    const char* recordName;
    std::function<void(DialogOpenArgs&)> setUp;
};

class WriteOffMenuRecordTest : public WriteOffListTest
{
  protected:
    void GrantEverything(const WriteOffPageDef& def)
    {
        tms.rights.children.clear();
        for (const ToolButtonDef& tool : def.tools) {
            if (tool.right != nullptr)
                tms.Grant(tool.right);
        }
        for (const char* right : kCloseRights)
            tms.Grant(right);
    }
    // The row menu over every sample row, with every right and with none, then the batch menu.
    std::string PageMenus(CRZWriteOffListPage& page, const std::function<bool(CMenu&)>& rowMenu,
                          const std::function<bool(CMenu&)>& batchMenu)
    {
        const std::vector<std::string> granted = [&] {
            std::vector<std::string> names;
            for (const auto& item : tms.rights.children)
                names.push_back(item->GetChildValue("name"));
            return names;
        }();
        CMyListCtrl* grid = page.GetMainListControl();
        CRZTable* record = grid->GetItemData(grid->GetRowId(0));
        std::ostringstream out;
        out << "table " << page.m_tableName.str() << " dc " << page.m_dcMode << " embedded "
            << page.dc_embedded << "\n";
        for (const bool rights : {true, false}) {
            tms.rights.children.clear();
            if (rights) {
                for (const std::string& name : granted)
                    tms.Grant(name.c_str());
            }
            for (const SampleRow& row : kSampleRows) {
                FillRow(*record, row);
                grid->SetCurSel(0);
                out << "[row menu, " << (rights ? "every right" : "no right") << ", " << row.name << "]\n"
                    << MenuText(rowMenu);
            }
        }
        for (const std::string& name : granted)
            tms.Grant(name.c_str());
        out << "[batch menu]\n" << MenuText(batchMenu);
        return out.str();
    }
    std::unique_ptr<CMyDialog> OpenPage(const PageVariant& variant)
    {
        DialogOpenArgs args;
        args.owner = &host;
        if (variant.setUp)
            variant.setUp(args);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(variant.className, args);
        auto* page = dynamic_cast<CRZWriteOffListPage*>(made.get());
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return nullptr;
        GrantEverything(page->Def());
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1340, 620);
        const bool rows = platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() > 0;
            },
            10000);
        EXPECT_TRUE(rows) << "no rows on " << variant.recordName;
        EXPECT_TRUE(WaitUntilDone());
        return rows ? std::move(made) : nullptr;
    }
};

TEST_F(WriteOffMenuRecordTest, EveryWriteOffPageBuildsItsMenusAsRecorded)
{
    RegisterFinanceCreators();
    std::vector<PageVariant> variants{
        {"CRZFinanceVerificationExpenseSubDlg", "CRZFinanceVerificationExpenseSubDlg", {}}};
    for (const WriteOffPageDef& def : WriteOffPageDefs())
        variants.push_back({def.className, def.className, {}});
    // The distribution page's two other variants: the centre's side and its collections.
    variants.push_back({"CRZFinanceVerificationDistributionSubDlg",
                        "CRZFinanceVerificationDistributionSubDlg-centre",
                        [](DialogOpenArgs& args) { args.SetField("direction", "1"); }});
    variants.push_back({"CRZFinanceVerificationDistributionSubDlg",
                        "CRZFinanceVerificationDistributionSubDlg-collections", [](DialogOpenArgs& args) {
                            args.mode = 1;
                            args.dcMode = 1;
                        }});
    size_t recorded = 0;
    for (const PageVariant& variant : variants) {
        SCOPED_TRACE(variant.recordName);
        std::unique_ptr<CMyDialog> made = OpenPage(variant);
        if (made == nullptr)
            continue;
        auto& page = dynamic_cast<CRZWriteOffListPage&>(*made);
        auto rowMenu = [&](CMenu& menu) { return RowMenuOf::Make(page, menu); };
        std::function<bool(CMenu&)> batchMenu = [&](CMenu& menu) { return page.MakeBatchVerifyMenu(menu); };
        auto* transport = dynamic_cast<CRZFinanceVerificationTransportOrderSubDlg*>(&page);
        if (transport != nullptr)
            batchMenu = [&](CMenu& menu) { return transport->MakeTransportBatchMenu(menu); };
        // The TMS dispatch bills show no batch menu.
        if (dynamic_cast<CRZFinanceTMSDispatchVerificationMgSubDlg*>(&page) != nullptr)
            batchMenu = [](CMenu&) { return false; };
        std::string record = PageMenus(page, rowMenu, batchMenu);
        if (transport != nullptr) {
            // The base's own menus on transport orders serve the arrived list, on either side.
            for (const int dc : {0, 1}) {
                page.m_dcMode = dc;
                record += "[the base's menus, dc " + std::to_string(dc) + "]\n";
                record += PageMenus(
                    page, [&](CMenu& menu) { return page.MakeVerifyMenu(menu); },
                    [&](CMenu& menu) { return page.MakeBatchVerifyMenu(menu); });
            }
        }
        CheckRecord(variant.recordName, record);
        ++recorded;
        page.DestroyWindow();
    }
    EXPECT_EQ(recorded, variants.size());
}

// The tables no page of the family holds still meet the base's rules: the vehicle-trip and the
// fleet's expenses, and a table the rules do not name.
TEST_F(WriteOffMenuRecordTest, TheBaseRulesOnTheOtherTablesBuildTheMenusAsRecorded)
{
    RegisterFinanceCreators();
    const PageVariant shipping{"CRZFinanceVerificationShippingOrderSubDlg", "", {}};
    std::unique_ptr<CMyDialog> made = OpenPage(shipping);
    ASSERT_NE(made, nullptr);
    auto& page = dynamic_cast<CRZWriteOffListPage&>(*made);
    for (const char* table : {"RZ_TRANSPORT_EXPENSE", "DISPATCH_EXPENSE", "RZ_EXPENSE"}) {
        SCOPED_TRACE(table);
        page.m_tableName = table;
        CheckRecord(std::string("tables/") + table,
                    PageMenus(
                        page, [&](CMenu& menu) { return page.MakeVerifyMenu(menu); },
                        [&](CMenu& menu) { return page.MakeBatchVerifyMenu(menu); }));
    }
    page.DestroyWindow();
}

// What each menu command does on each order table, on either side of a distribution fee: the
// action, the fee field, the batch code; and the transport page's own batch items.
TEST(WriteOffCommandRecord, EveryCommandActsOnEachTableAsRecorded)
{
    std::vector<UINT> ids = WriteOffCommandIds();
    for (auto id = static_cast<UINT>(kCmdMenuFirstWriteOff); id <= static_cast<UINT>(kCmdMenuLastWriteOff);
         ++id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    static constexpr const char* kActions[] = {"none", "batch", "verify", "close", "reopen"};
    std::ostringstream out;
    for (const char* table :
         {"RZ_SHIPPING_ORDER", "RZ_TRANSPORT_ORDER", "RZ_TRANSFER_ORDER", "RZ_DRAYAGE_ORDER",
          "RZ_DRAYAGE_ORDER_RELATE_GOODS", "RZ_DISTRIBUTION_FEE", "DISPATCH", "WMS_ORDER", "RZ_T_ORDER",
          "RZ_T_ORDER_EXPENSE", "RZ_TRANSPORT_EXPENSE", "DISPATCH_EXPENSE", "RZ_EXPENSE"}) {
        for (const bool dc : {false, true}) {
            out << "[" << table << " dc " << dc << "]\n";
            for (const UINT id : ids) {
                const WriteOffCommand command = FindWriteOffCommand(id, table, dc);
                if (command.action == WriteOffAction::None && command.field.IsEmpty())
                    continue;
                out << "  " << id << ' ' << kActions[static_cast<int>(command.action)] << " field "
                    << command.field.str() << " code " << command.code << (command.custom ? " custom" : "")
                    << '\n';
            }
        }
    }
    out << "[document commands]\n";
    for (const UINT id : ids) {
        if (CRZFinanceVerificationSubDlg::IsDocumentCommand(id))
            out << "  " << id << '\n';
    }
    out << "[transport batch items]\n";
    for (const TransportBatchItem& item : TransportBatchItems())
        out << "  " << item.id << ' ' << (item.fee != nullptr ? item.fee : "(the base's)") << '\n';
    CheckRecord("commands", out.str());
}

} // namespace

// The statement write-off form by statement table and mode: the paths, titles and items each
// table gets, the geometry of its rows, and the tables and modes that are refused outright.

#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// One statement table as the service knows it.
struct TableRow {
    // Used three ways: as the dialog's m_tableName, as the name of the form item whose children
    // are the controls, and as the prefix of the "_account_set" settings key.
    const char* table;
    // Opens the window titles, for example label + "整单结清" on close. It is not unique: several
    // tables share "【客户对账】" or "【供应商对账】", so a title alone doesn't identify the table.
    const char* label;
    const char* documentIdField;
    const char* query;
    // Expected in both the insert and the update slot of the fee form, because the fee write-off
    // uses one path for either slot.
    const char* writeOff;
    // An empty string here also decides the expectation: the line-by-line form must then be
    // refused. The distribution row has a path but is refused all the same, since 1533 is none of
    // its fee commands.
    const char* byDocument; // "" when the table has none
    const char* close;
    // Empty only for RZ_SUPPLIER_STATEMENT, whose mode 1506 must therefore be refused with its
    // path slots left empty.
    const char* unclose; // "" when the table has none
    // Serves both as the expected m_partyField and as the name of the item that shows
    // partyCaption.
    const char* party;
    const char* partyCaption;
    const char* rightItem; // row 3 right
    // The fee write-off (mode 1501, or 32822 for the per-fee drayage statement).
    int feeMode;
    // The three item names are written out because no single prefix rule joins them:
    // RZ_DRAYAGE_STATEMENT goes d_loading_fee, v_loading_fee, nv_payable, while
    // RZ_DISTRIBUTION_STATEMENT goes c_total_fee, v_c_total_fee, n_c_total_fee.
    const char* amount;
    const char* amountCaption;
    const char* writtenOff;
    const char* writtenOffCaption;
    // The item that takes the amount being written off. It must exist in the form and also be the
    // name held in m_writeOffItem.
    const char* writeOffItem;
};

// Values are matched to fields by position, and nearly all are plain strings, so two swapped
// neighbours would still compile and only show up as failed expectations. A new field in TableRow
// needs a value at the same place in each row.
const TableRow kRows[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", "【客户对账】", "shipping_order_id", "/api/queryRZSOrderStatement",
     "/api/verificationRZSOrderStatement", "/api/insertRZSOrderVerification", "/api/closeRZSOrderStatement",
     "/api/uncloseRZSOrderStatement", "customer_name", "客户名称:", "s_remark", 1501, "receivable",
     "应收金额:", "v_receivable", "应收已核:", "nv_receivable"},
    {"RZ_CUSTOMER_BILL", "【客户账单】", "charge_id", "/api/queryCustomerBill",
     "/api/verificationCustomerBill", "/api/verificationCustomerBill", "/api/closeCustomerBill",
     "/api/uncloseCustomerBill", "customer_name", "客户名称:", "s_remark", 1501, "receivable",
     "应收金额:", "v_receivable", "应收已核:", "nv_receivable"},
    {"RZ_T_ORDER_STATEMENT", "【客户对账】", "order_id", "/api/queryRZTOrderStatement",
     "/api/verificationRZTOrderStatement", "/api/verificationRZTOrder", "/api/closeRZTOrderStatement",
     "/api/uncloseRZTOrderStatement", "customer_name", "客户名称:", "s_remark", 1501, "receivable",
     "应收金额:", "v_receivable", "应收已核:", "nv_receivable"},
    {"RZ_TRANSFER_ORDER_STATEMENT", "【中转对账】", "transfer_order_id", "/api/queryRZTransferOrderStatement",
     "/api/verificationRZTransferOrderStatement", "/api/insertRZTransferOrderVerification",
     "/api/closeRZTransferOrderStatement", "/api/uncloseRZTransferOrderStatement", "carrier_name",
     "供应商:", "s_remark", 1501, "payable", "应付金额:", "v_payable", "已核金额:", "nv_payable"},
    {"RZ_TRANSPORT_ORDER_STATEMENT", "【大车对账】", "transport_order_id",
     "/api/queryRZTransportOrderStatement", "/api/verificationRZTransportOrderStatement",
     "/api/insertRZTransportOrderVerification", "/api/closeRZTransportOrderStatement",
     "/api/uncloseRZTransportOrderStatement", "carrier_name", "司机:", "vehicle_number", 1501, "payable",
     "应付金额:", "v_payable", "已核金额:", "nv_payable"},
    {"RZ_DRAYAGE_ORDER_STATEMENT", "【短驳对账】", "drayage_order_id", "/api/queryRZDrayageOrderStatement",
     "/api/verificationRZDrayageOrderStatement", "/api/insertRZDrayageOrderVerification",
     "/api/closeRZDrayageOrderStatement", "/api/uncloseRZDrayageOrderStatement", "carrier_name",
     "司机:", "vehicle_number", 1501, "payable", "应付金额:", "v_payable", "已核金额:", "nv_payable"},
    {"RZ_DRAYAGE_STATEMENT", "【短驳对账】", "drayage_order_relate_goods_id",
     "/api/v1/queryRZDrayageStatement", "/api/v1/verificationRZDrayageStatement",
     "/api/v1/insertRZDrayageVerification", "/api/v1/closeRZDrayageStatement",
     "/api/v1/uncloseRZDrayageStatement", "carrier_name", "司机:", "vehicle_number", 32822, "d_loading_fee",
     "应付金额:", "v_loading_fee", "已核金额:", "nv_payable"},
    {"RZ_DISTRIBUTION_STATEMENT", "【分流对账】", "shipping_order_id", "/api/queryRZDistributionStatement",
     "/api/verificationRZDistributionStatement", "/api/insertRZDistributionVerification",
     "/api/closeRZDistributionStatement", "/api/uncloseRZDistributionStatement", "station_name", "网点名称:",
     "s_remark", 32958, "c_total_fee", "分流费应收:", "v_c_total_fee", "已核金额:", "n_c_total_fee"},
    {"RZ_SUPPLIER_STATEMENT", "【供应商对账】", "order_expense_id", "/api/querySupplierStatement",
     "/api/verificationSupplierStatement", "", "/api/closeSupplierStatement", "", "supplier_name",
     "供应商:", "s_remark", 1501, "payable", "应付金额:", "v_payable", "已核金额:", "nv_payable"},
    {"RZ_T_SUPPLIER_STATEMENT", "【供应商对账】", "order_expense_id", "/api/queryTSupplierStatement",
     "/api/verificationTSupplierStatement", "", "/api/closeTSupplierStatement",
     "/api/uncloseTSupplierStatement", "supplier_name", "供应商:", "s_remark", 1501, "payable",
     "应付金额:", "v_payable", "已核金额:", "nv_payable"},
    {"WMS_BILL", "【仓储账单】", "id", "/api/queryWMSBill", "/api/insertWMSBillVerification", "",
     "/api/closeWMSBill", "/api/uncloseWMSBill", "customer_name", "客户名称:", "s_remark", 1501, "receivable",
     "应收金额:", "v_receivable", "应收已核:", "nv_receivable"},
};

// Gives each test an open program store and a signed-on session, then builds forms straight from a
// table name and a mode. The static helpers read the finished item tree by name and turn a missing
// item into a plain value, so an expectation can report it instead of dereferencing null.
class StatementWriteOffFormTest : public DialogTestBase
{
  protected:
    // The store and the session have to be ready before Build is called, because the form takes
    // its remembered account set from the settings and its journal option and employee name from
    // the session.
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // A fatal failure here ends SetUp, and the test body is then skipped, so no form is built
        // on a store that didn't open.
        ASSERT_TRUE(store.Open());
        session = std::make_unique<CSession>();
        // With the journal option on, the forms carry account_set_id and fill m_accountSetKey. The
        // table-wide test relies on both; the account set test switches the option off for its
        // second half.
        session->vToJournal = true;
        // Comes back as the preset value of the receiver_name item.
        session->employeeName = "张会计";
        // The global holds only a raw pointer; the fixture keeps ownership through the unique_ptr.
        theSession = session.get();
    }
    void TearDown() override
    {
        // Cleared while the session still exists. The fixture's members are destroyed after
        // TearDown, so the global would otherwise point at a freed session.
        theSession = nullptr;
        DialogTestBase::TearDown();
    }
    // The form built for the table and mode, without windows.
    std::unique_ptr<CRZFinanceVerificationStatementDlg>
    Build(const char* table, int mode, bool byDocument = false, const char* initialAmount = "")
    {
        // The fields below are the form's inputs and have to be set before BuildForm, which
        // derives paths, titles and items from them. A refusal is not an error here: the dialog is
        // returned with m_refused set, and the caller checks it.
        auto dialog = std::make_unique<CRZFinanceVerificationStatementDlg>();
        dialog->m_tableName = table;
        dialog->m_mode = mode;
        dialog->m_byDocument = byDocument ? 1 : 0;
        dialog->m_initialAmount = initialAmount;
        dialog->m_editNew = 1;
        // The row geometry is worked out from this width; the numbers in
        // RowsFollowTheRequestedWidth hold for 500 only.
        dialog->SetDialogSize(500, 450);
        dialog->BuildForm();
        return dialog;
    }
    // Child names in the order they were added, which lets a test check which item follows which.
    // A form without the table's item, as after a refusal, gives an empty list.
    static std::vector<std::string> FormNames(const CRZFinanceVerificationStatementDlg& dialog)
    {
        std::vector<std::string> names;
        if (const CControlItem* form = dialog.FindItem(dialog.m_tableName))
            for (const CControlItem* child : form->GetChildren())
                names.push_back(child->name.str());
        return names;
    }
    static std::string Caption(const CRZFinanceVerificationStatementDlg& dialog, const char* item)
    {
        const CControlItem* found = dialog.FindItemIn(dialog.m_tableName, item);
        return found ? found->displayname.str() : "<none>";
    }
    static std::string Notice(const CRZFinanceVerificationStatementDlg& dialog)
    {
        // The notice is looked up across the dialog rather than under the table's item, unlike the
        // items read by Caption.
        const CControlItem* notice = dialog.FindItem("notice");
        return notice ? notice->displayname.str() : "<none>";
    }

    ProgramStoreScope store;
    std::unique_ptr<CSession> session;
};

// Walks each table through four forms: fee write-off, close (1455), reopen (1506) and line by line
// (1533 with the document flag). Each form is built afresh, so nothing carries over from one mode
// to the next.
TEST_F(StatementWriteOffFormTest, EveryTableAndModeGetsItsPathsTitlesAndItems)
{
    for (const TableRow& row : kRows) {
        // Adds the table name to failure messages; without it a failed line in this loop wouldn't
        // tell which row it was for.
        SCOPED_TRACE(row.table);
        const std::string label = row.label;

        // Fee write-off.
        auto fee = Build(row.table, row.feeMode);
        // A fatal assertion leaves the whole test, so the rows after a refused table are not
        // checked in that run.
        ASSERT_FALSE(fee->m_refused);
        EXPECT_EQ(fee->m_apiPaths[kPathMainQuery].str(), row.query);
        EXPECT_EQ(fee->m_apiPaths[kPathInsert].str(), row.writeOff);
        EXPECT_EQ(fee->m_apiPaths[kPathUpdate].str(), row.writeOff);
        EXPECT_EQ(fee->m_documentIdField.str(), row.documentIdField);
        EXPECT_EQ(fee->m_partyField.str(), row.party);
        EXPECT_EQ(Caption(*fee, row.party), row.partyCaption);
        EXPECT_NE(Caption(*fee, row.rightItem), "<none>");
        EXPECT_EQ(Caption(*fee, row.amount), row.amountCaption);
        EXPECT_EQ(Caption(*fee, row.writtenOff), row.writtenOffCaption);
        EXPECT_NE(Caption(*fee, row.writeOffItem), "<none>");
        EXPECT_EQ(fee->m_writeOffItem.str(), row.writeOffItem);
        // Items that a fee form has whatever the table. account_set_id is among them only because
        // SetUp turned the journal option on.
        for (const char* item :
             {"target", "rest_amount", "payment_type", "accounting_voucher", "receiver_name", "op_time",
              "account_set_id", "remark", "id", "statement_state", "debit_id"})
            EXPECT_NE(Caption(*fee, item), "<none>") << item;
        EXPECT_EQ(fee->m_accountSetKey.str(), std::string(row.table) + "_account_set");
        // The closing remark belongs to the close form alone; the reopen form is checked for its
        // absence as well.
        EXPECT_EQ(fee->FindItemIn(row.table, "closed_remark"), nullptr);

        // Close.
        auto close = Build(row.table, 1455);
        ASSERT_FALSE(close->m_refused);
        EXPECT_EQ(close->m_apiPaths[kPathUpdate].str(), row.close);
        EXPECT_EQ(close->m_captionText.str(), label + "整单结清");
        EXPECT_EQ(Notice(*close), "对账单【整单】结清");
        EXPECT_EQ(Caption(*close, "closed_remark"), "结清备注:");
        EXPECT_EQ(Caption(*close, "closed_date"), "结清日期:");
        // Closing moves no money, so the advances and the payment type must be absent from this
        // form.
        EXPECT_EQ(close->FindItemIn(row.table, "rest_amount"), nullptr);
        EXPECT_EQ(close->FindItemIn(row.table, "payment_type"), nullptr);

        // Reopen: refused where the table has no reopening path.
        auto reopen = Build(row.table, 1506);
        // Both sides are bool: the form must be refused exactly when the row has no reopening
        // path, so an unexpected refusal fails just as an unexpected acceptance does.
        EXPECT_EQ(reopen->m_refused, *row.unclose == '\0');
        if (*row.unclose != '\0') {
            EXPECT_EQ(reopen->m_apiPaths[kPathUpdate].str(), row.unclose);
            EXPECT_EQ(reopen->m_captionText.str(), label + "取消结清");
            EXPECT_EQ(Notice(*reopen), "对账单【取消】结清");
            EXPECT_EQ(reopen->FindItemIn(row.table, "closed_remark"), nullptr);
        } else {
            // A refusal must clear the query path too, although the table itself is known and has
            // one in the other modes.
            EXPECT_TRUE(reopen->m_apiPaths[kPathUpdate].IsEmpty());
            EXPECT_TRUE(reopen->m_apiPaths[kPathInsert].IsEmpty());
            EXPECT_TRUE(reopen->m_apiPaths[kPathMainQuery].IsEmpty());
        }

        // Line by line: refused where the table has no such path.
        // A distribution statement's write-offs are per fee command; 1533 names none.
        auto lines = Build(row.table, 1533, true, "88.00");
        // Compared as std::string because row.table is a char pointer, and == on pointers would
        // compare addresses.
        const bool distribution = std::string(row.table) == "RZ_DISTRIBUTION_STATEMENT";
        // Refused for two separate reasons: the three tables with an empty byDocument, and the
        // distribution table despite its path. Dropping the second condition would make the
        // expectation wrong for that one row.
        EXPECT_EQ(lines->m_refused, *row.byDocument == '\0' || distribution);
        if (*row.byDocument != '\0' && !distribution) {
            EXPECT_EQ(lines->m_apiPaths[kPathInsert].str(), row.byDocument);
            EXPECT_EQ(lines->m_captionText.str(), label + "费用核销");
            EXPECT_EQ(Notice(*lines), label + "费用按单费用核销");
        } else {
            EXPECT_TRUE(lines->m_apiPaths[kPathInsert].IsEmpty());
            // A refused form shows the not-supported text in place of a title and has no items, so
            // nothing can be entered into it.
            EXPECT_EQ(lines->m_captionText.str(), kStatementNotSupportedText);
            EXPECT_TRUE(FormNames(*lines).empty());
        }
    }
}

// Includes statement tables that look much like the supported ones, and the empty name. A near
// match must not fall through to some other table's paths.
TEST_F(StatementWriteOffFormTest, TablesTheWriteOffDoesNotKnowGetNoPathsAtAll)
{
    for (const char* table : {"RZ_ORDER_STATEMENT", "RZ_TMS_DISPATCH_STATEMENT", "WMS_PURCHASE_STATEMENT",
                              "WMS_SALES_STATEMENT", "WMS_TRANSPORT_STATEMENT", ""}) {
        // One mode each for fee write-off, close, reopen and the freight write-off, so that no
        // branch lets an unknown table in.
        for (const int mode : {1501, 1455, 1506, 33148}) {
            auto dialog = Build(table, mode);
            EXPECT_TRUE(dialog->m_refused) << table << " " << mode;
            for (const int slot : {0, 2, 4})
                EXPECT_TRUE(dialog->m_apiPaths[slot].IsEmpty()) << table << " #" << slot;
            EXPECT_TRUE(FormNames(*dialog).empty());
        }
    }
}

// Positions are checked as absolute numbers. A row has two halves of 220: the left runs from 20 to
// 240, the right from 240 to 460.
TEST_F(StatementWriteOffFormTest, RowsFollowTheRequestedWidth)
{
    auto dialog = Build("RZ_SHIPPING_ORDER_STATEMENT", 1501);
    // Width 500: half 220, caption 73, value 147.
    const CControlItem* target = dialog->FindItemIn(dialog->m_tableName, "target");
    // The caption starts at 20 and the value at 20 + 73 = 93; the value is 147 wide and so ends at
    // 93 + 147 = 240, where the right half begins.
    EXPECT_EQ(target->name_rc.left, 20);
    EXPECT_EQ(target->name_rc.top, 42);
    EXPECT_EQ(target->value_rc.left, 93);
    EXPECT_EQ(target->value_rc.right, 240);
    const CControlItem* advances = dialog->FindItemIn(dialog->m_tableName, "rest_amount");
    EXPECT_EQ(advances->name_rc.left, 240);
    EXPECT_EQ(advances->value_rc.right, 460);
    // One left-hand item for each further row. Rows are 32 apart (42, 74, 106, 138), but
    // nv_receivable sits 42 below receivable, at 180, which leaves an extra gap of 10 before the
    // entry rows; after it the step is 32 again.
    struct Place {
        const char* item;
        int top;
    } places[] = {{"number", 74},         {"customer_name", 106},      {"receivable", 138},
                  {"nv_receivable", 180}, {"accounting_voucher", 212}, {"op_time", 244},
                  {"remark", 276}};
    for (const Place& place : places)
        EXPECT_EQ(dialog->FindItemIn(dialog->m_tableName, place.item)->name_rc.top, place.top) << place.item;
    // The remark is wide; the notice is seven captions wide.
    EXPECT_EQ(dialog->FindItemIn(dialog->m_tableName, "remark")->value_rc.right, 460);
    // The notice ends at 42, exactly where the first row begins, so making it taller would overlap
    // target.
    EXPECT_EQ(dialog->FindItem("notice")->name_rc, CRect(10, 10, 10 + 7 * 73, 42));
    EXPECT_EQ(dialog->FindItem("notice")->value_color, RGB(255, 0, 0));
}

// The same mode can mean money in or money out depending on the table: 32842 is "应收金额:" for the
// supplier and transfer tables but "应付金额:" for the shipping order. Each case therefore states its
// captions in full.
TEST_F(StatementWriteOffFormTest, FeeModesNameTheirFieldsByTableGroup)
{
    struct Case {
        const char* table;
        int mode;
        // Mode 32822 shows why this is separate from amount: the per-fee drayage table sends
        // d_loading_fee, while the transport table sends no fee type and works on payable.
        const char* feeType; // "" for none
        const char* amount;
        const char* amountCaption;
        const char* writtenOff;
        const char* writtenOffCaption;
        const char* writeOff;
        const char* title;
    } cases[] = {
        {"RZ_T_SUPPLIER_STATEMENT", 32842, "collection_fee", "collection_fee",
         "应收金额:", "v_collection_fee", "已核金额:", "nv_collection_fee", "【供应商对账】代收货款核销"},
        {"RZ_TRANSFER_ORDER_STATEMENT", 32842, "c_collection_fee", "c_collection_fee",
         "应收金额:", "v_c_collection_fee", "已核金额:", "nv_c_collection_fee", "【中转对账】代收货款核销"},
        {"RZ_SHIPPING_ORDER_STATEMENT", 32842, "collection_fee", "collection_fee",
         "应付金额:", "v_collection_fee", "应付已核:", "nv_collection_fee", "【客户对账】代收货款核销"},
        {"RZ_DRAYAGE_STATEMENT", 32822, "d_loading_fee", "d_loading_fee", "应付金额:", "v_loading_fee",
         "已核金额:", "nv_payable", "【短驳对账】装车费核销"},
        {"RZ_TRANSPORT_ORDER_STATEMENT", 32822, "", "payable", "应付金额:", "v_payable",
         "已核金额:", "nv_payable", "【大车对账】装车费核销"},
        {"RZ_T_SUPPLIER_STATEMENT", 32792, "collect_freight", "collect_freight",
         "应收金额:", "v_collect_freight", "已核金额:", "nv_collect_freight", "【供应商对账】代收运费核销"},
        {"RZ_TRANSPORT_ORDER_STATEMENT", 1632, "back", "back", "应返金额:", "v_back", "已核金额:", "nv_back",
         "【大车对账】返款核销"},
        {"RZ_SHIPPING_ORDER_STATEMENT", 33039, "taxes", "taxes", "应付金额:", "v_taxes",
         "应付已核:", "nv_taxes", "【客户对账】税费核销"},
        {"RZ_TRANSFER_ORDER_STATEMENT", 1676, "taxes", "taxes", "应收金额:", "v_taxes",
         "已核金额:", "nv_taxes", "【中转对账】税费核销"},
        {"WMS_BILL", 32819, "rebate", "rebate", "应付金额:", "v_rebate", "应付已核:", "nv_rebate",
         "【仓储账单】回扣核销"},
        {"RZ_SHIPPING_ORDER_STATEMENT", 33148, "", "receivable", "应收金额:", "v_receivable",
         "应收已核:", "nv_receivable", "【客户对账】运费核销"},
        {"RZ_DISTRIBUTION_STATEMENT", 32966, "o_damaged_fee", "o_damaged_fee",
         "货损赔款应付:", "v_o_damaged_fee", "已核金额:", "n_o_damaged_fee", "【分流对账】费用核销"},
        {"RZ_DISTRIBUTION_STATEMENT", 32970, "c_collect", "c_collect", "到付运费应收:", "v_c_collect",
         "已核金额:", "n_c_collect", "【分流对账】费用核销"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.mode));
        auto dialog = Build(c.table, c.mode);
        ASSERT_FALSE(dialog->m_refused);
        const CControlItem* feeType = dialog->FindItemIn(c.table, "fee_type");
        // A missing fee_type item and one with an empty value both read as "", so the "" cases
        // accept either.
        EXPECT_EQ(feeType ? feeType->value.str() : std::string(), c.feeType);
        EXPECT_EQ(Caption(*dialog, c.amount), c.amountCaption);
        EXPECT_EQ(Caption(*dialog, c.writtenOff), c.writtenOffCaption);
        EXPECT_NE(Caption(*dialog, c.writeOff), "<none>");
        EXPECT_EQ(dialog->m_captionText.str(), c.title);
    }
}

// Checks the order of the items as well as their presence, then what a distribution form puts back
// into its record.
TEST_F(StatementWriteOffFormTest, DistributionFormsCarryTheirFeeAndDepartmentAfterTheWrittenOffItem)
{
    // Built by hand because the department must be in m_record before BuildForm runs, and Build
    // offers no way to set it.
    auto dialog = std::make_unique<CRZFinanceVerificationStatementDlg>();
    dialog->m_tableName = "RZ_DISTRIBUTION_STATEMENT";
    dialog->m_mode = 32956;
    dialog->m_record.SetValue("department_id", "15");
    dialog->SetDialogSize(500, 450);
    dialog->BuildForm();
    const std::vector<std::string> names = FormNames(*dialog);
    // Gives the item's position, or names.size() when the name is not there.
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // The three items must stand directly one after another: written-off amount, fee type,
    // department.
    EXPECT_EQ(at("fee_type"), at("v_o_total_fee") + 1);
    EXPECT_EQ(at("department_id"), at("fee_type") + 1);
    EXPECT_EQ(dialog->FindItemIn("RZ_DISTRIBUTION_STATEMENT", "department_id")->value.str(), "15");
    // BuildForm writes the fee type into the record too, not just into the visible item; mode
    // 32956 stands for o_total_fee.
    EXPECT_EQ(dialog->m_record.GetValue("fee_type").str(), "o_total_fee");
    EXPECT_EQ(Caption(*dialog, "n_o_total_fee"), "核销金额");

    // A distribution command outside its table of fees would write off nameless items.
    EXPECT_TRUE(Build("RZ_DISTRIBUTION_STATEMENT", 1501)->m_refused);
    // Closing a distribution statement sends its department too.
    EXPECT_NE(
        Build("RZ_DISTRIBUTION_STATEMENT", 1455)->FindItemIn("RZ_DISTRIBUTION_STATEMENT", "department_id"),
        nullptr);
}

// Customer bills show order_number and end_date, and must not have the number item that the
// shipping order form has in its second row.
TEST_F(StatementWriteOffFormTest, CustomerBillsUseTheirNumberAndDateAndOneWriteOffPath)
{
    auto bill = Build("RZ_CUSTOMER_BILL", 1501);
    EXPECT_EQ(Caption(*bill, "order_number"), "单号:");
    EXPECT_EQ(Caption(*bill, "end_date"), "账单日:");
    EXPECT_EQ(bill->FindItemIn("RZ_CUSTOMER_BILL", "number"), nullptr);
    auto lines = Build("RZ_CUSTOMER_BILL", 1533, true);
    EXPECT_EQ(lines->m_apiPaths[kPathInsert].str(), "/api/verificationCustomerBill");
    // The bill keeps its path in the update slot even line by line, whereas the shipping order
    // form leaves that slot empty in the same mode.
    EXPECT_EQ(lines->m_apiPaths[kPathUpdate].str(), "/api/verificationCustomerBill");
}

// The amount passed in by the caller must appear in the write-off item and be locked there, since
// it belongs to the chosen lines.
TEST_F(StatementWriteOffFormTest, LineByLineFormShowsTheInitialAmountReadOnly)
{
    auto dialog = Build("RZ_SHIPPING_ORDER_STATEMENT", 1533, true, "95.00");
    EXPECT_EQ(dialog->m_apiPaths[kPathInsert].str(), "/api/insertRZSOrderVerification");
    EXPECT_TRUE(dialog->m_apiPaths[kPathUpdate].IsEmpty());
    const CControlItem* amount = dialog->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "nv_receivable");
    EXPECT_EQ(amount->value.str(), "95.00");
    // Masking and comparing with the same value requires both bits, 0x1000 and 0x200; a plain
    // non-zero test would pass with only one. The editable form below is checked for the 0x200 bit
    // alone.
    EXPECT_EQ(amount->fmt & 0x1200U, 0x1200U);
    EXPECT_EQ(dialog->m_captionText.str(), "【客户对账】费用核销");
    EXPECT_EQ(Notice(*dialog), "【客户对账】费用按单费用核销");
    // Without the flag the amount is editable.
    EXPECT_EQ(Build("RZ_SHIPPING_ORDER_STATEMENT", 1533)
                      ->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "nv_receivable")
                      ->fmt &
                  0x200U,
              0U);
}

// Covers the remembered account set on its way from the settings into the form, then the same form
// with the journal option off.
TEST_F(StatementWriteOffFormTest, AccountSetFollowsTheJournalOptionAndItsMemory)
{
    // Has to be stored before the form is built, because the remembered value is read during
    // BuildForm. The key is the one the form itself reports in m_accountSetKey.
    ASSERT_TRUE(SetConfigValue("RZ_SHIPPING_ORDER_STATEMENT_account_set", "802"));
    auto with = Build("RZ_SHIPPING_ORDER_STATEMENT", 1501);
    const CControlItem* accountSet = with->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "account_set_id");
    ASSERT_NE(accountSet, nullptr);
    EXPECT_EQ(accountSet->value.str(), "802");
    EXPECT_EQ(accountSet->value_color, RGB(255, 0, 0));
    // The preset must reach the record as well as the item, so that a user who leaves it untouched
    // still has it in the data.
    EXPECT_EQ(with->m_record.GetValue("account_set_id").str(), "802");
    EXPECT_EQ(with->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "receiver_name")->value.str(), "张会计");
    EXPECT_EQ(with->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "payment_type")->value_color, RGB(255, 0, 0));
    // Not a slip for the red above: target is expected at 254, one step away from the 255 of the
    // account set and payment type.
    EXPECT_EQ(with->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "target")->value_color, RGB(254, 0, 0));

    // theSession points at this same object, so the change applies to the next form built; the
    // settings still hold "802", yet the item must be gone.
    session->vToJournal = false;
    auto without = Build("RZ_SHIPPING_ORDER_STATEMENT", 1501);
    EXPECT_EQ(without->FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "account_set_id"), nullptr);
    EXPECT_TRUE(without->m_accountSetKey.IsEmpty());
}

} // namespace

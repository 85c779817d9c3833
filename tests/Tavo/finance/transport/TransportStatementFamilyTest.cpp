// The rows of the transport statement family: each editor and list row holds the names,
// paths, keys, events, captions, rights and sizes of its statement type.

#include "Tavo/finance/transport/TransportStatementFamily.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Pins the tables that describe the truck and transfer statement types, so that a changed path,
// right, event name or size shows up as a failed comparison. EditorValues and ListValues flatten a
// row into strings in a fixed order, and the tests compare the result with a list written out by
// hand. A last test checks how a page id is resolved to one of a list's variants. No window or
// service is involved; the code only reads the rows.
struct EditorRow {
    const StatementEditorType& type;
    std::vector<std::string> expected;
};

// The order here is the order of the expected lists below, so a new field has to be added at the
// same place in both. Numbers are turned into text to let one vector hold the whole row. The last
// entry joins three sizes: "1400/1500x800" is the document editor's width, its width at the large
// font and its height.
std::vector<std::string> EditorValues(const StatementEditorType& t)
{
    return {t.className,
            t.title,
            t.printType,
            t.headerTable,
            t.itemTable,
            t.queryPath,
            t.insertPath,
            t.updatePath,
            t.invalidPath,
            t.deleteItemPath,
            t.sourceKey,
            t.itemQueryPath,
            t.itemQueryType,
            t.statementIdKey,
            std::to_string(t.pickerKind),
            t.documentEvent,
            t.statementEvent,
            t.newCaption,
            t.captionPrefix,
            t.buttonRights,
            t.headerUiTable,
            t.gridUiTable,
            std::to_string(t.pageWidth) + "x" + std::to_string(t.pageHeight),
            t.printWord,
            t.printSignCaption,
            t.documentEditor,
            std::to_string(t.documentWidth) + "/" + std::to_string(t.documentWidthLargeFont) + "x" +
                std::to_string(t.documentHeight)};
}

TEST(TransportStatementFamily, EachEditorRowHoldsItsTypesValues)
{
    // The values are spelled out because the two types do not follow one pattern. The transfer
    // type has 中转对账单 as its title but 供应商对账单 in its captions, and its grid uses
    // ui_table_rz_transfer_order, without the statement_item ending of the truck's. Deriving one
    // row from the other would get these wrong.
    const EditorRow rows[] = {
        {TruckStatementType(),
         {"CRZFinanceTransportOrderStatementDlg",
          "大车对账单",
          "transport_order_statement",
          "RZ_TRANSPORT_ORDER_STATEMENT",
          "RZ_TRANSPORT_ORDER_STATEMENT_ITEM",
          "/api/queryRZTransportOrderStatement",
          "/api/insertRZTransportOrderStatement",
          "/api/updateRZTransportOrderStatement",
          "/api/invalidRZTransportOrderStatement",
          "/api/deleteRZTransportOrderStatementItem",
          "transport_order_id",
          "/api/queryRZTransportOrderStatementItem",
          "t_order|fee|finance",
          "transport_order_statement_id",
          "1821",
          "rz_transport_order",
          "rz_transport_order_statement",
          "新建大车对账单",
          "大车对账单",
          "rz_s_order_statement_",
          "ui_table_rz_transport_order_statement",
          "ui_table_rz_transport_order_statement_item",
          "2800x2100",
          "大车",
          "客户签章:",
          "CRZTMSTransportOrderDlg",
          "1400/1500x800"}},
        {TransferStatementType(),
         {"CRZFinanceTransferOrderStatementDlg",
          "中转对账单",
          "transfer_order_statement",
          "RZ_TRANSFER_ORDER_STATEMENT",
          "RZ_TRANSFER_ORDER_STATEMENT_ITEM",
          "/api/queryRZTransferOrderStatement",
          "/api/insertRZTransferOrderStatement",
          "/api/updateRZTransferOrderStatement",
          "/api/invalidRZTransferOrderStatement",
          "/api/deleteRZTransferOrderStatementItem",
          "transfer_order_id",
          "/api/queryRZTransferOrderStatementItem",
          "ts_order|fee|finance",
          "transfer_order_statement_id",
          "1822",
          "rz_transfer_order",
          "rz_transfer_order_statement",
          "新建供应商对账单",
          "供应商对账单",
          "rz_transfer_order_statement_",
          "ui_table_rz_transfer_order_statement",
          "ui_table_rz_transfer_order",
          "2970x2100",
          "供应商",
          "供应商签章:",
          "CRZTMSTransferOrderDlg",
          "1000/1000x720"}},
    };
    for (const EditorRow& row : rows) {
        SCOPED_TRACE(row.type.className);
        EXPECT_EQ(EditorValues(row.type), row.expected);
    }
    // The default columns, in order, first and last of each.
    EXPECT_EQ(TruckStatementType().gridColumns.size(), 25U);
    // Wrapped in std::string so that the text is compared; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(std::string(TruckStatementType().gridColumns.front()), "dispatch_time");
    EXPECT_EQ(std::string(TruckStatementType().gridColumns.back()), "remark");
    EXPECT_EQ(TransferStatementType().gridColumns.size(), 28U);
    // Index 24 is the 25th of the 28 columns, so this checks a place inside the list. A column
    // inserted or removed ahead of it shifts the name and fails here, even if the count is put
    // right.
    EXPECT_EQ(std::string(TransferStatementType().gridColumns[24]), "v_c_collect");
}

// Optional parts are written as "-" when absent, which keeps the positions fixed and makes a
// missing value something the tests can expect. It also keeps a null insertPath from being turned
// into a string, which is not allowed.
std::vector<std::string> ListValues(const StatementListType& l)
{
    std::vector<std::string> values = {l.className,
                                       l.serverTable,
                                       l.layoutUiTable,
                                       l.queryPath,
                                       l.insertPath != nullptr ? l.insertPath : "-",
                                       l.invalidPath,
                                       l.deletePath,
                                       l.verifyPath,
                                       l.unverifyPath,
                                       l.donePath,
                                       l.undonePath,
                                       l.counterpartPath,
                                       l.rightsStem,
                                       l.departmentEvent ? "department" : "-",
                                       l.statementEvent,
                                       l.numberField ? "number" : "-",
                                       l.departmentCombo ? "网点" : "-",
                                       l.editorClass,
                                       std::to_string(l.editorWidth) + "x" + std::to_string(l.editorHeight)};
    std::string buttons;
    // Each button gives its id directly followed by its right suffix and a space, so 1450 with
    // _invalid reads "1450_invalid ". A button without a suffix leaves the bare id, as with "1944
    // ". All of them go into one string, which pins their order and ends in a space.
    for (const StatementListButton& b : l.buttons)
        buttons += std::to_string(b.id) + (b.rightSuffix != nullptr ? b.rightSuffix : "") + " ";
    values.push_back(buttons);
    // Each variant adds one more entry at the end, so the number of pages is checked through the
    // length of the vector. A variant without an out type ends in "-", as page 252 does.
    for (const StatementListVariant& v : l.variants)
        values.push_back(std::to_string(v.pageId) + " " + v.right + " " + v.listName + " " + v.gridCaption +
                         " " + (v.outType != nullptr ? v.outType : "-"));
    return values;
}

TEST(TransportStatementFamily, EachListRowHoldsItsPagesPathsAndButtons)
{
    // The truck list has no insert path, no department event and no branch combo, but it does show
    // the number field. Its rights stem is rz_transport_order_statement, whereas the truck
    // editor's buttons use rz_s_order_statement_, so the two must not be merged.
    EXPECT_EQ(
        ListValues(TruckStatementList()),
        (std::vector<std::string>{
            "CRZFinanceTransportOrderStatementMgSubDlg",
            "RZ_TRANSPORT_ORDER_STATEMENT",
            "ui_table_rz_transport_order_statement",
            "/api/queryRZTransportOrderStatement",
            "-",
            "/api/invalidRZTransportOrderStatement",
            "/api/deleteRZTransportOrderStatement",
            "/api/verifyRZTransportOrderStatement",
            "/api/unverifyRZTransportOrderStatement",
            "/api/doneRZTransportOrderStatement",
            "/api/undoneRZTransportOrderStatement",
            "/api/queryRZCarrier",
            "rz_transport_order_statement",
            "-",
            "rz_transport_order_statement",
            "number",
            "-",
            "CRZFinanceTransportOrderStatementDlg",
            "1200x700",
            "1900_new 1944 1450_invalid 1548_verify 1544_unverify 1357_done 1358_undone 1501_verification "
            "1455_close 1506_unclose ",
            "252 rz_transport_order_statement_mg ui_table_transport_order_statement_mg_table 对账单列表: "
            "-"}));
    // The transfer list differs in more than its names: it has an insert path and a second button,
    // 1545, under the same _new right as 1900. Its three pages share all paths and are told apart
    // by right, list name, caption and out type; page 253 sets no type.
    EXPECT_EQ(
        ListValues(TransferStatementList()),
        (std::vector<std::string>{
            "CRZFinanceTransferOrderStatementMgSubDlg",
            "RZ_TRANSFER_ORDER_STATEMENT",
            "ui_table_rz_transfer_order_statement",
            "/api/queryRZTransferOrderStatement",
            "/api/insertRZTransferOrderStatement",
            "/api/invalidRZTransferOrderStatement",
            "/api/deleteRZTransferOrderStatement",
            "/api/verifyRZTransferOrderStatement",
            "/api/unverifyRZTransferOrderStatement",
            "/api/doneRZTransferOrderStatement",
            "/api/undoneRZTransferOrderStatement",
            "/api/queryRZCarrier",
            "rz_transfer_order_statement",
            "department",
            "rz_transfer_order_statement",
            "-",
            "网点",
            "CRZFinanceTransferOrderStatementDlg",
            "1200x700",
            "1900_new 1545_new 1944 1450_invalid 1548_verify 1544_unverify 1357_done 1358_undone "
            "1501_verification 1455_close 1506_unclose ",
            "192 rz_transfer_order_out_statement_mg rz_transfer_order_out_statement_table 外包记录: "
            "outsource",
            "193 rz_transfer_order_self_statement_mg rz_transfer_order_self_statement_table 自营记录: self",
            "253 rz_transfer_order_statement_mg ui_table_transfer_order_statement_mg_table 对账单列表: -"}));
}

TEST(TransportStatementFamily, APageIdOutsideTheVariantsGetsTheDefaultPage)
{
    // The first three ids are the list's own pages. Id 0 belongs to no page here and 252 is the
    // truck list's, so both must fall back to the page of 253. The lookup therefore goes by the
    // given list alone and still yields a usable variant for an unknown id.
    for (const auto& [page, list] : {std::pair{192, "rz_transfer_order_out_statement_table"},
                                     std::pair{193, "rz_transfer_order_self_statement_table"},
                                     std::pair{253, "ui_table_transfer_order_statement_mg_table"},
                                     std::pair{0, "ui_table_transfer_order_statement_mg_table"},
                                     std::pair{252, "ui_table_transfer_order_statement_mg_table"}}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(std::string(StatementListVariantOf(TransferStatementList(), page).listName), list);
    }
}

} // namespace

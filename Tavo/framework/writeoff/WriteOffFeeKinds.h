#pragma once
// The fee kinds of the write-off pages as one table: the commands of each kind in the write-off
// menus, the fee field each command acts on by order table, and what a batch write-off dialog
// makes of the kind's code (title, fee field, caption, list code and the fee column it keeps).

#include "platform/base/CString.h"

#include <vector>

// The order tables the rules tell apart, as bits; every other table is kWoOtherTable.
enum WriteOffTable : unsigned {
    kWoShippingTable = 1u << 0,
    kWoTransportTable = 1u << 1,
    kWoTransferTable = 1u << 2,
    kWoDrayageOrderTable = 1u << 3,
    kWoDrayageGoodsTable = 1u << 4,
    kWoDistributionTable = 1u << 5,
    kWoDispatchTable = 1u << 6,
    kWoWmsTable = 1u << 7,
    kWoTOrderTable = 1u << 8,
    kWoTOrderExpenseTable = 1u << 9,
    kWoTransportExpenseTable = 1u << 10,
    kWoDispatchExpenseTable = 1u << 11,
    kWoOtherTable = 1u << 12,
    kWoDrayageTables = kWoDrayageOrderTable | kWoDrayageGoodsTable,
    kWoAnyTable = 0xffffu,
};

// The bit of a table name (exact comparison).
[[nodiscard]] unsigned WriteOffTableBit(const CString& table);

enum class WriteOffAction { None, Batch, Verify, Close, Reopen };

// What a menu command does on a page: the action, the fee field on the page's table, and for
// a batch the code (and, for a custom fee, the field) handed to the batch dialog.
struct WriteOffCommand {
    WriteOffAction action = WriteOffAction::None;
    CString field;
    int code = 0;
    // A custom fee travels as its field with code 0.
    bool custom = false;
};

// The command of that id on a page of the table; action None when the id has no action there.
[[nodiscard]] WriteOffCommand FindWriteOffCommand(UINT id, const CString& table, bool dcFlag);

// The menu commands of the fee kind of that name ("现付", "分流货损" …): its batch item and its
// write-off, close and reopen items in the row menus; 0 where it has none, all 0 for a name no
// kind has.
struct FeeKindItems {
    UINT batch = 0;
    UINT verify = 0;
    UINT close = 0;
    UINT reopen = 0;
};
[[nodiscard]] FeeKindItems FindFeeKindItems(const char* kind);

// Every command id of the table, once each, for the page's message map.
[[nodiscard]] const std::vector<UINT>& WriteOffCommandIds();

// What a batch dialog makes of a fee-kind code on its table.
struct FeeKindSelection {
    // Appended to the dialog's title, or (wholeTitle) the whole title.
    CString title;
    bool wholeTitle = false;
    // Empty: the code leaves the field as the opener set it.
    CString field;
    CString caption;
    CString listCode;
    // The fee column the lists keep; empty keeps every column.
    CString kept;
    // The query-type words the code asks for ("dest" or "origin"), else empty.
    CString queryType;
};

// The selection of a code on a table; all empty for a code the table does not know.
[[nodiscard]] FeeKindSelection SelectFeeKind(int code, const CString& table, bool dcFlag);

// The fee fields of the batch lists, in the order their columns are pruned.
[[nodiscard]] const std::vector<CString>& WriteOffFeeList();

#pragma once
// The transport statements as data: one row per statement editor (its class, title, print type,
// tables, paths, source key, item query, picker kind, events, captions, rights, columns and
// sizes) and one per statement list (its table, grid, layout, paths, counterpart lookup,
// events, buttons and the pages it serves). The editor and list classes read their row.

#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/framework/dialog/Commands.h"

#include <span>

struct StatementEditorType {
    const char* className;
    const char* title;
    const char* printType;
    const char* headerTable;
    const char* itemTable;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    const char* invalidPath;
    const char* deleteItemPath;
    // The item-row field that holds the id of the document the row stands for.
    const char* sourceKey;
    const char* itemQueryPath;
    const char* itemQueryType;
    // The item query's name for the statement's id.
    const char* statementIdKey;
    int pickerKind;
    const char* documentEvent;
    const char* statementEvent;
    const char* newCaption;
    const char* captionPrefix;
    // The rights of the bottom buttons: this text followed by "new", "update" or "invalid".
    const char* buttonRights;
    const char* headerUiTable;
    const char* gridUiTable;
    // The item grid's columns when the user keeps no layout of their own, in order.
    std::span<const char* const> gridColumns;
    // The landscape page of the print layout, and the word between the title and "【对账单】".
    int pageWidth;
    int pageHeight;
    const char* printWord;
    // The bottom bar's signature box: its element name and caption.
    const char* printSignName;
    const char* printSignCaption;
    // The document editor that Enter on an item row opens, its size, and whether the row's
    // department goes with it.
    const char* documentEditor;
    int documentWidth;
    int documentWidthLargeFont; // the width at the largest font-size setting
    int documentHeight;
    bool documentDepartment;
    // Each saved line also names its kind ("ssi_type").
    bool sendsLineType = false;
    // The line's field naming the document that events speak of and Enter opens, when it is
    // not the source key (a goods row stands for its line, its drayage order for the events).
    const char* documentKey = nullptr;
    // The bottom bar of the print layout ends with the bank line.
    bool printBankLine = true;
    // The line's field that tells the document editor Enter opens which kind of document it
    // shows (a drayage run's pickup or delivery note), as a list hands it; null: none.
    const char* documentKind = nullptr;
    // The heading row under the print title, cell by cell; an editor with none draws its own.
    std::span<const StatementHeadingCell> printHeading = {};

    [[nodiscard]] const char* DocumentKeyName() const
    {
        return documentKey != nullptr ? documentKey : sourceKey;
    }
};

struct StatementListButton {
    int id;
    const char* caption;
    // The suffix after the list's rights stem; null: every user gets the button.
    const char* rightSuffix;
    // A right of its own, outside the list's stem; it replaces the suffix when set.
    const char* ownRight = nullptr;
};

// The buttons of a list that takes its statements the whole way: made, checked, agreed, written
// off and settled, each step with its undoing.
inline constexpr StatementListButton kStatementRoundButtons[] = {
    {kCmdNew, "新建", "_new"},
    {kCmdView, "查看", nullptr},
    {kCmdInvalidate, "作废", "_invalid"},
    {kCmdVerify, "审核", "_verify"},
    {kCmdUnverify, "取消审核", "_unverify"},
    {kCmdDone, "已对", "_done"},
    {kCmdUndone, "取消已对", "_undone"},
    {kCmdWriteOff, "核销", "_verification"},
    {kCmdClose, "结清", "_close"},
    {kCmdUnclose, "取消结清", "_unclose"},
};

// The same for lists whose statements may also be deleted outright.
inline constexpr StatementListButton kDeletableStatementRoundButtons[] = {
    {kCmdNew, "新建", "_new"},
    {kCmdView, "查看", nullptr},
    {kCmdInvalidate, "作废", "_invalid"},
    {kCmdDelete, "删除", "_delete"},
    {kCmdVerify, "审核", "_verify"},
    {kCmdUnverify, "取消审核", "_unverify"},
    {kCmdDone, "已对", "_done"},
    {kCmdUndone, "取消已对", "_undone"},
    {kCmdWriteOff, "核销", "_verification"},
    {kCmdClose, "结清", "_close"},
    {kCmdUnclose, "取消结清", "_unclose"},
};

// One page a list class serves, chosen by the hosting page id.
struct StatementListVariant {
    int pageId;
    const char* right;
    const char* listName;
    const char* gridCaption;
    // The hidden query condition and the type of a new statement; null for none.
    const char* outType;
};

struct StatementListType {
    const char* className;
    const char* serverTable;
    const char* layoutUiTable;
    const char* queryPath;
    const char* insertPath; // null: statements are made only in the editor
    const char* invalidPath;
    const char* deletePath;
    const char* verifyPath;
    const char* unverifyPath;
    const char* donePath;
    const char* undonePath;
    const char* counterpartPath;
    const char* rightsStem;
    // The list queries again when the user switches department.
    bool departmentEvent;
    const char* statementEvent;
    // The query bar's statement number "单号:" and the department combo.
    bool numberField;
    bool departmentCombo;
    const char* editorClass;
    int editorWidth;
    int editorHeight;
    std::span<const StatementListButton> buttons;
    // The page used when the hosting page id matches no other; its list name is the default.
    std::span<const StatementListVariant> variants;
    // The query bar's counterpart combo, its caption (null: the layout's) and the number's
    // caption (null: the layout's); lists that name their counterpart otherwise set it.
    const char* partyField = "carrier_name";
    // How much narrower than the other labels the counterpart's caption is.
    int partyCaptionCut = 20;
    const char* partyCaption = nullptr;
    const char* numberCaption = "单号:";
    // The number's and the counterpart's captions are measured: they are longer than "单号:".
    bool wideCaptions = false;
    // A condition without a control that goes with every query; null for none.
    const char* hiddenName = nullptr;
    const char* hiddenValue = nullptr;
    // The gap between the last field and the query buttons.
    int queryButtonGap = 8;
    // The editor gets the row's department with the row's id.
    bool editorDepartment = true;
    // The command row begins with 只显选中, and its buttons are a fifth wider.
    bool showSelectedCheck = false;
    // 结清 and 取消结清 go through the write-off dialog of the current row, ticked rows or not.
    bool closeInDialog = false;
    // The query bar's supplier lookup; null: none.
    const char* supplierPath = nullptr;
    // 提交审批, 取消提交, 审批 and 取消审批; null: the list has no approvals.
    const char* submitPath = nullptr;
    const char* unsubmitPath = nullptr;
    const char* approvePath = nullptr;
    const char* unapprovePath = nullptr;
    // The suppliers' or the customers' names asked for once the page opens, for the query bar.
    bool supplierNames = false;
    bool customerNames = false;
};

[[nodiscard]] const StatementEditorType& TruckStatementType();
[[nodiscard]] const StatementEditorType& TransferStatementType();
[[nodiscard]] const StatementListType& TruckStatementList();
[[nodiscard]] const StatementListType& TransferStatementList();
// The variant of the page id; the last (the default) when none names it.
[[nodiscard]] const StatementListVariant& StatementListVariantOf(const StatementListType& list, int pageId);

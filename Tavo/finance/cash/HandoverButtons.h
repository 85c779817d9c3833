#pragma once
// Who may act on a cash hand-over sheet in which state, on the sheet and on its list page: the
// submitter ("op") submits, takes back and invalidates, the receiver ("recipient") closes; an
// invalidated sheet ("is_invalid" "1" whatever its state) may only be deleted from the list.

#include "platform/base/CString.h"

class CRZTable;

// The sheet's state as its buttons read it: "invalid" for an invalidated sheet.
[[nodiscard]] CString HandoverStateOf(const CRZTable& sheet);

struct HandoverSheetFacts {
    CString state;
    bool userIsOp = false;
    bool userIsRecipient = false;
    bool isNew = false;
    bool editing = false;
    bool hasId = false;
    // A selected or a ticked row of the grid.
    bool hasActingRows = false;
};

struct HandoverSheetButtons {
    bool close = false;      // 结账 1357
    bool modify = false;     // 修改 1938
    bool submit = false;     // 交账 1667
    bool unsubmit = false;   // 取消交账 1650
    bool invalidate = false; // 作废 1937
    bool add = false;        // 添加 1912
    bool remove = false;     // 删除 1903
};

[[nodiscard]] HandoverSheetButtons HandoverSheetButtonsFor(const HandoverSheetFacts& facts);

struct HandoverListButtons {
    bool submit = false;     // 提交 1667
    bool takeBack = false;   // 撤回 1604
    bool close = false;      // 结账 1357
    bool invalidate = false; // 作废 1977
    bool remove = false;     // 删除 1903
};

// The list page's buttons for its current row (null: none) and the login user.
[[nodiscard]] HandoverListButtons HandoverListButtonsFor(const CRZTable* row, const CString& user);

// The login user's name as the sheets' "op" and "recipient" hold it (UTF-8).
[[nodiscard]] CString HandoverLoginUser();

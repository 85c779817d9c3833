#pragma once
// An accounting item picked from the chart of a branch, for the forms that book on one.

#include "platform/base/CString.h"

class CMyDialog;

struct PickedAccountingItem {
    CString code;
    CString name;
    CString dir; // "in" or "out"
};

// The accounting-item picker over the branch's chart, modal over the owner; false when it was
// cancelled.
bool PickAccountingItem(CMyDialog& owner, const CString& departmentId, PickedAccountingItem& picked);

#pragma once
// The reference row of the drayage list pages (the current row, else the last ticked one), whose
// kind and state decide the empty-run and refusal buttons.

#include "platform/base/CString.h"

class CControlItem;
class CMyDialog;

struct DrayageReference {
    bool found = false;
    CString kind;  // the row's transport_type
    CString state; // and its raw state
};

[[nodiscard]] DrayageReference TakeDrayageReference(const CMyDialog& page, CControlItem* list,
                                                    const CString& stateField);

// 放空 and 取消放空 for a pickup, 拒收 and 取消拒收 for a delivery, by the reference row's state;
// buttons the page did not make are left alone.
void EnableDrayageRowButtons(CMyDialog& page, const DrayageReference& reference);

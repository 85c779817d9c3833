#pragma once
// What the drayage list pages enable their buttons from: the acting rows counted by state, and
// the reference row (the current row, else the last ticked one) whose kind and state decide the
// empty-run and refusal buttons.

#include "platform/base/CString.h"

class CControlItem;
class CMyDialog;

struct DrayageCensus {
    int rows = 0;
    int working = 0;
    int loaded = 0;
    int arrived = 0;
    int invalid = 0; // rows whose is_invalid is "1", whatever their state
    int verified = 0;
    CString kind;  // the reference row's transport_type
    CString state; // and its raw state
    bool reference = false;
};

[[nodiscard]] DrayageCensus TakeDrayageCensus(const CMyDialog& page, CControlItem* list,
                                              const CString& stateField);

// 放空 and 取消放空 for a pickup, 拒收 and 取消拒收 for a delivery, by the reference row's state;
// buttons the page did not make are left alone.
void EnableDrayageRowButtons(CMyDialog& page, const DrayageCensus& census);

#pragma once
// The record form of a fleet editor: the table item named and keyed as its record, with the
// record's hidden id and department, to which the editor adds its fields.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <string>

class CControlItem;
class CMyDialog;

// The editor's caption, table and paths as SetUpRecordEditor tells them; its buttons stand in a
// 50 px band under the form.
void SetUpFleetRecordEditor(CMyDialog& editor, const char* caption, const CString& table,
                            const char* queryPath, const char* insertPath, const char* updatePath);

// A new form (the caller owns it) of the table, under the alias its fields are sent with.
[[nodiscard]] CControlItem* NewFleetRecordForm(const CString& table, const char* alias, const CString& id,
                                               const CString& departmentId);

// The faces of a fleet editor's form: captions in the regular face, values in the bold one a size
// larger, on a field or on the form its fields take them from.
void UseFleetFormFaces(CControlItem& item);

// The editor's form joins it (when newly made) in its faces, with the buttons of its mode: 保存
// for a new record, 修改 for a stored one, which opens to be read.
void FinishFleetRecordForm(CMyDialog& editor, CControlItem* form, bool newForm);

// A stored record opens to be read: its form locked until 修改, then read again from the service.
void OpenStoredRecordLocked(CMyDialog& editor, const CString& form);

// How a form's amount follows from its quantity and price at the fee decimals; false when it
// does not fit.
using FleetAmountRule = bool (*)(const std::string& quantity, const std::string& price, int feeDecimals,
                                 INT64& amount);
// The form's "amount" from its "quantity" and "price" by the rule, marked changed; a warning, and
// the amount as it was, when it does not fit.
void ShowFormAmount(CMyDialog& editor, const CString& form, FleetAmountRule rule);

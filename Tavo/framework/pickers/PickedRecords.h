#pragma once
// The records a two-list picker hands its opener after it closed: they move, uncopied, into a
// list of the opener's form.

#include "platform/base/WinTypes.h"

class CMyDialog;
class CSelectOrderDlg;

// After a picker closed with `result`: on IDOK its chosen records go into the owner's list
// `listName` of the form `formName`, each row formatted by the owner and its record kept in the
// list's container; the picker keeps and frees the others. Returns the number of rows added.
int TakePickedRecords(CMyDialog& owner, CSelectOrderDlg& picker, INT_PTR result, const char* formName,
                      const char* listName);

#pragma once
// The preview as the dialog seam opens it: the opener is the dialog whose record is shown.

#include <memory>

class CMyDialog;
struct DialogOpenArgs;

// A preview of the opener's record: "print_type" and "temp_id" from the fields, the opener's
// form element, its main list element (when it shows a grid) and a copy of its record.
[[nodiscard]] std::unique_ptr<CMyDialog> CreatePrintViewDlg(const DialogOpenArgs& args);

#pragma once
// The one button rule of both cash receipt lists: over the ticked receipts, else the current one,
// 作废 takes receipts not yet handed over ("waiting") and 删除 invalidated ones.

class CMyDialog;

// Enables 作废 and 删除 of the dialog's main list by its acting receipts; a button the dialog
// did not make is left alone.
void UpdateCashReceiptButtons(CMyDialog& dialog);

#pragma once
// Enter on an invoice list's row: the row's invoice in the editor, modal.

class CMyDialog;
class CControlItem;

void OpenInvoiceOfRow(CMyDialog& list, CControlItem* grid);

#pragma once
// What the waybill's detail pages show of its receipt, read only: three sections (signed, taken
// back, returned to the factory), each a bar over two rows of caption/value cells; beside the
// first the count of electronic receipts and the button that shows them.

class CControlItem;
class CMyDialog;

struct WaybillReceiptLook {
    // The signing's handler beside the signer's remark.
    bool signedHandler = false;
    // The bars' and the count's texts in the palette's colours (not the items' own), the count's
    // caption to the left.
    bool paletteTexts = false;
};

// The sections from top, their fields into the form (none without one), cells of unit-wide
// captions and values twice as wide, three a row from left; the bars reach right. The page's
// stamps stand beside the sections.
void AddWaybillReceiptSections(CMyDialog& page, CControlItem* form, int unit, int left, int top, int right,
                               WaybillReceiptLook look);

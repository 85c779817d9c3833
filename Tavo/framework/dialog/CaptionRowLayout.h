#pragma once
// The action buttons of a list's caption row that a page laid over the list's layout tools
// (调整界面, 锁定界面), a row of buttons of one common size grown at a large font, close up:
// each as wide as its own caption, a small gap apart, from where the row starts. Only a row at
// fault changes.

class CMyDialog;

void KeepCaptionRowOffTheLayoutTools(CMyDialog& page);

// A list's caption ("派车记录:") grown at a large font past the box the page gave it widens its
// box, and the buttons of its row that start inside the box move right, as one row, clear of
// it; the closing-up above then keeps them off the layout tools.
void KeepListCaptionsClearOfTheirRow(CMyDialog& page);

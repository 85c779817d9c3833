#pragma once
// A query row laid by a page that measures nothing runs, on a narrow screen or at a large font,
// past the page's right edge or under the Excel buttons at its right end. Once the page has laid
// itself, the line holding 查询 and 清除 is wrapped onto more lines where it runs over.
// A page that places its fields once keeps them wrapped while it lays its list again at each
// size: what stands between the row and its list (the list's caption row) then moves down with
// the list's top, as far as the row's last line reaches.

class CMyDialog;

void KeepQueryRowOnThePage(CMyDialog& page);
void KeepListsUnderTheQueryRow(CMyDialog& page);
// Once the row is laid (and wrapped), its boxes of the service's records widen to their longest
// entries into the room their lines leave, and 查询 and 清除 move along with their line.
void WidenRecordBoxesIntoTheRow(CMyDialog& page);

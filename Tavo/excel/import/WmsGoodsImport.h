#pragma once
// The warehouse goods import: one goods record per sheet row, units stored as their codes, the
// spreadsheet's placeholders for missing values ignored, names tidied, pieces per package taken
// from the goods' packing text (as "10*20"), per-piece weight and volume computed, goods numbered,
// and repeated goods left out (and counted).

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// "item_weight" and "item_volume" of a goods row counted by piece, from its package values and
// its pieces per package ("%.8f"); values the sheet gave stay.
void FillItemWeightVolume(CAPPParamItem& row);

// Fills the tree with the goods of the sheet; false, with the tree empty and the message in the
// error text, when nothing may be imported. `repeated` counts the rows left out as repeats.
bool ImportWmsGoods(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                    CString& error, int& repeated);

#pragma once
// The designer's 使用默认 for the waybill, transfer-order, transport and list-print kinds whose
// builders no other part of the folder registers: each default is built on a passing dialog of
// its own and handed over as a tree that the designer owns.

void RegisterTmsDefaultLayouts();

#pragma once
// The designer's 使用默认 for the warehouse order notes: the stock-in and receiving notes of the
// stock-in editor, the stock-out and delivery notes of the stock-out editor, each built upright
// on a passing editor of its own and handed over as a tree that the designer owns.

void RegisterWmsDefaultLayouts();

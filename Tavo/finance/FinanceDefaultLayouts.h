#pragma once
// The designer's 使用默认 for the statements, the journal voucher and the journal list: each
// default is the document's own print layout (the statements landscape, the journal upright),
// built on a passing dialog of its own and handed over as a tree that the designer owns.

void RegisterFinanceDefaultLayouts();

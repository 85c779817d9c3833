#pragma once

// The accounting-item editor, opened by the accounting-item list.
void RegisterAccountingItemCreators();

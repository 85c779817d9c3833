#pragma once

// The accounting-item editor and the accounting-item list page (page 281).
void RegisterAccountingItemCreators();

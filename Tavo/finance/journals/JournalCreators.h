#pragma once

// The journal list page and its voucher editor.
void RegisterJournalCreators();

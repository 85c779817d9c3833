#pragma once
// The Excel import's dialogs, registered with the dialog factory at start-up.

void RegisterExcelCreators();

#pragma once
// The small finance dialogs other folders open by class name.
void RegisterFinanceDialogCreators();

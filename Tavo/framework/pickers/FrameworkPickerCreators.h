#pragma once
// The query-filter editor and the framework's last pickers, opened by class name.

void RegisterFrameworkPickerCreators();

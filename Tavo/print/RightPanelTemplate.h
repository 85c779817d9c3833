#pragma once
// The compiled-in template 10001 of the designer's property panel.

void RegisterRightPanelTemplate();

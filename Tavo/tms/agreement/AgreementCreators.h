#pragma once
// The agreement's built-in layout, registered for the print designer's 使用默认.

void RegisterAgreementCreators();

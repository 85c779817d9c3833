#pragma once
// The warehouse fee pages and dialogs by the class names their openers ask for.

void RegisterWmsFeeCreators();

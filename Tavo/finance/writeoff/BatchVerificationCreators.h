#pragma once
// Registers the batch write-off dialogs with the dialog seam, under the class names the
// write-off pages open them by.

void RegisterBatchVerificationCreators();

#pragma once
// The warehouse fee pages of this folder, registered with the dialog seam at start-up.

void RegisterFeePageCreators();

#pragma once
// The write-off list pages join the dialog seam under their class names.

void RegisterWriteOffListCreators();

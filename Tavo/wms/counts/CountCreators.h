#pragma once
// The stock-count pages and form, registered with the dialog seam by class name.

void RegisterCountCreators();

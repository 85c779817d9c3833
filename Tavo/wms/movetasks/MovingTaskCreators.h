#pragma once
// The moving-task pages, registered with the dialog seam by class name.

void RegisterMovingTaskCreators();

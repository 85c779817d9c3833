#pragma once

void RegisterOrderTaskCreators();

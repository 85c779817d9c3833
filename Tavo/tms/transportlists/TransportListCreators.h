#pragma once

void RegisterTransportListCreators();

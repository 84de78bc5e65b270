// The point-analysis editor ("INTRO MINERALS").
#pragma once

namespace korvane {

void editPointAnalysis();

}  // namespace korvane

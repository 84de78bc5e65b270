// The point-analysis editor ("INTRO MINERALS").
#pragma once

namespace korvane {

// Screen column of the analysis name on the editor's title bar.
inline int nameColumn = 0;

// One edit: choose a mineral and one of its slots 1..20, retype the name if
// wanted, change the values in the mineral's form; the slot is written back.
void editPointAnalysis();

}  // namespace korvane

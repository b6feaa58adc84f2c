// The end of the soak run: the program started once more and given a
// mapping through real input as a user gives it. The 3x3 dimension from
// the menu, a matrix typed into the cells, a cube placed with a click in
// the source picture and mapped with the toolbar's button; then the image
// window must show the cube's edges where the typed matrix takes them, and
// nowhere before the mapping.
#pragma once

#include <string>
#include <vector>

namespace soak {

// Empty when everything was as expected; else one line per fault.
std::vector<std::string> runMappingCheck();

}  // namespace soak

#include "physics/bodies/Materials.h"

#include <iterator>

namespace {

constexpr sMaterialParameters materialParametersTable[] = {
    {6.4f, 0.4f, 0.25f, 15, 30, 75},     // wood
    {10, 0.75f, 0.05f, 1, 50, 100},      // stone
    {4, 0.2f, 0.2f, 15, 15, 15},         // glass
    {14, 0.8f, 0.05f, 1, 10000, 10000},  // metal
    {4, 0.1f, 0, 1, 5, 5},               // ice
    {100, 1, 0.3f, 1, 0, 0},             // shrapnel
    {6, 1, 0, 1, 7, 15},                 // beer barrel
    {8, 0.2f, 0.2f, 1, 6, 12},           // barrel
    {8, 0.2f, 0.2f, 1, 6, 10},           // barrel box
    {5, 1, 0, 1, 8, 8},                  // person
    {5, 1, 0, 1, 15, 15},                // sturdy person
    {6, 1, 0, 1, 3, 8},                  // bonus box
    {2, 0.4f, 0.3f, 1, 1, 2},            // flimsy decor
    {3, 0.4f, 0.3f, 1, 6, 14},           // light decor
    {5, 0.4f, 0.2f, 1, 15, 30},          // decor
    {6, 0.4f, 0.1f, 1, 25, 50},          // heavy decor
    {3, 0.8f, 0.5f, 1, 38, 48},          // wheel
};

}  // namespace

const sMaterialParameters& materialParametersOf(eMaterialTypes material) {
    const int row = toInt(material) - 1;
    return materialParametersTable[row >= 0 && row < std::ssize(materialParametersTable) ? row : 0];
}

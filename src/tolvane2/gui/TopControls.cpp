#include "tolvane2/gui/TopControls.h"

namespace tolvane2::gui {

namespace {

int& updates() {
    static int count = 0;
    return count;
}

}  // namespace

// Nothing to draw yet; the count lets a caller see that a refresh was asked for.
void TopControls::update() {
    ++updates();
}

int TopControls::numUpdates() {
    return updates();
}

}  // namespace tolvane2::gui

#pragma once

namespace engine {
class Node;
}

/// Shows a twelve-spoked busy picture and turns it a spoke at a time, or hides and stops it.
void setSpinning(engine::Node* spinner, bool spinning);

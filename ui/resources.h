#pragma once

namespace orvanta {

// Registers the pictures compiled into this library. A static library's
// resources are not registered on their own; safe to call more than once.
void loadResources();

}  // namespace orvanta

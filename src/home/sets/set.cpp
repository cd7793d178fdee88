/*
 * Switches the set's object before telling listeners, so they find the new state in place.
 */
#include "home/sets/set.h"

#include "engine/core/object.h"

namespace nest {

void Set::Open() {
    GetObject().SetActive(true);
    if (OnOpened.HasListeners()) OnOpened();
}

void Set::Close() {
    GetObject().SetActive(false);
    if (OnClosed.HasListeners()) OnClosed();
}

}  // namespace nest

#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

/// For a service component of which one copy lives for the whole run: call it first in Awake. The
/// first copy becomes `instance` and its object is kept across screen loads; a later copy (made by
/// a screen that builds its own) destroys its object and gets false, and its Awake stops there.
template <class T>
bool ClaimSingleInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        self.gameObject().Destroy();
        return false;
    }
    instance = &self;
    self.gameObject().MarkPersistent();
    return true;
}

/// The pair of ClaimSingleInstance for OnDestroy: only the copy that claimed it lets go.
template <class T>
void ReleaseSingleInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

} // namespace engine

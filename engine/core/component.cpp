/*
 * Forwards a component's clock, input, random and routine calls to the runtime reached through its
 * owner, so none of them may run before GameObject::Attach has set that owner.
 */
#include "engine/core/component.h"

#include "engine/core/runtime.h"

namespace engine {

const GameTime& Component::time() const { return runtime().time(); }
const Input& Component::input() const { return runtime().input(); }
Random& Component::random() const { return runtime().random(); }

RoutineId Component::StartRoutine(Routine routine) { return runtime().routines().Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { runtime().routines().Stop(id); }
void Component::StopAllRoutines() { runtime().routines().StopAll(this); }

} // namespace engine

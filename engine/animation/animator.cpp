/*
 * Plays a controller's states on an object: each step moves the play time on, poses the objects
 * below and reports the event marks passed. The order within Step matters: a triggered transition
 * comes first, then the advance, which may run through several states, then the pose, and the
 * event handlers last, since they may change or end the object. Play and the triggers only record
 * what the next step will act on. The private helpers index the controller's states directly and
 * rely on EnsureState having succeeded.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

namespace {
// Exit transitions chained through clips of no length must not spin within one step.
constexpr int kMaxStatesPerStep = 8;
} // namespace

void Animator::Awake() {
    // Registering twice would step the animator twice a frame and double its speed.
    if (!registered_) {
        runtime().System<AnimationSystem>().Add(this);
        registered_ = true;
    }
    EnsureState();
}

// The owner is compared because an index chosen in one controller means nothing in another. After
// a swap this turns false, and EnsureState starts the new controller in its default state.
bool Animator::HasValidState() const {
    return controller && stateOwner_ == controller.get() && state_ >= 0 &&
           state_ < static_cast<int>(controller->states().size());
}

bool Animator::EnsureState() {
    if (HasValidState()) return true;
    if (!controller) return false;
    const int index = controller->DefaultStateIndex();
    if (index < 0) return false;
    EnterState(index);
    return true;
}

// Entering the state already playing restarts it. The fresh flag lets marks at 0 fire in the next
// advance, and the frame number makes Step hold the play time at 0 for the rest of this frame.
void Animator::EnterState(int index) {
    stateOwner_ = controller.get();
    state_ = index;
    stateTime_ = 0.0;
    freshState_ = true;
    enteredFrame_ = time().frameCount;
}

void Animator::Play(const std::string& stateName) {
    const int index = controller ? controller->StateIndex(stateName) : -1;
    if (index < 0) {
        Log::Warning("animator on " + gameObject().name + ": no state named " + stateName);
        return;
    }
    EnterState(index);
}

void Animator::SetTrigger(const std::string& triggerName) {
    // A trigger is either set or not: setting it twice before a transition uses it still fires one
    // transition.
    if (!IsTriggerSet(triggerName)) triggers_.push_back(triggerName);
}

void Animator::ResetTrigger(const std::string& triggerName) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), triggerName), triggers_.end());
}

bool Animator::IsTriggerSet(const std::string& triggerName) const {
    return std::find(triggers_.begin(), triggers_.end(), triggerName) != triggers_.end();
}

const std::string& Animator::currentState() const {
    static const std::string kNone;
    return HasValidState() ? controller->states()[static_cast<std::size_t>(state_)].name : kNone;
}

bool Animator::IsInState(const std::string& stateName) const {
    return HasValidState() && currentState() == stateName;
}

float Animator::normalizedTime() const {
    if (!HasValidState()) return 0.0f;
    const auto& clip = controller->states()[static_cast<std::size_t>(state_)].clip;
    if (!clip || clip->length <= 0.0f) return 0.0f;
    // Not wrapped: a looping clip of 2 s gives 2.5 after 5 s, while one that does not loop stays
    // at 1 once it has ended.
    return static_cast<float>(stateTime_ / static_cast<double>(clip->length));
}

void Animator::Step() {
    if (!EnsureState()) return;
    TakeTransition();

    const GameTime& clock = time();
    const float frameStep = updateMode == AnimatorUpdateMode::Unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
    // A state entered earlier in this frame shows its first pose before time moves on. A negative
    // speed counts as 0, so clips never play backwards.
    const double seconds = enteredFrame_ == clock.frameCount
                               ? 0.0
                               : static_cast<double>(frameStep) * static_cast<double>(std::max(speed, 0.0f));
    std::vector<std::string> fired;
    Advance(seconds, fired);
    ApplyPose();
    // Goes through a handle and a local list, because a handler may destroy this animator along
    // with its object.
    if (!fired.empty()) Deliver(ObjectHandle(&gameObject()), fired);
}

void Animator::TakeTransition() {
    const std::string& current = controller->states()[static_cast<std::size_t>(state_)].name;
    const AnimatorTransition* transition =
        controller->FindTransition(current, [this](const std::string& trigger) { return IsTriggerSet(trigger); });
    if (!transition) return;
    const std::string to = transition->to;
    // A trigger is spent by the transition it fires, or it would fire again every frame.
    ResetTrigger(transition->trigger);
    const int index = controller->StateIndex(to);
    // The trigger is already spent here, so the warning comes once per trigger and the current
    // state plays on.
    if (index < 0) {
        Log::Warning("animator on " + gameObject().name + ": transition to missing state " + to);
        return;
    }
    EnterState(index);
}

// Moves the play time on, following exit transitions within the same step. For example, a clip of
// 1 s at 0.9 with a step of 0.25 stops at 1, fires its marks up to there, and hands the remaining
// 0.15 to the next state. When the hop limit is reached the rest of the step is dropped, and the
// state just entered starts from 0 in the next frame.
void Animator::Advance(double seconds, std::vector<std::string>& fired) {
    double remaining = seconds;
    for (int hop = 0; hop < kMaxStatesPerStep; ++hop) {
        const AnimatorState& state = controller->states()[static_cast<std::size_t>(state_)];
        const AnimationClip* clip = state.clip.get();
        const double from = stateTime_;
        double to = from + remaining;
        bool ended = false;
        bool endedNow = false;
        double overshoot = 0.0;
        if (clip && !clip->loop) {
            const double end = clip->length;
            if (to >= end - AnimationClip::kTimeTolerance) {
                ended = true;
                // A finished clip is found ended again in every later step; this is true only the
                // first time, so a missing next state is logged once. The fresh flag covers clips
                // of no length, which begin at their end.
                endedNow = from < end - AnimationClip::kTimeTolerance || freshState_;
                overshoot = std::max(0.0, to - end);
                to = std::max(from, end);
            }
        }
        if (clip) clip->CollectEvents(from, to, freshState_, fired);
        freshState_ = false;
        stateTime_ = to;
        // Looping clips and states without a clip never end, so they are left only by a trigger or
        // by Play.
        if (!ended || state.nextState.empty()) return;
        const int next = controller->StateIndex(state.nextState);
        if (next < 0) {
            if (endedNow) Log::Warning("animator on " + gameObject().name + ": no next state " + state.nextState);
            return;
        }
        // The time past the end belongs to the next state: it began within this step.
        EnterState(next);
        remaining = overshoot;
    }
}

// Walks down one child name at a time, "Face/Eyes" being Face and then Eyes. Empty parts are
// skipped, so an empty path gives the animator's own object. A missing child gives null, and the
// pose skips that track.
GameObject* Animator::ResolveTarget(const std::string& path) const {
    Transform* at = &transform();
    std::size_t begin = 0;
    while (begin < path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        if (end > begin) {
            at = at->Find(path.substr(begin, end - begin).c_str());
            if (!at) return nullptr;
        }
        begin = end + 1;
    }
    return &at->gameObject();
}

void Animator::ApplyPose() const {
    const AnimationClip* clip = controller->states()[static_cast<std::size_t>(state_)].clip.get();
    if (!clip) return;
    const float t = clip->LocalTime(stateTime_);
    // Only properties with a track are written; others keep what the previous state or other code
    // left in them. If two tracks drive the same property, the later one wins.
    for (const AnimationTrack& track : clip->tracks()) {
        if (track.empty()) continue;
        GameObject* target = ResolveTarget(track.path);
        if (!target) continue;
        Transform& tr = target->transform;
        switch (track.property) {
        case AnimatedProperty::PositionX: tr.localPosition.x = track.SampleFloat(t); break;
        case AnimatedProperty::PositionY: tr.localPosition.y = track.SampleFloat(t); break;
        case AnimatedProperty::ScaleX: tr.localScale.x = track.SampleFloat(t); break;
        case AnimatedProperty::ScaleY: tr.localScale.y = track.SampleFloat(t); break;
        case AnimatedProperty::Rotation: tr.localRotation = track.SampleFloat(t); break;
        // Switching off the animator's own object also stops the clip, since AnimationSystem
        // passes over inactive objects; other code must switch it on again.
        case AnimatedProperty::Active: target->SetActive(track.SampleFloat(t) != 0.0f); break;
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Color:
        case AnimatedProperty::Sprite: {
            auto* renderer = target->GetComponent<SpriteRenderer>();
            if (!renderer) break;
            if (track.property == AnimatedProperty::Alpha) {
                renderer->color.a = track.SampleFloat(t);
            } else if (track.property == AnimatedProperty::Color) {
                renderer->color = track.SampleColor(t);
            } else {
                // Only on a change: a lookup a frame per animator would be wasted, and a missing
                // picture would log every frame.
                const std::string& path = track.SampleSprite(t);
                if (renderer->sprite.path != path) renderer->SetSprite(path, renderer->sprite.pixelsPerUnit);
            }
            break;
        }
        }
    }
}

void Animator::Deliver(const ObjectHandle& self, const std::vector<std::string>& fired) {
    for (const std::string& name : fired) {
        GameObject* object = self.get();
        // An object on its way out hears the mark that sent it off, but no later ones.
        if (!object || object->destroyRequested()) return;
        // By index and re-read: a handler may add components, or end the object with a screen load.
        for (std::size_t i = 0;; ++i) {
            object = self.get();
            // Once the object is gone this ends the walk over its components, and the check above
            // then drops the remaining names.
            if (!object || i >= object->components().size()) break;
            object->components()[i]->OnAnimationEvent(name);
        }
    }
}

} // namespace engine

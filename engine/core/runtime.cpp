/*
 * Holds the objects, systems and screens and drives them one frame at a time. Frame advances the
 * clock, runs posted callbacks, input, fixed steps, Start and Update, due routines, LateUpdate and
 * animation, then draws; flagged objects are deleted and a requested screen is loaded only after
 * that. A new component waits in pendingAwake_ until WakePending, which Frame calls between
 * stages, and leaves the lists in FlushDestroyed. Those lists hold raw pointers into objects_, the
 * owner, which is therefore trimmed last.
 */
#include "engine/core/runtime.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen_fit.h"

#include <algorithm>

namespace engine {

Runtime::Runtime() = default;

Runtime::~Runtime() {
    // Components may reach for systems or other objects in OnDestroy: tear down while all still exist.
    DestroyAll();
    // Cleared by hand so that the systems go while the runtime's other members still exist,
    // whatever order they are declared in.
    systems_.clear();
}

void Runtime::DestroyAll() {
    // Loops because an OnDestroy may create new objects, which the flush under way has not chosen.
    while (!objects_.empty()) {
        for (auto& o : objects_) o->destroyRequested_ = true;
        anyDestroyRequested_ = true;
        FlushDestroyed();
    }
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    // Ids only count up, so a handle to a deleted object finds nothing in byId_ rather than a
    // newer object.
    auto owned = std::make_unique<GameObject>(*this, nextId_++, std::move(name));
    GameObject& object = *owned;
    byId_[object.id()] = &object;
    objects_.push_back(std::move(owned));
    if (parent) object.transform.SetParent(parent, false);
    return object;
}

GameObject* Runtime::FindById(ObjectId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

GameObject* Runtime::Find(const std::string& name) const {
    // Objects stay in creation order, so among duplicates of a name the oldest active one is
    // returned.
    for (const auto& o : objects_) {
        if (o->name == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Runtime::FindIncludingInactive(const std::string& name) const {
    for (const auto& o : objects_) {
        if (o->name == name) return o.get();
    }
    return nullptr;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Runtime::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    }
    return found;
}

void Runtime::OnComponentAttached(Component* component) {
    component->creationIndex_ = nextComponentIndex_++;
    components_.push_back(component);
    pendingAwake_.push_back(component);
}

void Runtime::WakePending() {
    // Awake may create more objects; those are woken in the same call.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->awoken_) continue;
        // Marked before the call: an Awake that calls Instantiate enters WakePending again, and
        // the component must not be woken twice.
        c->awoken_ = true;
        c->Awake();
    }
    pendingAwake_.clear();
}

void Runtime::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    templates_[name] = std::move(builder);
}

GameObject* Runtime::Instantiate(const std::string& templateName, Vector3 position, Transform* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        Log::Error("no template named " + templateName);
        return nullptr;
    }
    GameObject* object = it->second(*this);
    if (!object) return nullptr;
    if (parent) object->transform.SetParent(parent, false);
    object->transform.SetPosition(position);
    // Waking comes last so that Awake can read the parent and position. The pending list is
    // shared, though: a builder that itself calls Instantiate wakes whatever has been attached by
    // then.
    WakePending();
    return object;
}

void Runtime::RegisterScreen(const std::string& name, int number, ScreenBuilder builder) {
    screens_[name] = {number, std::move(builder)};
}

bool Runtime::LoadScreen(const std::string& name) {
    if (!screens_.count(name)) {
        Log::Error("no screen named " + name);
        return false;
    }
    // Only noted here and performed at the end of Frame, so a second request in the same frame
    // replaces the first.
    pendingScreen_ = name;
    return true;
}

bool Runtime::LoadScreen(int number) {
    for (const auto& [name, screen] : screens_) {
        if (screen.number == number) return LoadScreen(name);
    }
    Log::Error("no screen number " + std::to_string(number));
    return false;
}

bool Runtime::LoadScreenNow(const std::string& name) {
    if (!screens_.count(name)) {
        Log::Error("no screen named " + name);
        return false;
    }
    // Deletes the old screen's objects before returning. A component hook should use LoadScreen
    // instead, or its own object may vanish while the hook is still running.
    PerformScreenLoad(name);
    return true;
}

void Runtime::PerformScreenLoad(const std::string& name) {
    for (auto& o : objects_) {
        if (!o->persistent()) o->Destroy();
    }
    // The old objects are gone before the builder runs, and their OnDestroy still sees the old
    // currentScreen_.
    FlushDestroyed();
    currentScreen_ = name;
    screens_.at(name).builder(*this);
    WakePending();
}

void Runtime::Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) components_[i]->OnApplicationPause(paused);
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system) {
    RuntimeSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    orderedSystems_.push_back(raw);
    // The stable sort keeps systems of equal Order in the sequence they were added.
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](const RuntimeSystem* a, const RuntimeSystem* b) { return a->Order() < b->Order(); });
}

int Runtime::SortingLayerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    }
    return SortingLayerIndex("Default") >= 0 && name != "Default" ? SortingLayerIndex("Default") : 0;
}

// Without a backend, as in a run that draws nothing, layout still gets a 1080 by 1920 portrait
// surface.
int Runtime::surfaceWidth() const { return backend_ ? backend_->width() : 1080; }
int Runtime::surfaceHeight() const { return backend_ ? backend_->height() : 1920; }

Rect Runtime::playArea() const { return ScreenFit::PlayArea(surfaceWidth(), surfaceHeight(), widestAspect_); }

int Runtime::screenWidth() const { return static_cast<int>(playArea().width); }
int Runtime::screenHeight() const { return static_cast<int>(playArea().height); }

void Runtime::RunStartsAndUpdates() {
    // Components added during the loop start next frame, as their Awake may still be pending.
    const std::size_t count = components_.size();
    // Walks by index, since a hook that adds a component may make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->awoken_ || !c->enabled || !c->gameObject().activeInHierarchy()) continue;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    // A second pass, so that every Start due this frame has run before the first Update. The
    // conditions are tested again because a Start may have disabled or deactivated others.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ || !c->enabled || !c->gameObject().activeInHierarchy()) continue;
        c->Update();
    }
}

void Runtime::RunLateUpdates() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Components added during Update may be within the count here, but they have not started
        // yet and so wait for the next frame.
        if (!c->started_ || !c->enabled || !c->gameObject().activeInHierarchy()) continue;
        c->LateUpdate();
    }
}

void Runtime::Frame(float realSeconds) {
    time_.Advance(realSeconds);
    calmFrame_ = false;
    routines_.SetClock(time_.time, time_.unscaledTime, time_.frameCount);

    auto posted = std::move(posted_);
    // Callbacks posted while these run land in the emptied list and wait for the next frame, so a
    // callback that posts itself again cannot hang this one.
    posted_.clear();
    for (auto& callback : posted) callback();
    WakePending();

    // Touches arrive in surface pixels (origin bottom-left); the game reads them on its own screen.
    const Rect area = playArea();
    // The area's y counts from the top and is flipped here: on a surface 1920 high, an area at y
    // 100 with height 1700 has its lower edge at 1920 - 1800 = 120.
    input_.SetScreenOrigin({area.x, static_cast<float>(surfaceHeight()) - (area.y + area.height)});
    input_.BeginFrame();
    for (std::size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->OnInput(input_);
    WakePending();

    physicsAccumulator_ += time_.deltaTime;
    // A long stall must not turn into a burst of steps: keep at most a few.
    physicsAccumulator_ = std::min(physicsAccumulator_, time_.fixedDeltaTime * 4.0f);
    // The 0.999 lets a sum that rounding left just short of a step still count as one, leaving a
    // tiny negative remainder. The step must be positive or the loop would not end.
    while (physicsAccumulator_ >= time_.fixedDeltaTime * 0.999f) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        for (std::size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->OnFixedStep(time_.fixedDeltaTime);
        WakePending();
    }

    RunStartsAndUpdates();
    WakePending();
    routines_.ResumeDue();
    WakePending();
    RunLateUpdates();
    WakePending();
    for (std::size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->OnAnimationStep();
    WakePending();

    drawList_.Clear();
    drawList_.SetViewport(area);
    for (std::size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->OnDraw(drawList_);
    drawList_.Sort();
    if (backend_) backend_->Present(drawList_, clearColor_);
    WritePendingCaptures();

    FlushDestroyed();
    if (pendingScreen_) {
        // Copied and reset before loading, so that a LoadScreen call made by the builder is kept
        // for the next frame instead of being wiped.
        const std::string name = *pendingScreen_;
        pendingScreen_.reset();
        PerformScreenLoad(name);
    }
}

void Runtime::RequestScreenCapture(std::string file) {
    if (!file.empty()) pendingCaptures_.push_back(std::move(file));
}

void Runtime::WritePendingCaptures() {
    if (pendingCaptures_.empty()) return;
    auto captures = std::move(pendingCaptures_);
    pendingCaptures_.clear();
    for (const auto& file : captures) {
        // Stays as the reason when there is no backend, because SaveScreenshot is then not called.
        std::string problem = "nothing draws this run";
        if (!backend_ || !backend_->SaveScreenshot(file, problem)) Log::Warning("screen capture " + file + ": " + problem);
    }
}

void Runtime::FlushDestroyed() {
    if (!anyDestroyRequested_) return;
    anyDestroyRequested_ = false;
    // OnDestroy of one object may destroy others: repeat until nothing is left to do.
    std::vector<GameObject*> doomed;
    for (auto& o : objects_) {
        if (o->destroyRequested_ && !o->beingRemoved_) {
            // Marks the object as chosen, so a nested flush does not pick it again.
            o->beingRemoved_ = true;
            doomed.push_back(o.get());
        }
    }
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            // Routines stop before OnDestroy, and a component that never had its Awake gets no
            // OnDestroy.
            c->StopAllRoutines();
            if (c->awoken_) c->OnDestroy();
        }
    }
    // A separate pass: systems drop their components only after every OnDestroy of this batch has
    // run, so those hooks can still use them.
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            for (RuntimeSystem* system : orderedSystems_) system->OnComponentRemoved(c.get());
        }
    }
    for (GameObject* o : doomed) {
        o->transform.SetParent(nullptr, false);
        // Iterates over a copy because SetParent changes the child list. A child that is not
        // doomed itself becomes a root instead of pointing at a deleted parent.
        for (Transform* child : std::vector<Transform*>(o->transform.children())) child->SetParent(nullptr, false);
        byId_.erase(o->id());
    }
    // Both component lists must be filtered before objects_, since the test reads each component's
    // object and erasing from objects_ frees both.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->gameObject().beingRemoved_; }),
                      components_.end());
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(),
                                       [](Component* c) { return c->gameObject().beingRemoved_; }),
                        pendingAwake_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->beingRemoved_; }),
                   objects_.end());
    // Takes up objects flagged by the hooks above; their own flag was set again after the reset at
    // the top.
    if (anyDestroyRequested_) FlushDestroyed();
}

} // namespace engine

#pragma once

#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/runtime_system.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine_scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class RenderBackend;
class TextMeasurer;

/// The 2D runtime: owns the objects of the screen, runs the frame, and holds the clocks, input,
/// randomness, resources and subsystems. One frame, in order: input; fixed physics steps with their
/// trigger callbacks; Start then Update of every component in creation order; routines; LateUpdate;
/// animation and particles; drawing; end-of-frame destruction; a screen load asked for in the frame.
class Runtime {
public:
    using ScreenBuilder = std::function<void(Runtime&)>;
    using TemplateBuilder = std::function<GameObject*(Runtime&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* FindById(ObjectId id) const;
    /// First active object (in hierarchy) with the name or tag, in creation order.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    /// Also inactive objects.
    GameObject* FindIncludingInactive(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Removes every object, persistent ones too (OnDestroy runs); for shutting a session down.
    void DestroyAll();

    template <class T>
    T* FindComponent() const {
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            if (auto* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }

    // Templates: builder functions registered by name.
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
    /// Builds the template, places it, and wakes its components. Null (with a log line) if unknown.
    GameObject* Instantiate(const std::string& templateName, Vector3 position = {}, Transform* parent = nullptr);

    // Screens.
    void RegisterScreen(const std::string& name, int number, ScreenBuilder builder);
    /// Loads at the end of the current frame; all objects but the persistent ones go first.
    bool LoadScreen(const std::string& name);
    bool LoadScreen(int number);
    /// Loads at once; for start-up, outside a frame.
    bool LoadScreenNow(const std::string& name);
    const std::string& currentScreen() const { return currentScreen_; }

    // The frame.
    void Frame(float realSeconds);
    /// Runs a callback on the main thread at the start of the next frame (results of fetches, requests).
    void Post(std::function<void()> callback);
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }
    /// Said during a frame by a screen on which nothing follows a finger or moves fast (an idle
    /// menu): a window may draw the frames after it at a lower rate. Asked anew every frame, so that
    /// the first frame that needs the full rate has it. Only the window's pace reads it; game time
    /// goes on by the real seconds of each frame, as ever.
    void AllowCalmFrame() { calmFrame_ = true; }
    bool calmFrame() const { return calmFrame_; }

    // Services.
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    RoutineScheduler& routines() { return routines_; }

    void SetRenderBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* renderBackend() const { return backend_; }
    /// Writes this frame, once drawn, as a PNG file. A frame is only whole after the draw, so the
    /// file appears after the frame that asked; one that cannot be written is logged and never appears.
    void RequestScreenCapture(std::string file);
    /// Measures labels for their layout; without one, texts are handed to the backend unfitted.
    void SetTextMeasurer(TextMeasurer* measurer) { textMeasurer_ = measurer; }
    TextMeasurer* textMeasurer() const { return textMeasurer_; }
    /// Pixels of the game's screen: the backend's surface, or the upright play area in its middle
    /// when the surface is wider than the widest aspect (see ScreenFit). Follows the backend.
    int screenWidth() const;
    int screenHeight() const;
    /// Pixels of the whole drawing surface.
    int surfaceWidth() const;
    int surfaceHeight() const;
    /// The game's screen on the surface, in surface pixels with the origin at the top-left.
    Rect playArea() const;
    /// Width over height of the widest screen the game is laid out for; wider surfaces play in an
    /// area of this shape with the backdrop on both sides. 0 (the default) fills any surface.
    void SetWidestAspect(float widthOverHeight) { widestAspect_ = widthOverHeight; }
    void SetClearColor(Color c) { clearColor_ = c; }
    const DrawList& lastDrawList() const { return drawList_; }

    /// Names of the world sorting layers, back to front. Pictures on the first one that span the
    /// screen's whole width are the backdrop: on a surface wider than the screen they carry on to
    /// its edges (see SpriteSystem).
    void SetSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
    int SortingLayerIndex(const std::string& name) const;

    /// A subsystem, created on first use.
    template <class T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// Calls Awake on components added since the last call. Instantiate and screen loads do this
    /// themselves; builders that add components to existing objects call it when done.
    void WakePending();

private:
    friend class GameObject;
    void OnComponentAttached(Component* component);
    void AddSystem(std::type_index type, std::unique_ptr<RuntimeSystem> system);
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void WritePendingCaptures();
    void DestroyNow(GameObject& object);
    void PerformScreenLoad(const std::string& name);

    GameTime time_;
    Input input_;
    Random random_;
    Resources resources_;
    RoutineScheduler routines_;
    RenderBackend* backend_ = nullptr;
    std::vector<std::string> pendingCaptures_;
    TextMeasurer* textMeasurer_ = nullptr;
    Color clearColor_ = Color::FromHex(0x7EC8F0);
    float widestAspect_ = 0.0f;
    DrawList drawList_;
    std::vector<std::string> sortingLayers_{"Background", "Default", "Foreground"};

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<ObjectId, GameObject*> byId_;
    ObjectId nextId_ = 1;
    std::vector<Component*> components_;     // creation order
    std::vector<Component*> pendingAwake_;
    std::uint64_t nextComponentIndex_ = 0;
    bool anyDestroyRequested_ = false;

    std::map<std::string, TemplateBuilder> templates_;
    struct Screen {
        int number;
        ScreenBuilder builder;
    };
    std::map<std::string, Screen> screens_;
    std::string currentScreen_;
    std::optional<std::string> pendingScreen_;

    std::unordered_map<std::type_index, std::unique_ptr<RuntimeSystem>> systems_;
    std::vector<RuntimeSystem*> orderedSystems_;
    std::vector<std::function<void()>> posted_;
    bool appPaused_ = false;
    bool calmFrame_ = false;
    float physicsAccumulator_ = 0.0f;

    friend class GameObject;
    void NoteDestroyRequested() { anyDestroyRequested_ = true; }
};

} // namespace engine

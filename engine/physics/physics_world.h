#pragma once

#include "engine/core/runtime_system.h"
#include "engine/math/vector2.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class Rigidbody2D;
class Runtime;
enum class ForceMode;

/// The 2D physics of the runtime: bodies, solid contacts, trigger callbacks and taps on colliders.
///
/// Game code moves objects through their transforms as it likes; before each step every body is put
/// where its transform is, and after it dynamic bodies write their pose back. Trigger enters and
/// exits are gathered during the step and handed out after it, so handlers may destroy objects or
/// add colliders. Runs after the UI in the input phase, so that buttons claim their touches first.
class PhysicsWorld : public RuntimeSystem {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int Order() const override { return 20; }

    /// World units per second squared; (0, -9.81) unless set.
    Vector2 gravity() const;
    void SetGravity(Vector2 worldGravity);

    // Components call these from Awake; removal comes through OnComponentRemoved.
    void Add(Rigidbody2D* body);
    void Add(Collider* collider);

    /// Colliders of active objects that contain the world point, the most recently made first.
    std::vector<Collider*> OverlapPoint(Vector2 world);

    void OnInput(Input& input) override;
    void OnFixedStep(float dt) override;
    void OnComponentRemoved(Component* component) override;

private:
    friend class Rigidbody2D;
    struct Impl;

    // The live body of a dynamic rigidbody; nothing while it has none (not stepped yet, or inactive).
    std::optional<Vector2> LiveVelocity(const Rigidbody2D& body) const;
    std::optional<float> LiveAngularVelocity(const Rigidbody2D& body) const;
    bool SetLiveVelocity(const Rigidbody2D& body, Vector2 velocity);
    bool SetLiveAngularVelocity(const Rigidbody2D& body, float degreesPerSecond);
    bool Push(const Rigidbody2D& body, Vector2 amount, ForceMode mode);
    bool IsAsleep(const Rigidbody2D& body) const;

    void DispatchTriggers();

    std::unique_ptr<Impl> impl_;
};

} // namespace engine

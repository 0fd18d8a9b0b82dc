#include "engine/physics/physics_world.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tap_tracker.h"
#include "engine/physics/trigger_contacts.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Kinematic bodies ride on Box2D dynamic bodies (see Role::Follower); this much mass lets them shove
// real dynamic bodies without being shoved back by any noticeable amount.
constexpr float kFollowerMass = 1.0e6f;
// Handlers that switch colliders off make further exits; hand those out too, but never loop for ever.
constexpr int kMaxDispatchRounds = 8;
constexpr float kFriction = 0.4f;

/// How a body takes part. Kept in the Box2D body's user data so that the contact filter can read it.
enum class Role : std::uintptr_t {
    /// No rigidbody, or a static one.
    Static = 0,
    /// Falls and collides; writes its pose back after the step.
    Dynamic = 1,
    /// A kinematic rigidbody. Box2D makes contacts only when one side is a dynamic body, so two
    /// kinematic objects would never meet each other's triggers; instead they are dynamic bodies
    /// without gravity, put where their transform is and stilled before every step, whose solid
    /// contacts with anything but real dynamic bodies are filtered out.
    Follower = 2,
};

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// Box2D's user data has no const accessor.
Role RoleOf(b2Body* body) { return static_cast<Role>(body->GetUserData().pointer); }

bool Usable(const ColliderShape& shape) {
    return shape.kind == ColliderShape::Kind::Circle ? shape.radius > 0.0f : shape.size.x > 0.0f && shape.size.y > 0.0f;
}

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    BodyEntry* owner = nullptr;
    b2Fixture* fixture = nullptr;
    // What the fixture was built from; a difference means rebuilding it.
    ColliderShape shape;
    bool sensor = false;
};

/// The one Box2D body of an object that has a rigidbody or colliders.
struct BodyEntry {
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<std::unique_ptr<ColliderEntry>> colliders; // in the order they were added
    b2Body* body = nullptr;
    Role role = Role::Static;
    float appliedMass = 0.0f;
    bool massDirty = true;
    // The transform pose the body was last put at or wrote back; a difference means a script moved it.
    Vector2 lastPosition;
    float lastRotation = 0.0f;
    // Its speeds after the last steps, averaged (see SettleStillGroups), and for how long they have
    // stayed under Box2D's sleep speeds.
    float averageSpeed = 0.0f;
    float averageTurn = 0.0f;
    float stillTime = 0.0f;
    bool sawAsleep = false;
};

} // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    explicit Impl(Runtime& owner) : runtime(owner), world(b2Vec2(0.0f, -9.81f)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Bodies at rest sleep: a settled pile or a bin standing still costs nothing per step. Box2D
        // only looks again at a pair when one side is awake, and nothing it does wakes a body that a
        // script moves, reshapes, switches on or lands a static trigger on; Disturb does that here.
        // Box2D's own test for rest misses a settled pile; SettleStillGroups puts that to sleep.
        world.SetAllowSleeping(true);
    }

    Runtime& runtime;
    b2World world;
    std::vector<std::unique_ptr<BodyEntry>> bodies; // in the order they were made, for repeatable steps
    std::unordered_map<const GameObject*, BodyEntry*> bodyOf;
    std::unordered_map<std::uint64_t, ColliderEntry*> colliderOf;
    std::uint64_t nextColliderId = 1;
    TriggerContacts contacts;
    TapTracker taps;
    std::unordered_map<const b2Body*, BodyEntry*> entryOfBody; // for SettleStillGroups
    std::unordered_set<const b2Body*> visitedBodies;

    // Box2D callbacks: only take notes, the world is locked.
    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return true;
        return RoleOf(a->GetBody()) == Role::Dynamic || RoleOf(b->GetBody()) == Role::Dynamic;
    }

    void Note(b2Contact* contact, bool began) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return; // solid contacts have no callbacks
        const auto idA = static_cast<std::uint64_t>(a->GetUserData().pointer);
        const auto idB = static_cast<std::uint64_t>(b->GetUserData().pointer);
        if (began) {
            contacts.NoteBegin(idA, idB);
        } else {
            contacts.NoteEnd(idA, idB);
        }
    }

    ColliderEntry* FindCollider(std::uint64_t id) const {
        auto it = colliderOf.find(id);
        return it == colliderOf.end() ? nullptr : it->second;
    }

    BodyEntry& EntryFor(GameObject& object) {
        auto it = bodyOf.find(&object);
        if (it != bodyOf.end()) return *it->second;
        auto owned = std::make_unique<BodyEntry>();
        owned->object = &object;
        BodyEntry& entry = *owned;
        bodies.push_back(std::move(owned));
        bodyOf[&object] = &entry;
        return entry;
    }

    b2Body* LiveBody(const Rigidbody2D& rigidbody) const {
        auto it = bodyOf.find(&rigidbody.gameObject());
        if (it == bodyOf.end()) return nullptr;
        const BodyEntry& entry = *it->second;
        return entry.rigidbody == &rigidbody && entry.role == Role::Dynamic ? entry.body : nullptr;
    }

    static Role WantedRole(const BodyEntry& entry) {
        if (!entry.rigidbody) return Role::Static;
        switch (entry.rigidbody->bodyType) {
        case RigidbodyType::Dynamic: return Role::Dynamic;
        case RigidbodyType::Kinematic: return Role::Follower;
        case RigidbodyType::Static: return Role::Static;
        }
        return Role::Static;
    }

    void DestroyBody(BodyEntry& entry) {
        if (!entry.body) return;
        if (entry.role == Role::Dynamic && entry.rigidbody) {
            // A body rebuilt for a new type carries on at the speed it had.
            entry.rigidbody->velocity_ = FromB2(entry.body->GetLinearVelocity());
            entry.rigidbody->angularVelocity_ = entry.body->GetAngularVelocity() / kDegreesToRadians;
        }
        world.DestroyBody(entry.body);
        entry.body = nullptr;
        for (auto& c : entry.colliders) c->fixture = nullptr;
    }

    /// Forgets an object with neither rigidbody nor colliders left; the entry is gone afterwards.
    void DropIfEmpty(BodyEntry& entry) {
        if (entry.rigidbody || !entry.colliders.empty()) return;
        DestroyBody(entry);
        bodyOf.erase(entry.object);
        std::erase_if(bodies, [&entry](const std::unique_ptr<BodyEntry>& b) { return b.get() == &entry; });
    }

    void Sync() {
        for (auto& entry : bodies) SyncBody(*entry);
    }

    void SyncBody(BodyEntry& entry) {
        const Role role = WantedRole(entry);
        // Box2D keeps contact filtering per body; a body of a new kind is simplest made afresh.
        if (entry.body && role != entry.role) DestroyBody(entry);
        const Transform& t = entry.object->transform;
        const Vector2 position = t.position().xy();
        const float rotation = t.rotation();
        const bool enabled = entry.object->activeInHierarchy() && (!entry.rigidbody || entry.rigidbody->simulated);
        if (!entry.body) {
            CreateBody(entry, role, position, rotation, enabled);
        } else if (entry.body->IsEnabled() != enabled) {
            // Disabling destroys the body's contacts, which ends its overlaps.
            entry.body->SetEnabled(enabled);
            if (enabled) Disturb(entry);
        }
        if (SyncFixtures(entry)) {
            entry.massDirty = true;
            Disturb(entry);
        }
        ApplyMass(entry);
        Place(entry, position, rotation);
    }

    /// Wakes what a change of this body may concern: the body itself, or, for a static one that
    /// never wakes, every body it touches or overlaps now, so that enters and exits are seen.
    void Disturb(BodyEntry& entry) {
        b2Body& body = *entry.body;
        if (!body.IsEnabled()) return;
        if (body.GetType() != b2_staticBody) {
            body.SetAwake(true);
            return;
        }
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
        struct Waker final : b2QueryCallback {
            b2Body* self = nullptr;
            bool ReportFixture(b2Fixture* fixture) override {
                b2Body* other = fixture->GetBody();
                if (other != self && other->GetType() != b2_staticBody) other->SetAwake(true);
                return true;
            }
        } waker;
        waker.self = &body;
        for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
            world.QueryAABB(&waker, box);
        }
    }

    void CreateBody(BodyEntry& entry, Role role, Vector2 position, float rotation, bool enabled) {
        b2BodyDef def;
        def.type = role == Role::Static ? b2_staticBody : b2_dynamicBody;
        def.position = ToB2(position);
        def.angle = rotation * kDegreesToRadians;
        def.enabled = enabled;
        def.userData.pointer = static_cast<std::uintptr_t>(role);
        if (role == Role::Dynamic) {
            const Rigidbody2D& rb = *entry.rigidbody;
            def.gravityScale = rb.gravityScale;
            def.linearVelocity = ToB2(rb.velocity_);
            def.angularVelocity = rb.angularVelocity_ * kDegreesToRadians;
        } else {
            def.gravityScale = 0.0f;
            def.fixedRotation = role == Role::Follower; // turned by its transform only
        }
        entry.body = world.CreateBody(&def);
        entry.role = role;
        entry.massDirty = true;
        entry.lastPosition = position;
        entry.lastRotation = rotation;
        // A new body starts awake; its fixtures come in SyncFixtures, which disturbs what they land on.
    }

    /// Makes each collider's fixture match its fields; true when any fixture changed.
    bool SyncFixtures(BodyEntry& entry) {
        bool changed = false;
        for (auto& c : entry.colliders) {
            const Collider& collider = *c->collider;
            const ColliderShape shape = collider.ScaledShape();
            const bool wanted = collider.enabled && Usable(shape);
            if (c->fixture && (!wanted || shape != c->shape || collider.isTrigger != c->sensor)) {
                entry.body->DestroyFixture(c->fixture);
                c->fixture = nullptr;
                changed = true;
            }
            if (!c->fixture && wanted) {
                c->fixture = CreateFixture(*entry.body, shape, collider.isTrigger, c->id);
                c->shape = shape;
                c->sensor = collider.isTrigger;
                changed = true;
            }
        }
        return changed;
    }

    static b2Fixture* CreateFixture(b2Body& body, const ColliderShape& shape, bool sensor, std::uint64_t id) {
        b2FixtureDef def;
        def.density = 1.0f; // only spreads the rigidbody's mass
        def.friction = kFriction;
        def.isSensor = sensor;
        def.userData.pointer = static_cast<std::uintptr_t>(id);
        if (shape.kind == ColliderShape::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = ToB2(shape.center);
            circle.m_radius = shape.radius;
            def.shape = &circle;
            return body.CreateFixture(&def);
        }
        b2PolygonShape box;
        box.SetAsBox(shape.size.x * 0.5f, shape.size.y * 0.5f, ToB2(shape.center), 0.0f);
        def.shape = &box;
        return body.CreateFixture(&def);
    }

    void ApplyMass(BodyEntry& entry) {
        if (entry.role == Role::Static) return;
        const float wanted = entry.role == Role::Follower
                                 ? kFollowerMass
                                 : (entry.rigidbody->mass > 0.0f ? entry.rigidbody->mass : 1.0f);
        if (!entry.massDirty && wanted == entry.appliedMass) return;
        entry.body->SetAwake(true);
        // Box2D spreads the mass over the shapes; keep its centre and inertia, scaled to the wanted mass.
        entry.body->ResetMassData();
        b2MassData data;
        entry.body->GetMassData(&data);
        if (data.mass > 0.0f) data.I *= wanted / data.mass;
        data.mass = wanted;
        entry.body->SetMassData(&data);
        entry.appliedMass = wanted;
        entry.massDirty = false;
    }

    void Place(BodyEntry& entry, Vector2 position, float rotation) {
        b2Body& body = *entry.body;
        const float angle = rotation * kDegreesToRadians;
        if (entry.role == Role::Dynamic) {
            // Moved by a script since the last write-back: follow the script and keep the velocity.
            if (position != entry.lastPosition || rotation != entry.lastRotation) {
                body.SetTransform(ToB2(position), angle);
                body.SetAwake(true);
                entry.sawAsleep = true; // a fresh rest from here
            }
            Rigidbody2D& rb = *entry.rigidbody;
            if (body.GetGravityScale() != rb.gravityScale) {
                body.SetGravityScale(rb.gravityScale);
                body.SetAwake(true);
            }
            if (rb.pendingForce_ != Vector2{}) {
                body.ApplyForceToCenter(ToB2(rb.pendingForce_), true);
                rb.pendingForce_ = {};
            }
        } else {
            if (entry.role == Role::Follower) {
                body.SetLinearVelocity(b2Vec2_zero);
                body.SetAngularVelocity(0.0f);
            }
            // Compared with the body itself, so that a follower nudged by the solver goes back too.
            if (FromB2(body.GetPosition()) != position || body.GetAngle() != angle) {
                body.SetTransform(ToB2(position), angle);
                Disturb(entry);
            }
        }
        entry.lastPosition = position;
        entry.lastRotation = rotation;
    }

    /// Puts to sleep every group of touching bodies that has lain still for Box2D's time to sleep.
    ///
    /// Box2D keeps a clock of its own, but restarts it whenever a body is given a speed and whenever a
    /// contact starts or stops touching, and stops it at any single step faster than its sleep speeds.
    /// In a settled pile of circles the solver's last fractions of a millimetre make neighbours touch
    /// and let go and give a piece a flicker of speed every few steps, and a script pulling each piece
    /// restarts the clock every frame, so the pile never sleeps though nothing in it goes anywhere.
    /// Here a body is still while its speeds, averaged over about the time to sleep, stay under the
    /// sleep speeds; a speed counts at most twice the sleep speed, so that a flicker weighs little and
    /// a body that has just stopped is not held awake by the speed it came in at.
    void SettleStillGroups(float dt) {
        const float weight = std::min(1.0f, dt / b2_timeToSleep);
        bool anyRested = false;
        for (auto& entry : bodies) {
            b2Body* body = entry->body;
            if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
            if (!body->IsAwake()) {
                entry->sawAsleep = true;
                continue;
            }
            const float speed = std::min(body->GetLinearVelocity().Length(), 2.0f * b2_linearSleepTolerance);
            const float turn = std::min(std::fabs(body->GetAngularVelocity()), 2.0f * b2_angularSleepTolerance);
            if (entry->sawAsleep) {
                // Woken or moved by a script since the last step: its rest starts again.
                entry->sawAsleep = false;
                entry->averageSpeed = speed;
                entry->averageTurn = turn;
                entry->stillTime = 0.0f;
            } else {
                entry->averageSpeed += (speed - entry->averageSpeed) * weight;
                entry->averageTurn += (turn - entry->averageTurn) * weight;
            }
            if (!body->IsSleepingAllowed() || entry->averageSpeed > b2_linearSleepTolerance ||
                entry->averageTurn > b2_angularSleepTolerance) {
                entry->stillTime = 0.0f;
                continue;
            }
            entry->stillTime += dt;
            anyRested = anyRested || entry->stillTime >= b2_timeToSleep;
        }
        if (!anyRested) return;

        // Bodies that touch must sleep together: an awake one would wake the rest at the next step.
        // The maps are kept between steps only so that their memory is.
        entryOfBody.clear();
        visitedBodies.clear();
        for (auto& entry : bodies) {
            if (entry->body && entry->body->IsAwake() && entry->body->GetType() != b2_staticBody) entryOfBody[entry->body] = entry.get();
        }
        std::vector<BodyEntry*> group;
        std::vector<b2Body*> pending;
        for (auto& seed : bodies) {
            if (seed->stillTime < b2_timeToSleep || !entryOfBody.contains(seed->body)) continue;
            if (!visitedBodies.insert(seed->body).second) continue;
            group.clear();
            pending.assign(1, seed->body);
            bool still = true;
            while (!pending.empty()) {
                b2Body* body = pending.back();
                pending.pop_back();
                auto found = entryOfBody.find(body);
                if (found == entryOfBody.end()) {
                    still = false; // one Box2D has not woken yet; it will at the next step
                    continue;
                }
                BodyEntry* member = found->second;
                group.push_back(member);
                still = still && member->stillTime >= b2_timeToSleep;
                for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
                    const b2Contact& contact = *edge->contact;
                    if (!contact.IsTouching() || !contact.IsEnabled()) continue;
                    if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) continue;
                    b2Body* other = edge->other;
                    if (other->GetType() == b2_staticBody || !visitedBodies.insert(other).second) continue;
                    pending.push_back(other);
                }
            }
            if (!still) continue;
            for (BodyEntry* member : group) {
                member->body->SetAwake(false);
                member->sawAsleep = true;
            }
        }
    }

    /// Kinematic bodies given a velocity move their transform by it.
    void AdvanceKinematic(float dt) {
        for (auto& entry : bodies) {
            const Rigidbody2D* rb = entry->rigidbody;
            if (!rb || rb->bodyType != RigidbodyType::Kinematic || !rb->simulated) continue;
            if (!entry->object->activeInHierarchy()) continue;
            Transform& t = entry->object->transform;
            if (rb->velocity_ != Vector2{}) t.Translate(Vector3(rb->velocity_ * dt));
            if (rb->angularVelocity_ != 0.0f) t.SetRotation(t.rotation() + rb->angularVelocity_ * dt);
        }
    }

    void WriteBack() {
        for (auto& entry : bodies) {
            if (entry->role != Role::Dynamic || !entry->body || !entry->body->IsEnabled()) continue;
            Transform& t = entry->object->transform;
            const b2Vec2 p = entry->body->GetPosition();
            t.SetPosition({p.x, p.y, t.position().z});
            t.SetRotation(entry->body->GetAngle() / kDegreesToRadians);
            // Read back, so that rounding through a parent is not taken for a script's move.
            entry->lastPosition = t.position().xy();
            entry->lastRotation = t.rotation();
        }
    }

    /// Calls the trigger hook on every component of the receiver's object.
    void Deliver(std::uint64_t receiverId, std::uint64_t otherId, bool began) {
        const ColliderEntry* receiver = FindCollider(receiverId);
        if (!receiver || !FindCollider(otherId)) return;
        GameObject& object = receiver->collider->gameObject();
        // Inactive objects hear no news, but an exit is owed to whoever heard the enter.
        if (began && !object.activeInHierarchy()) return;
        std::vector<Component*> listeners;
        for (const auto& c : object.components()) listeners.push_back(c.get());
        for (Component* listener : listeners) {
            // A handler may have removed either object (a screen loaded at once): look both up each time.
            if (!FindCollider(receiverId)) return;
            const ColliderEntry* other = FindCollider(otherId);
            if (!other) return;
            if (began) {
                listener->OnTriggerEnter(*other->collider);
            } else {
                listener->OnTriggerExit(*other->collider);
            }
        }
    }
};

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 worldGravity) { impl_->world.SetGravity(ToB2(worldGravity)); }

void PhysicsWorld::Add(Rigidbody2D* body) {
    BodyEntry& entry = impl_->EntryFor(body->gameObject());
    if (entry.rigidbody && entry.rigidbody != body) {
        Log::Warning("a second Rigidbody2D on " + body->gameObject().name + " is ignored");
        return;
    }
    entry.rigidbody = body;
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->physicsId_ != 0) return;
    BodyEntry& entry = impl_->EntryFor(collider->gameObject());
    auto owned = std::make_unique<ColliderEntry>();
    owned->collider = collider;
    owned->id = impl_->nextColliderId++;
    owned->owner = &entry;
    collider->physicsId_ = owned->id;
    impl_->colliderOf[owned->id] = owned.get();
    entry.colliders.push_back(std::move(owned));
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 world) {
    impl_->Sync();
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        std::vector<std::uint64_t> ids;
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->TestPoint(point)) ids.push_back(static_cast<std::uint64_t>(fixture->GetUserData().pointer));
            return true;
        }
    } query;
    query.point = ToB2(world);
    constexpr float kReach = 0.001f;
    b2AABB box;
    box.lowerBound = {world.x - kReach, world.y - kReach};
    box.upperBound = {world.x + kReach, world.y + kReach};
    impl_->world.QueryAABB(&query, box);
    // Ids grow with every collider added, so the highest is the newest.
    std::sort(query.ids.begin(), query.ids.end(), std::greater<>());
    std::vector<Collider*> found;
    for (std::uint64_t id : query.ids) {
        if (const ColliderEntry* entry = impl_->FindCollider(id)) found.push_back(entry->collider);
    }
    return found;
}

void PhysicsWorld::OnInput(Input& input) { impl_->taps.Track(input, impl_->runtime, *this); }

void PhysicsWorld::OnFixedStep(float dt) {
    impl_->AdvanceKinematic(dt);
    impl_->Sync();
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->SettleStillGroups(dt);
    impl_->WriteBack();
    DispatchTriggers();
}

void PhysicsWorld::DispatchTriggers() {
    for (int round = 0; round < kMaxDispatchRounds; ++round) {
        std::vector<TriggerContacts::Change> changes = impl_->contacts.TakeChanges();
        if (changes.empty()) break;
        // The solver notes contacts in an order of its own; callers expect the order objects were made.
        std::stable_sort(changes.begin(), changes.end(), [](const auto& x, const auto& y) {
            return std::minmax(x.a, x.b) < std::minmax(y.a, y.b);
        });
        for (const TriggerContacts::Change& change : changes) {
            impl_->Deliver(change.a, change.b, change.began);
            impl_->Deliver(change.b, change.a, change.began);
        }
    }
}

void PhysicsWorld::OnComponentRemoved(Component* component) {
    Impl& im = *impl_;
    if (auto* collider = dynamic_cast<Collider*>(component)) {
        ColliderEntry* entry = im.FindCollider(collider->physicsId_);
        if (!entry) return;
        BodyEntry& owner = *entry->owner;
        if (entry->fixture) owner.body->DestroyFixture(entry->fixture);
        // Its pairs go without an exit: the other side's handler must not be handed a dying collider.
        im.contacts.Forget(entry->id);
        im.colliderOf.erase(entry->id);
        owner.massDirty = true;
        std::erase_if(owner.colliders, [entry](const std::unique_ptr<ColliderEntry>& c) { return c.get() == entry; });
        im.DropIfEmpty(owner);
        return;
    }
    if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(component)) {
        auto it = im.bodyOf.find(&rigidbody->gameObject());
        if (it == im.bodyOf.end() || it->second->rigidbody != rigidbody) return;
        BodyEntry& entry = *it->second;
        entry.rigidbody = nullptr;
        im.DropIfEmpty(entry); // with colliders left, the next sync makes the body static
    }
}

std::optional<Vector2> PhysicsWorld::LiveVelocity(const Rigidbody2D& body) const {
    const b2Body* live = impl_->LiveBody(body);
    if (!live) return std::nullopt;
    return FromB2(live->GetLinearVelocity());
}

std::optional<float> PhysicsWorld::LiveAngularVelocity(const Rigidbody2D& body) const {
    const b2Body* live = impl_->LiveBody(body);
    if (!live) return std::nullopt;
    return live->GetAngularVelocity() / kDegreesToRadians;
}

bool PhysicsWorld::SetLiveVelocity(const Rigidbody2D& body, Vector2 velocity) {
    b2Body* live = impl_->LiveBody(body);
    if (!live) return false;
    live->SetLinearVelocity(ToB2(velocity));
    return true;
}

bool PhysicsWorld::SetLiveAngularVelocity(const Rigidbody2D& body, float degreesPerSecond) {
    b2Body* live = impl_->LiveBody(body);
    if (!live) return false;
    live->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
    return true;
}

bool PhysicsWorld::IsAsleep(const Rigidbody2D& body) const {
    const b2Body* live = impl_->LiveBody(body);
    return live && live->IsEnabled() && !live->IsAwake();
}

bool PhysicsWorld::Push(const Rigidbody2D& body, Vector2 amount, ForceMode mode) {
    b2Body* live = impl_->LiveBody(body);
    if (!live) return false;
    if (mode == ForceMode::Impulse) {
        live->ApplyLinearImpulseToCenter(ToB2(amount), true);
    } else {
        live->ApplyForceToCenter(ToB2(amount), true);
    }
    return true;
}

} // namespace engine

/*
 * Builds tweens that read and write a transform's position, rotation or scale. Most pair a getter
 * with a guarded setter and pass them to Linked, which creates the tween and ties it to the
 * transform's life; BlendableLocalRotateBy does its own linking because it tweens a delta instead
 * of the pose. The single-axis moves share PositionAxis, and the Euler rotations convert their
 * target and use the quaternion versions. A null transform yields an empty handle throughout.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/scene/Ref.h"

namespace Engine::Tweens {
namespace {

template <class T>
ValueTweenHandle<T> Linked(Transform* t, Getter<T> get, Setter<T> set, const T& end,
                           float duration) {
    // Arguments are evaluated before this check, so Guarded also runs for a null transform and Ref
    // must accept a null pointer.
    if (!t) return {};
    // The getters capture the raw pointer with no check of their own, so they depend on this link
    // to end the tween when the object dies.
    return To<T>(std::move(get), std::move(set), end, duration).SetLink(t->Life());
}

// A setter that writes only while the transform lives (the tween's link stops it next
// update; this guards the update in which the object dies).
template <class F> auto Guarded(Transform* t, F f) {
    // Holds its own copy of f. The generic parameter lets the same wrapper serve float, vector and
    // quaternion tweens.
    return [ref = Ref<Transform>(t), f](auto value) {
        if (Transform* live = ref.Get()) f(*live, value);
    };
}

} // namespace

ValueTweenHandle<Vector3> Move(Transform* t, const Vector3& world, float duration) {
    return Linked<Vector3>(
        t, [t] { return t->Position(); },
        Guarded(t, [](Transform& x, Vector3 v) { x.SetPosition(v); }), world, duration);
}

// One axis of a position, read and written through the transform's own accessors (world
// or local), so that the other two axes keep what they have when the tween writes.
template <int Axis, auto Get, auto Set>
ValueTweenHandle<float> PositionAxis(Transform* t, float target, float duration) {
    // The accessors are template arguments, so the lambdas need to capture nothing but the
    // transform.
    return Linked<float>(
        t, [t] { return (t->*Get)()[Axis]; },
        Guarded(t,
                [](Transform& x, float v) {
                    // Read afresh at each write. With a position of (1, 2, 3), axis 1 and v = 5,
                    // this writes (1, 5, 3), so tweens of different axes can run side by side.
                    Vector3 p = (x.*Get)();
                    p[Axis] = v;
                    (x.*Set)(p);
                }),
        target, duration);
}

template <int Axis> ValueTweenHandle<float> MoveAxis(Transform* t, float target, float duration) {
    // Fixes the accessor pair to world space; Axis is 0, 1 or 2 for x, y or z.
    return PositionAxis<Axis, &Transform::Position, &Transform::SetPosition>(t, target, duration);
}

ValueTweenHandle<float> MoveX(Transform* t, float x, float duration) {
    return MoveAxis<0>(t, x, duration);
}
ValueTweenHandle<float> MoveY(Transform* t, float y, float duration) {
    return MoveAxis<1>(t, y, duration);
}
ValueTweenHandle<float> MoveZ(Transform* t, float z, float duration) {
    return MoveAxis<2>(t, z, duration);
}

ValueTweenHandle<Vector3> LocalMove(Transform* t, const Vector3& local, float duration) {
    return Linked<Vector3>(
        t, [t] { return t->LocalPosition(); },
        Guarded(t, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }), local, duration);
}

template <int Axis>
ValueTweenHandle<float> LocalMoveAxis(Transform* t, float target, float duration) {
    // The local-space counterpart: motion of a parent does not enter the values read or written.
    return PositionAxis<Axis, &Transform::LocalPosition, &Transform::SetLocalPosition>(t, target,
                                                                                       duration);
}

ValueTweenHandle<float> LocalMoveY(Transform* t, float y, float duration) {
    return LocalMoveAxis<1>(t, y, duration);
}
ValueTweenHandle<float> LocalMoveZ(Transform* t, float z, float duration) {
    return LocalMoveAxis<2>(t, z, duration);
}

ValueTweenHandle<Quaternion> LocalRotateQuaternion(Transform* t, const Quaternion& local,
                                                   float duration) {
    return Linked<Quaternion>(
        t, [t] { return t->LocalRotation(); },
        Guarded(t, [](Transform& x, Quaternion q) { x.SetLocalRotation(q); }), local, duration);
}

ValueTweenHandle<Quaternion> RotateQuaternion(Transform* t, const Quaternion& world,
                                              float duration) {
    return Linked<Quaternion>(
        t, [t] { return t->Rotation(); },
        Guarded(t, [](Transform& x, Quaternion q) { x.SetRotation(q); }), world, duration);
}

ValueTweenHandle<Quaternion> Rotate(Transform* t, const Vector3& worldEuler, float duration) {
    // Converting to a quaternion drops whole turns: a target of 370 degrees about one axis is the
    // same orientation as 10. LocalRotateAsAngles keeps them.
    return RotateQuaternion(t, QuatFromEuler(worldEuler), duration);
}

ValueTweenHandle<Quaternion> LocalRotate(Transform* t, const Vector3& localEuler, float duration) {
    return LocalRotateQuaternion(t, QuatFromEuler(localEuler), duration);
}

ValueTweenHandle<Vector3> LocalRotateAsAngles(Transform* t, const Vector3& localEuler,
                                              float duration) {
    // Interpolates three plain numbers, so going from 0 to 720 on one axis makes two full turns.
    // The start is whatever angles the transform reports for its present rotation.
    return Linked<Vector3>(
        t, [t] { return t->LocalEulerAngles(); },
        Guarded(t, [](Transform& x, Vector3 e) { x.SetLocalEulerAngles(e); }), localEuler,
        duration);
}

ValueTweenHandle<Vector3> BlendableLocalRotateBy(Transform* t, const Vector3& eulerDelta,
                                                 float duration) {
    if (!t) return {};
    // The angles applied so far. They are shared because the setter is stored as a const copy,
    // which could not change a member of its own, and further copies must go on from the same
    // value.
    auto applied = std::make_shared<Vector3>(0);
    return Value<Vector3>(Vector3(0), eulerDelta, duration,
                          Guarded(t,
                                  [applied](Transform& x, Vector3 e) {
                                      // Undoes the turn already applied and adds the new one.
                                      // About a single axis, going from 30 to 40 degrees gives a
                                      // step of 10. Successive steps cancel out, so with nothing
                                      // else rotating the transform the total is exactly the turn
                                      // for e, and a return to 0 takes it all back.
                                      const Quaternion step =
                                          glm::inverse(QuatFromEuler(*applied)) * QuatFromEuler(e);
                                      // Multiplies the current rotation instead of setting one,
                                      // which keeps what others wrote since the last step.
                                      x.SetLocalRotation(x.LocalRotation() * step);
                                      *applied = e;
                                  }))
        .SetLink(t->Life());
}

ValueTweenHandle<Vector3> Scale(Transform* t, const Vector3& scale, float duration) {
    return Linked<Vector3>(
        t, [t] { return t->LocalScale(); },
        Guarded(t, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }), scale, duration);
}

ValueTweenHandle<Vector3> Scale(Transform* t, float uniform, float duration) {
    // Spreads the one factor over all three axes.
    return Scale(t, Vector3(uniform), duration);
}

} // namespace Engine::Tweens

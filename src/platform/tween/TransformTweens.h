#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

// Tweens of a transform's pose. Each is linked to the transform's object, so it dies
// quietly with it.
namespace Engine::Tweens {

ValueTweenHandle<Vector3> Move(Transform* t, const Vector3& world, float duration);
ValueTweenHandle<float> MoveX(Transform* t, float x, float duration);
ValueTweenHandle<float> MoveY(Transform* t, float y, float duration);
ValueTweenHandle<float> MoveZ(Transform* t, float z, float duration);
ValueTweenHandle<Vector3> LocalMove(Transform* t, const Vector3& local, float duration);
ValueTweenHandle<float> LocalMoveY(Transform* t, float y, float duration);
ValueTweenHandle<float> LocalMoveZ(Transform* t, float z, float duration);
// To Euler angles the shortest way round.
ValueTweenHandle<Quaternion> Rotate(Transform* t, const Vector3& worldEuler, float duration);
ValueTweenHandle<Quaternion> LocalRotate(Transform* t, const Vector3& localEuler, float duration);
// Through the angles themselves, so that a turn of 360 degrees or more is a real turn
// (with SetRelative: "turn by").
ValueTweenHandle<Vector3> LocalRotateAsAngles(Transform* t, const Vector3& localEuler,
                                              float duration);
ValueTweenHandle<Quaternion> LocalRotateQuaternion(Transform* t, const Quaternion& local,
                                                   float duration);
ValueTweenHandle<Quaternion> RotateQuaternion(Transform* t, const Quaternion& world,
                                              float duration);
// Turns by `eulerDelta` on top of whatever else rotates the transform meanwhile.
ValueTweenHandle<Vector3> BlendableLocalRotateBy(Transform* t, const Vector3& eulerDelta,
                                                 float duration);
ValueTweenHandle<Vector3> Scale(Transform* t, const Vector3& scale, float duration);
ValueTweenHandle<Vector3> Scale(Transform* t, float uniform, float duration);

} // namespace Engine::Tweens

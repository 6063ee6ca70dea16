#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Component.h"

// Position, rotation and scale in a parent's space. Rotation is Euler angles in degrees;
// the 2D world sees the z angle, and x/y turns of 180 degrees mirror, as sprites flip.
class Transform : public Component {
public:
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local);

    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 local);
    float rotationZ() const { return eulerAngles().z; }
    Quaternion rotation() const { return Quaternion::Euler(eulerAngles()); }
    void SetRotation(Quaternion q) { SetEulerAngles(q.euler); }
    Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
    void SetLocalRotation(Quaternion q) { SetLocalEulerAngles(q.euler); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 lossyScale() const;

    Vector2 right() const;  // the local x axis in world space
    Vector2 up() const;     // the local y axis in world space

    void Translate(Vector3 delta);  // in world space
    void Rotate(float degreesZ);

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(size_t(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Transform* Find(const std::string& path) const;  // "child/grandchild", among children only
    bool IsChildOf(const Transform* other) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    // Changes whenever the world placement of this transform changes (the physics bridge syncs on it): the
    // newest change stamp on the way to the root, so a move stamps one transform, not its whole subtree.
    std::uint64_t version() const {
        std::uint64_t v = stamp_;
        for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->stamp_);
        return v;
    }

protected:
    friend class GameObject;
    friend class Engine;
    void CopyFrom(const Transform& other);

private:
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx, y' = b*x + d*y + ty
        float tx = 0, ty = 0, tz = 0;
        float angleZ = 0;
    };
    const Affine& World() const;
    void Invalidate();
    void MarkDirty();
    void DetachFromParent();

    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    std::uint64_t stamp_ = 0;  // when this transform's own placement last changed
};

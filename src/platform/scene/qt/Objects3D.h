#pragma once

#include "platform/scene/View3D.h"

#include <QImage>
#include <QQuaternion>
#include <QVector3D>
#include <QtQuick3D/QQuick3DGeometry>
#include <QtQuick3D/QQuick3DInstancing>
#include <QtQuick3D/private/qquick3dcustomcamera_p.h>
#include <QtQuick3D/private/qquick3ddirectionallight_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dpointlight_p.h>

namespace scene
{

// The toolkit's 3D space is the game's mirrored in z: its cameras look along -z. These are the only conversions.

inline QVector3D ToQt(Vec3 v)
{
    return {v.x, v.y, -v.z};
}

inline Vec3 FromQt(QVector3D v)
{
    return {v.x(), v.y(), -v.z()};
}

inline QQuaternion ToQt(Quat q)
{
    return {q.w, -q.x, -q.y, q.z};
}

inline Quat FromQt(QQuaternion q)
{
    return {-q.x(), -q.y(), q.z(), q.scalar()};
}

struct Texture3D::Pixels
{
    QImage image;
};

/// What the layer keeps beside each 3D object of the toolkit.
struct State3D
{
    virtual ~State3D() = default;

    Model3D::Billboard billboard = Model3D::Billboard::None;
    Material3D material;
    /// The picture that a model showed last, and whether it has shown one.
    std::weak_ptr<const Texture3D::Pixels> picture;
    bool hasShownPicture = false;
    size_t triangles = 0;
    size_t instances = 0;
    Camera3D::Projection kind = Camera3D::Projection::Perspective;
    float fieldOfView = 60;
    float orthographicHeight = 10;
    float nearClip = 0.1f, farClip = 2000;
    float shiftX = 0, shiftY = 0;
    float range = 0;
};

template <class Base>
class Tracked final : public Base, public State3D
{
public:
    explicit Tracked(QQuick3DNode* parent) : Base(parent) {}
};

inline State3D* StateOf(QObject* object)
{
    return dynamic_cast<State3D*>(object);
}

/// A mesh handed to the toolkit.
class MeshGeometry : public QQuick3DGeometry
{
public:
    explicit MeshGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {}
    void Set(const Mesh3D& mesh);
};

/// The copies of an instanced model.
class InstanceTable : public QQuick3DInstancing
{
public:
    explicit InstanceTable(QQuick3DObject* parent) : QQuick3DInstancing(parent) {}
    void Set(const std::vector<Instance3D>& instances);

private:
    QByteArray getInstanceBuffer(int* instanceCount) override;

    QByteArray mTable;
    int mCount = 0;
};

}

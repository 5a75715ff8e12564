#pragma once

#include "platform/scene/Space.h"
#include "platform/scene/Sprite.h"

#include <cstdint>
#include <span>
#include <vector>

namespace scene
{

/// A part of a picture, in texture coordinates: from its left and its bottom, as fractions of the whole.
struct TextureArea
{
    float u = 0, v = 0, width = 1, height = 1;

    bool operator==(const TextureArea&) const = default;
};

/// Triangles in the game's 3D space, built on the processor: the basic shapes, the stadium's own pieces and the
/// ball's trails. Each triangle's corners turn about its normal the way x turns into y about z, so that the side
/// its normal faces is the side that is drawn.
struct Mesh3D
{
    struct Vertex
    {
        Vec3 position;
        Vec3 normal = Vec3::Up();
        /// Texture coordinates, with v = 0 at the picture's bottom.
        float u = 0, v = 0;
        Tint color;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }

    /// Adds the other mesh, turned, scaled and then moved.
    void Append(const Mesh3D& other, Vec3 offset = {}, Quat rotation = {}, Vec3 scale = {1, 1, 1});
    /// Gives every vertex the colour, for a material that draws vertex colours.
    Mesh3D& Colored(Tint color);

    /// Centred on the origin.
    static Mesh3D Box(Vec3 size);
    static Mesh3D Sphere(float radius, int segments = 16);
    /// Upright, from y = 0 to the height, with caps.
    static Mesh3D Cylinder(float radius, float height, int segments = 16);
    /// Upright, its base at y = 0.
    static Mesh3D Cone(float radius, float height, int segments = 16);
    /// Flat on the ground, facing up, centred on the origin: width along x and depth along z.
    static Mesh3D Plane(float width, float depth);
    /// Flat on the ground between two radii, facing up. An inner radius of 0 gives a disc.
    static Mesh3D Ring(float innerRadius, float outerRadius, int segments = 32);
    /// Upright, facing back along -z towards a camera that looks forward: for figures, numbers and signs. Its base
    /// is at y = 0 and the picture's bottom is there. It shows the whole picture or the part given.
    static Mesh3D Quad(float width, float height, TextureArea picture = {});
    /// A flat strip along the points, its width across them and facing `up` as far as it can: a ball's trail or its
    /// shadow on the turf. Fewer than two points give nothing. Each point's colour, where given, shades the strip
    /// there, so that a trail can fade along its length.
    static Mesh3D Ribbon(std::span<const Vec3> points, float width, Vec3 up = Vec3::Up(),
                         std::span<const Tint> colors = {});
};

}

#pragma once

#include "platform/content/FieldText.h"
#include "platform/render/Picture.h"

/// The meshes that a scene can ask for, each centred on its object.
enum class Shape {
    None,
    Quad,   ///< upright, in x and y
    Plane,  ///< level, in x and z, with the picture's top far away
    Box,
    Sphere,
};

inline EnumNames<Shape> enumNames(Shape) {
    return {{"None", Shape::None},
            {"Quad", Shape::Quad},
            {"Plane", Shape::Plane},
            {"Box", Shape::Box},
            {"Sphere", Shape::Sphere}};
}

/// Each flat face shows the picture `tiles` times across and up. The tiles are quads of their own, because a
/// frame of an atlas can't be repeated by its texture coordinates.
Mesh makeShape(Shape shape, Vec3 size, const Picture& picture, Vec2 tiles);

/// A band of radius 1 about the origin on which the picture goes round `repeat` times, with its middle on the
/// horizon. Its top and bottom rows reach on to the poles.
void makeSky(Mesh& mesh, const Picture& picture, int repeat);

#pragma once

// What the core needs of components that live on higher floors. They implement these beside `ObjBase`, and
// the core finds them with `Object::get`.

#include "platform/base/Math.h"

struct StringLocalized;

/// A sprite whose quad can be built anew.
class Redrawable {
public:
    virtual void Redraw() = 0;

protected:
    ~Redrawable() = default;
};

/// A sprite that shows a frame of an atlas.
class AtlasSprite : public Redrawable {
public:
    /// Of the frame, in world units.
    virtual Vec2 getSize() const = 0;

protected:
    ~AtlasSprite() = default;
};

/// A text in both languages.
class Caption {
public:
    /// Shows from the next `redraw` on.
    virtual void setText(const StringLocalized& strLoc) = 0;
    virtual void redraw() = 0;

protected:
    ~Caption() = default;
};

/// A menu made of sprites.
class OpenableMenu {
public:
    virtual void Activate() = 0;
    /// From now on closing only hides the menu, and doesn't delete it.
    virtual void makeHideble() = 0;

protected:
    ~OpenableMenu() = default;
};

#pragma once

#include "support/GameTest.h"

/// For tests of one component on one tappable object.
class BehaviourTest : public GameTest {
protected:
    /// Replaces `thing` by an object 100 units square with a `T`, and runs a frame. `fields` are the
    /// attributes of the component, and `attributes` and `inside` belong to the object.
    template <class T>
    Ref<T> place(std::string_view fields = "", std::string_view attributes = "",
                 std::string_view inside = "") {
        ObjBase::Delete(thing);
        thing =
            load(fmt::format(R"(<object name="thing" {}><BoxCollider size="100 100 1"/><{} {}/>{}</object>)",
                             attributes, ComponentType::of<T>().name, fields, inside));
        return thing->get<T>();
    }

    Ref<Object> thing;
};

#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Object.h"

/// Sets one word around x 0, as `FONT::getText` does.
using WordSetter = std::function<Object&(std::string_view word)>;

/// A new object at the origin whose children are the letters of `text`, in justified lines from x 0 to
/// `width` and from y 0 down. Paragraphs end at backslashes or, in a text without any, at line feeds. `space`
/// is what `FONT::getSpaceSize` gives.
Object& setWrappedText(std::string_view text, float width, Vec2 space, const WordSetter& setWord);

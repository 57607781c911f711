#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A line of the story, written once for both the panel that shows it and the voice clip named by its id.
struct StoryLine {
    std::string id;
    std::string text;
};

/// The lines of "story/<name>.xml", in their order. Throws `ContentError` when the file is missing or
/// damaged.
std::vector<StoryLine> readStoryLines(std::string_view name);

#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/render/Bitmap.h"

/// The real pixels of the scene as it is now, drawn off-screen. It works in any `EngineTest`.
class Screenshot {
public:
    Screenshot();

    /// The pixel that lies that far to the right of the screen's middle, and above it.
    Pixel at(int x, int y) const;
    /// Writes a PNG. A relative path ends in the test's data folder, which is deleted.
    void save(const std::filesystem::path& file) const;

private:
    Bitmap bitmap;
};

/// Matches a `Pixel` by its red, green and blue, give or take the rounding of a driver.
testing::Matcher<Pixel> Shows(Pixel color);

void PrintTo(Pixel pixel, std::ostream* out);

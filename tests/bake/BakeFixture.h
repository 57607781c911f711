#pragma once

#include <gmock/gmock.h>

#include "bake/Bake.h"

/// An empty content folder to write sources into, with a baked folder and a cache of its own.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        create_directories(paths.content);
        writeFile(paths.iconSet, R"({"width": 2, "height": 2,
            "icons": {"flag": {"body": "<path fill='#f00' d='M0 0h1v2H0z'/><path d='M1 0h1v2H1z'/>"}},
            "aliases": {"flag-mirrored": {"parent": "flag", "hFlip": true}}})");
    }

    void write(const Path& source, std::string_view text) { writeFile(paths.content / source, text); }

    /// A source with a mistake, and a word of the message that it must cause.
    struct Mistake {
        std::string source, text, message;
    };

    void expectEachToFail(const std::vector<Mistake>& mistakes) {
        using testing::HasSubstr;
        for (const auto& [source, text, message] : mistakes) {
            write(source, text);
            EXPECT_THAT(bake(paths).failures,
                        testing::ElementsAre(AllOf(HasSubstr(source), HasSubstr(message))));
            remove(paths.content / source);
        }
    }

    ScratchFolder root;
    BakePaths paths{root / "content",    root / "baked", root / "cache",
                    root / "icons.json", TYPEFACE_FILE,  SOUNDFONT_FILE};
};

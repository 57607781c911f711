/*
 * Describes each atlas as a job that yields a texture, a property list and a material.
 * addPictureJobs works out the digests at once but leaves the drawing to the job, so an atlas that
 * is up to date costs no rendering. Art atlases are drawn by a shared Gallery and font atlases by
 * drawGlyphs; both pass through atlasJob, which packs the frames.
 */
#include "bake/PictureJobs.h"

#include <memory>

#include "bake/Digest.h"
#include "bake/Gallery.h"
#include "bake/Glyphs.h"
#include "bake/Recipes.h"

namespace {

/// Clear pixels kept around a trimmed picture, in which its outline fades out when it is turned or scaled.
constexpr int trimMargin = 1;

Job atlasJob(const std::string& name, const Path& source, const std::string& inputDigest,
             const std::function<std::vector<Frame>()>& drawFrames) {
    return {
        .source = source,
        .digest = digestOf({pictureRecipe, name, inputDigest}),
        .outputs = {"textures/" + name + ".png", "textures/" + name + ".plist", "materials/" + name + ".xml"},
        .make = [name, drawFrames] {
            // The three texts must come in the order of the outputs above.
            const Atlas atlas = packAtlas(drawFrames());
            return std::vector{atlas.texture.toPng(), atlas.propertyList,
                               "<material texture=\"" + name + "\"/>\n"};
        }};
}

std::string artDigest(const Gallery& gallery, const std::string& atlas,
                      const std::vector<std::string>& pictures) {
    std::vector<std::string_view> inputs;
    for (const std::string& picture : pictures) {
        // The name goes in beside the digest, so renaming a picture makes the atlas stale even if
        // its drawing is the same.
        inputs.push_back(picture);
        inputs.push_back(gallery.digest(atlas + "/" + picture));
    }
    return digestOf(inputs);
}

std::vector<Frame> drawArt(const Gallery& gallery, const std::string& atlas,
                           const std::vector<std::string>& pictures) {
    std::vector<Frame> frames;
    for (const std::string& picture : pictures) {
        const Image image = gallery.render(atlas + "/" + picture);
        frames.emplace_back(picture, image, image.visibleBox(trimMargin));
    }
    return frames;
}

}  // namespace

void addPictureJobs(const BakePaths& paths, std::vector<Job>& jobs) {
    // Shared, because the jobs run after this function has returned; each art job's closure keeps
    // the gallery alive.
    const auto gallery = std::make_shared<const Gallery>(paths.content / "art", paths.iconSet);
    for (const auto& atlas : gallery->atlases()) {
        const auto& [name, pictures] = atlas;
        // The closure copies the atlas's name and list, as the map they come from is gone after
        // the loop.
        jobs.push_back(atlasJob(name, paths.content / "art" / name, artDigest(*gallery, name, pictures),
                                [gallery, atlas] { return drawArt(*gallery, atlas.first, atlas.second); }));
    }
    // One digest serves all styles; in atlasJob the atlas's name sets them apart.
    const std::string typefaceDigest = digestOf({readFile(paths.typeface)});
    for (const FontStyle& style : fontStyles()) {
        jobs.push_back(atlasJob(std::string(style.atlas), paths.typeface, typefaceDigest,
                                [paths, style] { return drawGlyphs(paths.typeface, style); }));
    }
}

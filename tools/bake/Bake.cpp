/*
 * Gathers a job for each thing to bake, from pictures and sounds to plain copies, and hands them
 * all to `runJobs`. Jobs carry a digest of their input and a function that makes the output later.
 */
#include "bake/Bake.h"

#include "bake/Digest.h"
#include "bake/PictureJobs.h"
#include "bake/SoundJobs.h"

namespace {

constexpr std::string_view copiedFolders[] = {"scenes", "templates", "animations", "xml",
                                              "story",  "materials", "video"};

Job copyJob(const Path& file, const std::string& output) {
    // The file is read now for its digest and again whenever `make` runs, so its bytes aren't held
    // in between.
    return {.source = file,
            .digest = digestOf({readFile(file)}),
            .outputs = {output},
            .make = [file] { return std::vector{readFile(file)}; },
            .worthCaching = false};
}

std::vector<Job> allJobs(const BakePaths& paths) {
    std::vector<Job> jobs;
    addPictureJobs(paths, jobs);
    addSoundJobs(paths, jobs);
    for (const std::string_view folder : copiedFolders) {
        for (const Path& file : filesBelow(paths.content / folder)) {
            // The output keeps its path below the content folder, as in "scenes/a.xml".
            jobs.push_back(copyJob(file, file.lexically_relative(paths.content)));
        }
    }
    jobs.push_back(copyJob(paths.typeface, "fonts/interface.ttf"));
    return jobs;
}

}  // namespace

BakeReport bake(const BakePaths& paths) {
    try {
        // `filesBelow` takes a missing folder for an empty one, so a wrong content path has to be
        // caught here.
        if (!is_directory(paths.content)) throw BakeError(paths.content, "is no folder");
        return runJobs(allJobs(paths), paths.baked, paths.cache);
    } catch (const std::exception& error) {
        // Errors thrown while jobs are being gathered also end here, as the report's one failure.
        return {.failures = {error.what()}};
    }
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Files.h"

/// One piece of work: a few outputs that are made together.
struct Job {
    std::string source;                ///< what a failure is blamed on
    std::string digest;                ///< of everything that the outputs' bytes depend on
    std::vector<std::string> outputs;  ///< relative to the baked folder
    /// Returns the bytes of each output, in order. Runs on any thread.
    std::function<std::vector<std::string>()> make;
    bool worthCaching = true;
};

struct BakeReport {
    int made = 0;     ///< jobs that had to run
    int fetched = 0;  ///< jobs whose outputs the cache held
    std::vector<std::string> failures;
};

/// Brings `baked` up to date with the jobs, on all cores, and removes what none of them makes.
/// A job that fails leaves its outputs as they were. Any number of bakes may share both folders.
BakeReport runJobs(const std::vector<Job>& jobs, const Path& baked, const Path& cache);

#pragma once

#include "bake/Bake.h"

/// Adds a job for each atlas of the art folder and for each font atlas.
void addPictureJobs(const BakePaths& paths, std::vector<Job>& jobs);

#pragma once

#include "bake/Bake.h"

/// Adds a job for each tune, effect and story line.
void addSoundJobs(const BakePaths& paths, std::vector<Job>& jobs);

/// A line with nothing left but words and the plain punctuation that the speech synthesiser can read.
std::string speakable(const std::string& line);

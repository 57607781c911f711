/*
 * Runs the jobs whose outputs are out of date, and keeps a ledger of which digest made each
 * output. runJobs locks the baked folder, drops orphans, marks stale jobs and saves the ledger,
 * all before the first job starts. The workers then fetch each job's files from the cache or make
 * them, and the ledger is saved again once they are done. Ledger and report are shared by the
 * workers and change only under one mutex.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

/// For each output, the digest of the job that made it.
using Ledger = std::map<std::string, std::string>;

constexpr auto ledgerName = ".ledger";
constexpr auto lockName = ".lock";

Ledger readLedger(const Path& file) {
    Ledger ledger;
    // Without a ledger every output counts as stale.
    if (!std::filesystem::exists(file)) return ledger;
    std::istringstream lines(readFile(file));
    for (std::string digest, output; lines >> digest >> std::quoted(output);) ledger[output] = digest;
    return ledger;
}

void writeLedger(const Path& file, const Ledger& ledger) {
    std::ostringstream lines;
    for (const auto& [output, digest] : ledger) lines << digest << ' ' << std::quoted(output) << '\n';
    writeFile(file, lines.str());
}

void removeOrphans(const std::vector<Job>& jobs, const Path& baked, Ledger& ledger) {
    // Filled before anything is removed, so that two jobs claiming the same output stop the bake
    // with the files untouched.
    std::map<std::string, std::string> sources;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            const auto [other, isNew] = sources.emplace(output, job.source);
            if (!isNew) throw BakeError(job.source, output + " is also made from " + other->second);
        }
    }
    // Only what the ledger lists is ours to remove.
    std::erase_if(ledger, [&](const auto& entry) {
        if (sources.contains(entry.first)) return false;
        std::filesystem::remove(baked / entry.first);
        return true;
    });
}

/// The jobs that have to run. Their outputs lose their digests, since a bake may be cut off at any moment.
std::vector<const Job*> markStale(const std::vector<Job>& jobs, const Path& baked, Ledger& ledger) {
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        const auto isFresh = [&](const std::string& output) {
            // The digest alone isn't enough: an output that was deleted by hand has to be made
            // again.
            return ledger[output] == job.digest && std::filesystem::exists(baked / output);
        };
        if (std::ranges::all_of(job.outputs, isFresh)) continue;
        // Marks all outputs of the job, even those that were still fresh, since they are made
        // together. The word must not equal a real digest.
        for (const std::string& output : job.outputs) ledger[output] = "stale";
        stale.push_back(&job);
    }
    return stale;
}

struct Batch {
    std::vector<std::string> files;
    bool fromCache = false;
};

Batch fetchOrMake(const Job& job, const Path& cache) {
    if (!job.worthCaching) return {job.make()};

    // Whoever comes second waits for the first, instead of doing the same work.
    const Path entry = cache / job.digest;
    const FileLock lock(entry / lockName);
    std::vector<Path> cached;
    // Cached files are named by their position, 0, 1 and so on, so the order of a job's outputs
    // has to match what make returns.
    for (size_t i = 0; i < job.outputs.size(); ++i) cached.push_back(entry / std::to_string(i));

    Batch batch;
    // One file missing, as after a bake cut off between two writes, and the whole job is made
    // again.
    batch.fromCache = std::ranges::all_of(cached, [](const Path& file) { return exists(file); });
    if (batch.fromCache) {
        for (const Path& file : cached) batch.files.push_back(readFile(file));
    } else {
        batch.files = job.make();
        for (size_t i = 0; i < cached.size(); ++i) writeFile(cached[i], batch.files.at(i));
    }
    return batch;
}

void onAllCores(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& run) {
    // Declared before the workers, because they use it until they are joined.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each worker draws the next index until they run out: with 3 jobs and 8 workers, at
            // least five draw 3 or more and stop at once. An exception that left run would end the
            // program, so the caller's function has to catch its own. The threads join when the
            // vector is destroyed, so this function returns after the last job.
            for (size_t i = next++; i < jobs.size(); i = next++) run(*jobs[i]);
        });
    }
}

}  // namespace

BakeReport runJobs(const std::vector<Job>& jobs, const Path& baked, const Path& cache) {
    const FileLock lock(baked / lockName);
    Ledger ledger = readLedger(baked / ledgerName);
    removeOrphans(jobs, baked, ledger);
    const std::vector<const Job*> stale = markStale(jobs, baked, ledger);
    // Saved before any output is touched: if the bake is cut off, the next one finds these jobs
    // marked stale.
    writeLedger(baked / ledgerName, ledger);

    BakeReport report;
    std::mutex results;
    onAllCores(stale, [&](const Job& job) {
        try {
            const Batch batch = fetchOrMake(job, cache);
            // Files are written outside the mutex, so that jobs don't wait for each other, and
            // before the digest is noted, so that the ledger doesn't vouch for a file that isn't
            // there.
            for (size_t i = 0; i < job.outputs.size(); ++i)
                writeFile(baked / job.outputs[i], batch.files.at(i));
            const std::scoped_lock guard(results);
            for (const std::string& output : job.outputs) ledger[output] = job.digest;
            ++(batch.fromCache ? report.fetched : report.made);
        } catch (const std::exception& error) {
            // The outputs keep their stale mark, so the next bake tries this job again.
            const std::scoped_lock guard(results);
            report.failures.push_back(job.source + ": " + error.what());
        }
    });
    writeLedger(baked / ledgerName, ledger);
    // Workers finish in no fixed order; sorting gives the same failures the same report.
    std::ranges::sort(report.failures);
    return report;
}

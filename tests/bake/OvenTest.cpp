/*
 * Runs small counted jobs through runJobs, and a few sources through bake, to see which outputs
 * are made anew, fetched from the cache, kept or removed. The baked folder and the cache last for
 * a whole test, so each run builds on the one before.
 */
#include <atomic>
#include <thread>

#include "BakeFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OvenTest : public BakeFixture {
protected:
    Job job(const std::string& output, const std::string& text) {
        // The pause makes bakes in several threads overlap, and the text "broken" makes the job
        // fail. The lambda holds this, so a job must not outlive the test.
        return {"source of " + output, text, {output}, [this, text] {
                    ++runs;
                    if (text == "broken") throw BakeError("is broken");
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return std::vector{text};
                }};
    }

    BakeReport run(const std::vector<Job>& jobs) { return runJobs(jobs, paths.baked, paths.cache); }

    std::atomic<int> runs = 0;
};

TEST_F(OvenTest, MakesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    run({job("a", "one"), job("with blank/b", "two"), job("c", "three")});
    const BakeReport report = run({job("a", "one"), job("c", "four")});
    EXPECT_EQ(report.made, 1);
    EXPECT_EQ(report.fetched, 0);
    EXPECT_EQ(readFile(paths.baked / "c"), "four");
    EXPECT_FALSE(exists(paths.baked / "with blank/b"));

    remove(paths.baked / "a");
    // The output of a is gone and c goes back to its first text. The cache still has both from the
    // first run, so neither is made again.
    EXPECT_EQ(run({job("a", "one"), job("c", "three")}).fetched, 2);
    EXPECT_EQ(readFile(paths.baked / "a"), "one");
}

TEST_F(OvenTest, CheckoutsThatBakeAtOnceShareTheWork) {
    {
        // The threads join at the end of this block, before runs is read.
        std::vector<std::jthread> bakes;
        for (const char* checkout : {"x", "y", "z"}) {
            bakes.emplace_back(
                [this, checkout] { runJobs({job("a", "one")}, root / checkout, paths.cache); });
        }
    }
    EXPECT_EQ(runs, 1);
    for (const char* checkout : {"x", "y", "z"}) EXPECT_EQ(readFile(root / checkout / "a"), "one");
}

TEST_F(OvenTest, AFailureKeepsTheOldOutputAndIsTriedAgain) {
    run({job("a", "one")});
    // The second round shows that a failure is not cached.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(run({job("a", "broken")}).failures, ElementsAre("source of a: is broken"));
        EXPECT_EQ(readFile(paths.baked / "a"), "one");
    }
}

TEST_F(OvenTest, CopiesPlainSourcesButNotOverAnotherOutput) {
    write("scenes/start.xml", "<scene/>");
    EXPECT_THAT(bake(paths).failures, IsEmpty());
    EXPECT_EQ(readFile(paths.baked / "scenes/start.xml"), "<scene/>");
    EXPECT_TRUE(exists(paths.baked / "fonts/interface.ttf"));

    // A bake makes an output of this name by itself, so the source would compete with it.
    write("materials/font-base.xml", "<material/>");
    EXPECT_THAT(bake(paths).failures, ElementsAre(HasSubstr("materials/font-base.xml is also made from")));
}

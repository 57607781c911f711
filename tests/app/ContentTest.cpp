/*
 * Loads the baked content of the game itself and runs it for a while. The names come from listing
 * the baked folders, so a new animation file or place is covered as soon as it is baked, while the
 * friends are named by hand.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachine.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/XmlFile.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;
using ContentTest = GameTest;

std::vector<std::string> contentNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(bakedFolder() + "/" + folder)) {
        names.push_back(file.path().stem());
    }
    return names;
}

TEST_F(ContentTest, EveryClipAndMachineOfTheContentLoads) {
    for (const std::string& name : contentNames("animations")) {
        const std::unique_ptr<XmlFile> file = content().readXml("animations/" + name + ".xml");
        for (const pugi::xml_node each : file->root().children()) {
            // An asset's full name is the stem of its file, a slash and its own name: a clip
            // "slide" in toy.xml is "toy/slide".
            const std::string full = name + "/" + each.attribute("name").value();
            const bool isClip = std::string_view(each.name()) == "clip";
            EXPECT_TRUE(isClip ? bool(findAsset<AnimationClip>(full)) : bool(findAsset<StateMachine>(full)))
                << full;
        }
    }
}

TEST_F(ContentTest, EveryPlaceMovesWithoutErrors) {
    int places = 0;
    for (const std::string& name : contentNames("templates")) {
        if (!name.starts_with("PLACE-")) continue;
        ++places;
        const Ref<Object> place = content().instantiate(name);
        runFor(2);
        // After two seconds even a short clip must still run, so an animation in a place has to
        // loop or last longer.
        for (const Ref<Animation>& each : place->getAllBelow<Animation>()) {
            EXPECT_TRUE(each->isPlaying()) << each->path();
        }
        EXPECT_THAT(takeErrors(), IsEmpty()) << name;
    }
    // Without a matching template the loop would check nothing and pass.
    EXPECT_GT(places, 0);
}

TEST_F(ContentTest, EveryFriendMakesEveryMoveAndShowsOneFaceThroughout) {
    for (const char* name : {"FRADIK", "BORDUF", "TUMPIK", "VIRMA"}) {
        const Ref<Object> figure = content().instantiate(name);
        Animator& animator = *figure->get<Animator>();
        for (const StateMachine::State& state : animator.machine->states) {
            animator.trigger(state.name);
            for (int frame = 0; frame < 100; ++frame) {
                runFrames();
                int faces = 0;
                figure->forTree(
                    [&](Object& each) { faces += each.active() && each.name.starts_with("face-"); });
                // Checked after each step, since a change of state could show two faces or none
                // for a moment.
                ASSERT_EQ(faces, 1) << name << " " << state.name;
            }
            // A move that does not loop must be over within the 100 steps and have led back to
            // idle.
            EXPECT_EQ(animator.state(), state.clip->loop ? state.name : "idle");
        }
    }
}

}  // namespace

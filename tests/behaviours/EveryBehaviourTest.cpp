#include "sprites/TouchObject.h"
#include "support/GameTest.h"

namespace {

std::vector<std::string> behaviourNames() {
    ComponentTypes types;
    addBehaviourTypes(types);
    std::vector<std::string> names;
    for (const auto& [name, type] : types.all()) names.emplace_back(name);
    return names;
}

class EveryBehaviourTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Longer than any default duration or pause.
    static constexpr double A_WHILE = 2.5;

    /// A behaviour may delete its own object at any of these steps.
    void putThroughItsPaces(const Ref<Object>& thing) {
        runFor(A_WHILE);
        if (thing) finger.tap(*thing);
        runFor(A_WHILE);
        finger.drag({0, 0}, {200, 100});
        finger.lift();
        send("OF_NO_CONCERN");
        runFor(A_WHILE);
    }
};

TEST_P(EveryBehaviourTest, LivesAWholeLifeOnItsDefaults) {
    const Ref<Object> stage = Object::create("stage", root);
    ObjBase& director = stage->add<TouchObject>();
    const Ref<Object> thing =
        load(R"(<object><BoxCollider size="100 100 1"/><)" + GetParam() + "/></object>", stage);
    putThroughItsPaces(thing);

    director.freeze();
    finger.tap({0, 0});
    director.unfreeze();

    if (thing) {
        const Ref<Object> twin = thing->clone(stage);
        finger.tap(*thing);
        ObjBase::Delete(thing);  // in the middle of whatever the tap began
        putThroughItsPaces(twin);
    }
    ObjBase::Delete(stage);
    runFor(A_WHILE);

    // An exception and a placement that is no finite number are errors too.
    EXPECT_THAT(takeErrors(), testing::Each(testing::EndsWith("is missing")));
}

INSTANTIATE_TEST_SUITE_P(Types, EveryBehaviourTest, testing::ValuesIn(behaviourNames()),
                         [](const auto& each) { return each.param; });

}  // namespace

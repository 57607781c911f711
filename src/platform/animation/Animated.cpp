#include "platform/animation/Animated.h"

#include "platform/Engine.h"
#include "platform/content/Fields.h"

void Animated::describe(Fields& fields) {
    fields.add("phase", phase);
    fields.add("speed", baseSpeed);
}

void Animated::stepAll() {
    std::vector<Ref<Animated>>& all = engine().state<Listed>().all;
    // By index: a clip that switches an object on can lengthen the list.
    for (size_t i = 0; i < all.size(); ++i) {
        Animated* each = all[i].get();
        if (each && each->running()) guarded(*each, [each] { each->animate(dt()); });
    }
    std::erase_if(all, [](const Ref<Animated>& each) {
        if (each) each->listed = each->running();
        return !each || !each->listed;
    });
}

void Animated::onEnable() {
    if (!std::exchange(listed, true)) engine().state<Listed>().all.emplace_back(this);
}

/*
 * Gives components their messages, freezing, sounds, animation and tree searches. SendMessage and
 * SendMessageUp end in the root's MessageManager, while SendMessageDown goes to its broadcast; the
 * two static ones make the root first if it is missing. The playAudio overloads funnel into the
 * static PlayAudio, which checks state shared through the engine: the mute switch and the clips
 * displaced lately. Randomizers for animation lists and the names already reported missing are
 * kept per component instead.
 */
#include "core/ObjBase.h"

#include <algorithm>

#include "core/ROOT.h"
#include "core/Roles.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {

/// For this long a clip that was displaced from its source is refused.
constexpr float REFUSAL_SECONDS = 0.25f;

struct AudioData {
    Asset<AudioClip> clip;
    // When the clip was displaced, not when it began to play.
    double startTime;
};

// One instance serves the whole engine, so muting or refusing a clip affects the players of all
// components.
struct SoundEffects {
    bool mute = false;
    std::vector<AudioData> audioList;  ///< the clips that were displaced lately

    void AddAudio(Asset<AudioClip> clip) { audioList.push_back({std::move(clip), now()}); }

    // Old entries go only when a clip is looked up; no timer clears them.
    void CheckAudioList() {
        std::erase_if(audioList,
                      [](const AudioData& each) { return since(each.startTime) > REFUSAL_SECONDS; });
    }

    // Compares names, so two assets of the same name are refused together. Entries can be empty,
    // because PlayAudio also records the clip of a source that had none.
    bool HasAudio(const AudioClip& clip) {
        CheckAudioList();
        return std::ranges::any_of(
            audioList, [&](const AudioData& each) { return each.clip && each.clip->name == clip.name; });
    }
};

SoundEffects& soundEffects() {
    return engine().state<SoundEffects>();
}

// Doesn't test `parent` itself, and doesn't look below a match: of two nested objects with the
// name, only the outer one is found.
void findWithNameDeepArray(const Object& parent, std::string_view name, std::vector<Ref<Object>>& found) {
    for (Object* child = parent.firstChild(); child; child = child->nextSibling()) {
        if (child->name == name) {
            found.emplace_back(child);
        } else {
            findWithNameDeepArray(*child, name, found);
        }
    }
}

// A string literal is held in `std::any` as `const char*`, so that type is tried first. A key that
// is neither this nor a `std::string` makes the second cast throw.
std::string keyOf(const std::any& key) {
    const auto* literal = std::any_cast<const char*>(&key);
    return literal ? *literal : std::any_cast<std::string>(key);
}

}  // namespace

void ObjBase::describe(Fields& fields) {
    fields.add("ignoreFreeze", ignoreFreeze);
    fields.add("free", free);
}

Ref<Object> ObjBase::Root() {
    const Ref<ROOT> root = ROOT::Instance();
    return root ? &root->object() : nullptr;
}

// Must come before a use of `ROOT::Instance()` that doesn't check for null, as in the static
// senders below.
void ObjBase::initROOT() {
    if (!Root()) Object::create("Root").add<ROOT>();
}

void ObjBase::SendMessage(std::string_view message) {
    if (const Ref<ROOT> root = object().getAbove<ROOT>()) root->MessageManager(message);
}

void ObjBase::SendMessageUp(std::string_view message) {
    if (message.empty()) return;
    initROOT();
    ROOT::Instance()->MessageManager(message);
}

void ObjBase::SendMessageDown(std::string_view message) {
    if (message.empty()) return;
    initROOT();
    ROOT::Instance()->SendMessageDown(message);
}

// The flag changes before the hook runs, so the hook sees the new state, and children follow their
// parent. There is no test for a repeated call: freezing twice calls `onFreeze` twice.
void ObjBase::setFrozen(bool freezing) {
    if (ignoreFreeze) return;
    frozen = freezing;
    freezing ? onFreeze() : onUnfreeze();
    for (const Ref<Object>& child : object().children()) {
        if (!child) continue;  // a hook may have deleted it
        // Each component descends by itself. Two on one object reach its children twice, and one
        // with `ignoreFreeze` doesn't hold back the other, so hooks must bear repeated calls.
        for (const Ref<ObjBase>& component : child->getAll<ObjBase>()) {
            if (component) component->setFrozen(freezing);
        }
    }
}

bool& ObjBase::mute() {
    return soundEffects().mute;
}

AudioSource& ObjBase::GetAudioSource(Object& player) {
    return player.getOrAdd<AudioSource>();
}

AudioSource& ObjBase::GetAudioSource() {
    // The source is looked up, or added, on first use and again if the reference has become empty.
    if (!audioSource) audioSource = GetAudioSource(object());
    return *audioSource;
}

// If a player changes from clip A to B, a request for A 0.1 seconds later is refused on any
// player; after 0.3 seconds it plays again. Playing the clip that a source already holds displaces
// nothing, so it can be repeated at once.
void ObjBase::PlayAudio(Ref<Object> player, Asset<AudioClip> clip) {
    if (mute() || !player || !clip || soundEffects().HasAudio(*clip)) return;
    AudioSource& source = GetAudioSource(*player);
    if (source.clip() != clip) {
        // Has to precede `setClip`, after which the source no longer knows the old clip.
        soundEffects().AddAudio(source.clip());
        source.setClip(std::move(clip));
    }
    source.play();
}

void ObjBase::playAudio() {
    if (alive()) PlayAudio(object(), GetAudioSource().clip());
}

void ObjBase::playAudio(const Asset<AudioClip>& clip) {
    if (!clip || mute() || !alive()) return;
    // With the clip set here, PlayAudio finds no change and records no displaced clip. If it
    // refuses the new clip, that clip stays set but isn't started.
    GetAudioSource().setClip(clip);
    playAudio();
}

void ObjBase::playAudio(const std::vector<Asset<AudioClip>>& clips) {
    if (!clips.empty()) playAudio(dice().pick(clips));
}

void ObjBase::playAudio(std::string_view clipName) {
    playAudio(findAsset<AudioClip>(clipName));
}

void ObjBase::SetAnimation(Ref<Animation> anime, const Asset<AnimationClip>& clip) {
    if (anime && clip) anime->setClip(clip);
}

void ObjBase::PlayAnimation(Ref<Animation> anime, const Asset<AnimationClip>& clip, float duration) {
    if (!anime || !clip) return;
    anime->setClip(clip);
    // A clip of 2 seconds with a duration of 0.5 gets speed 4. Without a duration the speed is
    // left as it was.
    if (duration > 0) anime->setSpeed(clip->length / duration);
    anime->play();
}

void ObjBase::SetAnimationSpeed(Ref<Animation> anime, float speed) {
    if (anime) anime->setSpeed(speed);
}

void ObjBase::playAnimation(const Asset<AnimationClip>& clip) {
    PlayAnimation(object().getOrAdd<Animation>(), clip);
}

void ObjBase::playAnimation(const std::vector<Asset<AnimationClip>>& clips) {
    playAnimation(getAnimData(clips).rnd.pick(clips));
}

// Lists are told apart by address, not content, so a list must stay in place between calls to keep
// its random order; a copy starts a new one. The returned reference holds only until another list
// is added, which may move the entries.
ObjBase::AnimationData& ObjBase::getAnimData(const std::vector<Asset<AnimationClip>>& clips) {
    const auto known = std::ranges::find(animDataList, &clips, &AnimationData::clips);
    return known != animDataList.end() ? *known
                                       : animDataList.emplace_back(AnimationData{&clips, Randomizer()});
}

Ref<Object> ObjBase::findWithNameDeep(Ref<Object> objParent, std::string_view findName) {
    return objParent ? objParent->find(findName) : nullptr;
}

std::vector<Ref<Object>> ObjBase::findWithNameDeepSet(Ref<Object> objParent, std::string_view findName) {
    std::vector<Ref<Object>> found;
    if (objParent) findWithNameDeepArray(*objParent, findName, found);
    return found;
}

std::vector<Ref<Object>> ObjBase::findWithNameDeepSet(std::string_view findName) const {
    return findWithNameDeepSet(object(), findName);
}

// Visits the whole tree without stopping at a match.
Ref<Object> ObjBase::findObjectById(Ref<Object> objParent, int id) {
    if (!objParent) return nullptr;
    Ref<Object> found;
    objParent->forTree([&](Object& each) {
        if (each.id() == id) found = each;
    });
    return found;
}

Ref<Object> ObjBase::findObjectById(const std::vector<Ref<Object>>& objs, int id) {
    const auto found =
        std::ranges::find_if(objs, [id](const Ref<Object>& each) { return each && each->id() == id; });
    return found == objs.end() ? nullptr : *found;
}

std::vector<Ref<Object>> ObjBase::GetChilds(Ref<Object> parentObj) {
    return parentObj ? parentObj->children() : std::vector<Ref<Object>>();
}

std::vector<Ref<Object>> ObjBase::GetChilds(Ref<Object> parentObj, std::string_view containerName) {
    return GetChilds(findWithNameDeep(parentObj, containerName));
}

std::vector<Ref<Object>> ObjBase::GetChildsList(Ref<Object> parentObj, std::string_view containerName) {
    return GetChilds(parentObj, containerName);
}

int ObjBase::GetChildCount(Ref<Object> obj) {
    int count = 0;
    // Each descendant is counted once, by its parent: two children, one with three of its own,
    // give 2 + 3 = 5.
    if (obj) obj->forTree([&](Object& each) { count += each.childCount(); });
    return count;
}

float ObjBase::GetAlpha(Ref<Object> obj) {
    for (const Object* each = obj.get(); each; each = each->firstChild()) {
        if (const Ref<Renderer> renderer = each->get<Renderer>()) return renderer->alpha();
    }
    return 1;
}

void ObjBase::SetAlpha(Ref<Object> obj, float a) {
    if (!obj) return;
    obj->forTree([a](Object& each) {
        if (const Ref<Renderer> renderer = each.get<Renderer>()) renderer->setAlpha(a);
    });
}

void ObjBase::RedrawSprite(Ref<Object> obj) {
    if (!obj) return;
    // An object gets one redraw at most; the AtlasSprite has precedence.
    if (const Ref<AtlasSprite> atlasSprite = obj->get<AtlasSprite>()) {
        atlasSprite->Redraw();
    } else if (const Ref<Redrawable> plainSprite = obj->get<Redrawable>()) {
        plainSprite->Redraw();
    }
    for (const Ref<Object>& child : GetChilds(obj)) RedrawSprite(child);
}

// The scale turns z round and the half turn negates x and z, so z is restored and only x is
// mirrored: on an unturned object (1, 2, 3) goes to (1, 2, -3) and then to (-1, 2, 3).
void ObjBase::flip(Ref<Object> obj) {
    if (!obj) return;
    obj->setLocalScale(obj->localScale() * Vec3(1, 1, -1));
    obj->rotate(Y_AXIS, 180);
}

void ObjBase::flip() {
    flip(object());
    // Only this overload keeps the flag; the static one leaves `flipped()` as it was.
    isFlipped = !isFlipped;
}

bool ObjBase::PointInRange(Vec3 pos) const {
    if (const Ref<BoxCollider> box = object().get<BoxCollider>()) {
        const Vec3 offset = abs(pos - object().position() - box->center());
        // Depth is ignored, and a point on the border counts as inside.
        return offset.x <= box->size().x / 2 && offset.y <= box->size().y / 2;
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const std::optional<RayHit> hit = physics().raycast(camera->screenRay(camera->worldToScreen(pos)));
    // The hit must be on this very object; one on a child or on something else gives false.
    return hit && hit->object.get() == &object();
}

void ObjBase::Delete(Ref<Object> obj) {
    if (obj) obj->destroy();
}

std::optional<std::map<std::string, std::any>> ObjBase::Hash(const std::vector<std::any>& args) {
    if (args.size() % 2 != 0) {
        Log::error("Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }
    std::map<std::string, std::any> table;
    // When a key occurs twice, the later value wins.
    for (size_t i = 0; i < args.size(); i += 2) table[keyOf(args[i])] = args[i + 1];
    return table;
}

std::string ObjBase::intToString(int n) {
    constexpr int GROUP = 3;
    std::string text = std::to_string(n);
    const int firstDigit = n < 0 ? 1 : 0;
    // Works from the right, so an inserted blank doesn't shift the places still to come: 1234567
    // becomes "1234 567", then "1 234 567". Stopping at the first digit keeps a blank from
    // following the sign: -123456 gives "-123 456".
    for (int at = static_cast<int>(text.size()) - GROUP; at > firstDigit; at -= GROUP)
        text.insert(at, 1, ' ');
    return text;
}

Ref<Object> ObjBase::requireObject(std::string_view name) {
    const Ref<Object> found = findWithNameDeep(name);
    require(found, name);
    return found;
}

void ObjBase::reportMissing(std::string_view name) {
    // Remembered per component and by name, so a check made each frame logs once, while another
    // component still reports the same name itself.
    if (std::ranges::find(reportedMissing, name) != reportedMissing.end()) return;
    reportedMissing.emplace_back(name);
    Log::error("{}: \"{}\" is missing", path(), name);
}

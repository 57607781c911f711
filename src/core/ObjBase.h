#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Randomizer.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/content/Fields.h"
#include "platform/scene/Object.h"

class Animation;
class AnimationClip;
class AudioClip;
class AudioSource;

/// The base of nearly every component of the game: the message bus, freezing, sound effects, clips, and
/// searches of the tree. An operation that takes a `Ref` or an `Asset` accepts an empty one, and then does or
/// finds nothing.
class ObjBase : public Component {
public:
    /// Freezing leaves this component alone, and doesn't descend through it.
    bool ignoreFreeze = false;
    bool free = false;
    bool frozen = false;

    void describe(Fields& fields) override;

    int objectId() const { return object().id(); }

    // Messages

    /// The object "Root", below which the whole game lives; empty before `initROOT`.
    static Ref<Object> Root();
    /// Makes the root object, and so starts the game up, unless it exists.
    static void initROOT();

    /// Hands the message to `ROOT::MessageManager`, within this call. An empty message is dropped, and so is
    /// one whose sender is not below the root object.
    void SendMessage(std::string_view message);
    /// The same from anywhere.
    static void SendMessageUp(std::string_view message);
    /// Broadcasts the message, even if it is one that would change the scene.
    static void SendMessageDown(std::string_view message);

    // Freezing descends only through objects that carry an `ObjBase`, and leaves out the other components of
    // this object.

    void freeze() { setFrozen(true); }
    void unfreeze() { setFrozen(false); }

    // Sound effects

    /// Whether all sound effects are switched off.
    static bool& mute();
    /// Added when the object has none.
    static AudioSource& GetAudioSource(Object& player);
    /// A clip that this displaces from the player's source is refused everywhere for the next quarter second.
    static void PlayAudio(Ref<Object> player, Asset<AudioClip> clip);
    /// Plays the clip that the object's source holds.
    void playAudio();
    void playAudio(const Asset<AudioClip>& clip);
    /// Plays any one of them.
    void playAudio(const std::vector<Asset<AudioClip>>& clips);
    void playAudio(std::string_view clipName);

    // Animation clips

    /// Makes the clip the current one without playing it.
    static void SetAnimation(Ref<Animation> anime, const Asset<AnimationClip>& clip);
    /// A `duration` above 0 sets the clip's speed so that it takes that long.
    static void PlayAnimation(Ref<Animation> anime, const Asset<AnimationClip>& clip, float duration = -1);
    static void SetAnimationSpeed(Ref<Animation> anime, float speed);
    void playAnimation(const Asset<AnimationClip>& clip);
    /// Plays the clips of a list in random order, none twice before all have played.
    void playAnimation(const std::vector<Asset<AnimationClip>>& clips);

    // Searches go depth first, and see inactive objects too.

    static Ref<Object> findWithNameDeep(Ref<Object> objParent, std::string_view findName);
    Ref<Object> findWithNameDeep(std::string_view findName) const { return object().find(findName); }
    /// All descendants of that name, except those that lie within another.
    static std::vector<Ref<Object>> findWithNameDeepSet(Ref<Object> objParent, std::string_view findName);
    std::vector<Ref<Object>> findWithNameDeepSet(std::string_view findName) const;
    /// `objParent` itself or a descendant.
    static Ref<Object> findObjectById(Ref<Object> objParent, int id);
    static Ref<Object> findObjectById(const std::vector<Ref<Object>>& objs, int id);

    static std::vector<Ref<Object>> GetChilds(Ref<Object> parentObj);
    /// The children of the descendant `containerName`.
    static std::vector<Ref<Object>> GetChilds(Ref<Object> parentObj, std::string_view containerName);
    std::vector<Ref<Object>> GetChilds() const { return object().children(); }
    static std::vector<Ref<Object>> GetChildsList(Ref<Object> objParent) { return GetChilds(objParent); }
    static std::vector<Ref<Object>> GetChildsList(Ref<Object> parentObj, std::string_view containerName);
    std::vector<Ref<Object>> GetChildsList() const { return GetChilds(); }
    /// Counts all descendants.
    static int GetChildCount(Ref<Object> obj);
    int getChildCount() const { return GetChildCount(object()); }

    // Looks

    /// The alpha of the first renderer on the chain of first children; 1 without one.
    static float GetAlpha(Ref<Object> obj);
    float GetAlpha() const { return GetAlpha(object()); }
    /// Of the object and all its descendants.
    static void SetAlpha(Ref<Object> obj, float a);
    void SetAlpha(float a) { SetAlpha(object(), a); }
    /// Of the object and all its descendants.
    static void RedrawSprite(Ref<Object> obj);
    void RedrawSprite() { RedrawSprite(object()); }
    /// Mirrors the object, and keeps the order in depth of its descendants.
    static void flip(Ref<Object> obj);
    void flip();
    bool flipped() const { return isFlipped; }
    /// Whether the point lies in the object's box collider, taken without turn or scale. Without a box,
    /// whether the main camera sees a collider of the object there.
    bool PointInRange(Vec3 pos) const;

    // Deletion is immediate, descendants first.

    static void Delete(Ref<Object> obj);
    void delete_() { Delete(); }

    /// A table of `args`, taken as text keys and their values in turn. An odd count is an error, and gives
    /// none.
    static std::optional<std::map<std::string, std::any>> Hash(const std::vector<std::any>& args);
    /// The digits in groups of three: "1 234 567".
    static std::string intToString(int n);

protected:
    virtual void OnPause(bool /*pause*/) {}
    /// Hears every broadcast, while the object is active and below the root object. Never gets an empty text.
    virtual void CatchMessage(std::string_view /*message*/) {}
    virtual void onFreeze() {}
    virtual void onUnfreeze() {}

    AudioSource& GetAudioSource();
    void Delete() { object().destroy(); }

    // For what the scene has to supply. A lack is one error in the log that names the object and what it
    // lacks, however often it is met:
    //
    //     if (!require(target, "target")) return;

    /// Whether the field is set or, for a list or a text, holds something.
    template <class Field>
    bool require(const Field& field, std::string_view name) {
        bool present = false;
        if constexpr (requires { field.empty(); }) {
            present = !field.empty();
        } else {
            present = static_cast<bool>(field);
        }
        if (!present) reportMissing(name);
        return present;
    }
    /// The descendant of that name.
    Ref<Object> requireObject(std::string_view name);
    /// The `T` of the descendant of that name.
    template <class T>
    Ref<T> requireComponent(std::string_view name) {
        const Ref<Object> holder = requireObject(name);
        const Ref<T> component = holder ? holder->get<T>() : nullptr;
        if (holder && !component) reportMissing(nameOfType(typeid(T)) + " of " + std::string(name));
        return component;
    }
    void reportMissing(std::string_view name);

private:
    friend class ROOT;

    struct AnimationData {
        const std::vector<Asset<AnimationClip>>* clips;  ///< only tells the lists apart
        Randomizer rnd;
    };

    bool isFree() const { return free; }
    void setFrozen(bool freezing);
    AnimationData& getAnimData(const std::vector<Asset<AnimationClip>>& clips);

    bool isFlipped = false;
    Ref<AudioSource> audioSource;
    std::vector<AnimationData> animDataList;
    std::vector<std::string> reportedMissing;
};

/*
 * Spawns short-lived objects for effects and lets each run until it deletes itself. Flying
 * particles and falling items get a linear tween whose completion deletes them. A smoke source
 * instead gives each clone its own component, hands its traits over to it, and the clone then
 * drifts, grows and fades by its own age. The rain spawns nothing: it fades sprites that are
 * already among its children. Timing rests on stored moments compared with the clock, where a
 * negative one means that nothing is scheduled or running yet.
 */
#include "behaviours/Weather.h"

#include <algorithm>

#include "behaviours/AnimationPlayers.h"
#include "behaviours/Lookups.h"
#include "behaviours/RandomPoints.h"
#include "platform/render/Fade.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "sprites/ResourceManager.h"
#include "sprites/SpriteTextureMap2D.h"

namespace {

/// `startClouds` releases this many, each a second older than the last.
constexpr int HEAD_START_CLOUDS = 10;
// Each cloud's `sampleScale` is multiplied by a random share between this and 1, so that
// neighbours differ in size.
constexpr float SMALLEST_CLOUD_SHARE = 0.9f;
// A share of `windDirection` itself, not a fixed angle: a direction of 90 spreads from 81 to 99,
// while a direction of 0 doesn't spread at all.
constexpr float MOST_DEVIATION = 0.1f;
/// Gravity, for a cloud's hundredth of a unit of mass.
constexpr float CLOUD_PULL = 0.01f * 9.8f;
/// The shares of a cloud's life in which it fades.
constexpr float FADE_OUT_SHARE = 0.3f;
// With the fade-out's 0.3 this leaves a tenth of the life between the two fades. A cloud that
// lives 5 seconds fades in until 3 and fades out from 3.5.
constexpr float FADE_IN_SHARE = 2 * FADE_OUT_SHARE;
/// Cubic growth begins from this size at least, and has added 1 after this many seconds.
constexpr float LEAST_CUBIC_SIZE = 0.1f;
// The age is divided by this before it is cubed: 5 seconds add 1 to the size factor, 10 seconds
// add 8.
constexpr float CUBIC_SECONDS = 5;

}  // namespace

void ObjectParticle::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("material", material);
    fields.add("sprName", sprName);
    fields.add("nFrom", nFrom);
    fields.add("nTo", nTo);
    fields.add("speedMin", speedMin);
    fields.add("speedMax", speedMax);
    fields.add("timeMin", timeMin);
    fields.add("timeMax", timeMax);
    fields.add("size", size);
    fields.add("delayMin", delayMin);
    fields.add("delayMax", delayMax);
    fields.add("startOnAwake", startOnAwake);
    fields.operation("StartParticles", [this] { StartParticles(); });
    fields.operation("StopParticles", [this] { StopParticles(); });
    fields.operation("generateParticle", [this] { generateParticle(); });
}

void ObjectParticle::onStart() {
    // The upper bound is one more because `nTo` itself may be picked: 1 and 3 give 1, 2 or 3.
    random = Randomizer(nFrom, nTo + 1);
    if (startOnAwake) StartParticles();
}

// Releases at most one particle a frame. The first frame after the first start only sets the time
// of the first particle, so that it too waits for a delay. Each further delay counts from the
// frame of the release, so time lost in a slow frame isn't made up with extra particles.
void ObjectParticle::onFrame() {
    if (!started) return;
    if (nextGenerateTime < 0) scheduleNext();
    if (now() < nextGenerateTime) return;
    generateParticle();
    scheduleNext();
}

void ObjectParticle::scheduleNext() {
    nextGenerateTime = now() + dice().between(delayMin, delayMax);
}

// Works whether or not the emitter is started. The flight is fixed at its beginning: velocity and
// duration are drawn apart, and their product gives the end point, so 100 units a second for 2
// seconds end 200 units away.
void ObjectParticle::generateParticle() {
    if (!require(material, "material")) return;
    const std::string name = sprName + std::to_string(random.GetRandom());
    const Ref<Object> particle = ResourceManager::createSprite(material, name, name);
    particle->setPosition(object().position() + randomPointWithin(size));
    const float time = dice().between(timeMin, timeMax);
    const Vec3 velocity = randomPointBetween(speedMin, speedMax);
    // The particle owns the completion, so that it vanishes even if the emitter does first.
    Tween::moveTo(*particle, particle->position() + velocity * time, time)
        .ease(Ease::Linear)
        .then(*particle, [particle] { deleteParticle(particle); });
}

void SmokeTraits::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("windDirection", windDirection);
    fields.add("windForce", windForce);
    fields.add("useGravitation", useGravitation);
    fields.add("sampleScale", sampleScale);
    fields.add("sampleScaleFrom", sampleScaleFrom);
    fields.add("scaleSpeed", scaleSpeed);
    fields.add("sampleAlfaFrom", sampleAlfaFrom);
    fields.add("rotationTime", rotationTime);
}

// Copies the shared traits one by one and leaves the rest of the component alone. A field added to
// `SmokeTraits` has to be added here as well, or clouds would keep its default whatever the source
// says.
void SmokeTraits::copyTraits(const SmokeTraits& from) {
    windDirection = from.windDirection;
    windForce = from.windForce;
    useGravitation = from.useGravitation;
    sampleScale = from.sampleScale;
    sampleScaleFrom = from.sampleScaleFrom;
    scaleSpeed = from.scaleSpeed;
    sampleAlfaFrom = from.sampleAlfaFrom;
    rotationTime = from.rotationTime;
}

// Replaces the defaults of the base for a source, and through `copyTraits` for its clouds. They
// grow evenly here: the factor is 0.5 at first and 0.5 + 0.1 * 5 = 1 after 5 seconds.
ObjectSmoke::ObjectSmoke() {
    windDirection = 90;
    windForce = 50;
    sampleScaleFrom = 0.5f;
    scaleSpeed = 0.1f;
}

void ObjectSmoke::describe(Fields& fields) {
    SmokeTraits::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToPause", messageToPause);
    fields.add("stateSwitchMessage", stateSwitchMessage);
    fields.add("sample", sample);
    fields.add("generateTime", generateTime);
    fields.add("playOnStart", playOnStart);
    fields.add("cloudLifeTime", cloudLifeTime);
    fields.add("rotationDir", rotationDir);
    fields.add("duration", duration);
    fields.operation("Go", [this] { Go(); });
    fields.operation("startClouds", [this] { startClouds(); });
}

// Begins `duration` anew, even when the source is already running. `lastTime` stays as it is, so a
// restart can't release clouds faster than `generateTime` allows.
void ObjectSmoke::Go() {
    pause = false;
    startTime = now();
}

void ObjectSmoke::onStart() {
    if (playOnStart) Go();
}

void ObjectSmoke::onFrame() {
    if (frozen || pause) return;
    if (since(lastTime) >= generateTime) {
        lastTime = now();
        generateCloud(0);
    }
    // Checked after the release, so a cloud that is due in the last frame still comes out.
    if (duration > 0 && since(startTime) >= duration) pause = true;
}

// The start message counts only while paused, so repeating it doesn't prolong `duration`. The
// checks run one after another: if start and pause had the same text, the source would end up
// paused, and a toggle therefore needs `stateSwitchMessage`.
void ObjectSmoke::CatchMessage(std::string_view message) {
    if (message == messageToStart && pause) Go();
    if (message == messageToPause) pause = true;
    if (message != stateSwitchMessage) return;
    if (pause) return Go();
    pause = true;
}

// Ages run from 0 to 9 seconds, and `pause` plays no part. A cloud that is older than
// `cloudLifeTime` deletes itself on its first frame.
void ObjectSmoke::startClouds() {
    for (int age = 0; age < HEAD_START_CLOUDS; ++age) generateCloud(static_cast<float>(age));
}

// The order matters. The copy is activated because the sample may be inactive. Lifetime and
// turning direction must be set before the cloud's start step, which derives `rotSpeed` from them.
// `setTime` comes last, since it moves the cloud at once by the traits copied before.
Ref<Object> ObjectSmoke::generateCloud(float time) {
    if (!require(sample, "sample")) return nullptr;
    Object& copy = sample->clone(object().position(), object().rotation(), topOf(object()));
    copy.setActive(true);
    auto& cloud = copy.add<ObjectSmokeSample>();
    cloud.copyTraits(*this);
    cloud.sampleName = sample->name;
    cloud.sampleScale *= dice().between(SMALLEST_CLOUD_SHARE, 1);
    cloud.lifeTime = cloudLifeTime;
    cloud.rotationDir = rotationDir != 0 ? static_cast<float>(rotationDir) : dice().sign();
    cloud.setAlfa(sampleAlfaFrom);  // it may be drawn before its start step
    cloud.setTime(time);
    return copy;
}

void ObjectSmokeSample::describe(Fields& fields) {
    SmokeTraits::describe(fields);
    fields.add("sampleName", sampleName);
    fields.add("lifeTime", lifeTime);
    fields.add("rotationDir", rotationDir);
}

// Remembers where the clone was placed. `move()` works out each position from this point and the
// age, so the steps of single frames don't add up errors.
void ObjectSmokeSample::onCreate() {
    startTime = now();
    startPos = object().localPosition();
    dA = dice().between(-MOST_DEVIATION, MOST_DEVIATION);
}

void ObjectSmokeSample::onStart() {
    setAlfa(sampleAlfaFrom);
    // A `rotationTime` of 6 with a direction of -1 gives -60 degrees a second. Otherwise the
    // default speed stays, and `rotationDir` has no effect.
    if (rotationTime > 0) rotSpeed = rotationDir * 360 / rotationTime;
}

// Only `move()` heeds `frozen`: a frozen cloud stands still but goes on fading, and its lifetime
// is still checked.
void ObjectSmokeSample::onFrame() {
    move();
    fade();
    if (since(startTime) > lifeTime) Delete();
}

// Shifts the start into the past rather than storing an age, so everything that reads
// `since(startTime)` agrees.
void ObjectSmokeSample::setTime(float time) {
    startTime = now() - time;
    move();
}

// Position follows from constant acceleration, a * t * t / 2: a wind force of 50 carries a cloud
// 100 units in 2 seconds. Only the turn is added up frame by frame.
void ObjectSmokeSample::move() {
    if (frozen) return;
    const float t = since(startTime);
    Vec2 acceleration = windForce * directionOf((1 + dA) * windDirection);
    if (useGravitation) acceleration.y -= CLOUD_PULL;
    object().setLocalPosition(startPos + Vec3(acceleration * (t * t / 2), 0));
    object().setLocalScale(getScale(t));
    object().rotate(Z_AXIS, rotSpeed * dt());
}

// In cubic growth, a `sampleScaleFrom` of 0 is raised to 0.1, so the factor is 1.1 after 5 seconds
// and 8.1 after 10.
Vec3 ObjectSmokeSample::getScale(float t) const {
    const float factor =
        scaleSpeed > 0 ? sampleScaleFrom + scaleSpeed * t
                       : std::max(sampleScaleFrom, LEAST_CUBIC_SIZE) + std::pow(t / CUBIC_SECONDS, 3.0f);
    return Vec3(factor * sampleScale);
}

// The fade-out is tested first and subtracts from the alpha that the cloud has, so it begins
// without a jump whatever the fade-in has reached. The fade-in is computed from the age instead,
// and is skipped when clouds start opaque.
void ObjectSmokeSample::fade() {
    const float t = since(startTime);
    const float fadeIn = lifeTime * FADE_IN_SHARE;
    const float fadeOut = lifeTime * FADE_OUT_SHARE;
    if (t > lifeTime - fadeOut) {
        setAlfa(std::max(0.0f, ownAlpha(object()).value_or(0) - divideOr(dt(), fadeOut, 1)));
    } else if (t < fadeIn && sampleAlfaFrom < 1) {
        setAlfa(glm::mix(sampleAlfaFrom, 1.0f, divideOr(t, fadeIn)));
    }
}

void ObjectSmokeSample::setAlfa(float a) {
    setOwnAlpha(object(), a);
}

void ObjectSnowFallGenerator::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("itemsNumber", itemsNumber);
    fields.add("range", range);
    fields.add("scaleMin", scaleMin);
    fields.add("scaleMax", scaleMax);
    fields.add("moveVector", moveVector);
    fields.add("moveTimeMin", moveTimeMin);
    fields.add("moveTimeMax", moveTimeMax);
    fields.add("generationDelay", generationDelay);
    fields.operation<int>("generate", [this](int count) { generate(count); });
}

// The children are gathered once, before any copies exist, so that a burst never copies the items
// of an earlier one. They are hidden, and serve only as patterns.
void ObjectSnowFallGenerator::onStart() {
    protos = GetChilds();
    for (const Ref<Object>& proto : protos) proto->setActive(false);
    require(protos, "a child to copy");
}

void ObjectSnowFallGenerator::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
}

// A tap that comes too early is dropped and doesn't lengthen the wait. The first one passes, as
// `lastGenerateTime` begins at minus infinity.
void ObjectSnowFallGenerator::onTapAction() {
    if (since(lastGenerateTime) < generationDelay) return;
    lastGenerateTime = now();
    generate(itemsNumber);
}

// Each item picks its pattern independently, so one child may be copied several times. An empty
// pick is skipped, which makes the burst smaller.
void ObjectSnowFallGenerator::generate(int count) {
    if (protos.empty()) return;
    for (int i = 0; i < count; ++i) {
        if (const Ref<Object> proto = dice().pick(protos)) release(*proto);
    }
}

Vec3 ObjectSnowFallGenerator::getRandomPos() const {
    // Halved because the random point reaches this far to each side: a width of 200 gives -100 to
    // 100.
    return object().position() + randomPointWithin(range / 2.0f);
}

// The item is placed in world space first, as the tween's end is reckoned from the local position
// that results. The random factor multiplies the pattern's own scale. Activation comes last,
// because the pattern is hidden.
void ObjectSnowFallGenerator::release(Object& proto) {
    Object& item = proto.clone(object());
    item.setPosition(getRandomPos());
    item.setLocalScale(item.localScale() * dice().between(scaleMin, scaleMax));
    Tween::moveLocalTo(item, item.localPosition() + moveVector, dice().between(moveTimeMin, moveTimeMax))
        .ease(Ease::Linear)
        .then(item, [&item] { onMoveComplete(item); });
    item.setActive(true);
}

void ObjectRain::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("rainTime", rainTime);
    fields.add("animationSpeedRate", animationSpeedRate);
    fields.add("messageToStart", messageToStart);
    fields.add("onFinishMessage", onFinishMessage);
    fields.add("killOnFinish", killOnFinish);
    fields.operation("Go", [this] { Go(); });
}

void ObjectRain::onStart() {
    animator = object().getOrAdd<ObjectAnimator>();
    // The clip's own speed wouldn't do: the animator sets that anew for every pass.
    animator->speedRate *= animationSpeedRate;
    resetAnimator(false);
    sprs = getSprs();
    setAllAlpha(0);
}

// Children without such a sprite are left out. `onStart` keeps the result, which is why
// `setAllAlpha` checks each entry again.
std::vector<Ref<SpriteTextureMap2D>> ObjectRain::getSprs() const {
    std::vector<Ref<SpriteTextureMap2D>> sprites;
    for (const Ref<Object>& child : GetChilds()) {
        if (const Ref<SpriteTextureMap2D> sprite = child->get<SpriteTextureMap2D>())
            sprites.push_back(sprite);
    }
    return sprites;
}

void ObjectRain::setAllAlpha(float a) {
    for (const Ref<SpriteTextureMap2D>& sprite : sprs) {
        if (sprite) sprite->setAlpha(a);
    }
}

void ObjectRain::resetAnimator(bool looping) {
    // A message may call `Go` before the start step has fetched the animator.
    if (!animator) return;
    animator->isLoop = looping;
    animator->stopPlay();
}

// During a shower this starts it over from transparent.
void ObjectRain::Go() {
    startTime = now();
    resetAnimator(true);
}

void ObjectRain::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
}

void ObjectRain::Update_This() {
    if (startTime < 0) return;
    const float t = since(startTime);
    if (t > rainTime) return finish();
    // Doubling and capping the sine gives a plateau. With a `rainTime` of 4, alpha reaches 1 after
    // a third of a second, holds until about 1.67 and is back at 0 after 2, though `finish()`
    // waits for the full 4.
    setAllAlpha(std::min(1.0f, 2 * std::sin(2 * PI * divideOr(t, rainTime))));
}

void ObjectRain::finish() {
    SendMessage(onFinishMessage);
    // Stops `Update_This` until the next `Go`, which matters when the object is kept.
    startTime = -1;
    resetAnimator(false);
    if (killOnFinish) Delete();
}

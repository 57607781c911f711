#pragma once

#include <string>
#include <vector>

#include "scenes/Game.h"

class ProgressBar;

/// Pushes tip a support to the right, and the child keeps it level: the side on which the pointer was last
/// seen goes down, and so does the side to which the device leans. Rated by how long it stays up.
class GameBallance final : public Game {
public:
    /// In degrees a second: the scale of both the child's control and the pushes.
    float forceMax = 20;
    /// What tilts.
    std::vector<std::string> shakeNames;
    /// What slides downhill, along its parent's x.
    std::vector<std::string> moveNames;
    /// The quiet seconds between two pushes.
    float delayTimeMin = 1;
    float delayTimeMax = 2;
    /// Beyond this it tips over.
    float maxShakeAngle = 45;
    /// How far things have slid by then.
    float maxMoveWidth = 300;
    /// The seconds that earn one, two and three stars. The last ends the level.
    float timeCooper = 45;
    float timeSilver = 60;
    float timeGold = 90;

    void describe(Fields& fields) override;

    /// The tilt as a share of the one that tips it over; above 0 when the right side is down.
    float lean() const { return divideOr(currAngle, maxShakeAngle); }

private:
    void Init() override;
    void StartGame() override;
    int currStars() override;
    void Update_This() override;
    void Update_This_Always() override;

    /// A name that is not found leaves an empty entry.
    std::vector<Ref<Object>> getObjs(const std::vector<std::string>& names);
    /// The screen point at which the pointer has no effect.
    static Vec2 MouseForceCore();
    float getAcceleratorForce() const;
    float getRandomForce();
    double getNextForceTime() const;
    void updatePush();
    void tiltBy(float dangle);
    void setShakersMovers(float dangle, float angle);
    void showTime(float time);
    void endPlay();

    /// The running push; 0 between two.
    float force = 0;
    float lastForce = 0;
    double nextForceTime = -1;
    double lastForceTime = -1;
    double stopForceTime = -1;
    float currAngle = 0;
    std::vector<Ref<Object>> shakeObjs;
    std::vector<Ref<Object>> moveObjs;
    std::vector<Vec3> moveObjsBasePos;
    Ref<ProgressBar> progressBar;
};

#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/World.h"

namespace VornaEngine {

enum class CameraModeType { D3 = 1, D25 = 2, Custom = 3, Selfie = 4 };

/// Angles are in radians.
struct CameraToolConfig {
    float minDistance = 2;
    float maxDistance = 20;
    /// The fixed pitch of the mode `D25`.
    float d25AxisX = 0.7853982f;
    float minAxisX = -1.3962634f;
    float maxAxisX = 1.3962634f;
    float tweenTime = 0.1f;
};

/// Orbits a camera round a target point, easing its pitch (`axisX`), yaw (`axisY`) and distance.
class CameraTool : public Object {
public:
    void init(const Ref<platform::Camera>& camera);
    void dispose() override;

    Ref<platform::Camera> camera() const { return _camera.lock(); }
    void setConfig(const CameraToolConfig& value) { config = value; }
    void setTargetPos(platform::Vec3 position);
    float axisX() const { return _pitch.target; }
    void setAxisX(float value);
    float axisY() const { return _yaw.target; }
    void setAxisY(float value);
    float distance() const { return _distance.target; }
    void setDistance(float value);

    float currentAxisX() const { return _pitch.current; }
    float currentAxisY() const { return _yaw.current; }
    float currentDistance() const { return _distance.current; }
    /// Whether the camera moved in this frame.
    bool currentFrameChanged() const { return _currentFrameChanged; }

    /// True, at rest, once `current` is within `adjust` of `target`; otherwise moves it one step closer.
    static bool smoothDamp(float& current, float target, float& velocity, float smoothTime, float adjust);

    CameraModeType mode = CameraModeType::D3;
    CameraToolConfig config;

private:
    struct Eased {
        float target = 0;
        float current = 0;
        float velocity = 0;
    };

    void onFrame();
    void turnTheShortWay();
    void placeCamera();

    Weak<platform::Camera> _camera;
    int _frameTimeIndex = -1;
    platform::Vec3 _targetPos;
    platform::Vec3 _currentPos;
    Eased _pitch;
    Eased _yaw;
    Eased _distance{.target = 1};
    bool _targetChanged = true;
    bool _currentComplete = false;
    bool _currentFrameChanged = false;
};

/// Drives the scene's main camera.
struct CameraControl {
    static CameraTool& mainCamera();
    static void init();
    static void dispose() { mainCamera().dispose(); }
};

}  // namespace VornaEngine

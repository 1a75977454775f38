/*
 * Eases a camera towards its targets once a frame. The setters store targets and raise
 * `_targetChanged`; `onFrame`, registered by `init`, moves pitch, yaw and distance a step closer,
 * places the camera, and goes idle once all three are close enough. `dispose` ends the
 * registration.
 */
#include "vorna-framework/engine/ui/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Clock.h"

namespace VornaEngine {

using platform::Pi;

void CameraTool::init(const Ref<platform::Camera>& camera) {
    _camera = camera;
    _frameTimeIndex = TimeDriver::instance.setFrame(bind(this, &CameraTool::onFrame));
}

void CameraTool::dispose() {
    // Resetting the index to -1 makes a second call do nothing.
    if (_frameTimeIndex != -1) TimeDriver::instance.clearFrame(std::exchange(_frameTimeIndex, -1));
}

void CameraTool::setTargetPos(platform::Vec3 position) {
    _targetPos = position;
    _targetChanged = true;
}

void CameraTool::setAxisX(float value) {
    // `D25` ignores `value`. The mode is read here, so a later change of it affects the pitch only
    // at the next call.
    _pitch.target = mode == CameraModeType::D25 ? config.d25AxisX : std::clamp(value, config.minAxisX, config.maxAxisX);
    _targetChanged = true;
}

void CameraTool::setAxisY(float value) {
    _yaw.target = MathUtils::cutRadian(value);
    _targetChanged = true;
}

void CameraTool::setDistance(float value) {
    _distance.target = std::clamp(value, config.minDistance, config.maxDistance);
    _targetChanged = true;
}

bool CameraTool::smoothDamp(float& current, float target, float& velocity, float smoothTime, float adjust) {
    if (std::abs(current - target) <= adjust) {
        velocity = 0;
        return true;
    }
    current = platform::smoothDamp(current, target, velocity, smoothTime, platform::Clock::deltaTime());
    return false;
}

void CameraTool::onFrame() {
    constexpr float CloseEnough = 0.01f;
    _currentFrameChanged = false;
    if (std::exchange(_targetChanged, false)) {
        turnTheShortWay();
    } else if (_currentComplete) {
        return;
    }
    if (mode != CameraModeType::Custom) _currentPos = _targetPos;

    _currentComplete = true;
    for (Eased* value : {&_pitch, &_yaw, &_distance}) {
        // `&=` does not short-circuit, so all three values take their step even when an earlier
        // one is still moving.
        _currentComplete &= smoothDamp(value->current, value->target, value->velocity, config.tweenTime, CloseEnough);
    }
    _currentFrameChanged = true;
    placeCamera();
}

// Shifts the current yaw by a full turn when the gap is half a turn or more. A target of 3 and a
// current yaw of -3 are 6 apart; -3 + 2π is about 3.28, so the camera turns by 0.28 instead.
void CameraTool::turnTheShortWay() {
    _yaw.current = MathUtils::cutRadian(_yaw.current);
    if (_yaw.target - _yaw.current >= Pi) {
        _yaw.current += 2 * Pi;
    } else if (_yaw.current - _yaw.target >= Pi) {
        _yaw.current -= 2 * Pi;
    }
}

void CameraTool::placeCamera() {
    const Ref<platform::SceneObject> object = _camera ? _camera->sceneObject() : nullptr;
    if (!object) return;
    const auto rotation = platform::Quaternion::euler({_pitch.current, _yaw.current, 0});
    // Steps back from the target along the view direction: with zero angles and a distance of 10,
    // the camera stands at the target minus (0, 0, 10).
    object->setPosition(_currentPos - rotation * platform::Vec3{0, 0, 1} * _distance.current);
    object->localRotation = rotation;
}

CameraTool& CameraControl::mainCamera() {
    static CameraTool tool;
    return tool;
}

void CameraControl::init() {
    const Ref<platform::SceneObject> object = VornaSetup::getRoot()->find(VornaSetting::mainCameraName);
    if (object) {
        mainCamera().init(object->getComponent<platform::Camera>());
    } else {
        Ctrl::print("找不到主摄像机");
    }
}

}  // namespace VornaEngine

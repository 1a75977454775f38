/*
 * Holds the pose of one skeleton instance over shared data and turns it into pictures. Posing only
 * writes channel values; findBone, bounds and draw first call placements, which works out every
 * bone's transform and alpha anew into one cached vector. shows reads that cache without
 * refreshing it, so placements must have run since the last change of pose.
 */
#include "vorna-platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "vorna-platform/render/Canvas.h"

namespace platform::skeleton {

namespace {

constexpr size_t at(Channel channel) { return static_cast<size_t>(channel); }

Affine transformOf(const BonePose& pose) {
    return Affine::place({pose[at(Channel::X)], pose[at(Channel::Y)]}, pose[at(Channel::Rotation)],
                         {pose[at(Channel::ScaleX)], pose[at(Channel::ScaleY)]});
}

}  // namespace

Skeleton::Skeleton(Ref<SkeletonData> data) : _data(std::move(data)) { setToSetupPose(); }

void Skeleton::setToSetupPose() {
    _pose.clear();
    for (const BoneData& bone : _data->bones) _pose.push_back(bone.setup);
}

void Skeleton::apply(const Animation& animation, float time) {
    for (const Timeline& timeline : animation.timelines) {
        _pose.at(timeline.bone).at(at(timeline.channel)) = timeline.valueAt(time);
    }
}

// Rotation goes the short way round: from 350 towards 10 the difference of -340 becomes 20, so a
// share of 0.5 gives 360, not 180. A pose with fewer bones raises.
void Skeleton::blendTowards(const std::vector<BonePose>& other, float share) {
    for (size_t bone = 0; bone < _pose.size(); ++bone) {
        for (size_t channel = 0; channel < ChannelCount; ++channel) {
            float difference = other.at(bone)[channel] - _pose[bone][channel];
            if (channel == at(Channel::Rotation)) difference = std::remainder(difference, 360.0f);
            _pose[bone][channel] += difference * share;
        }
    }
}

const std::vector<Skeleton::Placement>& Skeleton::placements() const {
    const Placement origin{Affine::scaling(Vec2{flipX ? -1.0f : 1.0f, -1} / PixelsPerUnit)};
    _placements.resize(_pose.size());
    // Parents precede their children in the data, so a parent's entry is already fresh here. The
    // resize must stay ahead of the loop, since `outer` refers into the vector.
    for (size_t bone = 0; bone < _pose.size(); ++bone) {
        const int parent = _data->bones.at(bone).parent;
        const Placement& outer = parent < 0 ? origin : _placements.at(static_cast<size_t>(parent));
        // Alpha multiplies down the chain, 0.5 under 0.5 giving 0.25. The clamp is needed because
        // BackOut easing can overshoot 1.
        _placements[bone] = {outer.transform * transformOf(_pose[bone]),
                             outer.alpha * std::clamp(_pose[bone][at(Channel::Alpha)], 0.0f, 1.0f)};
    }
    return _placements;
}

std::optional<Bone> Skeleton::findBone(std::string_view name) const {
    const auto found = std::ranges::find(_data->bones, name, &BoneData::name);
    if (found == _data->bones.end()) return std::nullopt;
    const Affine& transform = placements().at(static_cast<size_t>(found - _data->bones.begin())).transform;
    return Bone{transform.tx, transform.ty};
}

void Skeleton::setSkin(std::string name) {
    // The check comes before the assignment, so a refused name leaves the old skin in place.
    if (!name.empty() && std::ranges::find(_data->slots, name, &Slot::skin) == _data->slots.end()) {
        throw std::invalid_argument("the skeleton " + _data->name + " has no skin " + name);
    }
    _skin = std::move(name);
}

bool Skeleton::shows(const Slot& slot) const {
    return _placements.at(slot.bone).alpha > 0 && (slot.skin.empty() || slot.skin == _skin);
}

Rect Skeleton::bounds() const {
    const std::vector<Placement>& placed = placements();
    Rect all;
    for (const Slot& slot : _data->slots) {
        if (!shows(slot)) continue;
        const Rect box = placed.at(slot.bone).transform.bounds(slot.target);
        // The first box is taken whole, so that the default rect's own position does not stretch
        // the result.
        if (all.empty()) all = box;
        const float left = std::min(all.x, box.x);
        const float low = std::min(all.y, box.y);
        all = {left, low, std::max(all.right(), box.right()) - left, std::max(all.bottom(), box.bottom()) - low};
    }
    return all;
}

void Skeleton::draw(Canvas& canvas) const {
    const std::vector<Placement>& placed = placements();
    for (const Slot& slot : _data->slots) {
        if (!shows(slot)) continue;
        const Placement& bone = placed.at(slot.bone);
        // A bone's transform already includes its parents', so each slot needs a fresh scope;
        // carried over, transforms and additive blending would pile up.
        const Canvas::Scope scope(canvas);
        canvas.transform(bone.transform);
        if (slot.additive) canvas.setBlend(Blend::Additive);
        canvas.drawImage(*_data->texture, slot.source, slot.target, color.withAlpha(color.a * bone.alpha));
    }
}

}  // namespace platform::skeleton

#include "quiz/rough_pad.h"

#include "quiz/quiz_fields.h"

namespace aptiquiz {

RoughPad::RoughPad(ScreenContext& context)
    : trailTemplate(context.layout.strokes(quiz_fields::kRoughSurface.name)),
      scheduler_(context.scheduler),
      input_(context.services.input) {
    context.actions.Add("Erase", [this] { Erase(); });
}

void RoughPad::Start() {
    objPlane = PlaneFacing(camera_.forward, position_);
    scheduler_.EveryFrame([this] {
        // A hidden pad takes no pointer: the pointer is then on the answer area.
        if (!trailTemplate.IsActive()) return;
        for (const PointerSample& sample : input_.PointerThisFrame()) HandlePointer(sample);
    });
}

void RoughPad::HandlePointer(const PointerSample& sample) {
    switch (sample.phase) {
        case PointerSample::Phase::kBegan:
            Press(sample.x, sample.y);
            break;
        case PointerSample::Phase::kMoved:
            Drag(sample.x, sample.y);
            break;
        case PointerSample::Phase::kEnded:
            Release();
            break;
    }
}

void RoughPad::Press(float u, float v) {
    const Vec3 at = camera_.ScreenToWorldPoint(u, v);
    float padU = 0;
    float padV = 0;
    PadCamera::WorldToPad(at, padU, padV);
    thisTrail = trailTemplate.AddStroke(padU, padV, kStrokeTag);
    trailPosition_ = at;
    Vec3 hit;
    if (Raycast(objPlane, camera_.ScreenPointToRay(u, v), hit)) startPos = hit;
}

void RoughPad::Drag(float u, float v) {
    if (!trailTemplate.HasStroke(thisTrail)) return;
    Vec3 hit;
    if (!Raycast(objPlane, camera_.ScreenPointToRay(u, v), hit)) return;
    float padU = 0;
    float padV = 0;
    PadCamera::WorldToPad(hit, padU, padV);
    trailTemplate.MoveStroke(thisTrail, padU, padV);
    trailPosition_ = hit;
}

void RoughPad::Release() {
    if (!trailTemplate.HasStroke(thisTrail)) return;
    // A tap without a drag leaves no dot.
    if (Distance(trailPosition_, startPos) < kTapThreshold) trailTemplate.RemoveStroke(thisTrail);
}

void RoughPad::Erase() {
    killEmAll = trailTemplate.StrokesTagged(kStrokeTag);
    const int length = static_cast<int>(killEmAll.size());
    for (int i = length - 1; i >= length - 2 && i >= 0; --i)
        trailTemplate.RemoveStroke(killEmAll[i]);
}

}  // namespace aptiquiz

#pragma once
// The rough-work pad's drawing: every press starts a stroke that follows the
// pointer across the drawing plane; a tap that never moves 0.1 world units
// from its start leaves nothing; Erase removes at most two strokes a press.
// Strokes live on the layout's stroke surface "ReadWrite", tagged "write";
// the pad keeps no record of them (see pad_geometry.h for the world units).
//
// Action: "Erase".

#include <string>
#include <vector>

#include "platform/screen_context.h"
#include "quiz/pad_geometry.h"

namespace aptiquiz {

class RoughPad {
public:
    static constexpr const char* kStrokeTag = "write";
    static constexpr double kTapThreshold = 0.1;  // world units

    explicit RoughPad(ScreenContext& context);
    // Sets up the plane and starts following the pointer, every frame.
    void Start();

    // Removes the last two of the tagged strokes the search returns.
    void Erase();

    StrokeSurface& trailTemplate;           // where strokes are created
    StrokeSurface::StrokeId thisTrail = 0;  // the latest stroke, 0 before the first
    Vec3 startPos;
    Plane objPlane;
    std::vector<StrokeSurface::StrokeId> killEmAll;

private:
    void HandlePointer(const PointerSample& sample);
    void Press(float u, float v);
    void Drag(float u, float v);
    void Release();

    Scheduler& scheduler_;
    InputState& input_;
    PadCamera camera_;
    Vec3 position_;       // where the drawing component sits: the pad's origin
    Vec3 trailPosition_;  // where thisTrail's pen is
};

}  // namespace aptiquiz

#pragma once
// The layout elements a screen's controllers drive. A front end implements
// them (the browser over the DOM, the headless platform as recorded state).
// Every element can be shown and hidden; the kinds add what they carry.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aptiquiz {

class Element {
public:
    virtual ~Element() = default;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    // A state the front end shows beside colour and text, such as "warning"
    // or "right"; empty for none.
    virtual void SetState(std::string_view state) = 0;
    virtual std::string State() const = 0;
    // The name assistive technology reads for the element, when its own text
    // does not say enough ("Question 3: right").
    virtual void SetAccessibleName(const std::string& name) = 0;
    virtual std::string AccessibleName() const = 0;
};

class Label : public virtual Element {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr Color kPureGreen{0, 1, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

class Image : public virtual Element {
public:
    virtual void SetColor(Color color) = 0;
    virtual Color GetColor() const = 0;
    // 0..1, for bars that shrink.
    virtual void SetFill(float amount) = 0;
    virtual float Fill() const = 0;
    // A picture by resource path ("Image/Lock", "Image/Unlock").
    virtual void SetPicture(const std::string& path) = 0;
    virtual std::string Picture() const = 0;
};

class Button : public virtual Element {
public:
    virtual void SetInteractable(bool interactable) = 0;
    virtual bool IsInteractable() const = 0;
};

// An on/off switch. SetOn from code notifies the listeners as a tap does,
// as engine switches do; SetOnSilently does not.
class Toggle : public virtual Element {
public:
    virtual void SetOn(bool on) = 0;
    virtual void SetOnSilently(bool on) = 0;
    virtual bool IsOn() const = 0;
    virtual void OnChanged(std::function<void(bool)> listener) = 0;
    virtual void RemoveAllListeners() = 0;
};

// Opacity of a group of elements, 0..1. Fades and blinks are driven by
// portable code (rewards/label_blink.h) through SetAlpha.
class OpacityGroup : public virtual Element {
public:
    virtual void SetAlpha(float alpha) = 0;
    virtual float Alpha() const = 0;
};

// A particle effect template; Spawn creates one playing instance.
class ParticleTemplate : public virtual Element {
public:
    virtual void Spawn() = 0;
    virtual int Spawned() const = 0;
};

// Something that can be turned (the result screen's sunburst), in degrees.
class Transform : public virtual Element {
public:
    virtual void SetRotation(float degrees) = 0;
    virtual float Rotation() const = 0;
};

// A surface that strokes are drawn on (the rough-work pad). A stroke is a
// pen that leaves a line along the path it is moved through. Points are in
// pad units: 0..1 across the surface, left to right and bottom to top.
class StrokeSurface : public virtual Element {
public:
    using StrokeId = int;  // 0 is never a stroke

    // Starts a stroke at a point, carrying `tag`; returns its id.
    virtual StrokeId AddStroke(float x, float y, const std::string& tag) = 0;
    // Moves the stroke's pen, extending its line; an unknown id does nothing.
    virtual void MoveStroke(StrokeId id, float x, float y) = 0;
    virtual void RemoveStroke(StrokeId id) = 0;
    virtual bool HasStroke(StrokeId id) const = 0;
    // The live strokes carrying `tag`, oldest first.
    virtual std::vector<StrokeId> StrokesTagged(const std::string& tag) const = 0;
};

// A table of text: column headings and rows of cells. Charts keep one beside
// them as their text equivalent; lists of cards (one per row) use it too.
class Table : public virtual Element {
public:
    virtual void SetRows(std::vector<std::string> headings,
                         std::vector<std::vector<std::string>> rows) = 0;
    virtual const std::vector<std::string>& Headings() const = 0;
    virtual const std::vector<std::vector<std::string>>& Rows() const = 0;
};

// One bar of a chart: its label (under the bar) and its value.
struct ChartBar {
    std::string label;
    double value = 0.0;
};

// A bar chart on a fixed scale from 0 to `top`, or a pie of the same values.
class Chart : public virtual Element {
public:
    virtual void SetBars(std::vector<ChartBar> bars, double top) = 0;
    // The values as the slices of a pie, each its share of their sum (Top).
    virtual void SetSlices(std::vector<ChartBar> slices) = 0;
    virtual const std::vector<ChartBar>& Bars() const = 0;
    virtual double Top() const = 0;
    // Whether the values show as slices (SetSlices) rather than bars.
    virtual bool Sliced() const = 0;
};

}  // namespace aptiquiz

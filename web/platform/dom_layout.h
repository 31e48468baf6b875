#pragma once
// Layout elements over the DOM. A screen is a clone of its <template>; every
// layout field is an element carrying data-field="Name" (lists: several
// elements with the same name, in document order). Generated text goes in as
// textContent only, never as markup.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/js_value.h"
#include "platform/layout.h"

namespace aptiquiz::web {

class DomElement final : public Label,
                         public Image,
                         public Button,
                         public Toggle,
                         public OpacityGroup,
                         public ParticleTemplate,
                         public Transform,
                         public StrokeSurface,
                         public Table,
                         public Chart {
public:
    explicit DomElement(JsValue node) : node_(std::move(node)) {}

    void SetActive(bool active) override;
    bool IsActive() const override;
    // data-state="..." (removed when empty), for the style sheet.
    void SetState(std::string_view state) override;
    std::string State() const override { return state_; }
    // aria-label; a plain span or div also gets role="img", so the name is
    // read as the element's meaning.
    void SetAccessibleName(const std::string& name) override;
    std::string AccessibleName() const override { return accessibleName_; }
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetColor(Color color) override;
    Color GetColor() const override { return color_; }
    void SetFill(float amount) override;
    float Fill() const override { return fill_; }
    void SetPicture(const std::string& path) override;
    std::string Picture() const override { return picture_; }
    void SetInteractable(bool interactable) override;
    bool IsInteractable() const override { return interactable_; }
    void SetOn(bool on) override;
    void SetOnSilently(bool on) override;
    bool IsOn() const override;
    void OnChanged(std::function<void(bool)> listener) override;
    void RemoveAllListeners() override { listeners_.clear(); }
    void SetAlpha(float alpha) override;
    float Alpha() const override { return alpha_; }
    void Spawn() override;
    int Spawned() const override { return spawned_; }
    void SetRotation(float degrees) override;
    float Rotation() const override { return rotation_; }
    StrokeId AddStroke(float x, float y, const std::string& tag) override;
    void MoveStroke(StrokeId id, float x, float y) override;
    void RemoveStroke(StrokeId id) override;
    bool HasStroke(StrokeId id) const override { return strokes_.count(id) > 0; }
    std::vector<StrokeId> StrokesTagged(const std::string& tag) const override;

    void SetRows(std::vector<std::string> headings,
                 std::vector<std::vector<std::string>> rows) override;
    const std::vector<std::string>& Headings() const override { return headings_; }
    const std::vector<std::vector<std::string>>& Rows() const override { return rows_; }
    void SetBars(std::vector<ChartBar> bars, double top) override;
    void SetSlices(std::vector<ChartBar> slices) override;
    const std::vector<ChartBar>& Bars() const override { return bars_; }
    double Top() const override { return top_; }
    bool Sliced() const override { return sliced_; }

    // The player flipped the switch in the page.
    void NotifyChanged(bool on);

private:
    JsValue node_;
    // Cached so redundant writes (every frame, every second) touch no DOM.
    std::string text_;
    bool textKnown_ = false;
    bool active_ = true;
    bool activeKnown_ = false;
    bool interactableKnown_ = false;
    std::string state_;
    std::string accessibleName_;
    Color color_ = kWhite;
    float fill_ = 1.0f;
    std::string picture_;
    bool interactable_ = true;
    float alpha_ = 1.0f;
    int spawned_ = 0;
    float rotation_ = 0.0f;
    std::vector<std::function<void(bool)>> listeners_;
    // Strokes are SVG polylines in an <svg> drawn over the element, in pad
    // units (viewBox 0 0 1 1, y pointing up).
    struct DomStroke {
        std::string tag;
        JsValue line;
        std::string points;
    };
    JsValue StrokeCanvas();
    JsValue canvas_ = JsValue::undefined();
    std::map<StrokeId, DomStroke> strokes_;
    StrokeId nextStroke_ = 1;
    // Tables and charts are drawn again only when their contents change.
    std::vector<std::string> headings_;
    std::vector<std::vector<std::string>> rows_;
    bool rowsKnown_ = false;
    std::vector<ChartBar> bars_;
    double top_ = 0.0;
    bool barsKnown_ = false;
    bool sliced_ = false;
    bool ShowsAlready(const std::vector<ChartBar>& bars, double top, bool sliced) const;
};

class DomLayout final : public Layout {
public:
    // `root` is the screen's freshly cloned root element.
    explicit DomLayout(JsValue root);

    bool Has(std::string_view name, FieldKind kind) const override;
    int ListSize(std::string_view name) const override;
    Element& element(std::string_view name) override { return Get(name); }
    Label& label(std::string_view name) override { return Get(name); }
    Image& image(std::string_view name) override { return Get(name); }
    Button& button(std::string_view name) override { return Get(name); }
    Toggle& toggle(std::string_view name) override { return Get(name); }
    OpacityGroup& group(std::string_view name) override { return Get(name); }
    ParticleTemplate& particles(std::string_view name) override { return Get(name); }
    Transform& transform(std::string_view name) override { return Get(name); }
    StrokeSurface& strokes(std::string_view name) override { return Get(name); }
    Table& table(std::string_view name) override { return Get(name); }
    Chart& chart(std::string_view name) override { return Get(name); }
    std::vector<Image*> images(std::string_view name) override;
    std::optional<std::string> Setting(std::string_view name) const override;

    JsValue root() const { return root_; }
    // A switch in this screen changed (from the page's change event).
    void ToggleChanged(const std::string& field, bool on);

private:
    DomElement& Get(std::string_view name);

    JsValue root_;
    std::map<std::string, std::vector<std::unique_ptr<DomElement>>, std::less<>> fields_;
    // Asked for but absent: a detached stand-in, so a controller never crashes.
    std::map<std::string, std::unique_ptr<DomElement>, std::less<>> standIns_;
};

}  // namespace aptiquiz::web

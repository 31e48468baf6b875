/*
 * Carries the game's layout calls to the page's DOM. DomLayout gathers a screen's data-field
 * elements by name when it is built, and its lookups return one DomElement behind whichever
 * interface the caller asked for. Several DomElement setters remember the last value and skip an
 * equal write, so a change made to the node by other code goes unnoticed by them. Strokes are
 * built here as SVG, while tables and charts go to the shell as one packed string. Switch flips
 * travel the other way, from ToggleChanged to the element's listeners.
 */
#include "dom_layout.h"

#include <cmath>

#include "packed_text.h"
#include "platform/number_text.h"
#include "web_services.h"

using val = aptiquiz::web::JsValue;

namespace aptiquiz::web {

namespace {

// Channels are scaled from 0..1 to 0..255 and rounded to nearest, so 0.5 becomes 128. Nothing is
// clamped: a part above 1 comes out above 255.
std::string CssColor(Color c) {
    const auto channel = [](float part) { return std::to_string(std::lround(part * 255)); };
    return "rgba(" + channel(c.r) + ", " + channel(c.g) + ", " + channel(c.b) + ", " +
           FixedText(c.a, 3) + ")";
}

// A short name for the tints the game uses, for styling and for tests.
std::string TintName(Color c) {
    if (c == kPureRed) return "red";
    if (c == kPureGreen) return "green";
    if (c == kWhite) return "white";
    return "custom";
}

}  // namespace

// The first call writes even when the value equals active_'s default, because the template may
// have started the node hidden.
void DomElement::SetActive(bool active) {
    // Per-frame checks set the same visibility again and again: touch the DOM on changes only.
    if (activeKnown_ && active == active_) return;
    active_ = active;
    activeKnown_ = true;
    node_.set("hidden", !active);
}

// Until SetActive has been called, the template's own hidden property answers.
bool DomElement::IsActive() const {
    if (activeKnown_) return active_;
    return !node_["hidden"].as<bool>();
}

void DomElement::SetState(std::string_view state) {
    // state_ starts empty, so clearing an element that was given no state returns here without
    // touching the node.
    if (state == state_) return;
    // "unavailable" is a control that still takes a press (to say why) but
    // is told as unavailable: aria-disabled, not the disabled property.
    constexpr std::string_view kUnavailable = "unavailable";
    // SetInteractable writes aria-disabled too, so it is touched here only on entering or leaving
    // "unavailable"; a change between two other states leaves it alone.
    if (state == kUnavailable || state_ == kUnavailable) {
        if (state == kUnavailable) {
            node_.call<void>("setAttribute", std::string("aria-disabled"), std::string("true"));
        } else {
            node_.call<void>("removeAttribute", std::string("aria-disabled"));
        }
    }
    state_ = std::string(state);
    // The attribute is removed rather than set to an empty text, since a [data-state] selector
    // would still match an empty one.
    if (state_.empty()) {
        node_.call<void>("removeAttribute", std::string("data-state"));
    } else {
        node_.call<void>("setAttribute", std::string("data-state"), state_);
    }
}

void DomElement::SetAccessibleName(const std::string& name) {
    if (name == accessibleName_) return;
    accessibleName_ = name;
    node_.call<void>("setAttribute", std::string("aria-label"), name);
    const std::string tag = node_["tagName"].as<std::string>();
    // tagName is upper case for HTML elements in an HTML document. Other tags, such as a button,
    // keep the role they have by nature, and a role set in the template is not replaced.
    const bool plain = tag == "SPAN" || tag == "DIV" || tag == "I";
    if (plain && !node_.call<bool>("hasAttribute", std::string("role")))
        node_.call<void>("setAttribute", std::string("role"), std::string("img"));
}

void DomElement::SetText(const std::string& text) {
    if (textKnown_ && text == text_) return;
    text_ = text;
    textKnown_ = true;
    // Writing textContent replaces every child of the node, not just its text.
    node_.set("textContent", text);
}

std::string DomElement::Text() const {
    if (textKnown_) return text_;
    return node_["textContent"].as<std::string>();
}

// The colour goes out as a custom property, so the style sheet decides what it paints. There is no
// equality check: each call writes to the node.
void DomElement::SetColor(Color color) {
    color_ = color;
    node_["style"].call<void>("setProperty", std::string("--tint"), CssColor(color));
    node_["dataset"].set("tint", TintName(color));
}

void DomElement::SetFill(float amount) {
    fill_ = amount;
    node_["style"].call<void>("setProperty", std::string("--fill"), FixedText(amount, 4));
}

void DomElement::SetPicture(const std::string& path) {
    picture_ = path;
    node_["dataset"].set("picture", path);
}

// interactable_ starts as true without having been read from the node, so interactableKnown_ makes
// the first call write whatever its value.
void DomElement::SetInteractable(bool interactable) {
    if (interactableKnown_ && interactable == interactable_) return;
    interactableKnown_ = true;
    interactable_ = interactable;
    node_.set("disabled", !interactable);
    node_.call<void>("setAttribute", std::string("aria-disabled"),
                     std::string(interactable ? "false" : "true"));
}

// The box is set before the listeners run, so one that asks IsOn gets the new value. They run even
// when the value did not change.
void DomElement::SetOn(bool on) {
    SetOnSilently(on);
    NotifyChanged(on);
}

// Browsers fire no change event when a script sets checked, so no listener hears of this.
void DomElement::SetOnSilently(bool on) {
    node_.set("checked", on);
}
// Read from the node each time, because the player can flip the box without passing through SetOn.
bool DomElement::IsOn() const {
    return node_["checked"].as<bool>();
}

void DomElement::OnChanged(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
}

void DomElement::NotifyChanged(bool on) {
    // Walks a copy, since a listener may add listeners or clear them, which would invalidate a
    // loop over listeners_ itself. Those in the copy still run to the end.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(on);
}

// alpha_ starts at 1, so a first call with 1 writes nothing and the style sheet's opacity stays.
void DomElement::SetAlpha(float alpha) {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    node_["style"].set("opacity", static_cast<double>(alpha));
}

void DomElement::Spawn() {
    ++spawned_;
    val::global("aptiquizShell").call<void>("spawnParticles", node_);
}

void DomElement::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    node_["style"].set("transform", "rotate(" + FixedText(degrees, 2) + "deg)");
}

namespace {
constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";

// Pad y points up and SVG y points down, so (0.25, 1) becomes x 0.25, y 0. The trailing space lets
// the next point be appended directly.
std::string PadPoint(float x, float y) {
    return FixedText(x, 4) + "," + FixedText(1.0f - y, 4) + " ";
}
}  // namespace

val DomElement::StrokeCanvas() {
    // Made on the first stroke, so an element that is not drawn on gets no svg child. It needs
    // createElementNS: createElement would make an unknown HTML element that draws nothing.
    if (canvas_.isUndefined()) {
        val document = val::global("document");
        canvas_ =
            document.call<val>("createElementNS", std::string(kSvgNamespace), std::string("svg"));
        canvas_.call<void>("setAttribute", std::string("viewBox"), std::string("0 0 1 1"));
        // Stretches the unit square over the whole element, scaling x and y separately when it is
        // not square.
        canvas_.call<void>("setAttribute", std::string("preserveAspectRatio"), std::string("none"));
        canvas_.call<void>("setAttribute", std::string("class"), std::string("strokes"));
        // Defaults that the page's style sheet may override: cover the pad.
        canvas_.call<void>("setAttribute", std::string("style"),
                           std::string("position:absolute;left:0;top:0;width:100%;height:100%;"
                                       "pointer-events:none;overflow:visible"));
        node_.call<void>("appendChild", canvas_);
    }
    return canvas_;
}

StrokeSurface::StrokeId DomElement::AddStroke(float x, float y, const std::string& tag) {
    val line =
        val::global("document")
            .call<val>("createElementNS", std::string(kSvgNamespace), std::string("polyline"));
    line.call<void>("setAttribute", std::string("class"), std::string("stroke"));
    line.call<void>("setAttribute", std::string("data-tag"), tag);
    // Without non-scaling-stroke the width of 3 would count in viewBox units, three times the
    // width of the whole pad.
    for (const auto& [name, value] :
         {std::pair<const char*, const char*>{"vector-effect", "non-scaling-stroke"},
          {"fill", "none"},
          {"stroke", "currentColor"},
          {"stroke-width", "3"},
          {"stroke-linecap", "round"},
          {"stroke-linejoin", "round"}}) {
        line.call<void>("setAttribute", std::string(name), std::string(value));
    }
    const std::string points = PadPoint(x, y);
    line.call<void>("setAttribute", std::string("points"), points);
    StrokeCanvas().call<void>("appendChild", line);
    // Ids count up from 1 within this element and are not reused, so the id of a removed stroke
    // cannot reach a later one.
    const StrokeId id = nextStroke_++;
    strokes_.emplace(id, DomStroke{tag, line, points});
    return id;
}

// Adds a point to the end of the line. The attribute can only be replaced whole, so the text so
// far is kept in the stroke and sent again. An unknown or removed id is ignored.
void DomElement::MoveStroke(StrokeId id, float x, float y) {
    auto it = strokes_.find(id);
    if (it == strokes_.end()) return;
    it->second.points += PadPoint(x, y);
    it->second.line.call<void>("setAttribute", std::string("points"), it->second.points);
}

void DomElement::RemoveStroke(StrokeId id) {
    auto it = strokes_.find(id);
    if (it == strokes_.end()) return;
    it->second.line.call<void>("remove");
    strokes_.erase(it);
}

// The map is ordered by id, so the strokes come in the order they were added. The result is a
// copy, which lets a caller remove strokes while walking it.
std::vector<StrokeSurface::StrokeId> DomElement::StrokesTagged(const std::string& tag) const {
    std::vector<StrokeId> tagged;
    for (const auto& [id, stroke] : strokes_) {
        if (stroke.tag == tag) tagged.push_back(id);
    }
    return tagged;
}

DomLayout::DomLayout(val root) : root_(std::move(root)) {
    // Finds descendants only, so a data-field on the root itself is not a field; nor are elements
    // added to the screen later.
    const val nodes = root_.call<val>("querySelectorAll", std::string("[data-field]"));
    const int count = nodes["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        val node = nodes[i];
        const std::string name = node["dataset"]["field"].as<std::string>();
        fields_[name].push_back(std::make_unique<DomElement>(node));
    }
}

// Drawn by the shell (a module loaded with the first screen that shows a
// table or a chart): a <table> gets a head row of column headings and a
// body, any other element a list of cards, one per row.
void DomElement::SetRows(std::vector<std::string> headings,
                         std::vector<std::vector<std::string>> rows) {
    // rowsKnown_ lets a first, empty table through to be drawn, though it equals the empty
    // members.
    if (rowsKnown_ && headings == headings_ && rows == rows_) return;
    rowsKnown_ = true;
    headings_ = std::move(headings);
    rows_ = std::move(rows);
    std::string packed;
    AppendPackedFields(packed, headings_);
    for (const auto& row : rows_) {
        // The headings are the first record, even when there are none, and a separator precedes
        // each row: headings A, B with one row 1, 2 give A, U+001F, B, U+001E, 1, U+001F, 2.
        packed += kRecordSeparator;
        AppendPackedFields(packed, row);
    }
    Shell().call<void>("renderRows", node_, packed);
}

namespace {
std::string PackedBars(const std::vector<ChartBar>& bars) {
    std::string packed;
    for (const ChartBar& bar : bars) {
        // Works for empty labels too, as every bar adds at least its field separator.
        if (!packed.empty()) packed += kRecordSeparator;
        AppendPacked(packed, bar.label);
        packed += kFieldSeparator;
        packed += FixedText(bar.value, 3);
    }
    return packed;
}
}  // namespace

bool DomElement::ShowsAlready(const std::vector<ChartBar>& bars, double top, bool sliced) const {
    // The sizes are compared first, which keeps the loop's index inside bars_. The sliced flag
    // tells a pie from bars holding the same values.
    bool same = barsKnown_ && sliced == sliced_ && top == top_ && bars.size() == bars_.size();
    for (size_t i = 0; same && i < bars.size(); ++i) {
        same = bars[i].label == bars_[i].label && bars[i].value == bars_[i].value;
    }
    return same;
}

// An SVG bar chart, hidden from screen readers: the table beside it carries
// the same values as text.
void DomElement::SetBars(std::vector<ChartBar> bars, double top) {
    if (ShowsAlready(bars, top, false)) return;
    barsKnown_ = true;
    sliced_ = false;
    bars_ = std::move(bars);
    top_ = top;
    Shell().call<void>("renderBars", node_, PackedBars(bars_), top_);
}

// An SVG pie, hidden from screen readers as the bars are.
void DomElement::SetSlices(std::vector<ChartBar> slices) {
    // A pie's top is the sum of its slices: 3 and 1 give 4. It is kept for Top() and the
    // comparison, and is not sent to the shell.
    double sum = 0.0;
    for (const ChartBar& slice : slices) sum += slice.value;
    if (ShowsAlready(slices, sum, true)) return;
    barsKnown_ = true;
    sliced_ = true;
    bars_ = std::move(slices);
    top_ = sum;
    Shell().call<void>("renderPie", node_, PackedBars(bars_));
}

bool DomLayout::Has(std::string_view name, FieldKind) const {
    return fields_.count(name) > 0;
}

int DomLayout::ListSize(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? 0 : static_cast<int>(it->second.size());
}

DomElement& DomLayout::Get(std::string_view name) {
    // front() is valid because an entry in fields_ is created only together with its first
    // element. For a list this is the first in document order.
    if (auto it = fields_.find(name); it != fields_.end()) return *it->second.front();
    auto stand = standIns_.find(name);
    if (stand == standIns_.end()) {
        // Every field a controller binds is in its screen's table, which the
        // page is checked against: a field missing here is a fault, said once.
        val::global("console").call<void>("error", "the layout has no field " + std::string(name));
        // The span is not attached to the page, so what is written to it is not seen, yet it reads
        // back as usual. Keeping it gives later calls the same element.
        val detached = val::global("document").call<val>("createElement", std::string("span"));
        stand = standIns_.emplace(std::string(name), std::make_unique<DomElement>(detached)).first;
    }
    return *stand->second;
}

std::vector<Image*> DomLayout::images(std::string_view name) {
    std::vector<Image*> entries;
    if (auto it = fields_.find(name); it != fields_.end()) {
        for (auto& element : it->second) entries.push_back(element.get());
    }
    return entries;
}

std::optional<std::string> DomLayout::Setting(std::string_view name) const {
    const val value = root_.call<val>("getAttribute", "data-setting-" + std::string(name));
    // getAttribute gives null for a missing attribute; one that is present but empty yields an
    // empty text instead.
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    return value.as<std::string>();
}

// The page has already flipped the box, so this only notifies, without setting it again. Every
// element sharing the name is told, and an unknown field is ignored.
void DomLayout::ToggleChanged(const std::string& field, bool on) {
    auto it = fields_.find(field);
    if (it == fields_.end()) return;
    for (auto& element : it->second) element->NotifyChanged(on);
}

}  // namespace aptiquiz::web

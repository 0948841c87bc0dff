/*
 * Builds a widget tree from a plain description by recursion. build makes the widget itself
 * through makeAlone, which checks the property names, lets makeOfType choose a maker by "type" and
 * then sets what the types have in common. The children come after that, because their percentages
 * are taken from the content size of the finished parent. The makers build on one another, from
 * makePictured through makePanel to makeScrolling, and read their values through Description.
 * readingAt receives the file and the widget's place for errors.
 */
#include "engine/layout/WidgetBuilder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Json.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckButton.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Vignette.h"

namespace mg {
namespace {

using WidgetPtr = std::shared_ptr<Widget>;

// One list for all types: a new property must be entered here, and one that the widget's type does
// not read passes without effect, such as "thumb" on a label. "style" and "with" are absent, since
// LayoutFile resolves them beforehand.
constexpr auto kProperties = std::to_array<std::string_view>(
    {"type",    "name",    "at",        "size",     "anchor",   "scale",   "rotation", "z",        "tag",   "visible",
     "opacity", "color",   "touch",     "children", "repeat",   "fill",    "image",    "slice",    "clip",  "flipX",
     "flipY",   "blend",   "contain",   "pressed",  "disabled", "text",    "font",     "fontSize", "align", "box",
     "wrap",    "percent", "direction", "bar",      "thumb",    "checked", "selected", "inner",    "gap"});

/// A number, or a text such as "50%" of `whole`.
double length(const Json& value, double whole) {
    if (!value.is_string()) return value.get<double>();
    const auto& text = value.get_ref<const std::string&>();
    double percent = 0;
    // from_chars stops at the first character that is not part of the number, and the rest must be
    // exactly "%". With a `whole` of 640, "50%" gives 320, while "%" and "50 %" throw.
    const char* rest = std::from_chars(text.data(), text.data() + text.size(), percent).ptr;
    if (rest == text.data() || std::string_view(rest) != "%") throw Error(value.dump() + " is not a length");
    return whole * percent / 100;
}

/// One widget's description, read against the size of its parent.
struct Description {
    const Json& json;
    Size parent;

    bool has(const char* key) const { return json.contains(key); }
    std::string text(const char* key) const { return json.value(key, ""); }
    bool flag(const char* key) const { return json.value(key, false); }

    Vec2 pair(const char* key, Vec2 fallback = {}) const {
        if (!has(key)) return fallback;
        const Json& value = json[key];
        // One number stands for both axes. Percentages need the form with two entries, the first
        // of the parent's width and the second of its height: ["50%", 20] in a parent of 960 by
        // 640 is (480, 20).
        if (value.is_number()) return {value, value};
        return {length(value.at(0), parent.width), length(value.at(1), parent.height)};
    }

    Size size(const char* key) const { return {pair(key).x, pair(key).y}; }

    Slice slice() const {
        const Json value = json.value("slice", Json(0));
        if (value.is_number()) return {value, value, value, value};
        return {value.at(0), value.at(1), value.at(2), value.at(3)};
    }

    /// The enumerator whose place in `names` the property names; the first when it is left out.
    template <typename Enum>
    Enum choice(const char* key, std::initializer_list<std::string_view> names) const {
        if (!has(key)) return {};
        // The position becomes the enumerator's value, so `names` must follow the enum's order
        // without gaps: with {"normal", "add"}, "add" is cast from 1. A change to the enum's order
        // must be made in these lists too.
        const auto found = std::ranges::find(names, text(key));
        if (found == names.end()) throw Error(json[key].dump() + " is no choice for \"" + key + "\"");
        return static_cast<Enum>(found - names.begin());
    }
};

template <typename T>
std::shared_ptr<T> makePictured(Engine& engine, const Description& given) {
    auto widget = std::make_shared<T>(engine);
    widget->loadTexture(given.text("image"));
    // Follows the texture, so that a given size has the last word; without one the widget keeps
    // the size it has by then.
    if (given.has("size")) widget->setSize(given.size("size"));
    widget->setContain(given.flag("contain"));
    Picture& picture = widget->picture();
    picture.slice = given.slice();
    picture.blend = given.choice<Blend>("blend", {"normal", "add"});
    picture.flipX = given.flag("flipX");
    picture.flipY = given.flag("flipY");
    return widget;
}

template <typename T>
std::shared_ptr<T> makePanel(Engine& engine, const Description& given) {
    auto panel = makePictured<T>(engine, given);
    if (given.has("fill")) panel->setFill(Color::parse(given.text("fill")));
    // The default is the panel's own state, so a type that clips by itself goes on doing so.
    panel->setClips(given.json.value("clip", panel->clipsChildren()));
    return panel;
}

template <typename T>
std::shared_ptr<T> makeScrolling(Engine& engine, const Description& given) {
    auto view = makePanel<T>(engine, given);
    view->setDirection(given.choice<ScrollView::Direction>("direction", {"vertical", "horizontal", "both"}));
    view->setInnerSize(given.size("inner"));
    return view;
}

WidgetPtr makeList(Engine& engine, const Description& given) {
    auto list = makeScrolling<ListView>(engine, given);
    list->setGap(given.json.value("gap", 0.0));
    return list;
}

WidgetPtr makeButton(Engine& engine, const Description& given) {
    auto button = makePictured<Button>(engine, given);
    button->loadTextures(given.text("image"), given.text("pressed"), given.text("disabled"));
    return button;
}

WidgetPtr makeLabel(Engine& engine, const Description& given) {
    auto label = std::make_shared<Label>(engine, "", given.text("font"), given.json.value("fontSize", 0.0));
    if (given.has("align")) label->setAlign(given.choice<TextAlign>("align", {"left", "center", "right"}));
    label->setBox(given.size("box"), given.flag("wrap"));
    label->setText(given.text("text"));
    return label;
}

WidgetPtr makeBar(Engine& engine, const Description& given) {
    auto bar = makePictured<LoadingBar>(engine, given);
    bar->setDirection(given.choice<LoadingBar::Direction>("direction", {"right", "left", "up", "down"}));
    bar->setPercent(given.json.value("percent", 100.0));
    return bar;
}

WidgetPtr makeSlider(Engine& engine, const Description& given) {
    auto slider = makePictured<Slider>(engine, given);
    slider->loadBarTexture(given.text("bar"));
    slider->loadThumbTexture(given.text("thumb"));
    slider->setPercent(given.json.value("percent", 0.0));
    return slider;
}

WidgetPtr makeCheckButton(Engine& engine, const Description& given) {
    auto box = makePictured<CheckButton>(engine, given);
    box->loadCheckedTexture(given.text("checked"));
    box->setSelected(given.flag("selected"));
    return box;
}

WidgetPtr makeVignette(Engine& engine, const Description& given) {
    auto vignette = std::make_shared<Vignette>(engine, Color::parse(given.text("fill")));
    vignette->setContentSize(given.size("size"));
    return vignette;
}

WidgetPtr makeOfType(Engine& engine, const Description& given) {
    const std::string type = given.text("type");
    if (type == "panel") return makePanel<Panel>(engine, given);
    if (type == "image") return makePictured<ImageView>(engine, given);
    if (type == "button") return makeButton(engine, given);
    if (type == "label") return makeLabel(engine, given);
    if (type == "bar") return makeBar(engine, given);
    if (type == "slider") return makeSlider(engine, given);
    if (type == "checkbox") return makeCheckButton(engine, given);
    if (type == "scroll") return makeScrolling<ScrollView>(engine, given);
    if (type == "list") return makeList(engine, given);
    if (type == "vignette") return makeVignette(engine, given);
    // Also reached when "type" is left out, as the text is then empty.
    throw Error("\"" + type + "\" is no type of widget");
}

WidgetPtr makeAlone(Engine& engine, const Description& given) {
    // Comes before the widget is made, so a misspelt property throws before any texture is loaded.
    for (const auto& property : given.json.items()) {
        if (std::ranges::count(kProperties, property.key()) == 0)
            throw Error("unknown property \"" + property.key() + "\"");
    }
    WidgetPtr widget = makeOfType(engine, given);
    widget->setName(given.text("name"));
    widget->setPosition(given.pair("at"));
    // The widget's own anchor, and below its own touch setting, are the defaults, so that a type
    // can bring different ones.
    widget->setAnchor(given.pair("anchor", widget->anchor()));
    widget->setScaleX(given.pair("scale", {1, 1}).x);
    widget->setScaleY(given.pair("scale", {1, 1}).y);
    widget->setRotation(given.json.value("rotation", 0.0));
    widget->setZOrder(given.json.value("z", 0));
    widget->setTag(given.json.value("tag", 0));
    widget->setVisible(given.json.value("visible", true));
    widget->setOpacity(given.json.value("opacity", 255));
    widget->setTouchEnabled(given.json.value("touch", widget->isTouchEnabled()));
    if (given.has("color")) widget->setColor(Color::parse(given.text("color")));
    return widget;
}

// The model serves as a pattern and is not added itself. With a count of 5 and 3 columns, index 4
// lies in row 1 and column 1, so it moves by one "step" and one "rowStep", and "slot#" becomes
// "slot5"; a name without "#" is shared by the copies.
void addRepeated(Widget& parent, const Widget& model, const Description& rule) {
    const int count = rule.json.at("count");
    // Without "columns" the copies form a single row. The lower bound of 1 keeps the code below
    // from dividing by zero.
    const int columns = std::max(1, rule.json.value("columns", count));
    for (int index = 0; index < count; ++index) {
        const NodePtr copy = model.clone();
        const int row = index / columns;
        copy->setPosition(model.position() + rule.pair("step") * (index % columns) + rule.pair("rowStep") * row);
        std::string name = model.name();
        if (const auto mark = name.find('#'); mark != std::string::npos)
            name.replace(mark, 1, std::to_string(index + 1));
        copy->setName(name);
        parent.addChild(copy);
    }
}

WidgetPtr build(Engine& engine, const Description& given, const std::string& file, const std::string& outerPlace) {
    // Read under the outer place, because the widget's own place is not known before its name; a
    // "name" that is not text is thus an error at the parent's place.
    const std::string name = readingAt(file, outerPlace, [&] { return given.text("name"); });
    const std::string place = outerPlace + "/" + (name.empty() ? "?" : name);
    WidgetPtr widget = readingAt(file, place, [&] { return makeAlone(engine, given); });
    if (!given.has("children")) return widget;

    for (const Json& childJson : given.json["children"]) {
        const WidgetPtr child = build(engine, {childJson, widget->contentSize()}, file, place);
        if (childJson.contains("repeat")) {
            readingAt(file, place, [&] { addRepeated(*widget, *child, {childJson["repeat"], widget->contentSize()}); });
        } else {
            widget->addChild(child);
        }
    }
    return widget;
}

}  // namespace

WidgetPtr buildWidget(Engine& engine, const Json& description, const std::string& file) {
    // The root has no parent, so its percentages are of kScreen. "repeat" is read from children
    // only and does nothing on the root.
    return build(engine, {description, kScreen}, file, "");
}

}  // namespace mg

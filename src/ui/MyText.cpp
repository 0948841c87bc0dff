/*
 * Fills one label from the entry of its key: text, font and scale. Each setting compares the
 * stored country with the current one, so a change of language reaches the label at its next text,
 * without a notification.
 */
#include "ui/MyText.h"

#include <utility>

#include "data/text/Strings.h"

namespace mg {

MyText::MyText(const Strings& strings, Label& label, std::string key, double maxX, double maxY)
    : strings_(&strings), label_(&label), id(std::move(key)), MaxX(maxX), MaxY(maxY) {
    setString();
}

void MyText::setString(const std::optional<std::string>& value) {
    if (id.empty()) return;
    if (Language != strings_->country()) setLanguage();
    const LabelEntry& entry = strings_->label(id);
    label_->setText(value ? entry.text + *value + entry.suffix : entry.text);
    // Fitted after the text is set, since the text decides the width. The flag is cleared as it is
    // read. With a limit of 100, a width of 200 gets the scale 0.5.
    if (std::exchange(bsize, false)) setsizeEx(*label_, MaxX, MaxY);
}

void MyText::setsizeEx(Node& label, double maxX, double maxY) {
    const auto [width, height] = label.contentSize();
    label.setScaleX(maxX != 0 && maxX < width ? maxX / width : 1);
    if (maxY != 0 && maxY < height) label.setScaleY(maxY / height);
}

std::string MyText::getPath(const Strings& strings) {
    return strings.folder();
}

void MyText::setLanguage() {
    if (id.empty()) return;
    const std::string& font = strings_->label(id).font;
    if (!font.empty()) setFntFile(*label_, getPath(*strings_) + font);
    bsize = true;
    Language = strings_->country();
}

}  // namespace mg

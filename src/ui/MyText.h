#pragma once

#include <optional>
#include <string>

#include "engine/text/Label.h"

namespace mg {

class Strings;

/// Binds a label to a label key. The entry's font is applied, and the label shrunk to its limits, at the first
/// setting and after each change of language, not at every change of text.
class MyText final {
public:
    /// Sets the text at once. A limit of 0 is none.
    MyText(const Strings& strings, Label& label, std::string key, double maxX = 0, double maxY = 0);

    /// Shows the entry's text and, with a value, that value and the entry's suffix after it.
    void setString(const std::optional<std::string>& value = {});
    /// The label keeps its text until the next `setString`.
    void setID(std::string key) { id = std::move(key); }

    /// Applies the current language's font, and has the next `setString` fit the label.
    void setLanguage();

    Label& label() const { return *label_; }

    /// Resets the label's horizontal scale, then shrinks it along each axis on which it exceeds a limit.
    static void setsizeEx(Node& label, double maxX, double maxY);
    /// The folder of the current language's fonts and pictures.
    static std::string getPath(const Strings& strings);
    static void setFntFile(Label& label, const std::string& path) { label.setFont(path); }

private:
    const Strings* strings_;
    Label* label_;
    std::string id;
    std::string Language;  ///< The country whose font the label has.
    bool bsize = false;    ///< Whether a fitting is due.
    double MaxX;
    double MaxY;
};

/// Shows a label key's text, in its font, on a label that will not be set again.
inline void setCaption(const Strings& strings, Label& label, std::string key) {
    const MyText binding(strings, label, std::move(key));
}

}  // namespace mg

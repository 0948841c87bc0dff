/*
 * Runs a table of sentences through the line breaker and compares the whole broken text.
 */
#include <gtest/gtest.h>

#include "host/ErrorBox.h"

namespace mg {
namespace {

TEST(ErrorBoxTest, ALongSentenceIsBrokenAtSpacesItsLongWordsCutAndItsLinesCountedAndKeepsItsOwnBreaks) {
    const struct {
        const char* sentence;
        // The width is no hard limit: the 19-character CUI/game/Menu.json: stays whole, while the
        // 34-character /save path is cut at 17.
        const char* lines;
    } cases[] = {
        {"short enough", "short enough"},
        {"the game cannot open its windows: Menu.json", "the game cannot\nopen its windows:\nMenu.json"},
        {"a CUI/game/Menu.json: b", "a\nCUI/game/Menu.json:\nb"},
        {"one line\nand  another", "one line\nand another"},
        {"in /save/abcdefghijklmnopqrstuvwxyz/x", "in\n/save/abcdefghijk\nlmnopqrstuvwxyz/x"},
        {"/home/abcdef/ghijklmnop/q.sqlite", "/home/abcdef/\nghijklmnop/q.sqlite"},
        {"1\n2\n3\n4\n5\n6", "1\n2\n3\n4\n..."},
        {"1\n2\n3\n4\n5", "1\n2\n3\n4\n5"},
    };
    // At most 5 lines: six become four and an ellipsis, five stay.
    for (const auto& [sentence, lines] : cases) EXPECT_EQ(wrapped(sentence, 17, 5), lines) << sentence;
}

}  // namespace
}  // namespace mg

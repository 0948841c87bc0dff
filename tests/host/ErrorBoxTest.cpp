#include <gtest/gtest.h>

#include "host/ErrorBox.h"

namespace mg {
namespace {

TEST(ErrorBoxTest, ALongSentenceIsBrokenAtSpacesAndKeepsItsOwnBreaks) {
    const struct {
        const char* sentence;
        const char* lines;
    } cases[] = {
        {"short enough", "short enough"},
        {"the game cannot open its windows: Menu.json", "the game cannot\nopen its windows:\nMenu.json"},
        {"a CUI/game/Menu.json: b", "a\nCUI/game/Menu.json:\nb"},
        {"one line\nand  another", "one line\nand another"},
    };
    for (const auto& [sentence, lines] : cases) EXPECT_EQ(wrapped(sentence, 17), lines) << sentence;
}

}  // namespace
}  // namespace mg

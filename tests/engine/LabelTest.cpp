/*
 * Lays out short texts and checks sizes, line breaks and glyph choice against numbers that can be
 * counted by hand. Some tests put a label into the scene of a fresh engine, others ask the text
 * layout itself and count glyphs line by line. Both draw on the engine's one set of fonts, so a
 * language set there applies to what is laid out next.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"
#include "harness/TempFolder.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

class LabelTest : public testing::Test {
protected:
    Label& add(const std::string& text) { return engine.scene().add<Label>(text, "system", 20); }

    /// The number of glyphs on each line of a text that is wrapped at so many ems.
    std::vector<int> lineLengths(const std::string& text, double ems) {
        const auto layout = TextLayout::of(engine.fonts(), text, {.fontSize = 10, .box = {ems * 10, 0}, .wrap = true});
        std::map<double, int> counts;
        // Glyphs of one line share a pen height, and y grows upwards, so the negated height sorts
        // the map from the top line down. A line without glyphs gets no entry.
        for (const TextLayout::Glyph& glyph : layout.glyphs) ++counts[-glyph.pen.y];
        std::vector<int> lengths;
        for (const auto& [depth, count] : counts) lengths.push_back(count);
        return lengths;
    }

    // Declared in the order of need: the assets are given the folder, and the engine the assets
    // and the log, so each outlives what is built on it.
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    Engine engine{assets, log};
};

TEST_F(LabelTest, KnowsItsKernedSizeAsSoonAsItsTextIsSet) {
    Label& label = add("");
    label.setText("商店\n商");
    // Two ideographs of 20 make 40, and two lines of 26 make 52.
    EXPECT_EQ(label.contentSize(), (Size{40, 52}));
    EXPECT_LT(add("AV").contentSize().width, add("A").contentSize().width + add("V").contentSize().width - 0.1);
}

TEST_F(LabelTest, WrapsAtSpacesAndBetweenIdeographsButNotBeforePunctuation) {
    using testing::ElementsAre;
    // Spaces count as no glyph, so "Hold the" gives 7.
    EXPECT_THAT(lineLengths("Hold the button down", 4.5), ElementsAre(7, 6, 4));
    EXPECT_THAT(lineLengths("go Feu !", 3.1), ElementsAre(2, 4));
    EXPECT_THAT(lineLengths("一二三四五六七", 3.1), ElementsAre(3, 2, 2));
    EXPECT_THAT(lineLengths("一二三。四五", 3.1), ElementsAre(2, 2, 2));
    EXPECT_THAT(lineLengths("一二「三」", 3.1), ElementsAre(2, 3));
}

TEST_F(LabelTest, ShowsASoftHyphenOnlyWhereItBreaksAWord) {
    using testing::ElementsAre;
    // Broken, the first line has 7 letters and the hyphen; unbroken, 7 and 5 letters make 12.
    EXPECT_THAT(lineLengths("Schnell\u00ADfeuer", 4), ElementsAre(8, 5));
    EXPECT_THAT(lineLengths("Schnell\u00ADfeuer", 20), ElementsAre(12));
    EXPECT_EQ(add("Schnell\u00ADfeuer").contentSize(), add("Schnellfeuer").contentSize());
}

TEST_F(LabelTest, EvensItsLinesOutAndBreaksWhereAReaderPauses) {
    using testing::ElementsAre;
    EXPECT_THAT(lineLengths("The sky is full of targets", 10), ElementsAre(8, 13));
    EXPECT_THAT(lineLengths("Out of ammo! Buy a new pack now?", 14), ElementsAre(10, 15));
    EXPECT_THAT(lineLengths("倒れた。立ち上がるか？", 9.1), ElementsAre(4, 7));
    EXPECT_THAT(lineLengths("救急キットをすぐ使え", 9.1), ElementsAre(6, 4));
    EXPECT_THAT(lineLengths("救急キット3個", 5.1), ElementsAre(5, 2));
    EXPECT_THAT(lineLengths("サバイバルはレベル4で解放されます。", 12), ElementsAre(11, 7));
    EXPECT_THAT(lineLengths("一二三四五六\n\n一二", 5.1), ElementsAre(3, 3, 2));
}

TEST_F(LabelTest, ShrinksIntoItsBoxAndGrowsBack) {
    for (const bool wrap : {false, true}) {
        Label& label = add("Die Geschwindigkeitsbegrenzung gilt auch für alle Untoten in dieser Stadt");
        label.setBox({200, 60}, wrap);
        EXPECT_LE(label.contentSize().width, 200.001);
        EXPECT_LE(label.contentSize().height, 60.001);
        EXPECT_GT(label.fittedFontSize(), wrap ? 12 : 5);
        EXPECT_EQ(label.lineCount() > 1, wrap);
        label.setText("Gut");
        // The fit starts again from the label's own size of 20, not from the shrunken one.
        EXPECT_EQ(label.fittedFontSize(), 20);
    }
}

TEST_F(LabelTest, TheLanguageChoosesTheFormOfAFallbackCharacter) {
    std::set<unsigned> forms;
    for (const char* tag : {"ja", "zh-TW", "zh-CN"}) {
        engine.fonts().setLanguage(tag);
        forms.insert(TextLayout::of(engine.fonts(), "骨", {Face::Display, 20}).glyphs.at(0).id);
    }
    EXPECT_EQ(forms.size(), 3U);
    EXPECT_FALSE(engine.fonts().hasCharacter(Face::Display, U'\U0001F9DF'));
}

TEST_F(LabelTest, BadStylesTypefacesAndBytesAreNoCrash) {
    folder.write("bad.fnt", R"({"face": "display", "fill": "red"})");
    EXPECT_THAT([&] { add("").setFont("bad.fnt"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("bad.fnt: fill")));
    EXPECT_THROW(Typeface("No Such Family", "Bold"), Error);
    // A stray byte, a sequence cut off by the exclamation mark and one cut off by the end each
    // become one replacement character.
    EXPECT_EQ(decodeUtf8("\x80ß\xE5\x95!\xF0"), U"\uFFFDß\uFFFD!\uFFFD");
}

}  // namespace
}  // namespace mg

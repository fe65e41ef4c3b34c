/*
 * Checks the built-in story against the art and its length limits, then pins down the parser and
 * the line wrapper on small literal inputs. The first test runs the real data through the same
 * parser that the second one checks by hand.
 */
#include "content/story/story.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/art.h"
#include "engine/render/sprite.h"

namespace content {
namespace {

TEST(StoryTest, TheStoryHasTwelveFragmentsOfFortyToNinetyWordsWithTheirPictures) {
    engine::SpriteLibrary library;
    const Art art(library);
    const std::vector<StoryFragment> story = ParseStory(StoryData());
    // At least twelve; an empty story would otherwise pass, since the loop would check nothing.
    ASSERT_GE(story.size(), 12u);
    std::set<std::string> texts;
    for (const StoryFragment& fragment : story) {
        SCOPED_TRACE(fragment.text.substr(0, 40));
        const std::size_t words = WordCount(fragment.text);
        EXPECT_GE(words, 40u);
        EXPECT_LE(words, 90u);
        EXPECT_NE(art.Get(fragment.backdrop), nullptr) << fragment.backdrop;
        for (const std::string& sprite : fragment.sprites) {
            EXPECT_NE(art.Get(sprite), nullptr) << sprite;
        }
        // The insertion reports false when an identical text is already in the set.
        EXPECT_TRUE(texts.insert(fragment.text).second) << "a repeated fragment";
    }
}

TEST(StoryTest, ParsingKeepsPicturesAndJoinsTheLinesOfAText) {
    // The comments and the blank line must leave no trace in the texts, and the run of three
    // spaces becomes one.
    const auto story = ParseStory(
        "# a comment\n== story_hall: a b\nFirst   line\nsecond line.\n\n# more\n"
        "== story_ice:\nOnly one.\n");
    ASSERT_EQ(story.size(), 2u);
    EXPECT_EQ(story[0].backdrop, "story_hall");
    EXPECT_EQ(story[0].sprites, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(story[0].text, "First line second line.");
    EXPECT_EQ(story[1].backdrop, "story_ice");
    EXPECT_TRUE(story[1].sprites.empty());
    EXPECT_EQ(story[1].text, "Only one.");
    EXPECT_TRUE(ParseStory("text before any fragment\n").empty());
}

TEST(StoryTest, WrappingKeepsEveryWordAndNoLineLongerThanTheWidth) {
    // "the quick" takes 9 of the 10 columns; adding " brown" would make 15, so the line breaks
    // there.
    EXPECT_EQ(WrapText("the quick brown fox jumps", 10), "the quick\nbrown fox\njumps");
    // A word longer than the width, here 11 letters against 5, stays whole on its own line.
    EXPECT_EQ(WrapText("unbreakable word", 5), "unbreakable\nword");
    EXPECT_EQ(WrapText("", 10), "");
}

}  // namespace
}  // namespace content

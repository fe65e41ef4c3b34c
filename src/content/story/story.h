#pragma once
// The story's fragments, read from the data file content/story/fragments.txt (compiled in by the
// build): each with its picture (a backdrop and the sprites standing on it) and its text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct StoryFragment {
    std::string backdrop;
    std::vector<std::string> sprites;
    std::string text;  // one line, words separated by single spaces
};

// The text of fragments.txt.
std::string_view StoryData();
// The fragments of a text in that file's form, in order.
std::vector<StoryFragment> ParseStory(std::string_view data);
std::size_t WordCount(std::string_view text);
// The words of `text` in lines of at most `width` characters (a longer word gets its own line),
// joined by newlines.
std::string WrapText(std::string_view text, std::size_t width);

}  // namespace content

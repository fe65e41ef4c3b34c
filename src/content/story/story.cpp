/*
 * Turns story data into fragments and wraps their prose for display. Parsing and wrapping both
 * split on whitespace through Words, so source line breaks and repeated spaces do not survive.
 * ParseStory opens a fragment at each == line and appends later lines to the newest one.
 */
#include "content/story/story.h"

#include <sstream>

namespace content {

namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void Append(std::string& text, std::string_view line) {
    for (const std::string& word : Words(line)) {
        if (!text.empty()) text += ' ';
        text += word;
    }
}

}  // namespace

// "== hall: cat dog" gives backdrop hall and sprites cat and dog; without a colon the sprites stay
// empty. Text ahead of the first == line is dropped.
std::vector<StoryFragment> ParseStory(std::string_view data) {
    std::vector<StoryFragment> fragments;
    std::istringstream in{std::string(data)};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("==", 0) == 0) {
            StoryFragment fragment;
            const std::string head = line.substr(2);
            const std::size_t colon = head.find(':');
            const std::vector<std::string> backdrop = Words(head.substr(0, colon));
            if (!backdrop.empty()) fragment.backdrop = backdrop.front();
            if (colon != std::string::npos) fragment.sprites = Words(head.substr(colon + 1));
            fragments.push_back(std::move(fragment));
        } else if (!fragments.empty()) {
            Append(fragments.back().text, line);
        }
    }
    return fragments;
}

std::size_t WordCount(std::string_view text) { return Words(text).size(); }

// Greedy: at width 10, "the old tower" breaks before "tower", as 7 + 1 + 5 exceeds 10. Width
// counts bytes, and a longer word stays whole.
std::string WrapText(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    for (const std::string& word : Words(text)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}

}  // namespace content

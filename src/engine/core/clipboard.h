#pragma once
// The device's clipboard, where a player copies a run code to and pastes one from. The frontend
// gives SDL's; tests give MemoryClipboard.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

class MemoryClipboard : public Clipboard {
public:
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace engine

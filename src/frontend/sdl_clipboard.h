#pragma once
// The system clipboard through SDL; text only.
#include "engine/core/clipboard.h"

namespace frontend {

class SdlClipboard : public engine::Clipboard {
public:
    std::string Text() const override;
    void SetText(std::string_view text) override;
};

}  // namespace frontend

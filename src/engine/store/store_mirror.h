#pragma once
// A copy of the store's files kept outside the file system the store writes, after every
// change: the web build's files live in the page's memory, and the browser's IndexedDB keeps
// them between visits. The store hands over its files right after each commit, so the copy
// always holds a whole change (the last one handed over, or one before it), never a part.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class StoreMirror {
public:
    virtual ~StoreMirror() = default;

    // Why nothing can be kept (storage refused, a quota reached); empty while it can.
    virtual std::string Refusal() const = 0;
    // Copies every one of `files` that exists, as one change; false when the copy is refused.
    virtual bool Keep(const std::vector<std::filesystem::path>& files) = 0;
};

}  // namespace engine

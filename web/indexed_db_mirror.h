#pragma once
// The store's files kept in the browser's IndexedDB (storage.js does the browser's part). The
// page puts the kept files back into the module's memory file system before the game starts;
// after every committed change the store hands its files over, and they go to IndexedDB in one
// transaction, which the browser applies whole or not at all, in the order they were made.
#include "engine/store/store_mirror.h"

namespace web {

class IndexedDbMirror final : public engine::StoreMirror {
public:
    std::string Refusal() const override;
    bool Keep(const std::vector<std::filesystem::path>& files) override;
};

}  // namespace web

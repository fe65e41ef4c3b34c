/*
 * Keeps the values in an ordered map, which gives Entries its order by key and lets lookups take a
 * string_view without building a string.
 */
#include "engine/store/memory_store.h"

namespace engine {

int MemoryStore::GetInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryStore::SetInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        // The key is copied only when it is new; overwriting reuses the stored one.
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

void MemoryStore::DeleteAll() { values_.clear(); }

std::vector<std::pair<std::string, int>> MemoryStore::Entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine

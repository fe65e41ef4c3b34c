#pragma once
// The store kept in memory only: what tests use, what the game falls back on when nothing can
// be saved, and the read copy of the SQLite store.
#include <functional>
#include <map>
#include <string>

#include "engine/store/preference_store.h"

namespace engine {

class MemoryStore : public PreferenceStore {
public:
    int GetInt(std::string_view key, int def) const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, int>> Entries() const override;

private:
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine

#pragma once
// Where progress lives between runs: named signed 32-bit integers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int def) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteAll() = 0;
    // Every stored value, sorted by key.
    virtual std::vector<std::pair<std::string, int>> Entries() const = 0;
};

}  // namespace engine

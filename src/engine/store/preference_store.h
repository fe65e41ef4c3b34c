#pragma once
// Where progress lives between runs: named signed 32-bit integers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PreferenceStore {
public:
    // The writes of one logical change (a level-up, a banked run, a purchase) made while a
    // Batch lives: a durable store keeps all of them or none when the game dies in between, so
    // experience never reads 0 without the level it bought. Batches may nest; the outermost
    // one commits. A single write needs none.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store) : store_(store) {
            if (store_.batchDepth_++ == 0) store_.BeginBatch();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() {
            if (--store_.batchDepth_ == 0) store_.CommitBatch();
        }

    private:
        PreferenceStore& store_;
    };

    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int def) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteAll() = 0;
    // Every stored value, sorted by key.
    virtual std::vector<std::pair<std::string, int>> Entries() const = 0;
    // Brings the file up to date with the changes written so far, a moment when nothing is timed
    // (a menu opens): a store on a file leaves that out of the writes themselves, which happen
    // during play. Nothing to do in memory.
    virtual void Checkpoint() {}

protected:
    // Around the outermost batch only; a store held in memory has nothing to group.
    virtual void BeginBatch() {}
    virtual void CommitBatch() {}

private:
    int batchDepth_ = 0;
};

}  // namespace engine

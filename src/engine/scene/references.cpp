#include "engine/scene/references.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

bool ReferenceWired(bool set, const char* field, const char* file, int line) {
    if (set) return true;
#ifndef NDEBUG
    std::fprintf(stderr, "fatal: scene reference %s is not wired (%s:%d)\n", field, file, line);
    std::abort();
#else
    // Scenes of the simulator may run on several threads; the set of reported places is shared.
    static std::mutex mutex;
    static std::set<std::pair<const char*, int> > reported;
    std::lock_guard lock(mutex);
    if (reported.emplace(file, line).second) {
        std::fprintf(stderr, "error: scene reference %s is not wired (%s:%d)\n", field, file, line);
    }
    return false;
#endif
}

}  // namespace engine

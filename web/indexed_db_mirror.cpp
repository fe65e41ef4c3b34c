#include "web/indexed_db_mirror.h"

#include <emscripten.h>

#include <array>

// clang-format off
EM_JS(int, downspire_storage_refusal, (char* buffer, int size), {
    return stringToUTF8(Module.downspireStorage.refusal(), buffer, size);
});
EM_JS(int, downspire_storage_keep, (const char* paths), {
    return Module.downspireStorage.keep(FS, UTF8ToString(paths).split("\n")) ? 1 : 0;
});
// clang-format on

namespace web {

std::string IndexedDbMirror::Refusal() const {
    std::array<char, 512> buffer{};
    downspire_storage_refusal(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

bool IndexedDbMirror::Keep(const std::vector<std::filesystem::path>& files) {
    std::string paths;
    for (const std::filesystem::path& file : files) {
        if (!paths.empty()) paths += '\n';
        paths += file.string();
    }
    return downspire_storage_keep(paths.c_str()) == 1;
}

}  // namespace web

// Checks the include layering of the source tree and prints each violation as FILE:LINE: MESSAGE.
//   downspire_layer_check SRC_DIR
// Exit status: 0 clean, 1 violations found, 2 nothing to check (a wrong path must not pass).

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "layer_check/layer_rules.h"

namespace {

bool IsSource(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SRC_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::error_code error;
    int files = 0;
    int violations = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        ++files;
        const std::string file = entry.path().lexically_relative(root).generic_string();
        std::ifstream text(entry.path());
        for (const layer_check::Violation& violation : layer_check::CheckFile(file, text)) {
            std::printf("%s:%d: %s\n", entry.path().lexically_normal().c_str(), violation.line,
                        violation.message.c_str());
            ++violations;
        }
    }
    // A known exception that no longer occurs has been mended: it must leave the list.
    for (const layer_check::KnownException& known : layer_check::KnownExceptions()) {
        std::ifstream text(root / known.file);
        if (text && layer_check::Includes(known.file, text, known.include)) continue;
        std::printf(
            "%s: the known exception for %.*s is no longer needed: remove it from "
            "tools/layer_check/layer_rules.cpp\n",
            (root / known.file).lexically_normal().c_str(), static_cast<int>(known.include.size()),
            known.include.data());
        ++violations;
    }
    if (error || files == 0) {
        std::fprintf(stderr, "%s: no source files to check\n", root.string().c_str());
        return 2;
    }
    std::printf("%d files checked, %d layer violations\n", files, violations);
    return violations == 0 ? 0 : 1;
}
